#include "links/socket/tqSocketRequestHandler.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/names/UnicodeConverters.h"
#include "algebra/names/ZRName.h"
#include "document/undo/tqDocUndo.h"
#include "document/variables/tqVariable.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "export/dialogs/ImageTypes.h"
#include "export/tqExportView.h"
#include "fileformat/tqDocIO.h"
#include "links/socket/ModalDialogWatch.h"
#include "links/socket/SocketFileFolder.h"

#include <cmath>
#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>

namespace
{
wxString OutsideFolder()
{
    return _("File is outside the allowed folder.");
}

// The text of a result's value in its first stored form; empty when it
// holds none.
const SymExpressionObject* ValueOf(const tqResult& result, SymExpression& holder)
{
    holder = result.GetExpression().GetExpression(0);
    return holder.Object();
}
} // namespace

wxString tqSocketRequestHandler::WithReason(const wxString& reply, const wxString& reason)
{
    wxString text = reply;
    if (!reason.empty())
        text += (text.EndsWith(".") ? " " : ". ");
    for (wxUniChar character : reason)
        text += character.GetValue() > 0xFF ? wxUniChar('?') : character;
    return text;
}

wxString tqSocketRequestHandler::FragmentOf(const wxString& text)
{
    const auto isSpace = [](wxUniChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t start = 0;
    size_t end = text.length();
    while (start < end && (isSpace(text[start]) || text[start] == wxUniChar(0xFEFF)))
        ++start;
    while (end > start && isSpace(text[end - 1]))
        --end;
    return text.Mid(start, end - start);
}

wxString tqSocketRequestHandler::HeldReason()
{
    return _("A dialog of the program is open.");
}

wxDocManager* tqSocketRequestHandler::Manager()
{
    return wxDocManager::GetDocumentManager();
}

tqDoc* tqSocketRequestHandler::CurrentDocument()
{
    wxDocManager* manager = Manager();
    return manager ? dynamic_cast<tqDoc*>(manager->GetCurrentDocument()) : nullptr;
}

tqExportView* tqSocketRequestHandler::CurrentView()
{
    wxDocManager* manager = Manager();
    return manager ? dynamic_cast<tqExportView*>(manager->GetCurrentView()) : nullptr;
}

wxString tqSocketRequestHandler::InvalidRequest()
{
    return "Invalid Request";
}

wxString tqSocketRequestHandler::OpenFile(const wxString& filename)
{
    wxString reply = _("Could not open File");
    if (IsModalDialogShown())
        return WithReason(reply, HeldReason());
    wxDocManager* manager = Manager();
    if (manager == nullptr)
        return reply;
    wxString path;
    if (!ConfineToFolder(SocketFileFolder(), filename, path))
        return OutsideFolder();
    for (wxDocument* document : manager->GetDocumentsVector())
    {
        wxString open = document->GetFilename();
        open.Replace(wxString(wxUniChar(0xA0)), " ");
        if (open.CmpNoCase(path) != 0 && open.CmpNoCase(filename) != 0)
            continue;
        if (wxView* view = document->GetFirstView())
        {
            view->Activate(true);
            manager->ActivateView(view, true);
            if (auto* exportView = dynamic_cast<tqExportView*>(view))
                exportView->ShowInFrame();
        }
        document->UpdateAllViews();
        return _("File loaded successfully");
    }
    if (!wxFileExists(path))
        return _("File does not exist");
    if (manager->CreateDocument(path, wxDOC_SILENT) != nullptr)
        reply = _("File loaded successfully");
    return reply;
}

wxString tqSocketRequestHandler::CloseFile()
{
    if (IsModalDialogShown())
        return WithReason(_("Could not close File"), HeldReason());
    wxDocManager* manager = Manager();
    wxDocument* document = manager ? manager->GetCurrentDocument() : nullptr;
    if (document != nullptr && manager->CloseDocument(document, false))
        return _("File closed Successfully");
    return _("Could not close File");
}

wxString tqSocketRequestHandler::NewFile()
{
    if (IsModalDialogShown())
        return WithReason(_("File could not be created."), HeldReason());
    wxDocManager* manager = Manager();
    if (manager != nullptr && manager->CreateDocument(wxString(), wxDOC_NEW) != nullptr)
        return _("New file created.");
    return _("File could not be created.");
}

wxString tqSocketRequestHandler::GetFiles()
{
    wxDocManager* manager = Manager();
    if (manager == nullptr)
        return _("No Files Found.");
    std::vector<wxString> names;
    for (wxDocument* document : manager->GetDocumentsVector())
        names.push_back(document->GetFilename());
    if (names.empty())
        return _("No Files Found.");
    return FormatList(names, true);
}

wxString tqSocketRequestHandler::SaveFileAs(const wxString& filename)
{
    if (IsModalDialogShown())
        return WithReason(_("File could not be saved."), HeldReason());
    tqDoc* document = CurrentDocument();
    if (document == nullptr)
        return _("File could not be saved.");
    wxString path;
    if (!ConfineToFolder(SocketFileFolder(), filename, path))
        return OutsideFolder();
    if (document->SaveUnderName(path))
        return _("File saved Successfully");
    return _("File could not be saved.");
}

wxString tqSocketRequestHandler::GetOutputs()
{
    tqDoc* document = CurrentDocument();
    if (document == nullptr)
        return _("No outputs found.");
    tqDoc::ResultMap measurements, expressions;
    document->GetMeasurementsAndExpressions(measurements, expressions);
    std::vector<wxString> names;
    for (const auto* table : {&measurements, &expressions})
        for (const auto& [name, result] : *table)
            names.push_back(name);
    if (names.empty())
        return _("No outputs found.");
    return FormatList(names, false);
}

wxString tqSocketRequestHandler::GetOutput(const wxString& exprname)
{
    tqDoc* document = CurrentDocument();
    if (document == nullptr)
        return _("Output not found.");
    tqDoc::ResultMap measurements, expressions;
    document->GetMeasurementsAndExpressions(measurements, expressions);
    const tqResult* found = nullptr;
    for (const auto* table : {&measurements, &expressions})
        if (auto entry = table->find(exprname); found == nullptr && entry != table->end())
            found = &entry->second;
    if (found == nullptr)
        return _("Output not found.");
    switch (found->state)
    {
    case ResultStopped:
        return _("There is no result for this output.");
    case ResultCalculating:
        return _("The result for this output is still calculating.");
    default:
        return FormatExpression(*found);
    }
}

wxString tqSocketRequestHandler::GetInputs()
{
    tqDoc* document = CurrentDocument();
    if (document == nullptr)
        return _("No inputs found.");
    std::vector<wxString> names;
    for (const auto& [name, variable] : document->GetVariables().Variables())
        names.push_back(ToTargetName(name));
    if (names.empty())
        return _("No inputs found.");
    return FormatList(names, false);
}

wxString tqSocketRequestHandler::GetInput(const wxString& exprname)
{
    const wxString name = FromTargetName(exprname);
    tqDoc* document = CurrentDocument();
    if (document == nullptr)
        return _("Input not found.");
    const auto& variables = document->GetVariables().Variables();
    const auto found = variables.find(name.ToStdWstring());
    if (found == variables.end())
        return _("Input not found.");
    // "%f": a peer may read exactly six decimals.
    return wxString::Format("%f", found->second.GetNumber().Value());
}

wxString tqSocketRequestHandler::SetInput(const wxString& exprname, const wxString& value)
{
    if (IsModalDialogShown())
        return WithReason(_("Invalid Input Value."), HeldReason());
    const wxString name = FromTargetName(exprname);
    double number = 0;
    if (!value.ToCDouble(&number) || !std::isfinite(number))
        return _("Invalid Input Value.");
    tqDoc* document = CurrentDocument();
    if (document == nullptr)
        return _("Input not found.");
    tqVariable* variable = document->GetVariables().GetVariableRef(name.ToStdWstring());
    if (variable == nullptr)
        return _("Input not found.");
    tqDocUndo step(document, _("Set Input"));
    variable->SetValue(SymScalar(ZRReal(number)));
    document->GetVariables().UpdateVariable(name.ToStdWstring());
    document->Modify(true);
    document->UpdateAllViews();
    step.unchanged = false;
    return _("Input updated");
}

wxString tqSocketRequestHandler::LoadXml(const wxString& text)
{
    if (IsModalDialogShown())
        return WithReason(_("Invalid XML."), HeldReason());
    tqDoc* document = CurrentDocument();
    if (document == nullptr)
        return _("Invalid XML.");
    // The clipboard's "XML" bytes: UTF-16 little-endian, no byte-order mark,
    // of the fragment without what stands around it in the request.
    const wxString fragment = FragmentOf(text);
    std::vector<uint8_t> bytes;
    bytes.reserve(fragment.length() * 2);
    for (wxUniChar character : fragment)
    {
        const wxUint32 unit = character.GetValue();
        if (unit > 0xFFFF)
        {
            const wxUint32 offset = unit - 0x10000;
            for (const wxUint32 half : {0xD800 + (offset >> 10), 0xDC00 + (offset & 0x3FF)})
            {
                bytes.push_back(static_cast<uint8_t>(half & 0xFF));
                bytes.push_back(static_cast<uint8_t>(half >> 8));
            }
            continue;
        }
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    tqDocUndo step(document, _("Load XML"));
    std::string failure;
    if (!tqDocIO::ReadFragment(*document, bytes.data(), bytes.size(), true, &failure))
    {
        wxString reason = document->GetReadRefusal();
        if (reason.empty() && !failure.empty())
        {
            // The parser's "line 1, column 8: ..." as a sentence.
            reason = wxString::FromUTF8(failure);
            reason = reason.Left(1).Upper() + reason.Mid(1);
            if (!reason.EndsWith("."))
                reason += ".";
        }
        return WithReason(_("Invalid XML."), reason);
    }
    step.unchanged = false;
    document->Modify(true);
    document->RefreshAfterUpdate();
    document->RecalculateIfIdle(true);
    return _("XML accepted.");
}

wxString tqSocketRequestHandler::GetImage(const wxString& filename)
{
    tqExportView* view = CurrentView();
    if (view == nullptr)
        return _("Invalid XML.");
    wxString path;
    if (!ConfineToFolder(SocketFileFolder(), filename, path))
        return OutsideFolder();
    wxImage image;
    if (view->RenderImage(image, ImageResolution, ImageType, wxRect()) && image.IsOk() &&
        SaveExportImage(image, path, ImageType, ImageResolution))
        return _("Image succesfully created.");
    return _("Image could not be created.");
}

wxString tqSocketRequestHandler::BracketList(const std::vector<wxString>& names, bool quoted,
                                             const wxString& open, const wxString& close)
{
    wxString list;
    for (const wxString& name : names)
        list += quoted ? "\"" + name + "\"," : name + ",";
    if (!list.empty())
        list.RemoveLast();
    return open + list + close;
}

wxString tqMapleSocketRequestHandler::FormatList(const std::vector<wxString>& names, bool quoted)
{
    return BracketList(names, quoted, "[", "]");
}

wxString tqMapleSocketRequestHandler::ToTargetName(const wxString& name)
{
    wxString text;
    for (wxUniChar character : name)
        text += StringName(std::wstring(1, static_cast<wchar_t>(character.GetValue()))).MapleText(false);
    return text;
}

wxString tqMapleSocketRequestHandler::FromTargetName(const wxString& name)
{
    const MapleUnicodeConverter converter;
    const int open = name.Find('[');
    if (open == wxNOT_FOUND)
        return converter.ToCharacter(name.ToStdWstring());
    const wxString base = name.Left(static_cast<size_t>(open));
    const size_t indexStart = static_cast<size_t>(open) + 1;
    const wxString index =
        name.length() > indexStart ? name.Mid(indexStart, name.length() - 1 - indexStart) : wxString();
    return converter.ToCharacter(base.ToStdWstring()) + "[" + converter.ToCharacter(index.ToStdWstring()) + "]";
}

wxString tqMapleSocketRequestHandler::FormatExpression(const tqResult& result)
{
    SymExpression holder;
    const SymExpressionObject* value = ValueOf(result, holder);
    return value ? wxString(value->PrintMaple()) : wxString();
}

wxString tqMathMLSocketRequestHandler::FormatList(const std::vector<wxString>& names, bool quoted)
{
    return BracketList(names, quoted, "[", "]");
}

wxString tqMathMLSocketRequestHandler::FormatExpression(const tqResult& result)
{
    SymExpression holder;
    const SymExpressionObject* value = ValueOf(result, holder);
    return value ? wxString(value->ToMathML(true, true, tqDataObjectFactory::ClipboardLayoutOptions(true)))
                 : wxString();
}

wxString tqMathematicaSocketRequestHandler::FormatList(const std::vector<wxString>& names, bool quoted)
{
    return BracketList(names, quoted, "{", "}");
}

wxString tqMathematicaSocketRequestHandler::FormatExpression(const tqResult& result)
{
    SymExpression holder;
    const SymExpressionObject* value = ValueOf(result, holder);
    return value ? wxString(value->PrintMathematica()) : wxString();
}
