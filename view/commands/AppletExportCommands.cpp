// The figure as an interactive document for another medium: Java applet
// source, a page with a JavaScript applet, a results page, and a
// Mathematica notebook on the clipboard.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/settings/tqAppletSettings.h"
#include "document/settings/tqHtmlSettings.h"
#include "export/AppletName.h"
#include "export/applet/support/SupportFiles.h"
#include "export/dialogs/tqAppletGeneratorDialogs.h"
#include "export/dialogs/tqHtmlExportDialog.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqViewHost.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/mstream.h>
#include <wx/translation.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <functional>
#include <vector>

namespace
{
wxString AppletNotWritten()
{
    return _("The applet could not be written.");
}

// The region every applet shows: the figure's extent enlarged about its
// centre by a tenth; an empty figure gives the region of a zero rectangle.
s_region AppletRegion(tqDrawView& view)
{
    wxRealRect r = view.GetFigureExtent();
    r.x += (r.width - tqDrawView::FitMargin * r.width) / 2;
    r.y += (r.height - tqDrawView::FitMargin * r.height) / 2;
    r.width *= tqDrawView::FitMargin;
    r.height *= tqDrawView::FitMargin;
    return s_region::from_points(s_point(r.x, r.y), s_point(r.x + r.width, r.y + r.height));
}

// The confirmed settings, with the applet region, become the document's.
void StoreAppletSettings(tqDrawView& view, tqDoc& doc, tqAppletSettings& settings)
{
    settings.SetRegion(AppletRegion(view));
    doc.GetAppletSettings() = settings;
}

bool InAppletSizeRange(uint32_t size)
{
    return size >= tqDrawView::SmallestAppletSize && size <= tqDrawView::LargestAppletSize;
}

// Writes what the function puts into a text stream (native line ends,
// UTF-8) to the file, which is replaced only once the whole text is there:
// a writer or a support text that fails leaves no half-written file.
bool WriteTextFile(const wxString& path, const std::function<bool(wxTextOutputStream&)>& write)
{
    wxMemoryOutputStream memory;
    {
        wxTextOutputStream text(memory, wxEOL_NATIVE, wxConvUTF8);
        if (!write(text))
            return false;
        text.Flush();
    }
    std::vector<char> bytes(memory.GetSize());
    memory.CopyTo(bytes.data(), bytes.size());
    wxTempFileOutputStream file(path);
    if (!file.IsOk())
        return false;
    file.Write(bytes.data(), bytes.size());
    return file.LastWrite() == bytes.size() && file.Commit();
}
} // namespace

void tqDrawView::OnCopyMathematicaApplet(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    tqAppletSettings settings = doc->GetAppletSettings();
    tqMathematicaAppletGeneratorDialog dialog(GetCanvas(), *this, settings);
    if (dialog.ShowModal() != wxID_OK)
        return;
    StoreAppletSettings(*this, *doc, settings);
    wxString text;
    if (!doc->GetMathematicaAppletText(text))
    {
        ShowExportFailure(AppletNotWritten(), tqMathematicaAppletGeneratorDialog::Title());
        return;
    }
    if (!wxTheClipboard->Open())
        return;
    auto* composite = new wxDataObjectComposite();
    if (!text.empty())
        composite->Add(new wxTextDataObject(text), true);
    wxTheClipboard->SetData(composite);
    wxTheClipboard->Close();
}

void tqDrawView::OnUpdateCopyMathematicaApplet(wxUpdateUIEvent& event)
{
    const tqDoc* doc = GetDoc();
    event.Enable(!m_busy && doc && doc->GetItemSet() && doc->GetItemSet()->Size() > 0);
}

void tqDrawView::OnFileExportJavaApplet(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc || !GetZoom() || !GetCanvas())
        return;
    tqAppletSettings settings = doc->GetAppletSettings();
    tqJavaAppletGeneratorDialog dialog(GetCanvas(), *this, settings);
    if (dialog.ShowModal() != wxID_OK)
        return;
    tqCanvas::FreezeScope frozen(GetCanvas());
    StoreAppletSettings(*this, *doc, settings);
    wxString text;
    // The name becomes the file's name: only an identifier keeps the file
    // inside the chosen folder, whatever a document file held.
    const bool written = IsAppletIdentifier(settings.name) && doc->GetJavaAppletText(text) &&
                         WriteTextFile(dialog.GetAppletPath(),
                                       [&text](wxTextOutputStream& out)
                                       {
                                           out << text;
                                           return CopyJavaSupportFiles(out);
                                       });
    if (!written)
        ShowExportFailure(AppletNotWritten(), tqJavaAppletGeneratorDialog::Title());
}

void tqDrawView::OnFileExportJavaScript(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc || !GetZoom() || !GetCanvas())
        return;
    tqAppletSettings settings = doc->GetAppletSettings();
    const uint32_t formerWidth = settings.width;
    const uint32_t formerHeight = settings.height;
    tqJavaScriptGeneratorDialog dialog(GetCanvas(), *this, settings);
    if (dialog.ShowModal() != wxID_OK)
        return;
    tqCanvas::FreezeScope frozen(GetCanvas());
    if (!InAppletSizeRange(settings.width))
        settings.width = formerWidth;
    if (!InAppletSizeRange(settings.height))
        settings.height = formerHeight;
    StoreAppletSettings(*this, *doc, settings);
    if (!IsAppletIdentifier(settings.name))
    {
        ShowExportFailure(AppletNotWritten(), tqJavaScriptGeneratorDialog::Title());
        return;
    }
    const wxString page = dialog.GetPagePath();
    if (settings.autoScale)
    {
        WriteJavaScriptPage(page, page, wxRect());
        return;
    }
    ModeFactory::RegionRequest request;
    request.fileName = page;
    request.secondPagePath = page;
    if (ModePtr tool = ModeFactory::MakeRegionMode(ModeFactory::AppletExportRegion, this, request))
        PushMode(std::move(tool));
}

bool tqDrawView::WriteJavaScriptPage(const wxString&, const wxString& pagePath, const wxRect& rect)
{
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    if (!doc || !zoom)
        return false;
    // A page that scales itself hands no rectangle: the figure's region
    // stored by the command stays.
    if (!rect.IsEmpty())
    {
        tqAppletSettings settings = doc->GetAppletSettings();
        settings.SetRegion(zoom->DeviceRectToModelRegion(rect));
        doc->GetAppletSettings() = settings;
    }
    wxString head, script, tail;
    const bool written = IsAppletIdentifier(doc->GetAppletSettings().name) &&
                         doc->GetJavaScriptTexts(head, script, tail) &&
                         WriteTextFile(pagePath,
                                       [&](wxTextOutputStream& out)
                                       {
                                           out << head << script;
                                           if (!CopyJavaScriptSupportFile(out))
                                               return false;
                                           out << tail;
                                           return true;
                                       });
    if (!written)
        ShowExportFailure(AppletNotWritten(), tqJavaScriptGeneratorDialog::Title());
    return written;
}

void tqDrawView::OnFileExportHtml(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc || !GetCanvas())
        return;
    tqHtmlSettings settings = doc->GetHtmlSettings();
    tqHtmlExportDialog dialog(GetCanvas(), *this, settings);
    if (dialog.ShowModal() != wxID_OK)
        return;
    doc->GetHtmlSettings() = settings;
    tqCanvas::FreezeScope frozen(GetCanvas());
    if (tqViewHost* host = GetFrame())
        if (wxWindow* frame = host->GetFrameWindow())
            frame->SetFocus();
    if (ModePtr tool = ModeFactory::MakeRegionMode(ModeFactory::HtmlExportRegion, this, {}))
        PushMode(std::move(tool));
}
