#include "fileformat/tqDocIO.h"

#include "algebra/base/ZRList.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/OrderedSymScalarList.h"
#include "algebra/scalar/SymScalarList.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocRecalcSuspension.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/equations/tqEquation.h"
#include "document/properties/CategoryDefaults.h"
#include "document/settings/tqExportItem.h"
#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocUndo.h"
#include "document/undo/tqDocXmlCommand.h"
#include "document/variables/tqFunctionVariable.h"
#include "document/variables/tqVariable.h"
#include "fileformat/DocXmlDocumentHandlers.h"
#include "fileformat/DocXmlSwitches.h"
#include "fileformat/tqDocIOAngleMode.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "fileformat/tqDocXmlParser.h"
#include "fileformat/tqDrawViewState.h"
#include "fileformat/tqDrawViewXmlParser.h"
#include "document/properties/AngleMode.h"
#include "xml/wxUnicodeOutputStream.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/engine/EngineFacade.h"
#include "platform/ProgramVersion.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <memory>
#include <wx/base64.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zstream.h>

namespace
{
const wchar_t* const AnimationModeNames[] = {L"once", L"continuous", L"once_pingpong",
                                             L"continuous_pingpong"};

// The draw views of the document, in the order of its view list.
std::vector<tqDrawViewState*> DrawViews(tqDoc& document)
{
    std::vector<tqDrawViewState*> views;
    for (wxObject* view : document.GetViews())
        if (auto* state = dynamic_cast<tqDrawViewState*>(view))
            views.push_back(state);
    return views;
}

// Writes the document text into the bytes: with a byte-order mark for
// files, without one for snapshots and fragments.
bool WriteText(tqDoc& document, wxOutputStream& output, bool bom, bool selectionOnly, bool settings,
               bool fullContent, bool viewsState)
{
    wxUnicodeOutputStream text(output, bom);
    wxXmlOutputStream xml(text, L"1.0", L"UTF-16");
    tqDocIO::WriteDocument(document, xml, selectionOnly, settings, fullContent, viewsState);
    return xml.IsOk() && output.IsOk();
}

// A byte stream into memory that doubles its room when full: the toolkit's
// memory stream grows by small steps, each a copy of all that was written,
// which made writing a large document grow with the square of its size.
class ByteOutputStream : public wxOutputStream
{
public:
    wxFileOffset GetLength() const override { return static_cast<wxFileOffset>(bytes.size()); }

    std::vector<uint8_t> bytes;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        const auto* first = static_cast<const uint8_t*>(buffer);
        bytes.insert(bytes.end(), first, first + size);
        return size;
    }
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(bytes.size()); }
};

// A byte stream for a text that is compressed once written: it writes into
// room kept from the thread's last such text, since fresh memory for a
// large document costs a page fault every few kilobytes as it is first
// written, and gives the room back when it goes.
class ScratchOutputStream : public ByteOutputStream
{
public:
    ScratchOutputStream()
    {
        bytes.swap(Room());
        bytes.clear();
    }
    ~ScratchOutputStream() override { bytes.swap(Room()); }

private:
    static std::vector<uint8_t>& Room()
    {
        thread_local std::vector<uint8_t> room;
        return room;
    }
};

// A byte stream that hands what is written to a snapshot's compressor in
// pieces of a size that stays in the cache, so that the text is compressed
// while it is fresh and is never held whole. The text is the writer's
// UTF-16 units, which the snapshot holds packed.
class SnapshotOutputStream : public wxOutputStream
{
public:
    explicit SnapshotOutputStream(tqDocXmlCommand& command) : command(command)
    {
        command.StartUnitCompression();
    }
    // False when a piece could not be compressed or nothing was written.
    bool Finish()
    {
        if (!Hand())
            return false;
        return command.FinishCompression();
    }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        for (size_t left = size; left > 0;)
        {
            const size_t taken = std::min(left, Piece - filled);
            std::memcpy(piece + filled, bytes, taken);
            filled += taken;
            bytes += taken;
            left -= taken;
            if (filled == Piece && !Hand())
                return 0;
        }
        written += size;
        return size;
    }
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(written); }

private:
    bool Hand()
    {
        const bool handed = filled == 0 || command.CompressPiece(piece, filled);
        filled = 0;
        return handed;
    }

    static constexpr size_t Piece = 64 * 1024;
    tqDocXmlCommand& command;
    uint8_t piece[Piece];
    size_t filled = 0;
    size_t written = 0;
};

// Whether the file's defaults give equations another line-equation style
// than the application's.
bool LineEquationStyleChanged(const tqDocXmlParser& parser)
{
    tqDisplayProperties record;
    const int before = record.GetLineEquationStyle(DC_CALCULATION);
    record = parser.GetCategoryDefaults(DC_CALCULATION);
    return record.GetLineEquationStyle(DC_CALCULATION) != before;
}

// The reader of an opened file's text that keeps the views' state in the
// same pass. The names of the elements it keeps for the views alone, which
// are none of the reader's own, are not the reader's to refuse, as they are
// not in a reading without them.
class ViewKeepingReader : public tqDocXmlParser
{
public:
    ViewKeepingReader(tqDoc* document, tqViewStateRecord& views) : tqDocXmlParser(document, false)
    {
        const auto recorder = std::make_shared<tqViewStateRecorder>(views);
        const std::vector<std::wstring>& readerNames = tqDocXmlParser::ElementNames();
        for (const std::wstring& name : tqViewStateRecord::ElementNames())
        {
            RegisterHandler(name, recorder);
            if (name != L"document" && std::find(readerNames.begin(), readerNames.end(), name) == readerNames.end())
                viewsOnly.push_back(name);
        }
    }

protected:
    void CheckElement(const std::wstring& name, const tqXMLAttributeTable& attributes) override
    {
        if (std::find(viewsOnly.begin(), viewsOnly.end(), name) == viewsOnly.end())
            tqDocXmlParser::CheckElement(name, attributes);
    }

private:
    std::vector<std::wstring> viewsOnly;
};

// Reads the text into the document under one update batch with the
// recalculation held, so that the figure resolves once, at the end; the
// views restore their state from the same bytes. With markLines, equation
// measures follow a line-equation style the text's defaults change. Pictures
// may read image files inside the picture folder only; none without one.
// With capsChecked, an earlier parse of the bytes found them within the
// reader's caps; with onePass, the text is one the reading may take without
// a quick pass of its own, and the reading keeps the views' state for them
// (see ViewKeepingReader).
bool ReadText(tqDoc& document, const void* bytes, size_t length, bool merge, bool restoreViews,
              bool markLines = false, bool ownSnapshot = false,
              const std::wstring& pictureFolder = std::wstring(), const tqViewStateRecord* views = nullptr,
              bool capsChecked = false, bool onePass = false, bool unitsGiven = false,
              std::string* failure = nullptr)
{
    bool read = false;
    tqViewStateRecord kept;
    if (onePass)
        views = &kept;
    {
        // The operations that rebuild the items record no steps of their
        // own; whoever reads decides what the history keeps.
        tqDocUndo step(&document, "Load File");
        // On its own, the step ends unchanged: the history keeps nothing of
        // the items read.
        if (document.GetEditStepDepth() == 1)
            document.ForgoAddedItemsRecord();
        tqDocUpdateBatch batch(&document);
        tqDocRecalcSuspension suspension(&document);
        const std::unique_ptr<tqDocXmlParser> reader =
            onePass ? std::make_unique<ViewKeepingReader>(&document, kept)
                    : std::make_unique<tqDocXmlParser>(&document, merge);
        tqDocXmlParser& parser = *reader;
        parser.SetPictureFolder(pictureFolder);
        // A snapshot of this very document may name its stored results.
        parser.SetResultIdsHonoured(ownSnapshot);
        parser.SetCapsChecked(capsChecked || onePass);
        parser.SetUnitsGiven(unitsGiven);
        read = parser.ParseBuffer(bytes, length);
        document.SetReadRefusal(wxString(parser.Refusal()));
        if (failure != nullptr)
            *failure = parser.Failure();
        // What a failed reading built goes before the batch ends, so that
        // the half-read figure is never solved.
        if (!read)
            document.ClearContents();
        if (read && markLines && LineEquationStyleChanged(parser))
        {
            tqDocIO::MarkLineDirtyVisitor marker;
            document.VisitItems(marker, tqDoc::PriorityOrder);
        }
    }
    if (read && restoreViews)
        for (tqDrawViewState* view : DrawViews(document))
            if (!(views != nullptr ? view->RestoreViewState(*views) : view->RestoreViewState(bytes, length)))
                return false;
    return read;
}

} // namespace

bool tqDocIO::ReadFileBytes(const std::wstring& path, std::vector<uint8_t>& bytes)
{
    wxFFileInputStream input(path);
    if (!input.IsOk())
        return false;
    bytes.clear();
    uint8_t chunk[65536];
    while (true)
    {
        input.Read(chunk, sizeof chunk);
        const size_t got = input.LastRead();
        if (got == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > MaxDocumentBytes)
            return false;
    }
    return input.GetLastError() == wxSTREAM_NO_ERROR || input.GetLastError() == wxSTREAM_EOF;
}

namespace
{
// The storage the documents use for their undo snapshots and for saving.
class DocumentFileStorage : public tqDocStorage
{
public:
    bool WriteSnapshot(tqDoc& document, tqDocXmlCommand& command) override
    {
        return tqDocIO::WriteSnapshot(document, command);
    }
    bool RestoreSnapshot(tqDoc& document, tqDocXmlCommand& command) override
    {
        return tqDocIO::RestoreSnapshot(document, command);
    }
    bool SaveDocument(tqDoc& document, wxOutputStream& stream, bool compressed) override
    {
        return tqDocIO::SaveDocument(document, stream, compressed);
    }
    // A compressed file's text, inflated for its angle mode, is kept for
    // the reading of the same file into the same document that follows,
    // so that an opening reads and inflates the file once. A text that can
    // state no angle mode other than the application's has nothing to
    // settle before it is read: it is parsed once, by the reading. Any
    // other is parsed for its angle mode and the caps first, keeping the
    // elements of the views' state that parse met and whether it found the
    // text within the reader's caps, and then for the document.
    bool ReadFileAngleMode(tqDoc& document, const wxString& path, bool compressed,
                           bool& fileModeInEffect) override
    {
        Forget();
        tqViewStateRecord views;
        bool withinCaps = false;
        if (!compressed)
            return ::ReadFileAngleMode(document, path.ToStdWstring(), false, fileModeInEffect, nullptr, &views,
                                       &withinCaps);
        std::vector<uint8_t> text;
        if (!tqDocIO::ReadFileText(path.ToStdWstring(), true, text))
        {
            document.SetReadRefusal(wxString());
            return false;
        }
        const bool onePass = !MayStateOtherAngleMode(text, GetCurrentAngleMode()) && FewEnoughElements(text);
        if (!onePass && !ReadTextAngleMode(document, text, fileModeInEffect, &views, &withinCaps))
            return false;
        keptFor = &document;
        keptPath = path;
        keptText = std::move(text);
        keptViews = std::move(views);
        keptWithinCaps = withinCaps;
        keptOnePass = onePass;
        return true;
    }
    bool ReadDocument(tqDoc& document, const wxString& path, bool compressed) override
    {
        const bool kept = compressed && keptFor == &document && keptPath == path;
        const std::vector<uint8_t> text = std::move(keptText);
        const tqViewStateRecord views = std::move(keptViews);
        const bool withinCaps = keptWithinCaps;
        const bool onePass = keptOnePass;
        Forget();
        if (kept && onePass)
            return tqDocIO::ReadOpenedText(document, path.ToStdWstring(), text);
        if (kept)
            return tqDocIO::ReadDocumentText(document, path.ToStdWstring(), &text, true, &views, withinCaps);
        return tqDocIO::ReadDocument(document, path.ToStdWstring(), compressed);
    }

private:
    // Whether the text holds too few elements for the reader's quick pass
    // to refuse it for their number: each starts with a '<', and every
    // byte of that value is counted. The quick pass's other cap, on the
    // length of names, the reading checks at each element itself; so such
    // a text needs no quick pass, and one past the caps is still refused
    // before a reading builds more items than a file within them holds.
    static bool FewEnoughElements(const std::vector<uint8_t>& text)
    {
        const auto marks = static_cast<size_t>(std::count(text.begin(), text.end(), uint8_t('<')));
        return marks <= tqDocXmlParser::MaxItems;
    }

    void Forget()
    {
        keptFor = nullptr;
        keptPath.clear();
        keptText = std::vector<uint8_t>();
        keptViews = tqViewStateRecord();
        keptWithinCaps = false;
        keptOnePass = false;
    }

    const tqDoc* keptFor = nullptr;
    wxString keptPath;
    std::vector<uint8_t> keptText;
    tqViewStateRecord keptViews;
    bool keptWithinCaps = false;
    bool keptOnePass = false;
};
} // namespace

std::wstring tqDocIO::FormatVersion(int32_t major, int32_t minor, int32_t build)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%d%ls%d%ls%d", major, L".", minor, L".", build);
    return text;
}

bool tqDocIO::WriteDocument(tqDoc& document, wxXmlOutputStream& stream, bool selectionOnly, bool settings,
                            bool fullContent, bool viewsState)
{
    stream.StartElement(L"tq");
    stream.WriteAttribute(L"app", ApplicationName);
    stream.WriteAttribute(L"version", FormatVersion(ApplicationVersion.major, ApplicationVersion.minor,
                                                    ApplicationVersion.build));
    stream.StartElement(L"document");
    stream.WriteAttribute(L"name", wxFileName(document.GetFilename()).GetFullName().ToStdWstring());
    stream.WriteUnsignedAttribute(L"id", static_cast<uint32_t>(document.GetDocumentId()));
    stream.WriteAttribute(L"title", document.GetTitle().ToStdWstring());

    tqDocXmlOutputVisitor writer(&document, stream, fullContent, selectionOnly);
    writer.WriteItems();
    if (!selectionOnly)
        WriteVariables(document, stream);
    else
    {
        writer.SelectTakenAlongItems(true);
        WriteSelectionVariables(document, stream);
        writer.SelectTakenAlongItems(false);
    }
    if (settings)
    {
        WriteSettings(stream);
        WritePageSettings(document, stream);
        WriteAppletSettings(document, stream);
        WriteHtmlSettings(document, stream);
    }
    WriteHeaderFooter(document, stream);
    if (viewsState)
        for (tqDrawViewState* view : DrawViews(document))
            view->WriteViewState(stream, fullContent);
    stream.EndElement();
    stream.EndElement();
    return true;
}

void tqDocIO::WriteVariable(const tqVariable& variable, wxXmlOutputStream& stream)
{
    stream.StartElement(L"variable");
    stream.WriteAttribute(L"name", variable.GetNameText());
    stream.WriteDoubleAttribute(L"value", variable.GetNumber().Value());
    stream.WriteDoubleAttribute(L"min", variable.GetMinimum().Value());
    stream.WriteDoubleAttribute(L"max", variable.GetMaximum().Value());
    stream.WriteLongAttribute(L"locked", variable.IsLocked() ? 1 : 0);
    stream.WriteLongAttribute(L"anim_dur", variable.GetAnimationDuration());
    const int32_t mode = variable.GetAnimationMode();
    stream.WriteAttribute(L"anim_mode", mode >= 0 && mode <= 3 ? AnimationModeNames[mode] : L"");
    stream.EndElement();
}

void tqDocIO::WriteVariables(tqDoc& document, wxXmlOutputStream& stream)
{
    stream.WriteBanner(L"variables", L"*", 3);
    stream.StartElement(L"variables");
    for (const auto& [name, variable] : document.GetVariables().Variables())
        WriteVariable(variable, stream);
    for (const auto& [name, function] : document.GetFunctions().Functions())
        WriteFunctionVariable(function, stream);
    stream.EndElement();
}

void tqDocIO::WriteFunctionVariable(const tqFunctionVariable& function, wxXmlOutputStream& stream)
{
    const SymScalar& value = function.GetValue();
    const SymFunction applied = function.GetFunction();
    if (!applied.Get())
        return;
    const SymFunction definition = applied->Definition();
    if (!definition.Get())
        return;
    const SymScalar parameter(ZRName::FromText(FunctionParameterName), ZRReal(0));
    const SymScalar body = definition->Apply(parameter);
    const SymScalar argument = value.Node()->Operand1();

    stream.StartElement(L"function_variable");
    stream.WriteAttribute(L"Name", function.GetNameText());
    SaveSettingsVisitor writer(stream);
    writer.WriteSymScalar(L"x0", SymExpression(argument), false);
    writer.WriteSymScalar(function.GetNameText(), SymExpression(body), false);
    OrderedSymScalarList symbols;
    body.CollectVariablesExcept(symbols, parameter);
    SymScalarListIterator symbol(symbols);
    for (void* entry = symbol.First(); entry != nullptr; entry = symbol.Next())
    {
        const SymScalar& component = *static_cast<const SymScalar*>(entry);
        if (!component.Node() || !component.Node()->IsVariable())
            continue;
        stream.StartElement(L"function_variable_component");
        stream.WriteAttribute(L"name", static_cast<const RVVariable&>(*component.Node()).GetName().Text());
        stream.WriteDoubleAttribute(L"value", component.Node()->Evaluate().Value());
        stream.EndElement();
    }
    stream.EndElement();
}

void tqDocIO::WriteSelectionVariables(tqDoc& document, wxXmlOutputStream& stream)
{
    stream.WriteBanner(L"variables", L"*", 3);
    stream.StartElement(L"variables");
    if (EngineFacade* engine = document.ExistingEngine())
    {
        OrderedSymScalarList used;
        engine->CollectVariables(used);
        stream.WriteBanner(L"variables", L"*", 3);
        stream.StartElement(L"variables");
        for (const auto& [name, variable] : document.GetVariables().Variables())
            if (used.Contains(variable.GetValue()))
                WriteVariable(variable, stream);
        stream.EndElement();
        CEStringList functionNames;
        engine->CollectFunctionNames(functionNames);
        stream.WriteBanner(L"function variables", L"*", 3);
        stream.StartElement(L"function_variables");
        ZRListIterator name(functionNames);
        for (void* entry = name.First(); entry != nullptr; entry = name.Next())
        {
            const auto& functions = document.GetFunctions().Functions();
            const auto function = functions.find(*static_cast<const std::wstring*>(entry));
            if (function != functions.end())
                WriteFunctionVariable(function->second, stream);
        }
        stream.EndElement();
    }
    stream.EndElement();
}

void tqDocIO::WriteSettings(wxXmlOutputStream& stream)
{
    stream.WriteBanner(L"settings", L"*", 3);
    SaveSettingsVisitor writer(stream);
    for (int category = 0; category < CategoryCount; ++category)
    {
        const tqDisplayProperties* entry = CategoryDefaultEntry(category);
        const tqDisplayProperties record = entry != nullptr ? *entry : tqDisplayProperties();
        stream.StartElement(L"settings");
        stream.WriteLongAttribute(L"index", category);
        writer.WriteDisplayProperties(record, category);
        if (category == DC_AXES)
            writer.WriteAxisProperties(record, category);
        stream.EndElement();
    }
}

void tqDocIO::WritePageSettings(tqDoc& document, wxXmlOutputStream& stream)
{
    const wxPageSetupDialogDataEx& page = document.GetPageSetup();
    stream.WriteBanner(L"page settings", L"*", 3);
    stream.StartElement(L"page_settings");
    stream.WriteLongAttribute(L"paper_id", page.GetPrintData().GetPaperId());
    stream.WriteLongAttribute(L"paper_orientation", page.GetPrintData().GetOrientation());
    stream.WriteLongAttribute(L"margin_left", page.GetMarginTopLeft().x);
    stream.WriteLongAttribute(L"margin_top", page.GetMarginTopLeft().y);
    stream.WriteLongAttribute(L"margin_right", page.GetMarginBottomRight().x);
    stream.WriteLongAttribute(L"margin_bottom", page.GetMarginBottomRight().y);
    stream.WriteDoubleAttribute(L"margin_left_inches", page.GetMarginLeftInches());
    stream.WriteDoubleAttribute(L"margin_top_inches", page.GetMarginTopInches());
    stream.WriteDoubleAttribute(L"margin_right_inches", page.GetMarginRightInches());
    stream.WriteDoubleAttribute(L"margin_bottom_inches", page.GetMarginBottomInches());
    stream.WriteLongAttribute(L"paper_width", page.GetPaperSize().x);
    stream.WriteLongAttribute(L"paper_height", page.GetPaperSize().y);
    stream.WriteLongAttribute(L"imperial", IsImperialPageUnits() ? 1 : 0);
    stream.EndElement();
}

void tqDocIO::WriteExportItem(const std::wstring& element, const tqExportItem& item,
                              wxXmlOutputStream& stream)
{
    stream.StartElement(element);
    stream.WriteAttribute(L"name", item.name.ToStdWstring());
    stream.WriteAttribute(L"label", item.label.ToStdWstring());
    stream.WriteLongAttribute(L"ui_type", item.uiType);
    stream.WriteLongAttribute(L"shown", item.shown ? 1 : 0);
    stream.EndElement();
}

void tqDocIO::WriteAppletSettings(tqDoc& document, wxXmlOutputStream& stream)
{
    const tqAppletSettings& applet = document.GetAppletSettings();
    stream.WriteBanner(L"applet settings", L"*", 3);
    stream.StartElement(L"applet_settings");
    stream.WriteAttribute(L"applet_name", applet.name.ToStdWstring());
    stream.WriteAttribute(L"path", applet.path.GetFullPath().ToStdWstring());
    stream.WriteLongAttribute(L"auto_scale", applet.autoScale ? 1 : 0);
    stream.WriteUnsignedAttribute(L"width", applet.width);
    stream.WriteUnsignedAttribute(L"height", applet.height);
    stream.WriteAttribute(L"title", applet.title.ToStdWstring());
    stream.WriteAttribute(L"header", applet.header.ToStdWstring());
    stream.WriteAttribute(L"footer", applet.footer.ToStdWstring());
    for (const auto& [name, item] : applet.inputs)
        WriteExportItem(L"applet_input", item, stream);
    for (const auto& [name, item] : applet.outputs)
        WriteExportItem(L"applet_output", item, stream);
    stream.EndElement();
}

namespace
{
std::wstring Base64OfUtf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return wxBase64Encode(utf8.data(), utf8.length()).ToStdWstring();
}
} // namespace

void tqDocIO::WriteHtmlSettings(tqDoc& document, wxXmlOutputStream& stream)
{
    const tqHtmlSettings& html = document.GetHtmlSettings();
    stream.WriteBanner(L"html settings", L"*", 3);
    stream.StartElement(L"html_settings");
    stream.WriteAttribute(L"name", html.name.ToStdWstring());
    stream.WriteAttribute(L"path", html.path.GetFullPath().ToStdWstring());
    stream.WriteAttribute(L"title", html.title.ToStdWstring());
    stream.WriteAttribute(L"header", Base64OfUtf8(html.header));
    stream.WriteAttribute(L"footer", Base64OfUtf8(html.footer));
    for (const auto& [format, used] : html.formats)
        stream.WriteLongAttribute(format.ToStdWstring(), used ? 1 : 0);
    for (const auto& [name, item] : html.outputs)
        WriteExportItem(L"html_outputs", item, stream);
    stream.EndElement();
}

void tqDocIO::WriteHeaderFooter(tqDoc& document, wxXmlOutputStream& stream)
{
    const std::pair<const wchar_t*, wxString> texts[] = {{L"document_header", document.GetHeaderText()},
                                                         {L"document_footer", document.GetFooterText()}};
    for (const auto& [element, text] : texts)
    {
        if (text.empty())
            continue;
        stream.StartElement(element);
        stream.WriteText(text.ToStdWstring());
        stream.EndElement();
    }
}

bool tqDocIO::IsPlainXmlPath(const std::wstring& path)
{
    return wxFileName(path).GetExt().Lower() == "xml";
}

bool tqDocIO::SaveDocument(tqDoc& document, wxOutputStream& stream, bool compressed)
{
    wxBusyCursor busy;
    if (!compressed)
    {
        if (!IsXmlSaving())
            return false;
        return WriteText(document, stream, true, false, true, true, true);
    }
    // The text is written whole first and compressed in one piece: through
    // the compressor, each of its many small writes was a call of its own.
    // The fastest level compresses a document's text nearly as well as the
    // default one, at a third of the time.
    ScratchOutputStream text;
    bool written = WriteText(document, text, true, false, true, true, true);
    {
        wxZlibOutputStream zlib(stream, wxZ_BEST_SPEED, wxZLIB_ZLIB);
        zlib.Write(text.bytes.data(), text.bytes.size());
        written = zlib.LastWrite() == text.bytes.size() && written;
        written = zlib.Close() && written;
    }
    return written && stream.IsOk();
}

bool tqDocIO::SaveDocumentFile(tqDoc& document, const std::wstring& path)
{
    const bool compressed = !IsPlainXmlPath(path);
    // Refused before any file is touched.
    if (!compressed && !IsXmlSaving())
        return false;
    ByteOutputStream bytes;
    if (!SaveDocument(document, bytes, compressed))
        return false;
    const std::vector<uint8_t>& data = bytes.bytes;
    // The text goes to a file beside the target that replaces it only once
    // it is complete.
    const std::filesystem::path target(path);
    std::filesystem::path temporary = target;
    temporary += L".saving";
    {
        wxFFileOutputStream output(temporary.wstring());
        if (!output.IsOk())
            return false;
        output.Write(data.data(), data.size());
        const bool ok = output.LastWrite() == data.size() && output.Close();
        if (!ok)
        {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error)
    {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool tqDocIO::Inflate(const std::vector<uint8_t>& compressed, std::vector<uint8_t>& text)
{
    text.clear();
    // Bytes that are no zlib or gzip stream are an answer, not an error to
    // tell the user about.
    wxLogNull quiet;
    wxMemoryInputStream memory(compressed.data(), compressed.size());
    wxZlibInputStream zlib(memory, wxZLIB_AUTO);
    if (!zlib.IsOk())
        return false;
    uint8_t chunk[65536];
    while (true)
    {
        zlib.Read(chunk, sizeof chunk);
        const size_t got = zlib.LastRead();
        text.insert(text.end(), chunk, chunk + got);
        if (text.size() > MaxDocumentBytes)
            return false;
        if (zlib.GetLastError() == wxSTREAM_EOF)
            return true;
        if (zlib.GetLastError() != wxSTREAM_NO_ERROR || got == 0)
            return false;
    }
}

bool tqDocIO::ReadDocument(tqDoc& document, const std::wstring& path, bool compressed)
{
    std::vector<uint8_t> text;
    const bool read = ReadFileText(path, compressed, text);
    return ReadDocumentText(document, path, read ? &text : nullptr, compressed);
}

bool tqDocIO::ReadFileText(const std::wstring& path, bool compressed, std::vector<uint8_t>& text)
{
    if (!ReadFileBytes(path, text))
        return false;
    if (!compressed)
        return true;
    std::vector<uint8_t> inflated;
    const bool read = Inflate(text, inflated);
    text.swap(inflated);
    return read;
}

namespace
{
// A copy of a compressed file's text beside it, with the "convert" switch.
void WriteConvertedCopy(const std::wstring& path, const std::vector<uint8_t>& text)
{
    if (!IsConvertOnLoad())
        return;
    wxFFileOutputStream copy(path + L".xml");
    if (copy.IsOk())
        copy.Write(text.data(), text.size());
}

// The folder of the file the user opened: its pictures may name image
// files there.
std::wstring PictureFolderOf(const std::wstring& path)
{
    wxFileName file(path);
    file.MakeAbsolute();
    return file.GetPath().ToStdWstring();
}
} // namespace

bool tqDocIO::ReadDocumentText(tqDoc& document, const std::wstring& path, const std::vector<uint8_t>* text,
                               bool compressed, const tqViewStateRecord* views, bool withinCaps)
{
    bool read = text != nullptr;
    if (read && compressed)
        WriteConvertedCopy(path, *text);
    if (read)
        read = ReadText(document, text->data(), text->size(), false, true, true, false, PictureFolderOf(path),
                        views, withinCaps);
    if (!read)
        EmptyDocument(document);
    document.SetTitle(wxFileName(path).GetFullName());
    return read;
}

bool tqDocIO::ReadOpenedText(tqDoc& document, const std::wstring& path, const std::vector<uint8_t>& text)
{
    const bool modified = document.IsModified();
    if (ReadText(document, text.data(), text.size(), false, true, true, false, PictureFolderOf(path), nullptr,
                 false, true))
    {
        WriteConvertedCopy(path, text);
        document.SetTitle(wxFileName(path).GetFullName());
        return true;
    }
    // A failed reading ends as the two passes would have ended it: with the
    // reason of the angle-mode parse when that parse fails (the reading is
    // then never started), else with the quick pass's reason for a text
    // past the caps, else with the reading's own.
    const wxString refusal = document.GetReadRefusal();
    EmptyDocument(document);
    AngleModeXmlParser parser;
    parser.CheckCaps();
    if (!parser.ParseMemory(text.data(), text.size()))
    {
        document.SetReadRefusal(wxString(parser.Refusal()));
        document.Modify(modified);
        return false;
    }
    WriteConvertedCopy(path, text);
    document.SetReadRefusal(parser.caps.Passed() ? refusal : wxString(parser.capsRefusal));
    document.SetTitle(wxFileName(path).GetFullName());
    return false;
}

bool tqDocIO::ReadDocumentBytes(tqDoc& document, const std::vector<uint8_t>& bytes, bool compressed)
{
    std::vector<uint8_t> text;
    if (compressed && !Inflate(bytes, text))
    {
        EmptyDocument(document);
        return false;
    }
    const std::vector<uint8_t>& source = compressed ? text : bytes;
    const bool read = ReadText(document, source.data(), source.size(), false, true, true);
    if (!read)
        EmptyDocument(document);
    return read;
}

void tqDocIO::EmptyDocument(tqDoc& document)
{
    // A failed reading leaves no half-read figure behind.
    document.ClearContents();
    document.GetVariables().Variables().clear();
    document.GetFunctions().Functions().clear();
    document.SetHeaderText(wxString());
    document.SetFooterText(wxString());
}

bool tqDocIO::WriteSnapshot(tqDoc& document, tqDocXmlCommand& command)
{
    const auto memory = std::make_unique<SnapshotOutputStream>(command);
    const bool written = WriteText(document, *memory, false, false, false, false, true);
    // A text the writer failed to finish is not held.
    return written && memory->Finish();
}

bool tqDocIO::RestoreSnapshot(tqDoc& document, tqDocXmlCommand& command)
{
    const uint8_t* data = command.RawData();
    const uint32_t size = command.RawSize();
    if (data == nullptr || size == 0)
        return false;
    // The snapshot holds every variable, function and text of the document
    // it was taken of: what a later step added (a paste's variables) goes.
    EmptyDocument(document);
    return ReadText(document, data, size, false, true, false, true);
}

bool tqDocIO::WriteClipboardFragment(tqDoc& document, std::vector<uint8_t>& bytes)
{
    // Written into the thread's kept room and copied out once at its size:
    // a fresh buffer doubled as the text grows copies it again at every
    // doubling, each time into memory the system has yet to hand over.
    ScratchOutputStream memory;
    if (!WriteText(document, memory, false, true, false, false, false))
        return false;
    bytes.assign(memory.bytes.begin(), memory.bytes.end());
    return !bytes.empty();
}

bool tqDocIO::ReadFragment(tqDoc& document, const void* bytes, size_t length, bool merge, std::string* failure)
{
    if (bytes == nullptr || length == 0)
        return false;
    // A fragment that cannot be read is rolled back: the document is
    // written first and restored from that text on failure.
    ByteOutputStream before;
    if (!WriteText(document, before, false, false, false, false, false))
        return false;
    const std::vector<uint8_t> saved = std::move(before.bytes);
    const bool mergeInto = merge && document.ExistingEngine() != nullptr &&
                           document.GetItemSet() != nullptr && document.GetItemSet()->Size() > 0;
    if (ReadText(document, bytes, length, mergeInto, false, false, false, std::wstring(), nullptr, false, false, true,
                 failure))
        return true;
    const wxString refusal = document.GetReadRefusal();
    document.ClearContents();
    ReadText(document, saved.data(), saved.size(), false, false);
    document.SetReadRefusal(refusal);
    return false;
}

void tqDocIO::MarkLineDirtyVisitor::Visit(tqEquationMeasure& item, const tqItemWeakPtr&)
{
    if (!item.GetDisplayProperties().IsSet(PropertySelector(DP_LINE_EQUATION_STYLE)))
        item.MarkDirty();
}

void InstallDocumentStorage()
{
    tqDocStorage::Install(std::make_unique<DocumentFileStorage>());
}
