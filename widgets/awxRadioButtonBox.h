#pragma once

#include <wx/window.h>

#include <vector>

class awxButton;

// The invisible window that groups a panel's owner-drawn buttons so exactly
// one of them looks pressed. It does not own them: they are the panel's
// children.
class awxRadioButtonBox : public wxWindow
{
public:
    awxRadioButtonBox(wxWindow* parent, wxWindowID id);

    void Add(awxButton* button);
    // Releases every member, in the order they joined.
    void ReleaseAll();
    // Releases every member and presses the first whose id is the given one;
    // nothing changes when none has it. Sends no command.
    void Select(wxWindowID id);

private:
    std::vector<awxButton*> members;
};
