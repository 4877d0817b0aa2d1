#pragma once

#include "document/items/tqItemVisitor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class tqDoc;
class tqDocXmlCommand;
class tqExportItem;
class tqFunctionVariable;
class tqVariable;
struct tqViewStateRecord;
class wxOutputStream;
class wxXmlOutputStream;

// The routines that move a document, or its selection, between a document
// and bytes: document files (zlib-compressed, or plain XML), undo snapshots
// and clipboard fragments. All go through the one writer WriteDocument and
// the one reader tqDocXmlParser.
class tqDocIO
{
public:
    // Marks the equation measures outdated whose own display properties do
    // not set the line-equation style, so that they are formatted again in
    // the style the opened file brought.
    class MarkLineDirtyVisitor : public tqItemVisitor
    {
    public:
        void Visit(tqEquationMeasure& item, const tqItemWeakPtr& self) override;
    };

    // The whole text below the prolog: the root "tq", the "document"
    // element, the items group by group, the variables, with settings the
    // category defaults, the header and footer, and with viewsState every
    // draw view's state. Always true.
    static bool WriteDocument(tqDoc& document, wxXmlOutputStream& stream, bool selectionOnly, bool settings,
                              bool fullContent, bool viewsState);
    static void WriteVariables(tqDoc& document, wxXmlOutputStream& stream);
    // The variables and user functions the selected engine objects use, in
    // a nested block.
    static void WriteSelectionVariables(tqDoc& document, wxXmlOutputStream& stream);
    static void WriteVariable(const tqVariable& variable, wxXmlOutputStream& stream);
    // A user function f whose value is the application f(u): its argument u
    // as "x0", its body in X under its own name, and the current number of
    // every other symbol of the body. Any other value writes nothing.
    static void WriteFunctionVariable(const tqFunctionVariable& function, wxXmlOutputStream& stream);
    // One "settings" element per display category with the application's
    // defaults.
    static void WriteSettings(wxXmlOutputStream& stream);
    // The document's paper, orientation and margins, in millimetres and in
    // inches, and the page units in use.
    static void WritePageSettings(tqDoc& document, wxXmlOutputStream& stream);
    // The applet and HTML export settings with their items in name order;
    // the HTML header and footer as base64 of their UTF-8 text.
    static void WriteAppletSettings(tqDoc& document, wxXmlOutputStream& stream);
    static void WriteHtmlSettings(tqDoc& document, wxXmlOutputStream& stream);
    // One export item as the element of the name: "applet_input",
    // "applet_output" or "html_outputs".
    static void WriteExportItem(const std::wstring& element, const tqExportItem& item,
                                wxXmlOutputStream& stream);
    static void WriteHeaderFooter(tqDoc& document, wxXmlOutputStream& stream);
    // "major.minor.build".
    static std::wstring FormatVersion(int32_t major, int32_t minor, int32_t build);

    // Writes the document as a file into the stream: compressed through
    // zlib, or plain XML, which only the "xml" switch allows (false, and
    // nothing written, without it). False when the writer or the stream
    // fails.
    static bool SaveDocument(tqDoc& document, wxOutputStream& stream, bool compressed);
    // Saves into the file of the path through a temporary file in the same
    // folder that replaces it only when complete; false, and the old file
    // left as it was, on any failure. A path ending in ".xml" is plain XML.
    static bool SaveDocumentFile(tqDoc& document, const std::wstring& path);
    // Reads the file into the (empty) document; compressed files are zlib
    // or gzip. On failure the document is emptied again. The document's
    // title becomes the file's name.
    static bool ReadDocument(tqDoc& document, const std::wstring& path, bool compressed);
    // The same from the file's text, already inflated when compressed; null
    // when the file could not be read or inflated. With views, the views
    // take their state from the elements an earlier parse of the same text
    // kept; withinCaps tells that such a parse found the text within the
    // reader's caps.
    static bool ReadDocumentText(tqDoc& document, const std::wstring& path, const std::vector<uint8_t>* text,
                                 bool compressed, const tqViewStateRecord* views = nullptr,
                                 bool withinCaps = false);
    // The same from a compressed file's inflated text that states no angle
    // mode to settle and holds too few elements to pass the reader's caps
    // on their number, parsed once: the views take their state from the
    // reading's own pass. It fails as the text's parse for its angle mode
    // and the caps, before the reading, would have failed it.
    static bool ReadOpenedText(tqDoc& document, const std::wstring& path, const std::vector<uint8_t>& text);
    // The same from the bytes of a file.
    static bool ReadDocumentBytes(tqDoc& document, const std::vector<uint8_t>& bytes, bool compressed);
    // Takes every item, variable, header and footer out of the document.
    static void EmptyDocument(tqDoc& document);
    // Whether the path names a plain XML file: its extension, lower-cased,
    // is "xml".
    static bool IsPlainXmlPath(const std::wstring& path);

    // Undo snapshots: the whole document without settings or pan and zoom.
    static bool WriteSnapshot(tqDoc& document, tqDocXmlCommand& command);
    static bool RestoreSnapshot(tqDoc& document, tqDocXmlCommand& command);

    // The selection as a fragment, and a fragment read into the document.
    // A fragment is UTF-16 low byte first, as the clipboard's "XML" format
    // and the socket's "Load XML" hand it over, whatever its declaration
    // names, and with or without one. A fragment that cannot be read leaves
    // the document as it was; the document keeps the reason of a refusal,
    // and failure, when given, takes the parser's Failure().
    static bool WriteClipboardFragment(tqDoc& document, std::vector<uint8_t>& bytes);
    static bool ReadFragment(tqDoc& document, const void* bytes, size_t length, bool merge,
                             std::string* failure = nullptr);

    // The bytes of the file; false when it cannot be read or holds more
    // than MaxDocumentBytes.
    static bool ReadFileBytes(const std::wstring& path, std::vector<uint8_t>& bytes);
    // The file's text: its bytes, inflated when compressed; false when they
    // cannot be read or inflated.
    static bool ReadFileText(const std::wstring& path, bool compressed, std::vector<uint8_t>& text);
    // The largest decompressed text a file may hold.
    static constexpr size_t MaxDocumentBytes = size_t(256) << 20;
    // The decompressed bytes of a zlib or gzip stream; false when the data
    // is not one, is cut short or inflates past MaxDocumentBytes.
    static bool Inflate(const std::vector<uint8_t>& compressed, std::vector<uint8_t>& text);
};

// Installs the document file format as the documents' storage (undo
// snapshots and saving).
void InstallDocumentStorage();
