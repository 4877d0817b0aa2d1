#pragma once

#include "app/ProgramStartup.h"
#include "app/tests/ConfigurationScope.h"
#include "app/tqApp.h"
#include "app/tqFrame.h"
#include "app/wxDocManagerEx.h"
#include "app/wxXmlResourceEx.h"
#include "document/properties/CategoryDefaults.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/fs_arc.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace
{
// A main frame over the program's resources from the folder, with its own
// document manager and a configuration in a scratch folder.
class Frame : public testing::Test
{
protected:
    void SetUp() override
    {
        InitializeProgram();
        wxConfigEx::Get(true);
        InitCategoryDefaults();
        if (!wxFileSystem::HasHandlerForPath("a.zip#zip:b"))
            wxFileSystem::AddHandler(new wxArchiveFSHandler);
        wxInitAllImageHandlers();
        delete wxXmlResourceEx::Set(nullptr);
        app.m_resourcesFromArchive = false;
        app.LoadResources();
        RegisterDocumentTemplates(*manager, false);
        frame = new tqFrame(manager.get(), nullptr, "Quorrin", wxDefaultPosition, frameSize,
                            wxDEFAULT_FRAME_STYLE);
        frame->Show();
    }

    void TearDown() override
    {
        manager->CloseDocuments(true);
        CloseFrame();
        manager.reset();
        delete wxXmlResourceEx::Set(nullptr);
        FreeDefaultTable();
    }

    void CloseFrame()
    {
        if (frame != nullptr)
        {
            delete frame;
            frame = nullptr;
        }
    }

    void ChooseAngleMode(int item)
    {
        auto* choice = wxDynamicCast(wxWindow::FindWindowById(XRCID("ANGLE_MODE_CHANGE"), frame), wxChoice);
        ASSERT_NE(choice, nullptr);
        choice->SetSelection(item);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetInt(item);
        event.SetEventObject(choice);
        frame->GetEventHandler()->ProcessEvent(event);
    }

    ConfigurationScope configuration;
    tqApp app;
    wxSize frameSize{640, 480};
    std::unique_ptr<wxDocManagerEx> manager = std::make_unique<wxDocManagerEx>();
    tqFrame* frame = nullptr;
};

} // namespace
