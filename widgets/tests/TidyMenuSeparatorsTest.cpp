#include "widgets/TidyMenuSeparators.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

namespace
{
// A menu written as one character per item: '-' a separator, any other
// letter a command labelled with it.
struct TidyCase
{
    const char* before;
    const char* after;
};

wxString Describe(const wxMenu& menu)
{
    wxString text;
    for (const wxMenuItem* item : menu.GetMenuItems())
        text += item->IsSeparator() ? wxString("-") : item->GetItemLabelText();
    return text;
}

class MenuTidying : public testing::TestWithParam<TidyCase>
{
};

TEST_P(MenuTidying, LeavesNoEmptyGroup)
{
    wxMenu menu;
    int id = 1000;
    for (const char* c = GetParam().before; *c != '\0'; ++c)
    {
        if (*c == '-')
            menu.AppendSeparator();
        else
            menu.Append(id++, wxString(*c));
    }
    TidyMenuSeparators(&menu);
    EXPECT_EQ(Describe(menu), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuTidying,
                         testing::Values(TidyCase{"", ""}, TidyCase{"---", ""}, TidyCase{"a-b", "a-b"},
                                         TidyCase{"a--b", "a-b"}, TidyCase{"a---b---", "a-b"},
                                         TidyCase{"ab-", "ab"}, TidyCase{"-a", "-a"},
                                         TidyCase{"--a-b--c", "-a-b-c"}));

TEST(MenuTidying, IgnoresANullMenu)
{
    TidyMenuSeparators(nullptr);
}
} // namespace
