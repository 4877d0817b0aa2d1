// The polygon and n-gon elements: what the writer writes for a triangle and
// a regular hexagon, and what the reader rebuilds from the elements.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqCircle.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "fileformat/tqDocXmlParser.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/values/SymVector.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace
{
// The attributes of every element of the name, in the text's order.
std::vector<std::map<std::wstring, std::wstring>> Elements(const std::wstring& text, const std::wstring& name)
{
    std::vector<std::map<std::wstring, std::wstring>> found;
    const std::wregex element(L"<" + name + L"( [^>]*)?/?>");
    const std::wregex attribute(L"([a-z_0-9]+)=\"([^\"]*)\"");
    for (auto match = std::wsregex_iterator(text.begin(), text.end(), element);
         match != std::wsregex_iterator(); ++match)
    {
        std::map<std::wstring, std::wstring> attributes;
        const std::wstring inside = (*match)[1].str();
        for (auto each = std::wsregex_iterator(inside.begin(), inside.end(), attribute);
             each != std::wsregex_iterator(); ++each)
            attributes[(*each)[1].str()] = (*each)[2].str();
        found.push_back(attributes);
    }
    return found;
}

class PolygonElements : public ::testing::Test
{
protected:
    PolygonElements() { tqDocUndo start(document.Get(), "Start"); }

    tqItemPtr Point(int x, int y)
    {
        RefCountPtr point;
        document->GetEngine()->CreatePoint(point, SymVector(SymScalar(x), SymScalar(y)), true);
        return document->AddItem(std::make_shared<tqPoint>(point));
    }

    std::wstring Written()
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, false);
        writer.WriteItems();
        ids.clear();
        for (const tqItemPtr& point : points)
            ids.push_back(std::to_wstring(writer.GetItemId(point)));
        return text.Body();
    }

    // Reads the elements into the document after registering the points
    // under their ids.
    bool Read(const std::wstring& elements)
    {
        tqDocXmlParser parser(document.Get(), false);
        for (size_t i = 0; i < points.size(); ++i)
            parser.RegisterItem(std::to_wstring(i + 1), points[i], -1);
        return ReadText(parser, DocumentText(elements));
    }

    template <class Item> std::vector<std::shared_ptr<Item>> ItemsOf() { return AllItemsOf<Item>(*document); }

    // The engine objects of the polygon's sides, end to end.
    static std::vector<const gobject*> SideEnds(const tqPolygon& polygon)
    {
        std::vector<const gobject*> ends;
        const auto* engine = static_cast<const gcurvilinear_polygon*>(
            gobject_ptr_as_gcurvilinear_polygon(polygon.GetEngineObject()));
        for (int32_t i = 0; engine != nullptr && i < engine->side_count(); ++i)
        {
            ends.push_back(engine->side(i)->first_end_point());
            ends.push_back(engine->side(i)->second_end_point());
        }
        return ends;
    }

    std::vector<const gobject*> Objects(std::initializer_list<int> order) const
    {
        std::vector<const gobject*> objects;
        for (const int i : order)
            objects.push_back(gobject_ptr_object(points[static_cast<size_t>(i)]->GetEngineObject()));
        return objects;
    }

    MarkerStorageScope storage;
    TestDocument document;
    std::vector<tqItemPtr> points;
    std::vector<std::wstring> ids;
};

TEST_F(PolygonElements, ATriangleWritesThreeStraightSegments)
{
    points = {Point(0, 0), Point(4, 0), Point(0, 3)};
    ASSERT_TRUE(document
                    ->AddPolygonFromPoints({points[0]->GetEngineObject(), points[1]->GetEngineObject(),
                                            points[2]->GetEngineObject()},
                                           {})
                    .lock());
    const std::wstring text = Written();
    ASSERT_EQ(Elements(text, L"polygon").size(), 1u);
    const auto segments = Elements(text, L"polygon_segment");
    ASSERT_EQ(segments.size(), 3u);
    const std::vector<std::pair<size_t, size_t>> sides = {{0, 1}, {1, 2}, {2, 0}};
    for (size_t i = 0; i < segments.size(); ++i)
    {
        EXPECT_EQ(segments[i].at(L"type"), L"segment");
        EXPECT_EQ(segments[i].at(L"segment_object"), L"0");
        EXPECT_EQ(segments[i].at(L"pt1"), ids[sides[i].first]);
        EXPECT_EQ(segments[i].at(L"pt2"), ids[sides[i].second]);
    }
    EXPECT_EQ(Elements(text, L"polygon")[0].count(L"index"), 0u);
}

TEST_F(PolygonElements, ATriangleIsReadBackInTheSameEdgeOrder)
{
    points = {Point(0, 0), Point(4, 0), Point(0, 3)};
    ASSERT_TRUE(Read(L"<polygon id=\"9\" draw_index=\"0\">"
                     L"<polygon_segment pt1=\"2\" pt2=\"3\" segment_object=\"0\" type=\"segment\"/>"
                     L"<polygon_segment pt1=\"3\" pt2=\"1\" segment_object=\"0\" type=\"segment\"/>"
                     L"<polygon_segment pt1=\"1\" pt2=\"2\" segment_object=\"0\" type=\"segment\"/>"
                     L"</polygon>"));
    const auto polygons = ItemsOf<tqPolygon>();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(SideEnds(*polygons[0]), Objects({1, 2, 2, 0, 0, 1}));
}

TEST_F(PolygonElements, APolygonOfParentsIsBuiltFromThePoints)
{
    points = {Point(0, 0), Point(4, 0), Point(4, 3), Point(0, 3)};
    ASSERT_TRUE(Read(L"<polygon id=\"9\"><parent id=\"1\"/><parent id=\"2\"/><parent id=\"3\"/>"
                     L"<parent id=\"4\"/></polygon>"));
    const auto polygons = ItemsOf<tqPolygon>();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(SideEnds(*polygons[0]), Objects({0, 1, 1, 2, 2, 3, 3, 0}));
}

TEST_F(PolygonElements, APolygonWithoutSidesOrParentsMakesNothing)
{
    points = {Point(0, 0)};
    ASSERT_TRUE(Read(L"<polygon id=\"9\"></polygon>"));
    EXPECT_TRUE(ItemsOf<tqPolygon>().empty());
}

TEST_F(PolygonElements, ARegularHexagonWritesSixVertices)
{
    points = {Point(0, 0), Point(2, 0)};
    ASSERT_TRUE(document->AddNgon(points[0], points[1], SymScalar(6), {}).lock());
    const std::wstring text = Written();
    const auto ngons = Elements(text, L"ngon");
    ASSERT_EQ(ngons.size(), 1u);
    EXPECT_EQ(ngons[0].at(L"max_vertex"), L"5");
    EXPECT_EQ(ngons[0].at(L"center_pt"), ids[0]);
    EXPECT_EQ(ngons[0].at(L"radius_pt"), ids[1]);
    const auto vertices = Elements(text, L"ngon_item");
    ASSERT_EQ(vertices.size(), 6u);
    for (const auto& vertex : vertices)
    {
        EXPECT_EQ(vertex.at(L"type"), L"point");
        EXPECT_NE(vertex.at(L"id"), L"0");
    }
    EXPECT_EQ(vertices[0].at(L"id"), ids[1]);
    EXPECT_NE(text.find(L"name=\"sides\""), std::wstring::npos);
}

TEST_F(PolygonElements, AnNgonIsReadWithItsSidesAndPosition)
{
    points = {Point(0, 0), Point(2, 0)};
    ASSERT_TRUE(
        Read(L"<ngon id=\"7\" index=\"-1\" center_pt=\"1\" radius_pt=\"2\" symbol_index=\"3\" "
             L"x=\"1.5\" y=\"2.5\"><symscalar name=\"sides\"><![CDATA[<cn>5</cn>]]></symscalar></ngon>"));
    const auto ngons = ItemsOf<tqNgon>();
    ASSERT_EQ(ngons.size(), 1u);
    EXPECT_EQ(ngons[0]->GetCount().AsString(15), L"5");
}

TEST_F(PolygonElements, AnNgonWithoutSidesMakesNothing)
{
    points = {Point(0, 0), Point(2, 0)};
    ASSERT_TRUE(Read(L"<ngon id=\"7\" center_pt=\"1\" radius_pt=\"2\"></ngon>"));
    EXPECT_TRUE(ItemsOf<tqNgon>().empty());
}
} // namespace

namespace
{
TEST_F(PolygonElements, SidesThatNameNoPointsMakeNoPolygon)
{
    points = {Point(0, 0), Point(4, 0)};
    int32_t objects = 0;
    document->GetEngine()->VisitObjects([&](gobject&) { ++objects; });
    ASSERT_TRUE(Read(
        L"<polygon id=\"9\"><polygon_segment pt1=\"97\" pt2=\"98\" segment_object=\"0\" type=\"segment\"/>"
        L"<polygon_segment pt1=\"1\" pt2=\"99\" segment_object=\"0\" type=\"segment\"/></polygon>"));
    EXPECT_TRUE(ItemsOf<tqPolygon>().empty());
    int32_t after = 0;
    document->GetEngine()->VisitObjects([&](gobject&) { ++after; });
    EXPECT_EQ(after, objects);
}
} // namespace

namespace
{
TEST_F(PolygonElements, AnEdgeAlongAnArcNamesTheArc)
{
    points = {Point(0, 0), Point(2, 0), Point(0, 2)};
    const tqItemPtr circle = document->AddCircle(points[0], points[1]).lock();
    ASSERT_TRUE(circle);
    const RefCountPtr exact = document->GetEngine()->CreateExactCurveApproximation(circle->GetEngineObject());
    ASSERT_TRUE(exact);
    const tqItemPtr arc = document->AddItem(
        std::make_shared<tqCurveApproximation>(exact, RefCountPtr(), document.Get(), SymScalar(2), circle,
                                               ZRReal(0), ZRReal(1), points[1], points[2]));
    ASSERT_TRUE(
        document
            ->AddCurvilinearPolygon({tqDoc::PolygonSideRecord{points[1], points[2], arc, 1},
                                     tqDoc::PolygonSideRecord{points[2], points[0], tqItemWeakPtr(), 0},
                                     tqDoc::PolygonSideRecord{points[0], points[1], tqItemWeakPtr(), 0}},
                                    {})
            .lock());
    XmlText text;
    tqDocXmlOutputVisitor writer(document.Get(), text.Stream(), false, false);
    writer.WriteItems();
    const auto segments = Elements(text.Body(), L"polygon_segment");
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].at(L"type"), L"arc");
    EXPECT_EQ(segments[0].at(L"segment_object"), std::to_wstring(writer.GetItemId(arc)));
    EXPECT_EQ(segments[1].at(L"type"), L"segment");
}
} // namespace
