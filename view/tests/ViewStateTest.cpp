// The view's state in a document's text, what a paste leaves selected, and
// the gathering of the engine objects under the pointer into pairs.

#include "document/items/tqLabel.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "geometry/solver/gobject.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqDrawViewPaste.h"
#include "view/tests/ViewTestSupport.h"

namespace
{
struct StateCase
{
    const char* what;
    bool full;
    bool axesVisible;
};

std::ostream& operator<<(std::ostream& out, const StateCase& c)
{
    return out << c.what;
}

class ViewState : public ViewFixture, public testing::WithParamInterface<StateCase>
{
protected:
    std::wstring Written(bool full)
    {
        XmlText text;
        EXPECT_TRUE(view->WriteViewState(text.Stream(), full));
        return text.Body();
    }
};
} // namespace

TEST_P(ViewState, IsWrittenAndReadBackIntoAFreshView)
{
    const StateCase& c = GetParam();
    OpenDocument();
    tqZoom* zoom = view->GetZoom();
    ASSERT_NE(zoom, nullptr);
    zoom->SetModelScale(2);
    zoom->MoveModelOriginTo(s_point(30, 40));
    zoom->Pan(s_vector(5, 6));
    view->GetAxisProperties().SetVisible(c.axesVisible);
    const std::wstring text = Written(c.full);
    EXPECT_NE(text.find(L"<geometry"), std::wstring::npos) << text;
    EXPECT_EQ(text.find(L"<display") != std::wstring::npos, c.full) << text;

    // A second document's view reads it.
    tqDrawView* first = view;
    OpenDocument();
    ASSERT_NE(view, first);
    tqZoom* fresh = view->GetZoom();
    fresh->Pan(s_vector(-3, 9));
    const s_vector panBefore = fresh->GetOrigin();
    const double sizeBefore = fresh->GetSizeScale().Value();
    const std::vector<unsigned char> bytes = Utf16Bytes(DocumentText(text));
    ASSERT_TRUE(view->ReadViewState(bytes.data(), bytes.size()));

    EXPECT_DOUBLE_EQ(view->GetScale().Value(), 2);
    EXPECT_DOUBLE_EQ(view->GetOrigin().x.Value(), first->GetOrigin().x.Value());
    EXPECT_DOUBLE_EQ(view->GetOrigin().y.Value(), first->GetOrigin().y.Value());
    EXPECT_EQ(view->GetAxisProperties().GetVisible(11), c.axesVisible);
    if (c.full)
    {
        EXPECT_DOUBLE_EQ(fresh->GetOrigin().x.Value(), first->GetPan().x.Value());
        EXPECT_DOUBLE_EQ(fresh->GetSizeScale().Value(), first->GetZoomFactor().Value());
    }
    else
    {
        EXPECT_DOUBLE_EQ(fresh->GetOrigin().x.Value(), panBefore.x.Value());
        EXPECT_DOUBLE_EQ(fresh->GetSizeScale().Value(), sizeBefore);
    }
    // Reading the state is no change of the user's.
    EXPECT_FALSE(view->GetDocument()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewState,
                         testing::Values(StateCase{"without the display part", false, true},
                                         StateCase{"with the display part", true, true},
                                         StateCase{"hidden axes stay hidden", false, false}));

TEST(ViewStateWithoutTransform, IsAnEmptyElement)
{
    tqDrawView view;
    ASSERT_FALSE(view.HasZoom());
    XmlText text;
    EXPECT_TRUE(view.WriteViewState(text.Stream(), true));
    EXPECT_NE(text.Text().find(L"<draw_view/>"), std::wstring::npos) << text.Text();
}

namespace
{
// What a paste added, by kind: 'p' a point, 'l' a label on the first
// point, 's' a segment between the first two points.
struct PasteCase
{
    const char* what;
    const char* pasted;
    const char* selected;  // which of them stay selected, by position
};

std::ostream& operator<<(std::ostream& out, const PasteCase& c)
{
    return out << c.what;
}

class PasteSelection : public ViewFixture, public testing::WithParamInterface<PasteCase>
{
};
} // namespace

TEST_P(PasteSelection, KeepsWhatThePasteAddedButLabelsAndPointsBesideOtherItems)
{
    const PasteCase& c = GetParam();
    OpenDocument();
    tqDoc& doc = *view->GetDoc();
    const tqItemPtr before = doc.AddPoint(s_point(-5, -5), ZRReal(0)).lock();

    tqDrawView::SelectPastedItemsVisitor visitor;
    doc.VisitItems(visitor, tqDoc::PriorityOrder);

    std::vector<tqItemPtr> pasted;
    std::vector<tqItemPtr> points;
    double x = 0;
    for (const char* kind = c.pasted; *kind; ++kind)
    {
        tqItemPtr item;
        if (*kind == 'p')
        {
            item = doc.AddPoint(s_point(x += 3, 1), ZRReal(0)).lock();
            points.push_back(item);
        }
        else if (*kind == 'l')
        {
            auto label = std::make_shared<tqLabel>();
            label->SetParent(points.at(0), 0);
            item = doc.AddItem(label);
        }
        else
            item = doc.AddLineSegment(points.at(0), points.at(1)).lock();
        ASSERT_TRUE(item);
        pasted.push_back(item);
    }
    for (int phase = 1; phase <= 3; ++phase)
    {
        visitor.phase = phase;
        doc.VisitItems(visitor, tqDoc::PriorityOrder);
    }

    std::string selected;
    for (const tqItemPtr& item : pasted)
        selected += item->IsSelected() ? '1' : '0';
    EXPECT_EQ(selected, c.selected);
    EXPECT_FALSE(visitor.duplicateFound);
    EXPECT_FALSE(before->IsSelected()) << "what was there before is left alone";
}

INSTANTIATE_TEST_SUITE_P(Cases, PasteSelection,
                         testing::Values(PasteCase{"points alone stay selected", "pp", "11"},
                                         PasteCase{"points with labels keep the points", "pl", "10"},
                                         PasteCase{"a segment with its points keeps the segment", "pps", "001"},
                                         PasteCase{"labels beside a segment are dropped too", "ppls", "0001"}));

namespace
{
// An engine object of a given kind.
class KindObject : public gobject
{
public:
    explicit KindObject(int32_t kind) : kind(kind) {}
    int32_t kind_code() const override { return kind; }
    int32_t kind;
};

struct PairCase
{
    int32_t first;
    int32_t second;
    bool paired;
};

std::ostream& operator<<(std::ostream& out, const PairCase& c)
{
    return out << c.first << " with " << c.second;
}

class PickPair : public testing::TestWithParam<PairCase>
{
};
} // namespace

TEST_P(PickPair, PairsOnlyLinesAndCircles)
{
    const PairCase& c = GetParam();
    const RefCountPtr first(new KindObject(c.first));
    const RefCountPtr second(new KindObject(c.second));
    std::vector<RefCountPtr> firsts;
    std::vector<RefCountPtr> seconds;
    int count = 0;
    const s_region anywhere = s_region::from_points(s_point(-100, -100), s_point(100, 100));
    tqDrawView::CollectPickPair(first, count, firsts, seconds, anywhere, 1);
    tqDrawView::CollectPickPair(second, count, firsts, seconds, anywhere, 1);

    EXPECT_EQ(firsts.size(), 1u);
    EXPECT_EQ(seconds.size(), c.paired ? 1u : 0u);
    EXPECT_EQ(count, c.paired ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickPair,
                         testing::Values(PairCase{7, 5, true}, PairCase{11, 14, true}, PairCase{1, 4, true},
                                         PairCase{2, 7, false}, PairCase{3, 7, false}, PairCase{6, 7, false},
                                         PairCase{7, 6, false}));
