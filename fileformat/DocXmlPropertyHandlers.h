#pragma once

#include "document/properties/tqPlotProperties.h"
#include "document/properties/tqTableProperties.h"
#include "fileformat/tqDocXmlParser.h"

#include <optional>
#include <string>

// The handlers of the display-property blocks. Each applies the attributes
// it carries to the record of the current item (or, without one, to the
// reader's current record), owning each property it sets, keeps the result
// as the reader's current record and gives it to the current item.
class DXH_PropertyBlock : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;

protected:
    // Sets the block's properties from the attributes.
    virtual void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) = 0;
    // Stores the record as the current one and gives it to the current item.
    void Store(const tqDisplayProperties& properties);

    // An integer attribute: false (value untouched) when absent or not a
    // whole decimal number.
    static bool ReadInteger(tqXMLAttributeTable& attributes, const std::wstring& name, int& value);
    // A boolean attribute: false when absent or empty.
    static bool ReadBool(tqXMLAttributeTable& attributes, const std::wstring& name, bool& value);
};

class DXH_FillProperties : public DXH_PropertyBlock
{
public:
    using DXH_PropertyBlock::DXH_PropertyBlock;

protected:
    void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) override;
};

// "style" may hold the older combined value: the width above the low 12
// bits, the style in them. Widths below 1 are read as 1.
class DXH_LineProperties : public DXH_PropertyBlock
{
public:
    using DXH_PropertyBlock::DXH_PropertyBlock;

protected:
    void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) override;
};

class DXH_ArrowProperties : public DXH_PropertyBlock
{
public:
    using DXH_PropertyBlock::DXH_PropertyBlock;

protected:
    void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) override;
};

class DXH_PointProperties : public DXH_PropertyBlock
{
public:
    using DXH_PropertyBlock::DXH_PropertyBlock;

protected:
    void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) override;
};

class DXH_TextProperties : public DXH_PropertyBlock
{
public:
    using DXH_PropertyBlock::DXH_PropertyBlock;

protected:
    void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) override;
};

class DXH_VisibleProperties : public DXH_PropertyBlock
{
public:
    using DXH_PropertyBlock::DXH_PropertyBlock;

protected:
    void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) override;
};

class DXH_MiscProperties : public DXH_PropertyBlock
{
public:
    using DXH_PropertyBlock::DXH_PropertyBlock;

protected:
    void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) override;
};

class DXH_EnvelopeProperties : public DXH_PropertyBlock
{
public:
    using DXH_PropertyBlock::DXH_PropertyBlock;

protected:
    void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) override;
};

// Reaches only items created at the end of their element: it changes the
// reader's current record and never the current item's.
class DXH_MathProperties : public DXH_PropertyBlock
{
public:
    using DXH_PropertyBlock::DXH_PropertyBlock;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;

protected:
    void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) override;
};

class DXH_AxisProperties : public DXH_PropertyBlock
{
public:
    using DXH_PropertyBlock::DXH_PropertyBlock;

protected:
    void Apply(tqDisplayProperties& properties, tqXMLAttributeTable& attributes) override;
};

// "plot_properties" with its ten "plot_layer_properties" children: the
// plot sub-record, from the plot defaults (category 30) up.
class DXH_PlotProperties : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

    // The key under which the children hand over the values of a layer.
    static std::wstring LayerKey(int layer);

private:
    // Made by the first element: a record's fonts cost more to make than
    // a snapshot of a thousand points costs to read, and most readings
    // meet no plot.
    std::optional<tqPlotProperties> plot;
};

// One layer of the enclosing "plot_properties"; layers outside 0 to 9 are
// left out.
class DXH_PlotLayerProperties : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// "table_properties": the table sub-record, from the table defaults
// (category 31) up.
class DXH_TableProperties : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};
