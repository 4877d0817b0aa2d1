#include "widgets/awxRadioButtonBox.h"

#include "widgets/awxButton.h"

#include <algorithm>

awxRadioButtonBox::awxRadioButtonBox(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, 0, "panel")
{
    Hide();
}

void awxRadioButtonBox::Add(awxButton* button)
{
    members.push_back(button);
}

void awxRadioButtonBox::ReleaseAll()
{
    for (awxButton* member : members)
        member->Release();
}

void awxRadioButtonBox::Select(wxWindowID id)
{
    const auto found =
        std::find_if(members.begin(), members.end(), [id](const awxButton* member) { return member->GetId() == id; });
    if (found == members.end())
        return;
    ReleaseAll();
    (*found)->Press();
}
