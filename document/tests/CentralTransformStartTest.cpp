// A rotation or dilation whose amount is a new variable starts at that
// variable's own number over the real engine facade: a fresh angle worth 0
// or factor worth 1 maps the items onto themselves, and the images keep to
// that amount when the figure is solved again.

#include "algebra/names/ZRName.h"
#include "algebra/scalar/SymScalar.h"
#include "document/items/tqTransform.h"
#include "document/operations/tqFreshValues.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"

#include <cmath>
#include <ostream>

namespace
{
struct StartCase
{
    const char* what;
    bool rotation;
    double number; // the new variable's own number
};

std::ostream& operator<<(std::ostream& out, const StartCase& c)
{
    return out << c.what;
}

class CentralTransformStart : public EditOperations, public testing::WithParamInterface<StartCase>
{
protected:
    // The transformation by a fresh variable of the number, as the tools
    // make it.
    std::shared_ptr<tqTransform> Make(const StartCase& c, const std::vector<tqItemWeakPtr>& items)
    {
        ZRName name;
        document->GetEngine()->NextName(name, c.rotation ? FreshValues::AngleNames : FreshValues::DistanceNames,
                                        true);
        const tqValueObjectPtr amount(SymExpression(SymScalar(name, ZRReal(c.number))), 0);
        if (c.rotation)
            return document->AddRotation(items, centre, amount).lock();
        return document->AddDilation(items, centre, amount).lock();
    }

    // Where the map of the case takes the position.
    s_point Mapped(const StartCase& c, const s_point& from) const
    {
        const double dx = (from.x - centreAt.x).Value();
        const double dy = (from.y - centreAt.y).Value();
        if (c.rotation)
            return s_point(ZRReal(centreAt.x.Value() + std::cos(c.number) * dx - std::sin(c.number) * dy),
                           ZRReal(centreAt.y.Value() + std::sin(c.number) * dx + std::cos(c.number) * dy));
        return s_point(ZRReal(centreAt.x.Value() + c.number * dx), ZRReal(centreAt.y.Value() + c.number * dy));
    }

    static tqItemPtr ImageOf(const tqTransform& transform, const tqItemPtr& source)
    {
        const auto& sources = transform.GetSourceItems();
        for (size_t i = 0; i < sources.size() && i < transform.GetImageItems().size(); ++i)
            if (sources[i].item.lock() == source)
                return transform.GetImageItems()[i].item.lock();
        return tqItemPtr();
    }

    void ExpectImagesAt(const StartCase& c, const tqTransform& transform, const char* when)
    {
        for (const tqItemPtr& corner : corners)
        {
            const tqItemPtr image = ImageOf(transform, corner);
            ASSERT_TRUE(image) << when;
            const s_point expected = Mapped(c, PositionOf(corner));
            EXPECT_NEAR(PositionOf(image).x.Value(), expected.x.Value(), 1e-9) << when;
            EXPECT_NEAR(PositionOf(image).y.Value(), expected.y.Value(), 1e-9) << when;
        }
    }

    const s_point centreAt{ZRReal(1), ZRReal(2)};
    const tqItemPtr centre = Point(1, 2);
    const std::vector<tqItemPtr> corners{Point(4, 3), Point(6, 2), Point(5, 5)};
};
} // namespace

TEST_P(CentralTransformStart, TheImagesStandWhereTheVariablesOwnNumberPutsThem)
{
    const StartCase& c = GetParam();
    const std::vector<tqItemWeakPtr> items(corners.begin(), corners.end());
    const std::shared_ptr<tqTransform> transform = Make(c, items);
    ASSERT_TRUE(transform);
    ExpectImagesAt(c, *transform, "right after it was made");

    // The figure solved again by dragging a corner: the amount stays.
    Select({corners[0]});
    document->DragSelection(PositionOf(corners[0]), s_point(ZRReal(3), ZRReal(4)), s_point(0, 0), s_point(0, 0));
    document->DragSelectedItems();
    EXPECT_NEAR(PositionOf(corners[0]).x.Value(), 3, 1e-9);
    ExpectImagesAt(c, *transform, "after a corner was dragged");
}

INSTANTIATE_TEST_SUITE_P(Cases, CentralTransformStart,
                         testing::Values(StartCase{"rotation by a new angle worth 0", true, 0},
                                         StartCase{"rotation by a new angle worth 0.5", true, 0.5},
                                         StartCase{"dilation by a new factor worth 1", false, 1},
                                         StartCase{"dilation by a new factor worth 3", false, 3}));
