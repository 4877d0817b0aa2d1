#include "widgets/OpenWebLink.h"

#include <gtest/gtest.h>

namespace
{
struct LinkCase
{
    const char* address;
    bool web;
};

class WebLinks : public testing::TestWithParam<LinkCase>
{
};

TEST_P(WebLinks, OnlyHttpAndHttpsGoToTheBrowser)
{
    EXPECT_EQ(IsWebLink(GetParam().address), GetParam().web);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebLinks,
                         testing::Values(LinkCase{"http://example.com/", true},
                                         LinkCase{"HTTPS://example.com/a?b=c", true},
                                         LinkCase{"file:///etc/passwd", false}, LinkCase{"mailto:a@b.c", false},
                                         LinkCase{"javascript:alert(1)", false}, LinkCase{"page.html", false},
                                         LinkCase{"http:relative", false}, LinkCase{"", false},
                                         LinkCase{"https://example.com/a\x01b", false},
                                         LinkCase{"https://example.com/a b", false}));
} // namespace
