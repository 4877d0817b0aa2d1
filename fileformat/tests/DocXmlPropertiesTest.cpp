// The display-property blocks: which blocks and attributes a record writes,
// with and without the force switch, how the blocks are read into the
// current item or the category defaults, and the category defaults written
// and read back whole.

#include "document/core/tqDoc.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/DocXmlSwitches.h"
#include "fileformat/DocXmlValues.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "fileformat/tqDocXmlParser.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Turns the force switch on for one test.
class ForceScope
{
public:
    ForceScope() { SetForceDisplayProperties(true); }
    ~ForceScope() { SetForceDisplayProperties(false); }
    ForceScope(const ForceScope&) = delete;
    ForceScope& operator=(const ForceScope&) = delete;
};

std::wstring Blocks(const tqDisplayProperties& properties, int category)
{
    XmlText text;
    tqDocXmlOutputVisitor writer(nullptr, text.Stream(), false, false);
    writer.WriteDisplayProperties(properties, category);
    writer.WriteAxisProperties(properties, category);
    return text.Body();
}

struct WriteCase
{
    const char* what;
    std::function<void(tqDisplayProperties&)> set;
    int category;
    std::wstring written;
};

TEST(DocXmlProperties, RecordsWriteTheBlocksOfTheirOwnedProperties)
{
    const WriteCase cases[] = {
        {"nothing owned", [](tqDisplayProperties&) {}, 0, L""},
        {"only transparency", [](tqDisplayProperties& p) { p.SetTransparency(30); }, 21,
         L"<fill_properties/>\n<misc_properties transparency=\"30\"/>\n<envelope_properties "
         L"transparency=\"30\"/>\n"},
        {"only the axis labels", [](tqDisplayProperties& p) { p.SetAxisLabels(true); }, 11, L""},
        {"axis units and labels",
         [](tqDisplayProperties& p)
         {
             p.SetAxisUnits(3);
             p.SetAxisLabels(false);
         },
         11, L"<axis_properties units=\"radians3\" labels=\"0\"/>\n"},
        {"line colour and width",
         [](tqDisplayProperties& p)
         {
             p.SetLineWidth(3);
             p.SetLineColour(wxColour(0, 0, 128));
         },
         1, L"<line_properties color=\"000080\" width=\"3\"/>\n"},
        {"the arrow property without an attribute", [](tqDisplayProperties& p) { p.SetArrowheadStyle(2); }, 1,
         L"<arrow_properties/>\n"},
        {"visibility, pinned and degrees",
         [](tqDisplayProperties& p)
         {
             p.SetVisible(false);
             p.SetPinned(true);
             p.SetAngleMode(1);
             p.SetLineEquationStyle(1);
         },
         4,
         L"<visible_properties visible=\"0\"/>\n<misc_properties line_eq_style=\"slope_intercept\" "
         L"pinned=\"1\"/>\n"
         L"<math_properties angle_mode=\"degrees\"/>\n"},
        {"enumerations out of range",
         [](tqDisplayProperties& p)
         {
             p.SetAngleMode(5);
             p.SetLineEquationStyle(7);
         },
         4, L"<misc_properties/>\n<math_properties/>\n"},
    };
    for (const WriteCase& c : cases)
    {
        tqDisplayProperties properties;
        c.set(properties);
        EXPECT_EQ(Blocks(properties, c.category), c.written) << c.what;
    }
}

TEST(DocXmlProperties, TheForceSwitchWritesEveryApplicablePropertyWithItsEffectiveValue)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    ForceScope force;
    const tqDisplayProperties nothing;
    const std::wstring point = Blocks(nothing, DC_POINT);
    EXPECT_EQ(point, L"<point_properties color=\"" +
                         std::wstring(ColourText(nothing.GetPointColour(DC_POINT))) + L"\" size=\"" +
                         std::to_wstring(nothing.GetPointSize(DC_POINT)) + L"\"/>\n");
    // The plot sub-record is written only when the record owns it.
    EXPECT_EQ(Blocks(nothing, DC_PLOTS), L"");
    tqDisplayProperties plot;
    plot.SetPlotProperties(tqPlotProperties());
    EXPECT_NE(Blocks(plot, DC_PLOTS).find(L"<plot_properties"), std::wstring::npos);
    // Category 11 carries its axis block.
    EXPECT_NE(Blocks(nothing, DC_AXES).find(L"<axis_properties subdivisions=\""), std::wstring::npos);
    EXPECT_NE(Blocks(nothing, DC_AXES).find(L"labels=\""), std::wstring::npos);
}

// A reader with one item that its "point" elements make current.
class PropertyReading : public ::testing::Test
{
protected:
    PropertyReading() : parser(document.Get(), false)
    {
        item = document->AddItem(std::make_shared<TestItem>(tqItem::PointKind, DC_POINT));
        parser.RegisterHandler(L"point", std::make_shared<CurrentItemHandler>(&parser, item));
    }

    class CurrentItemHandler : public tqDocXmlParser::tqDocXmlHandler
    {
    public:
        CurrentItemHandler(tqDocXmlParser* parser, tqItemPtr item)
            : tqDocXmlHandler(parser), item(std::move(item))
        {
        }
        void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
        {
            parser->RegisterItem(attributes[L"id"], item, -1);
        }
        tqItemPtr item;
    };

    const tqDisplayProperties& Own() const { return item->GetDisplayProperties(); }
    tqDisplayProperties Defaults(int category) const { return parser.GetCategoryDefaults(category); }

    TestDocument document;
    tqDocXmlParser parser;
    tqItemPtr item;
};

TEST_F(PropertyReading, CombinedLineStylesSplitIntoStyleAndWidth)
{
    const struct
    {
        std::wstring block;
        int style;
        int width;
    } cases[] = {
        {L"<line_properties style=\"20482\"/>", 2, 5},
        {L"<line_properties style=\"20482\" width=\"0\"/>", 2, 1},
        {L"<line_properties style=\"101\" width=\"-4\"/>", 101, 1},
        {L"<line_properties style=\"100\" width=\"3\"/>", 100, 3},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(ReadText(parser, DocumentText(L"<point id=\"1\">" + c.block + L"</point>")));
        EXPECT_EQ(Own().GetLineStyle(DC_POINT), c.style);
        EXPECT_EQ(Own().GetLineWidth(DC_POINT), c.width);
        EXPECT_TRUE(Own().IsSet(tqPropertyBlock::Line & ~PropertySelector(DP_LINE_COLOUR)));
    }
}

TEST_F(PropertyReading, BlocksKeepTheItemsOtherPropertiesAndLaterBlocksWin)
{
    tqDisplayProperties own;
    own.SetPointSize(7);
    item->SetDisplayProperties(own);
    ASSERT_TRUE(ReadText(parser, DocumentText(L"<point id=\"1\"><point_properties color=\"ff0000\"/>"
                                              L"<misc_properties transparency=\"120\" tic_count=\"x\"/>"
                                              L"<point_properties color=\"00ff00\"/></point>")));
    EXPECT_EQ(Own().GetPointSize(DC_POINT), 7);
    EXPECT_EQ(Own().GetPointColour(DC_POINT), wxColour(0, 255, 0));
    EXPECT_FALSE(Own().IsSet(PropertySelector(DP_TRANSPARENCY)));
    EXPECT_FALSE(Own().IsSet(PropertySelector(DP_TIC_COUNT)));
}

TEST_F(PropertyReading, MathBlocksDoNotChangeAnItemThatExists)
{
    ASSERT_TRUE(ReadText(parser, DocumentText(L"<point id=\"1\"><math_properties angle_mode=\"degrees\" "
                                              L"decimal_digits=\"4\"/></point>")));
    EXPECT_FALSE(Own().IsSet(tqPropertyBlock::Math));
    EXPECT_TRUE(parser.GetCurrentProperties().IsSet(PropertySelector(DP_ANGLE_MODE)));
    EXPECT_EQ(parser.GetCurrentProperties().GetDecimalDigits(DC_POINT), 4);
}

TEST_F(PropertyReading, FlagsOfTablesAndAxesReadTheirOwnWays)
{
    ASSERT_TRUE(ReadText(
        parser, DocumentText(L"<settings index=\"31\"><table_properties show_labels=\"2\"/></settings>"
                             L"<settings index=\"11\"><axis_properties labels=\"2\"/></settings>"
                             L"<settings index=\"30\"><table_properties show_labels=\"1\"/></settings>")));
    EXPECT_FALSE(Defaults(31).GetTableProperties(31).showLabels);
    EXPECT_TRUE(Defaults(31).IsSet(tqPropertyBlock::Table));
    EXPECT_TRUE(Defaults(11).GetAxisLabels(11));
    EXPECT_TRUE(Defaults(30).GetTableProperties(30).showLabels);
}

TEST_F(PropertyReading, SettingsOutsideTheCategoriesChangeNothing)
{
    ASSERT_TRUE(
        ReadText(parser, DocumentText(L"<settings index=\"35\"><point_properties size=\"9\"/></settings>"
                                      L"<settings index=\"-1\"><point_properties size=\"9\"/></settings>"
                                      L"<settings><point_properties size=\"9\"/></settings>")));
    for (int category = 0; category < CategoryCount; ++category)
        EXPECT_FALSE(Defaults(category).HasAnyProperty()) << category;
    EXPECT_FALSE(Defaults(35).HasAnyProperty());
    ASSERT_TRUE(
        ReadText(parser, DocumentText(L"<settings index=\"4\"><point_properties size=\"9\"/></settings>")));
    EXPECT_EQ(Defaults(4).GetMask(), PropertySelector(DP_POINT_SIZE));
    EXPECT_EQ(Defaults(4).GetPointSize(4), 9);
}

TEST_F(PropertyReading, PlotLayersComeFromTheElementsOwnChildrenElseTheDefaults)
{
    ASSERT_TRUE(ReadText(
        parser, DocumentText(L"<point id=\"1\"><plot_properties axes_color=\"ff0000\" axes_width=\"3\">"
                             L"<plot_layer_properties id=\"2\" layer_color=\"0000ff\" layer_width=\"4\" "
                             L"layer_style=\"101\"/>"
                             L"<plot_layer_properties id=\"10\" layer_color=\"0000ff\" layer_width=\"4\" "
                             L"layer_style=\"101\"/></plot_properties></point>"
                             L"<point id=\"2\"><plot_properties/></point>")));
    const tqPlotProperties defaults = tqDisplayProperties().GetPlotProperties(DC_PLOTS);
    ASSERT_TRUE(Own().IsSet(tqPropertyBlock::Plot));
    const tqPlotProperties second = Own().GetPlotProperties(DC_POINT);
    for (int layer = 0; layer < tqPlotProperties::LayerCount; ++layer)
    {
        EXPECT_EQ(second.GetLayerColour(layer), defaults.GetLayerColour(layer));
        EXPECT_EQ(second.GetLayerLineWidth(layer), defaults.GetLayerLineWidth(layer));
    }
    EXPECT_EQ(parser.GetSubElementCount(L"plot_layer_properties_10"), 0u);
}

// Stands for an element that creates its item at its end, from what its
// children gathered.
class DeferredItemHandler : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        id = attributes[L"id"];
        parser->RegisterItem(L"deferred", tqItemPtr(), -1);
    }
    void EndElement(const std::wstring&, std::wstring) override
    {
        auto item = std::make_shared<TestItem>(tqItem::MeasureKind, DC_CALCULATION);
        ApplyProperties(item, parser->GetCurrentProperties());
        parser->RegisterItem(id, item, -1);
        made.push_back(item);
    }
    std::wstring id;
    std::vector<tqItemPtr> made;
};

TEST_F(PropertyReading, ItemsMadeAtTheEndCarryExactlyTheBlocksWrittenForThem)
{
    auto deferred = std::make_shared<DeferredItemHandler>(&parser);
    parser.RegisterHandler(L"measure", deferred);
    tqDisplayProperties own;
    own.SetPointSize(7);
    item->SetDisplayProperties(own);
    ASSERT_TRUE(ReadText(parser, DocumentText(L"<point id=\"1\"><line_properties width=\"3\"/></point>"
                                              L"<measure id=\"2\"/>"
                                              L"<measure id=\"3\"><math_properties angle_mode=\"degrees\"/>"
                                              L"<text_properties color=\"ff0000\"/></measure>"
                                              L"<point id=\"4\"/>")));
    ASSERT_EQ(deferred->made.size(), 2u);
    EXPECT_FALSE(deferred->made[0]->GetDisplayProperties().HasAnyProperty());
    EXPECT_EQ(deferred->made[1]->GetDisplayProperties().GetMask(),
              PropertySelector(DP_ANGLE_MODE) | PropertySelector(DP_TEXT_COLOUR));
    EXPECT_EQ(deferred->made[1]->GetDisplayProperties().GetAngleMode(DC_CALCULATION), 1);
    // The item made at the start keeps its own record, with the blocks laid
    // over it.
    EXPECT_EQ(Own().GetMask(), PropertySelector(DP_POINT_SIZE) | PropertySelector(DP_LINE_WIDTH));
}

// The 35 category defaults written as "settings" elements, as the document
// writer writes them.
std::wstring SettingsText(const std::vector<tqDisplayProperties>& records)
{
    XmlText text;
    SaveSettingsVisitor writer(text.Stream());
    text.Stream().StartElement(L"tq");
    text.Stream().StartElement(L"document");
    for (int category = 0; category < CategoryCount; ++category)
    {
        text.Stream().StartElement(L"settings");
        text.Stream().WriteLongAttribute(L"index", category);
        writer.WriteDisplayProperties(records[category], category);
        if (category == DC_AXES)
            writer.WriteAxisProperties(records[category], category);
        text.Stream().EndElement();
    }
    text.Stream().EndElement();
    text.Stream().EndElement();
    return text.Text();
}

// The properties that no block of a "settings" element carries: the arrow
// property without an attribute, and the subdivisions of the minor grid,
// whose axis block only the axes' settings carry.
tqPropertyMask Uncarried(int category)
{
    tqPropertyMask mask = PropertySelector(DP_ARROWHEAD_STYLE);
    if (category != DC_AXES)
        mask |= tqPropertyBlock::Axis;
    return mask;
}

// Every effective value of the two records for the category.
void ExpectSameRecords(const tqDisplayProperties& read, const tqDisplayProperties& written, int c)
{
    EXPECT_EQ(read.GetMask(), written.GetMask() & ~Uncarried(c));
    EXPECT_EQ(read.GetFillColour(c), written.GetFillColour(c));
    EXPECT_EQ(read.GetFillStyle(c), written.GetFillStyle(c));
    EXPECT_EQ(read.GetLineColour(c), written.GetLineColour(c));
    EXPECT_EQ(read.GetLineStyle(c), written.GetLineStyle(c));
    EXPECT_EQ(read.GetLineWidth(c), written.GetLineWidth(c));
    EXPECT_EQ(read.GetArrowPlacement(c), written.GetArrowPlacement(c));
    EXPECT_EQ(read.GetPointColour(c), written.GetPointColour(c));
    EXPECT_EQ(read.GetPointSize(c), written.GetPointSize(c));
    EXPECT_EQ(read.GetTextColour(c), written.GetTextColour(c));
    EXPECT_TRUE(read.GetTextFont(c) == written.GetTextFont(c))
        << read.GetTextFont(c).GetNativeFontInfoDesc() << " "
        << written.GetTextFont(c).GetNativeFontInfoDesc();
    EXPECT_EQ(read.GetVisible(c), written.GetVisible(c));
    if (c == DC_AXES)
        EXPECT_EQ(read.GetAxisSubdivisions(c), written.GetAxisSubdivisions(c));
    EXPECT_EQ(read.GetAngleMode(c), written.GetAngleMode(c));
    EXPECT_EQ(read.GetLineEquationStyle(c), written.GetLineEquationStyle(c));
    EXPECT_EQ(read.GetPinned(c), written.GetPinned(c));
    EXPECT_EQ(read.GetIvComplexity(c), written.GetIvComplexity(c));
    EXPECT_EQ(read.GetDecimalDigits(c), written.GetDecimalDigits(c));
    EXPECT_EQ(read.GetAngleDegrees(c), written.GetAngleDegrees(c));
    EXPECT_EQ(read.GetTransparency(c), written.GetTransparency(c));
    EXPECT_EQ(read.GetHideDuringDrag(c), written.GetHideDuringDrag(c));
    EXPECT_EQ(read.GetPermanent(c), written.GetPermanent(c));
    EXPECT_TRUE(read.GetPlotProperties(c) == written.GetPlotProperties(c));
    EXPECT_TRUE(read.GetTableProperties(c) == written.GetTableProperties(c));
    EXPECT_EQ(read.GetSmartboard(c), written.GetSmartboard(c));
    EXPECT_EQ(read.GetTicCount(c), written.GetTicCount(c));
    EXPECT_EQ(read.GetHideSymbol(c), written.GetHideSymbol(c));
    EXPECT_EQ(read.GetShowArrowheads(c), written.GetShowArrowheads(c));
    EXPECT_EQ(read.GetAngleCongruenceStyle(c), written.GetAngleCongruenceStyle(c));
    EXPECT_EQ(read.GetAxisUnits(c), written.GetAxisUnits(c));
    EXPECT_EQ(read.GetAxisLabels(c), written.GetAxisLabels(c));
}

TEST(DocXmlProperties, TheCategoryDefaultsReadBackAsWritten)
{
    DefaultTableScope table;
    InitCategoryDefaults(32);
    std::vector<tqDisplayProperties> written;
    for (int category = 0; category < CategoryCount; ++category)
        written.emplace_back(tqDisplayProperties(), category);
    const std::wstring text = SettingsText(written);

    TestDocument document;
    tqDocXmlParser parser(document.Get(), false);
    ASSERT_TRUE(ReadText(parser, text));
    std::vector<tqDisplayProperties> read;
    for (int category = 0; category < CategoryCount; ++category)
    {
        SCOPED_TRACE(category);
        read.push_back(parser.GetCategoryDefaults(category));
        ExpectSameRecords(read.back(), written[category], category);
    }
    EXPECT_EQ(SettingsText(read), text);
}
} // namespace
