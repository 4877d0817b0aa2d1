#pragma once

// The stage of the applet and Mathematica commands' tests: a view whose
// frame sends the commands, a private folder the document's applet
// settings name ("tri" there), a configuration of the test's own, the
// export library's support texts found in its resource folder, a triangle,
// the export dialogs answered from inside their loops, the region tool
// driven with the real pointer, and the clipboard's text.

#include <gtest/gtest.h>

// The drivers' own waiting comes before the view tests' Settle(), which
// the stage therefore calls with its condition.
#include "cmake/TestFolders.h"
#include "dialogs/tests/GridDriver.h"
#include "export/tests/dialogs/ExportDialogDriver.h"

#include "document/settings/tqAppletSettings.h"
#include "export/dialogs/tqExportDialog.h"
#include "export/tests/Consumers.h"
#include "render/svg/ResourceLocator.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/memconf.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppletCommandStage : public CommandFixture
{
protected:
    using GridStep = std::function<void(tqExportDialog&, wxPropertyGrid&)>;

    class ExportResources : public ResourceLocator
    {
    public:
        wxString GetResourcePath(const wxString& fileName) const override
        {
            return wxString(TestFolders::ExportResources) + "/" + fileName;
        }
    };

    void SetUp() override
    {
        OpenDocument();
        ASSERT_TRUE(folder.Made());
        previousConfig = wxConfigBase::Set(new wxMemoryConfig());
        ResourceLocator::Install(std::make_shared<ExportResources>());
        tqAppletSettings& settings = Doc().GetAppletSettings();
        settings.name = "tri";
        settings.path = wxFileName::DirName(wxString::FromUTF8(folder.Path()));
    }
    void TearDown() override
    {
        ResourceLocator::Install(nullptr);
        delete wxConfigBase::Set(previousConfig);
    }

    static void PutTextOnClipboard(const wxString& text)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
    static wxString ClipboardText()
    {
        wxTextDataObject text;
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->GetData(text);
            wxTheClipboard->Close();
        }
        return text.GetText();
    }

    // A point at the canvas pixel, its name hidden so that the figure's
    // extent is its points'.
    tqItemPtr NamelessPointAtPixel(const wxPoint& pixel)
    {
        const s_point model = view->GetZoom()->DevicePixelToModel(pixel);
        const tqItemPtr point = Point(model.x.Value(), model.y.Value());
        HideName(Doc(), point);
        return point;
    }
    // The triangle (150, 250), (350, 250), (250, 100) in pixels with its sides.
    void Triangle()
    {
        const tqItemPtr a = NamelessPointAtPixel({150, 250});
        const tqItemPtr b = NamelessPointAtPixel({350, 250});
        const tqItemPtr c = NamelessPointAtPixel({250, 100});
        Segment(a, b);
        Segment(b, c);
        Segment(c, a);
        Doc().UpdateAllViews();
        Settle([] { return false; });
    }

    // Sends the command with its dialog driven by the steps and ended by
    // the button; true when a dialog showed.
    bool RunCommand(const char* command, const std::vector<GridStep>& steps, int endButton = wxID_OK)
    {
        std::vector<ModalDriver::Step> driven;
        for (const GridStep& step : steps)
            driven.push_back(
                [step](wxDialog& shown)
                {
                    auto& dialog = dynamic_cast<tqExportDialog&>(shown);
                    step(dialog, *dialog.GetGrid());
                });
        ModalDriver driver(driven, endButton);
        driver.Arm();
        EXPECT_TRUE(Send(command)) << command;
        Settle([] { return false; });
        return driver.Found();
    }
    // Types the text into the row on the real keyboard.
    static GridStep TypeRow(const wxString& row, const wxString& text)
    {
        return [row, text](tqExportDialog&, wxPropertyGrid& grid)
        {
            GridDriver rows(&grid);
            ASSERT_TRUE(rows.Type(row, text)) << row;
        };
    }

    // Drags the rectangle on the canvas with the real pointer.
    void DragOnCanvas(const wxPoint& from, const wxPoint& to)
    {
        wxUIActionSimulator pointer;
        tqCanvas* canvas = view->GetCanvas();
        pointer.MouseMove(canvas->ClientToScreen(from));
        Settle([] { return false; });
        pointer.MouseDown();
        Settle([] { return false; });
        for (int step = 1; step <= 4; ++step)
        {
            pointer.MouseMove(
                canvas->ClientToScreen(from + wxPoint((to.x - from.x) * step / 4, (to.y - from.y) * step / 4)));
            Settle([] { return false; });
        }
        pointer.MouseUp();
        Settle([] { return false; });
    }

    consumers::Folder folder;
    wxConfigBase* previousConfig = nullptr;
};
