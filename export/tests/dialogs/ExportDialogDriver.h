#pragma once

// What the export dialogs' tests share: a configuration and a resource
// loader of their own holding the dialogs' layouts, the driver that starts
// once the export dialog itself shows (the save dialog comes first), a
// recorder of the message boxes shown between save dialogs, and typing into
// a combo box's or spin control's text as the user does.

// The X headers' macros clash with the test framework's names: include
// this after it.
#include "cmake/TestFolders.h"
#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/ModalDriver.h"
#include "widgets/tests/FileChooserAnswer.h"

#include <wx/config.h>
#include <wx/memconf.h>
#include <wx/msgdlg.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <vector>

class ExportDialogScope
{
public:
    // Without a layout file the loader holds no dialog.
    explicit ExportDialogScope(const wxString& layout = wxString(TestFolders::ExportResources) +
                                                      "/tq_image_export_dialog.xrc")
        : previousConfig(wxConfigBase::Set(new wxMemoryConfig())), previousLoader(wxXmlResource::Set(new wxXmlResource()))
    {
        wxXmlResource::Get()->InitAllHandlers();
        if (!layout.empty())
            loaded = wxXmlResource::Get()->Load(layout);
    }
    ~ExportDialogScope()
    {
        delete wxXmlResource::Set(previousLoader);
        delete wxConfigBase::Set(previousConfig);
    }
    ExportDialogScope(const ExportDialogScope&) = delete;
    ExportDialogScope& operator=(const ExportDialogScope&) = delete;

    bool loaded = false;

private:
    wxConfigBase* previousConfig;
    wxXmlResource* previousLoader;
};

// Arms the driver when a dialog of one of the kinds is about to show.
template <class... Dialogs> class DriveWhenShown : public wxModalDialogHook
{
public:
    explicit DriveWhenShown(ModalDriver& driver) : driver(driver) { Register(); }
    ~DriveWhenShown() override { Unregister(); }

    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if ((... || (dynamic_cast<Dialogs*>(dialog) != nullptr)))
        {
            ++shown;
            driver.Arm();
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    ModalDriver& driver;
};

// Answers every message box with OK and keeps its text and caption; other
// dialogs are left to other hooks.
class MessageBoxRecorder : public wxModalDialogHook
{
public:
    MessageBoxRecorder() { Register(); }
    ~MessageBoxRecorder() override { Unregister(); }

    std::vector<ShownBox> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (box == nullptr)
            return wxID_NONE;
        shown.push_back({box->GetMessage(), box->GetCaption()});
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

