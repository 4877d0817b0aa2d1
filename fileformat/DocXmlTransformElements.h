#pragma once

#include "document/items/tqTransform.h"
#include "fileformat/tqDocXmlParser.h"

#include <string>
#include <vector>

// "rotation", "dilation", "reflection" and "translation": rebuilt at the
// end of the element from the defining item and the lists of sources and
// images read from its "transformed_child" elements. The images are items
// of their own, read earlier; only the pairs flagged explicit on both sides
// are bound to the new engine transformation.
class DXH_Transform : public tqDocXmlParser::tqDocXmlHandler
{
public:
    // Kinds, as tqDoc::AddTransformation numbers them.
    DXH_Transform(tqDocXmlParser* parser, int kind) : tqDocXmlHandler(parser), kind(kind) {}
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

    // Fills both lists from the sub-element lists; false when either has no
    // entry. An entry is explicit only for the text "1".
    bool ReadTransformLists(std::vector<tqTransformEntry>& sources,
                            std::vector<tqTransformEntry>& images) const;

private:
    int kind;
    std::wstring id;
    std::wstring referenceId;
    int32_t index = -1;
    // Reflections and translations are written without a draw index.
    bool drawIndexWritten = false;
    s_point position{0, 0};
};

// "transformed_child": one entry of a transformation's source or image list.
class DXH_TransformChild : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// Registers the handlers of the transformation elements with the reader.
void RegisterTransformHandlers(tqDocXmlParser& parser);
