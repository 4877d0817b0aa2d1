#pragma once

// One input of the document reader's fuzz target, shared with the test that
// replays the target's seeds and the inputs that once made it fail: any
// bytes, read as a document text into a document whose one item the input's
// "point" elements make current, must leave a sound document and sound
// category defaults behind, without crashing, hanging or exhausting memory.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqPoint.h"
#include "fileformat/tqDocXmlParser.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace DocReaderInput
{
// Makes the document's point the current item, under the element's id.
class PointHandler : public tqDocXmlParser::tqDocXmlHandler
{
public:
    PointHandler(tqDocXmlParser* parser, tqItemPtr point) : tqDocXmlHandler(parser), point(std::move(point))
    {
    }
    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        parser->RegisterItem(attributes[L"id"], point, ParseInt(attributes[L"index"]));
        parser->SetCurrentItemDrawIndex(ParseInt(attributes[L"draw_index"]));
        ApplyAttachMode(point);
    }

private:
    tqItemPtr point;
};

// Whether a record's values are ones its setters could have stored.
inline bool IsSoundRecord(const tqDisplayProperties& properties, int category)
{
    const int transparency = properties.GetTransparency(category);
    return transparency >= 0 && transparency <= 100 && properties.GetLineWidth(category) >= 0;
}
} // namespace DocReaderInput

inline bool ReadsDocumentSoundly(const uint8_t* data, size_t size)
{
    auto* document = new tqDoc();
    const tqItemPtr point = document->AddItem(std::make_shared<tqPoint>(RefCountPtr()));
    bool sound = true;
    {
        tqDocXmlParser parser(document, false);
        parser.RegisterHandler(L"point", std::make_shared<DocReaderInput::PointHandler>(&parser, point));
        parser.ParseBuffer(data, size);
        for (int category = 0; category < CategoryCount; ++category)
            sound = sound && DocReaderInput::IsSoundRecord(parser.GetCategoryDefaults(category), category);
        sound = sound && DocReaderInput::IsSoundRecord(point->GetDisplayProperties(), point->GetCategory());
        // The input's own elements may add items; the document's stays.
        sound = sound && document->GetItemSet()->FindShared(*point) == point;
    }
    document->Modify(false);
    delete document;
    return sound;
}
