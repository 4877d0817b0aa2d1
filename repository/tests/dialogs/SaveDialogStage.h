#pragma once

// The save figure dialog over a fixture gallery: its layout and the symbol
// buttons read from an archive as the program reads res.zip, a stand-in for
// the draw view that renders its real document, writes EPS through the
// export library's device and copies through the clipboard's Copy, the
// gallery served on the loopback, and a script for the modal windows the
// save opens.

#include "cmake/TestFolders.h"
#include "repository/tests/dialogs/ImportDialogStage.h"

#include "dialogs/tests/FieldDriver.h"
#include "dialogs/tests/ModalDriver.h"
#include "export/eps/PostScriptDC.h"
#include "export/tests/clipboard/ClipboardTestStage.h"
#include "repository/dialogs/tqSaveFigureToDBDialog.h"
#include "repository/tests/HttpTestSupport.h"
#include "repository/tests/LoopbackHttpServer.h"
#include "widgets/tqCustomDialog.h"

#include <cstdlib>
#include <deque>
#include <thread>
#include <wx/cmndata.h>
#include <wx/xrc/xmlres.h>

// The draw view's side of a save, over a real document.
class SaveStandInView : public tqRepositoryView
{
public:
    explicit SaveStandInView(tqDoc* document) : exportView(document) {}

    tqDoc* GetDoc() override { return exportView.document; }
    void PlacePointLabel(tqPoint&, const s_point&) override {}

    // The figure drawn from the picture's corner; pictureSize, when set,
    // stands for a view whose visible area fits another size.
    bool ExportImageToSize(const wxString& path, int width, int height, int type) override
    {
        const wxSize size = pictureSize.x > 0 ? pictureSize : wxSize(width, height);
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC memory(bitmap);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            bzDC dc(&memory);
            exportView.DrawFigure(dc);
            memory.SelectObject(wxNullBitmap);
        }
        return type == 3 && bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
    }
    bool ExportVisibleAreaAsEps(const wxString& path) override
    {
        wxPrintData data;
        data.SetFilename(path);
        data.SetPrintMode(wxPRINT_MODE_FILE);
        data.SetPaperId(wxPAPER_A4);
        wxPostScriptDCEx device(data);
        if (!device.StartDoc("figure"))
            return false;
        {
            bzDC dc(&device);
            dc.visibleRect = wxRect(0, 0, StandInView::Width, StandInView::Height);
            exportView.DrawFigure(dc);
        }
        device.EndDoc();
        return device.IsOk();
    }
    // The stand-in writes no metafile.
    bool ExportVisibleAreaAsEmf(const wxString&) override { return false; }
    void OnEditSelectAll(wxCommandEvent&) override { exportView.document->SelectAll(); }
    void OnCopy(wxCommandEvent&) override
    {
        if (copies)
            tqDataObjectFactory::CopySelection(*exportView.document, exportView);
        if (afterCopy)
            afterCopy();
    }
    void OnEditClearSelection(wxCommandEvent&) override { exportView.document->DeselectAll(); }

    StandInView exportView;
    wxSize pictureSize;
    // A view whose Copy fails leaves the clipboard as it was.
    bool copies = true;
    // What happens on the display right after the copy, such as another
    // program taking the clipboard.
    std::function<void()> afterCopy;
};

// Answers the modal windows of a run: message boxes from a list of answers
// (OK once it is used up), the connection's retry question with No, and
// runs the next script inside the loop of every other dialog once it shows.
class SaveModalScript : public wxModalDialogHook
{
public:
    using Steps = std::function<void(wxDialog&)>;

    SaveModalScript() { Register(); }
    ~SaveModalScript() override { Unregister(); }

    std::deque<Steps> runs;
    std::deque<int> answers;
    std::vector<ShownBox> boxes;
    int retryQuestions = 0;
    int unscripted = 0;

    std::vector<wxString> Messages() const
    {
        std::vector<wxString> texts;
        for (const ShownBox& box : boxes)
            texts.push_back(box.message);
        return texts;
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        {
            boxes.push_back({box->GetMessage(), box->GetCaption()});
            const int answer = answers.empty() ? wxID_OK : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        }
        if (dynamic_cast<tqCustomDialog*>(dialog) != nullptr)
        {
            ++retryQuestions;
            return tqCustomDialog::SecondButtonId;
        }
        if (runs.empty())
        {
            ++unscripted;
            return wxID_CANCEL;
        }
        Steps steps = std::move(runs.front());
        runs.pop_front();
        Drive(dialog, std::move(steps), 0);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    static bool Alive(wxDialog* dialog)
    {
        return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), dialog) != wxTopLevelWindows.end();
    }

    void Drive(wxDialog* dialog, Steps steps, int attempt)
    {
        wxTheApp->CallAfter(
            [this, dialog, steps = std::move(steps), attempt]() mutable
            {
                if (!Alive(dialog))
                    return;
                if (!dialog->IsModal() || !dialog->IsShownOnScreen())
                {
                    if (attempt < 300)
                    {
                        AwaitEvent(std::chrono::milliseconds(10));
                        Drive(dialog, std::move(steps), attempt + 1);
                    }
                    return;
                }
                Settle();
                steps(*dialog);
            });
    }
};

// Clicks the dialog's button with the real pointer; posts the click when
// the loop is still running afterwards.
inline void ClickDialogButton(wxDialog& dialog, int id)
{
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
    ASSERT_NE(button, nullptr);
    dialog.Raise();
    ClickInMiddle(button);
    if (dialog.IsModal() && id == dialog.GetAffirmativeId())
        PressOk(dialog);
    else if (dialog.IsModal() && (id == wxID_CANCEL || id == wxID_OK))
        dialog.EndModal(id);
}

class SaveDialogStage : public ImportDialogStage
{
protected:
    SaveDialogStage() : previousLoader(wxXmlResource::Set(new wxXmlResource()))
    {
        InstallDocumentStorage();
        PackLayouts();
        wxXmlResource::Get()->InitAllHandlers();
        const wxString archivePath = wxString::FromUTF8(layouts.string());
        loaded = wxXmlResource::Get()->Load(archivePath + "#zip:tq_figure_export.xrc") &&
                 wxXmlResource::Get()->Load(archivePath + "#zip:tq_symbols_dialog.xrc");
        configuration.Write("/Online/GalleryAddress", wxString::FromUTF8(server.Address()));
        const char* before = std::getenv("TMPDIR");
        previousTemporary = before != nullptr ? before : "";
        setenv("TMPDIR", temporary.path.c_str(), 1);
    }
    ~SaveDialogStage() override
    {
        if (previousTemporary.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previousTemporary.c_str(), 1);
        delete wxXmlResource::Set(previousLoader);
    }

    // The two layouts as one archive, as the program ships them.
    void PackLayouts()
    {
        layouts = folder.path / "layouts.zip";
        wxFileOutputStream file(wxString::FromUTF8(layouts.string()));
        wxZipOutputStream zip(file);
        for (const std::string& source : {std::string(TestFolders::RepositoryResources) + "/tq_figure_export.xrc",
                                          std::string(TestFolders::DialogsResources) + "/tq_symbols_dialog.xrc"})
        {
            wxFFileInputStream input(wxString::FromUTF8(source));
            zip.PutNextEntry(wxString::FromUTF8(std::filesystem::path(source).filename().string()));
            zip.Write(input);
        }
        EXPECT_TRUE(zip.Close());
    }

    std::unique_ptr<tqSaveFigureToDBDialog> MakeSaveDialog()
    {
        return std::make_unique<tqSaveFigureToDBDialog>(&view, wxString::FromUTF8(GalleryPath().string()));
    }

    // The triangle of the fixture's figures: three points and their sides;
    // answers the points.
    std::vector<tqItemPtr> DrawTriangle()
    {
        const std::vector<tqItemPtr> corners{Point(0, 0), Point(4, 0), Point(0, 3)};
        for (size_t i = 0; i < corners.size(); ++i)
            Segment(corners[i], corners[(i + 1) % corners.size()]);
        return corners;
    }

    // The gallery's request, decoded into its fields in their order.
    static std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body)
    {
        std::vector<std::pair<std::string, std::string>> fields;
        size_t start = 0;
        while (start <= body.size())
        {
            size_t end = body.find('&', start);
            if (end == std::string::npos)
                end = body.size();
            const std::string pair = body.substr(start, end - start);
            const size_t equals = pair.find('=');
            if (equals != std::string::npos)
                fields.emplace_back(UrlDecoded(pair.substr(0, equals)), UrlDecoded(pair.substr(equals + 1)));
            start = end + 1;
        }
        return fields;
    }

    static std::string UrlDecoded(const std::string& text)
    {
        std::string decoded;
        for (size_t i = 0; i < text.size(); ++i)
        {
            if (text[i] == '+')
                decoded += ' ';
            else if (text[i] == '%' && i + 2 < text.size())
            {
                decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            }
            else
                decoded += text[i];
        }
        return decoded;
    }

    // The private folders the saves made and left behind.
    std::vector<std::string> LeftoverFolders() const
    {
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(temporary.path))
            if (entry.path().filename().string().rfind("quorrin-save-", 0) == 0)
                left.push_back(entry.path().filename().string());
        return left;
    }

    wxXmlResource* previousLoader;
    std::filesystem::path layouts;
    bool loaded = false;
    SaveStandInView view{document.Get()};
    OnlineConfiguration configuration;
    CountedPauses pauses;
    LoopbackHttpServer server;
    ScratchFolder temporary{"tmp"};
    std::string previousTemporary;
};
