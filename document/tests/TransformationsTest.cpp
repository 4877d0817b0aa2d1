// Rotations, dilations, translations and reflections of items over the real
// engine facade: the transformation items, the image items their creation
// handler makes, the reuse of translations and reflections, the value of a
// rotation, and the manager that removes a transformation left without
// images.

#include "algebra/scalar/SymScalar.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqTransform.h"
#include "document/managers/tqItemManager.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"

namespace
{
class Transformations : public EditOperations
{
protected:
    Transformations() : a(Point(1, 0)), b(Point(3, 0)), centre(Point(0, 0)) {}

    static tqValueObjectPtr Value(const SymScalar& scalar)
    {
        return tqValueObjectPtr(SymExpression(scalar), 0);
    }

    // Rotation of the items about the centre by pi/2 (or the value).
    std::shared_ptr<tqRotation> Rotate(const std::vector<tqItemWeakPtr>& items,
                                       const tqValueObjectPtr& angle = tqValueObjectPtr())
    {
        const tqValueObjectPtr value =
            angle.HasValue() ? angle : Value(SymScalarDivide(SymScalar::Pi(), SymScalar(2)));
        return document->AddRotation(items, centre, value).lock();
    }

    tqItemPtr Vector(const tqItemPtr& p, const tqItemPtr& q) { return document->AddVector(p, q).lock(); }

    tqItemPtr ImageOf(const tqTransform& transform, const tqItemPtr& source) const
    {
        const auto& sources = transform.GetSourceItems();
        for (size_t i = 0; i < sources.size() && i < transform.GetImageItems().size(); ++i)
            if (sources[i].item.lock() == source)
                return transform.GetImageItems()[i].item.lock();
        return tqItemPtr();
    }

    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr centre;
};

TEST_F(Transformations, RotatingTwiceAboutTheSameCentreMakesTwoRotations)
{
    const auto first = Rotate({a});
    const auto second = Rotate({a});
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(All<tqRotation>().size(), 2u);
    EXPECT_TRUE(ImageOf(*first, a));
    EXPECT_TRUE(ImageOf(*second, a));
}

TEST_F(Transformations, TranslatingByAVectorThatDefinesATranslationReusesIt)
{
    const tqItemPtr v = Vector(centre, b);
    const auto translation = document->AddTranslation({a}, v).lock();
    ASSERT_TRUE(translation);
    const tqItemPtr c = Point(5, 5);
    document->Modify(false);
    const auto entries = Entries().size();

    const auto again = document->AddTranslation({c}, v).lock();
    // The reused translation is answered and its images are recorded as a
    // step of their own on a modified document.
    EXPECT_EQ(again, translation);
    EXPECT_EQ(All<tqTranslation>().size(), 1u);
    const tqItemPtr image = ImageOf(*translation, c);
    ASSERT_TRUE(image);
    EXPECT_NE(dynamic_cast<tqPoint*>(image.get()), nullptr);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Add Translation");
    // The marks set to choose what to map are gone again.
    EXPECT_FALSE(gobject_ptr_test_flag_bit10(c->GetEngineObject()));
}

TEST_F(Transformations, AReflectionInTheSameLineIsReused)
{
    const tqItemPtr mirror = document->AddLineSegment(centre, Point(0, 3)).lock();
    const tqItemPtr line = document->AddItem(std::make_shared<tqLineInfinite>(
        document->GetEngine()->CreateLine(SymScalar(1), SymScalar(0), SymScalar(-2), false)));
    ASSERT_TRUE(line);
    const auto first = document->AddReflection({a}, line).lock();
    const auto second = document->AddReflection({b}, line).lock();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(ImageOf(*first, a));
    EXPECT_TRUE(ImageOf(*first, b));
    EXPECT_TRUE(mirror);
}

TEST_F(Transformations, ImagesComeBeforeTheNewTransformationInTheDrawOrder)
{
    const auto rotation = Rotate({a, b});
    ASSERT_TRUE(rotation);
    const int own = DrawIndex(rotation);
    EXPECT_EQ(own, static_cast<int>(DrawOrder().size()) - 1);
    for (const auto& entry : rotation->GetImageItems())
        EXPECT_LT(DrawIndex(entry.item.lock()), own);
}

TEST_F(Transformations, ExpiredItemsOfTheListAreSkipped)
{
    tqItemWeakPtr gone;
    {
        auto loose = std::make_shared<tqPoint>(RefCountPtr());
        gone = loose;
    }
    const auto rotation = Rotate({gone, a});
    ASSERT_TRUE(rotation);
    ASSERT_EQ(rotation->GetSourceItems().size(), 1u);
    EXPECT_EQ(rotation->GetSourceItems()[0].item.lock(), a);
    EXPECT_TRUE(rotation->GetSourceItems()[0].flag);
}

TEST_F(Transformations, NothingIsMadeWithoutAUsableDefiningItemOrAmount)
{
    const tqItemWeakPtr none;
    EXPECT_FALSE(document->AddRotation({a}, none, Value(SymScalar(1))).lock());
    EXPECT_FALSE(document->AddRotation({a}, centre, tqValueObjectPtr()).lock());
    EXPECT_FALSE(document->AddTransformation({a}, centre, Value(SymScalar(1)), 7).lock());
    EXPECT_TRUE(All<tqRotation>().empty());
}

TEST_F(Transformations, EditingARotationsAngleRecordsOneStep)
{
    const auto rotation = Rotate({a});
    ASSERT_TRUE(rotation);
    document->Modify(false);
    const auto entries = Entries().size();
    // The same angle again changes nothing.
    EXPECT_FALSE(document->SetTransformValue(
        rotation.get(), SymExpression(SymScalarDivide(SymScalar::Pi(), SymScalar(2))), false));
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_FALSE(document->IsModified());

    EXPECT_TRUE(document->SetTransformValue(rotation.get(), SymExpression(SymScalar::Pi()), false));
    EXPECT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Set Transform Value");
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(rotation->GetAngleText(), wxString(SymScalar::Pi().AsString(15)));
    // The image follows the new angle: (1, 0) turned by pi about the origin.
    s_point where(0, 0);
    ASSERT_TRUE(ImageOf(*rotation, a)->GetPosition(where));
    EXPECT_NEAR(where.x.Value(), -1.0, 1e-9);
    EXPECT_NEAR(where.y.Value(), 0.0, 1e-9);
}

TEST_F(Transformations, SettingTheValueOfAnItemThatIsNoRotationOrDilationChangesNothing)
{
    const tqItemPtr v = Vector(centre, b);
    const auto translation = document->AddTranslation({a}, v).lock();
    ASSERT_TRUE(translation);
    EXPECT_FALSE(document->SetTransformValue(translation.get(), SymExpression(SymScalar(2)), false));
    EXPECT_FALSE(document->SetTransformValue(a.get(), SymExpression(SymScalar(2)), false));
    tqRotation loose(RefCountPtr(), centre, Value(SymScalar(1)));
    EXPECT_FALSE(document->SetTransformValue(&loose, SymExpression(SymScalar(2)), false));
}

TEST_F(Transformations, ARotationShowsItsAngleWithTheAngleFlagADilationItsFactorWithout)
{
    const auto rotation = Rotate({a}, Value(SymScalar(1)));
    const auto dilation = document->AddDilation({b}, centre, Value(SymScalar(3))).lock();
    ASSERT_TRUE(rotation);
    ASSERT_TRUE(dilation);
    EXPECT_TRUE(rotation->GetAngleValue().value.GetAngleFlag());
    EXPECT_FALSE(dilation->GetFactorValue().value.GetAngleFlag());
    EXPECT_EQ(dilation->GetFactorText(), "3");
    EXPECT_EQ(rotation->GetCategory(), 3);
    EXPECT_EQ(rotation->GetKind(), 7);
    EXPECT_EQ(rotation->GetConstraintKind(), 1);
    EXPECT_EQ(rotation->GetTypeName(), "rotation");
    EXPECT_EQ(dilation->GetTypeName(), "dilation");
    // Real mode shows the engine's number.
    dilation->SetCalculationMode(1);
    EXPECT_EQ(dilation->GetCalculationMode(), 1);
    EXPECT_EQ(dilation->GetFactorValue().value.GetExpression(0).Print(15), L"3");
}

TEST_F(Transformations, SetEngineObjectTakesOnlyItsOwnKind)
{
    const tqItemPtr v = Vector(centre, b);
    const auto translation = document->AddTranslation({a}, v).lock();
    const auto rotation = Rotate({a});
    ASSERT_TRUE(translation);
    ASSERT_TRUE(rotation);
    const RefCountPtr turn = rotation->GetEngineObject();
    const RefCountPtr shift = translation->GetEngineObject();
    struct Case
    {
        tqItem* item;
        RefCountPtr handle;
        bool answer;
        RefCountPtr kept;
    };
    const Case cases[] = {
        {translation.get(), turn, false, shift},
        {translation.get(), shift, true, shift},
        {rotation.get(), shift, true, turn},
        {rotation.get(), RefCountPtr(), true, turn},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.item->SetEngineObject(c.handle), c.answer);
        EXPECT_EQ(c.item->GetEngineObject().Get(), c.kept.Get());
    }
}

TEST_F(Transformations, ASegmentsImageEndsFourPlacesBackALinesIsNotMoved)
{
    const tqItemPtr segment = document->AddLineSegment(a, b).lock();
    ASSERT_TRUE(segment);
    const auto rotation = Rotate({segment});
    ASSERT_TRUE(rotation);
    const tqItemPtr image = ImageOf(*rotation, segment);
    ASSERT_TRUE(image);
    ASSERT_NE(dynamic_cast<tqLineSegment*>(image.get()), nullptr);
    // The segment's image and everything made after it, up to the
    // transformation on top: the image stands four below where it came.
    const int total = static_cast<int>(DrawOrder().size());
    const int madeAfter = [&]
    {
        int count = 0;
        bool seen = false;
        for (const auto& entry : rotation->GetImageItems())
        {
            if (entry.item.lock() == image)
                seen = true;
            else if (seen && entry.item.lock())
                count += dynamic_cast<tqPoint*>(entry.item.lock().get()) != nullptr ? 2 : 1;
        }
        return count;
    }();
    EXPECT_EQ(DrawIndex(image), total - 2 - madeAfter - 4);

    const tqItemPtr line = document->AddItem(std::make_shared<tqLineInfinite>(
        document->GetEngine()->CreateLine(SymScalar(1), SymScalar(1), SymScalar(-5), false)));
    const auto second = Rotate({line});
    ASSERT_TRUE(second);
    const tqItemPtr lineImage = ImageOf(*second, line);
    ASSERT_NE(dynamic_cast<tqLineInfinite*>(lineImage.get()), nullptr);
    EXPECT_EQ(DrawIndex(lineImage), static_cast<int>(DrawOrder().size()) - 2);
}

TEST_F(Transformations, APointsImageGetsALabelAndTheSourcesDisplayProperties)
{
    tqDisplayProperties style = a->GetDisplayProperties();
    style.SetPointColour(wxColour(10, 200, 30));
    a->SetDisplayProperties(style);
    const auto rotation = Rotate({a});
    ASSERT_TRUE(rotation);
    const tqItemPtr image = ImageOf(*rotation, a);
    ASSERT_NE(dynamic_cast<tqPoint*>(image.get()), nullptr);
    EXPECT_EQ(image->GetDisplayProperties().GetPointColour(image->GetCategory()), wxColour(10, 200, 30));
    EXPECT_FALSE(document->FindLabelForPoint(image).expired());
}

TEST_F(Transformations, ReflectingAPolarFunctionMakesAParametricCurveWithTheTransformFlag)
{
    const SymScalar theta(L"theta", ZRReal(1));
    const RefCountPtr curve =
        document->GetEngine()->CreatePolarFunction(SymScalar(2) + theta, theta, ZRReal(0), ZRReal(6));
    ASSERT_TRUE(curve);
    const tqItemPtr polar = document->AddItem(std::make_shared<tqPolarFunction>(curve, ZRReal(0), ZRReal(6)));
    const tqItemPtr line = document->AddItem(std::make_shared<tqLineInfinite>(
        document->GetEngine()->CreateLine(SymScalar(1), SymScalar(0), SymScalar(-2), false)));
    const auto reflection = document->AddReflection({polar}, line).lock();
    ASSERT_TRUE(reflection);
    const auto image = std::dynamic_pointer_cast<tqParametricCurve>(ImageOf(*reflection, polar));
    ASSERT_TRUE(image);
    EXPECT_EQ(dynamic_cast<tqPolarFunction*>(image.get()), nullptr);
    EXPECT_TRUE(image->IsTransform());
}

TEST_F(Transformations, DeletingTheSourceOfTheOnlyPairRemovesTheRotation)
{
    tqItemWeakPtr rotation = Rotate({a});
    ASSERT_FALSE(rotation.expired());
    const auto entries = Entries().size();
    Select({a});
    document->RemoveSelectedItems();
    EXPECT_TRUE(rotation.expired());
    EXPECT_TRUE(All<tqRotation>().empty());
    // One user step takes both.
    EXPECT_EQ(Entries().size(), entries + 1);
}

// The rotation goes in a removal of its own, started while the user's
// removal ends; what the user's removal set aside is still selected again.
TEST_F(Transformations, RemovingTheRotationOnTheWayStillReselectsPermanentItemsAndAxes)
{
    tqItemWeakPtr rotation = Rotate({a});
    ASSERT_FALSE(rotation.expired());
    tqDisplayProperties properties = b->GetDisplayProperties();
    properties.SetPermanent(true);
    b->SetDisplayProperties(properties);
    const tqItemPtr horizontal = document->EnsureHorizontalAxis().lock();
    const tqItemPtr vertical = document->EnsureVerticalAxis().lock();
    ASSERT_TRUE(horizontal && vertical);
    const auto entries = Entries().size();
    Select({a, b, horizontal, vertical});
    document->RemoveSelectedItems();
    EXPECT_TRUE(rotation.expired());
    EXPECT_TRUE(All<tqRotation>().empty());
    EXPECT_EQ(Entries().size(), entries + 1);
    for (const tqItemPtr& kept : {b, horizontal, vertical})
    {
        EXPECT_NE(document->GetItemSet()->FindShared(*kept), nullptr);
        EXPECT_TRUE(kept->IsSelected());
    }
}

TEST_F(Transformations, DeletingOneOfTwoSourcesKeepsTheRotation)
{
    tqItemWeakPtr rotation = Rotate({a, b});
    ASSERT_FALSE(rotation.expired());
    Select({a});
    document->RemoveSelectedItems();
    EXPECT_FALSE(rotation.expired());
}

TEST_F(Transformations, PairsAreJudgedUpToTheShorterList)
{
    const auto rotation = Rotate({a});
    ASSERT_TRUE(rotation);
    // A live flagged source without an image counterpart does not keep the
    // rotation once its own pair is gone.
    rotation->GetSourceItems().push_back({b, true});
    Select({a});
    document->RemoveSelectedItems();
    EXPECT_TRUE(All<tqRotation>().empty());
}

TEST_F(Transformations, BindingARotationReadBackNeedsAFlaggedPair)
{
    const auto rotation = Rotate({a});
    ASSERT_TRUE(rotation);
    const tqItemPtr image = ImageOf(*rotation, a);
    const RefCountPtr turn = rotation->GetEngineObject();
    RefCountPtr c;
    document->GetEngine()->CreatePointByCommand(c, SymScalar(7), SymScalar(7), false);
    auto loose = std::make_shared<tqPoint>(c);
    document->AddItem(loose);
    auto copy = std::make_shared<tqRotation>(turn, centre, tqValueObjectPtr());
    struct Case
    {
        bool sourceFlag;
        bool imageFlag;
        bool bound;
    };
    const Case cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& entry : cases)
        EXPECT_EQ(
            document->AddTransformation(copy, turn, {{b, entry.sourceFlag}}, {{loose, entry.imageFlag}}),
            entry.bound);
    EXPECT_GE(DrawIndex(copy), 0);
    EXPECT_TRUE(image);
}
} // namespace
