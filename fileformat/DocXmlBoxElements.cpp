#include "fileformat/DocXmlBoxElements.h"

#include "document/core/tqDoc.h"
#include "document/images/tqImageManager.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPicture.h"
#include "document/items/tqText.h"
#include "fileformat/DocXmlGeometryNames.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/XmlSafety.h"
#include "xml/wxXmlOutputStream.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace
{
const std::wstring TextElement = L"text";
const std::wstring LabelElement = L"label";
const std::wstring PictureElement = L"picture";
const std::wstring HeightAttribute = L"height";
const std::wstring SourceWidthAttribute = L"source_width";
const std::wstring SourceHeightAttribute = L"source_height";
const std::wstring PathAttribute = L"path";
const std::wstring KeyAttribute = L"key";
const std::wstring MaskAttribute = L"mask";

// The rectangle of "x", "y", "width" and "height".
wxRect2DDouble ReadBox(tqXMLAttributeTable& attributes)
{
    using Handler = tqDocXmlParser::tqDocXmlHandler;
    const s_point corner = Handler::ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    return wxRect2DDouble(corner.x.Value(), corner.y.Value(),
                          Handler::ParseReal(attributes[DocXmlName::Width]).Value(),
                          Handler::ParseReal(attributes[HeightAttribute]).Value());
}

// Makes the box of the element through the document's operation and makes
// it the reader's current item with its draw index; empty without a
// document.
template <class Add>
tqItemWeakPtr StartBox(tqDocXmlParser* parser, const std::wstring& name, tqXMLAttributeTable& attributes,
                       Add add)
{
    if (parser == nullptr || parser->GetDocument() == nullptr)
        return tqItemWeakPtr();
    const tqItemPtr box = add(*parser->GetDocument(), ReadBox(attributes));
    parser->RegisterItem(name, box, -1);
    parser->SetCurrentItemDrawIndex(
        tqDocXmlParser::tqDocXmlHandler::ParseInt(attributes[DocXmlName::DrawIndex]));
    return box;
}

// Opens the element of a box with its rectangle and draw index.
void OpenBox(tqDocXmlOutputVisitor& writer, const std::wstring& element, const tqResizeableBox& box,
             const tqItemWeakPtr& self)
{
    const wxRect2DDouble& rectangle = box.GetPageRect();
    writer.GetStream().StartElement(element);
    writer.WriteRealAttribute(DocXmlName::X, rectangle.m_x);
    writer.WriteRealAttribute(DocXmlName::Y, rectangle.m_y);
    writer.GetStream().WriteLongAttribute(DocXmlName::DrawIndex, writer.GetDrawIndex(self));
    writer.WriteRealAttribute(DocXmlName::Width, rectangle.m_width);
    writer.WriteRealAttribute(HeightAttribute, rectangle.m_height);
}

std::wstring Trimmed(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}
} // namespace

// ------------------------------------------------------------------ reading

void DXH_Text::StartElement(const std::wstring& name, tqXMLAttributeTable& attributes)
{
    item = StartBox(parser, name, attributes,
                    [](tqDoc& document, const wxRect2DDouble& box) { return document.AddTextBox(box); });
}

void DXH_Text::EndElement(const std::wstring&, std::wstring text)
{
    if (tqText::NestsTooDeep(text))
        throw XmlInputRefused("A text box of the text nests its tags more than " +
                              std::to_string(tqText::MaxTextNesting) + " deep.");
    if (tqItemCast<tqText> box{item})
        box->SetText(text);
    item.reset();
}

void DXH_Label::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    state = ReadAttachMode(attributes);
    parser->RegisterItem(std::wstring(), tqItemPtr(), -1);
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    parser->ClearSubElementLists();
}

void DXH_Label::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr || parser->GetSubElementCount(DocXmlName::Parent) == 0)
        return;
    const tqItemWeakPtr label = parser->FindSingleParentLabel();
    if (label.expired())
        return;
    parser->SetItemDrawIndex(drawIndex, label);
    ApplyAttachMode(label);
    ApplyPosition(label, position);
    ApplyProperties(label, parser->GetCurrentProperties());
}

std::wstring DXH_Picture::ResolveInsideFolder(const std::wstring& path, const std::wstring& folder)
{
    namespace fs = std::filesystem;
    if (folder.empty() || path.empty())
        return std::wstring();
    std::error_code error;
    const fs::path root = fs::canonical(fs::path(folder), error);
    if (error)
        return std::wstring();
    const fs::path named(path);
    const fs::path file = fs::canonical(named.is_absolute() ? named : root / named, error);
    if (error || !fs::is_regular_file(file, error) || error)
        return std::wstring();
    // Inside means below the folder, component by component.
    const fs::path relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == L"..")
        return std::wstring();
    return file.wstring();
}

void DXH_Picture::StartElement(const std::wstring& name, tqXMLAttributeTable& attributes)
{
    item = StartBox(parser, name, attributes,
                    [](tqDoc& document, const wxRect2DDouble& box) { return document.AddPictureBox(box); });
    if (item.expired())
        return;
    sourceWidth = ParseInt(attributes[SourceWidthAttribute]);
    sourceHeight = ParseInt(attributes[SourceHeightAttribute]);
    path = attributes[PathAttribute];
    key = attributes[KeyAttribute];
    hasMask = !attributes[MaskAttribute].empty();
    mask = hasMask ? ParseColour(attributes[MaskAttribute]) : wxColour();
}

void DXH_Picture::EndElement(const std::wstring&, std::wstring text)
{
    tqItemCast<tqPicture> picture{item};
    item.reset();
    if (!picture || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    const std::wstring data = Trimmed(text);
    if (data.empty())
    {
        // The image is the store's by its key; a document file may name the
        // image file beside it; anything else gets a blank image.
        tqImageManager& store = tqImageManager::Instance();
        if (!store.HasImage(key))
        {
            const std::wstring file = ResolveInsideFolder(path, parser->GetPictureFolder());
            if (!file.empty())
                key = store.AddImageFromFile(file).ToStdWstring();
        }
        if (!store.HasImage(key))
            key = store.AddBlankImage(sourceWidth, sourceHeight).ToStdWstring();
        picture->SetKey(key);
    }
    else if (tqImageManager& store = tqImageManager::Instance();
             store.HasImage(key) && store.GetEncodedData(key) == data && store.GetSourcePath(key) == path)
        // The store holds this very image under the written key, as when a
        // document is opened again in the run that saved it: the picture
        // keeps the key, and saving what was opened writes the same.
        picture->SetKey(key);
    else
        picture->LoadEncodedImage(data, path);
    if (hasMask)
        picture->SetMaskColour(mask);
}

void RegisterBoxHandlers(tqDocXmlParser& parser)
{
    parser.RegisterHandler(TextElement, std::make_shared<DXH_Text>(&parser));
    parser.RegisterHandler(LabelElement, std::make_shared<DXH_Label>(&parser));
    parser.RegisterHandler(PictureElement, std::make_shared<DXH_Picture>(&parser));
}

// ------------------------------------------------------------------ writing

void tqDocXmlOutputVisitor::Visit(tqText& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideBase(self);
    if (document == nullptr || !WritesInGroup(self, LabelsGroup))
        return;
    OpenBox(*this, TextElement, item, self);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.WriteCData(item.GetText().ToStdWstring());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqLabel& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideAttached(self);
    if (!WritesInGroup(self, LabelsGroup))
        return;
    stream.StartElement(LabelElement);
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    stream.WriteLongAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    WriteParents(item);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqPicture& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideBase(self);
    if (document == nullptr || !WritesInGroup(self, LabelsGroup))
        return;
    const std::shared_ptr<wxImageEx> image = item.GetImage();
    OpenBox(*this, PictureElement, item, self);
    stream.WriteLongAttribute(SourceWidthAttribute, image ? image->GetWidth() : 0);
    stream.WriteLongAttribute(SourceHeightAttribute, image ? image->GetHeight() : 0);
    stream.WriteAttribute(PathAttribute, item.GetSourcePath().ToStdWstring());
    stream.WriteAttribute(KeyAttribute, item.GetKey().ToStdWstring());
    if (image && image->HasMask())
        WriteColour(wxColour(image->GetMaskRed(), image->GetMaskGreen(), image->GetMaskBlue()),
                    MaskAttribute);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    if (fullContent)
        stream.WriteCData(item.GetEncodedImage().ToStdWstring());
    stream.EndElement();
}
