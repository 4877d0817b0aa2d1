#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/tqLineInfinite.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/mechanics/MechanicsImageSupport.h"
#include "render/images/mechanics/tqSpringDamperActuatorImages.h"
#include "render/svg/ResourceLocator.h"
#include "render/svg/SvgSymbolCache.h"
#include "render/tests/MechanicsImagesSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
// A symbol four times as wide as it is high.
wxString FourToOneSymbol()
{
    const wxString path = wxFileName(wxString(testing::TempDir()), "four-to-one.svg").GetFullPath();
    wxFFile file(path, "w");
    file.Write(
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"10\"/></svg>");
    return path;
}

// The bounds of the shapes of the kind filed for the target.
wxRect BoundsOfKind(const bzShapeSet& shapes, int target, const std::string& kind, bool same = true)
{
    wxRect bounds;
    const std::vector<std::string> kinds = ShapeKinds(shapes, target);
    for (size_t i = 0; i < kinds.size(); ++i)
        if ((kinds[i] == kind) == same)
            bounds = bounds.IsEmpty() ? ShapeBounds(shapes, target, i)
                                      : bounds.Union(ShapeBounds(shapes, target, i));
    return bounds;
}

class SpringImages : public MechanicsStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    // Two points the pixels apart on a horizontal line through the centre.
    tqItemPtr Between(double pixels, const tqSpringDamperActuatorValues& values)
    {
        first = Point(Model(-pixels / 2), 0);
        second = Point(Model(pixels / 2), 0);
        return SpringDamperActuator(first, second, values);
    }
    // The label's rectangle, recorded first under its sub-part (the cross
    // bars may follow it).
    wxRect LabelBounds(const tqItemPtr& item, int part) { return ShapeBounds(ShapesOf(item), part, 0); }
    s_point LabelAnchor(const tqItemPtr& item, int part)
    {
        s_point at(0, 0);
        dynamic_cast<tqSpringDamperActuator*>(item.get())->GetPartAnchor(at, part, 0);
        return zoom.ModelToDevice(at);
    }

    tqItemPtr first;
    tqItemPtr second;
};

struct SymbolCase
{
    const char* what;
    wxPoint p;
    wxPoint q;
    // The symbol's expected box and the leads' length.
    wxRect symbol;
    int lead;
};

class SvgSymbols : public SpringImages, public testing::WithParamInterface<SymbolCase>
{
};

TEST_P(SvgSymbols, KeepTheirThicknessAndGetLeadsOrAreSqueezed)
{
    const SymbolCase& c = GetParam();
    const wxString path = FourToOneSymbol();
    Dc().BeginRecording(0);
    tqSpringDamperActuatorImage::DrawSvgSymbol(&Dc(), path, s_point(c.p.x, c.p.y), s_point(c.q.x, c.q.y), 14);
    Dc().EndRecording();
    const bzShapeSet shapes = Dc().shapes;
    const wxRect symbol = BoundsOfKind(shapes, 0, "Segment", false);
    EXPECT_NEAR(symbol.x, c.symbol.x, 1);
    EXPECT_NEAR(symbol.y, c.symbol.y, 1);
    EXPECT_NEAR(symbol.width, c.symbol.width, 2);
    EXPECT_NEAR(symbol.height, c.symbol.height, 2);
    const std::vector<std::string> kinds = ShapeKinds(shapes, 0);
    const long leads = std::count(kinds.begin(), kinds.end(), "Segment");
    if (c.lead == 0)
    {
        EXPECT_EQ(leads, 0);
        return;
    }
    ASSERT_EQ(leads, 2);
    const wxRect from = ShapeBounds(shapes, 0, 0);
    const wxRect to = ShapeBounds(shapes, 0, 1);
    // A recorded segment reaches as far as its pen beyond its ends.
    EXPECT_NEAR(std::max(from.width, from.height), c.lead, 4);
    EXPECT_NEAR(std::max(to.width, to.height), c.lead, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, SvgSymbols,
    testing::Values(SymbolCase{"LongWithLeads", {100, 300}, {400, 300}, {222, 293, 56, 14}, 122},
                    SymbolCase{"ShortSqueezed", {100, 300}, {140, 300}, {100, 293, 40, 14}, 0},
                    SymbolCase{"UpwardsWithLeads", {300, 500}, {300, 200}, {293, 322, 14, 56}, 122}),
    [](const auto& info) { return std::string(info.param.what); });

class SymbolResources : public SpringImages, public testing::WithParamInterface<const char*>
{
};

TEST_P(SymbolResources, AreReadWithAPictureLongerThanItIsThick)
{
    const wxString path = ResourceLocator::Locate(GetParam());
    LoadSvgSymbol(path);
    ASSERT_TRUE(IsSvgSymbolLoaded(path));
    const wxRealRect bounds = GetSvgSymbolBounds(path);
    EXPECT_GT(bounds.height, 0);
    EXPECT_GE(bounds.width, 2 * bounds.height);
    // Drawn at thickness 14 it stays within 14 pixels of its axis.
    Dc().BeginRecording(0);
    tqSpringDamperActuatorImage::DrawSvgSymbol(&Dc(), path, s_point(100, 300), s_point(400, 300), 14);
    Dc().EndRecording();
    const wxRect drawn = Dc().shapes.GetTargetBounds(0);
    EXPECT_NEAR(drawn.width, 300, 4);
    EXPECT_LE(drawn.height, 14 + 4);
}

INSTANTIATE_TEST_SUITE_P(Files, SymbolResources, testing::Values("spring.svg", "damper.svg", "actuator.svg"),
                         [](const auto& info)
                         { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

TEST_F(SpringImages, ASymbolThatCannotBeReadIsLeftOutAndItsLeadsMeet)
{
    Dc().BeginRecording(0);
    tqSpringDamperActuatorImage::DrawSvgSymbol(&Dc(), "/no/such/folder/spring.svg", s_point(100, 300),
                                               s_point(400, 300), 14);
    Dc().EndRecording();
    EXPECT_EQ(ShapeKinds(Dc().shapes, 0), (std::vector<std::string>{"Segment", "Segment"}));
}

TEST_F(SpringImages, WithoutTheirSymbolFilesStillDrawTheirLabels)
{
    const ResourceFolderScope nowhere(wxString(testing::TempDir()) + "/no-symbols-here");
    const tqItemPtr item = Between(300, Elements(true, true, true));
    ASSERT_TRUE(item);
    DrawItems();
    EXPECT_EQ(SubPartsOf(item), (std::set<int>{1, 2, 3, 4}));
    for (const std::string& kind : ShapeKinds(ShapesOf(item), 4))
        EXPECT_EQ(kind, "Segment");
}

TEST_F(SpringImages, ASpringAloneLiesOnTheAxisWithItsLabelBesideIt)
{
    const tqItemPtr item = Between(300, Elements(false, false, true));
    ASSERT_TRUE(item);
    DrawItems();
    const int h = Letter(item).y;
    EXPECT_EQ(SubPartsOf(item), (std::set<int>{3, 4}));
    const wxRect symbols = RecordedBounds(item, 4);
    // Recorded strokes are as wide as the pen around their points.
    EXPECT_NEAR(symbols.width, 300, 4);
    EXPECT_NEAR(Centre(symbols).y, Device(0, 0).y.Value(), 1);
    EXPECT_NEAR(symbols.height, h, 4);
    // The label's one rectangle, the spring's own sub-part, a height of X
    // off the axis on the side of -n.
    EXPECT_EQ(ShapeKinds(ShapesOf(item), 3), std::vector<std::string>{"SolidRect"});
    EXPECT_LT(Centre(RecordedBounds(item, 3)).y, LabelAnchor(item, 3).y.Value() - h);
}

TEST_F(SpringImages, ASpringAndADamperStandEitherSideOfTheAxisJoinedByCrossBars)
{
    const tqItemPtr item = Between(300, Elements(false, true, true));
    ASSERT_TRUE(item);
    DrawItems();
    const int h = Letter(item).y;
    const double axis = Device(0, 0).y.Value();
    const wxRect symbols = RecordedBounds(item, 4);
    EXPECT_NEAR(symbols.GetTop(), axis - 0.75 * h - h / 2.0, 3);
    EXPECT_NEAR(symbols.GetBottom(), axis + 0.75 * h + h / 2.0, 3);
    // The bars come after the spring's label, under its sub-part.
    const bzShapeSet shapes = ShapesOf(item);
    EXPECT_EQ(ShapeKinds(shapes, 3), (std::vector<std::string>{"SolidRect", "Segment", "Segment"}));
    for (const size_t bar : {1u, 2u})
    {
        const wxRect bounds = ShapeBounds(shapes, 3, bar);
        EXPECT_NEAR(bounds.height, 1.5 * h, 4);
        EXPECT_LE(bounds.width, 3);
        EXPECT_NEAR(Centre(bounds).y, axis, 1.5);
    }
    EXPECT_NEAR(Centre(ShapeBounds(shapes, 3, 1)).x, Device(Model(-150), 0).x.Value(), 1.5);
    EXPECT_NEAR(Centre(ShapeBounds(shapes, 3, 2)).x, Device(Model(150), 0).x.Value(), 1.5);
    // The damper's label above the axis, the spring's below.
    EXPECT_LT(Centre(LabelBounds(item, 2)).y, axis);
    EXPECT_GT(Centre(LabelBounds(item, 3)).y, axis);
}

TEST_F(SpringImages, WithAllThreeTheDampersLabelIsPushedBackTowardTheFirstPoint)
{
    const tqItemPtr item = Between(300, Elements(true, true, true));
    ASSERT_TRUE(item);
    DrawItems();
    const int h = Letter(item).y;
    EXPECT_EQ(SubPartsOf(item), (std::set<int>{1, 2, 3, 4}));
    const s_point anchor = LabelAnchor(item, 2);
    const wxRect damper = RecordedBounds(item, 2);
    const double diagonal = LabelDiagonal(item, MechanicsImages::CompleteResult(SymExpression(SymScalar(5))));
    EXPECT_NEAR(Centre(damper).x, anchor.x.Value() - h - static_cast<int>(diagonal) / 2, 1.5);
    EXPECT_NEAR(Centre(damper).y, anchor.y.Value(), 1.5);
    // The outer ones are pushed away from the axis.
    EXPECT_LT(Centre(LabelBounds(item, 1)).y, LabelAnchor(item, 1).y.Value() - 2.5 * h);
    EXPECT_GT(Centre(LabelBounds(item, 3)).y, LabelAnchor(item, 3).y.Value() + 2.5 * h);
}

TEST_F(SpringImages, AreSizedByTheItemsFontWhateverFontTheContextHeld)
{
    const tqItemPtr item = Between(300, Elements(false, true, true));
    ASSERT_TRUE(item);
    tqItemImage* image = ImageOf(item);
    const wxRect plain = DrawAlone(*image, item).GetTargetBounds(4);
    Dc().SetFont(wxFont(wxFontInfo(30)));
    const wxRect afterLargeFont = DrawAlone(*image, item).GetTargetBounds(4);
    EXPECT_EQ(afterLargeFont, plain);
    EXPECT_EQ(Dc().GetDC()->GetFont().GetPointSize(), 30) << "the context's font is put back";
}

TEST_F(SpringImages, EditingTheSpringConstantFramesOnlyItsLabelAndTheFrameIsNotPicked)
{
    const tqItemPtr item = Between(300, Elements(false, true, true));
    ASSERT_TRUE(item);
    DrawItems();
    const wxRect spring = LabelBounds(item, 3);
    const wxRect damper = LabelBounds(item, 2);
    item->SetSelected(true);
    ASSERT_TRUE(item->IsSelected());
    ASSERT_TRUE(ImageOf(item)->CreateTarget(item, &spring, 3));
    // The frame is white: it shows on a coloured ground.
    canvas.MemoryDC().SetBackground(*wxBLUE_BRUSH);
    canvas.MemoryDC().Clear();
    DrawItems();
    EXPECT_EQ(LabelBounds(item, 3), spring) << "the frame is not recorded";
    const wxImage painted = canvas.Snapshot();
    EXPECT_EQ(ColourAt(painted, spring.GetRight() + 2, spring.y + spring.height / 2), *wxWHITE);
    EXPECT_EQ(ColourAt(painted, damper.GetRight() + 2, damper.y + damper.height / 2), *wxBLUE);
}

TEST_F(SpringImages, LabelTargetsEditTheirValueAndTheSymbolsOpenTheDialog)
{
    const DialogsScope dialogs;
    const tqItemPtr item = Between(300, Elements(true, true, true));
    ASSERT_TRUE(item);
    const wxRect bounds(5, 6, 7, 8);
    const std::vector<wxString> texts{"7", "5", "3"};
    for (const int subPart : {1, 2, 3})
    {
        const std::shared_ptr<tqItemTarget> target = ImageOf(item)->CreateTarget(item, &bounds, subPart);
        ASSERT_TRUE(std::dynamic_pointer_cast<tqSpringDamperActuatorTarget>(target));
        EXPECT_EQ(dynamic_cast<tqSpringDamperActuator*>(item.get())->GetActivePart(), subPart);
        const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
        EXPECT_EQ(request->valueIndex, subPart);
        EXPECT_EQ(request->textBox, bounds);
        EXPECT_EQ(request->text, texts[subPart - 1]);
        EXPECT_EQ(target->Edit(document.Get(), &zoom), request);
        EXPECT_FALSE(target->EditsValueOnActivate());
    }
    EXPECT_EQ(dialogs->parameterDialogs, 0);

    const std::shared_ptr<tqItemTarget> symbols = ImageOf(item)->CreateTarget(item, &bounds, 4);
    EXPECT_FALSE(symbols->GetEditRequest(document.Get())) << "asking opens nothing";
    EXPECT_EQ(dialogs->parameterDialogs, 0);
    const std::vector<wxString> before = Entries();
    EXPECT_FALSE(symbols->Edit(document.Get(), &zoom));
    EXPECT_EQ(dialogs->parameterDialogs, 1);
    EXPECT_EQ(Entries(), before) << "a cancelled dialog changes nothing";

    dialogs->confirmWith = Elements(false, false, true);
    EXPECT_FALSE(symbols->Edit(document.Get(), &zoom));
    EXPECT_EQ(dialogs->parameterDialogs, 2);
    EXPECT_EQ(Entries().size(), before.size() + 1);
    tqSpringDamperActuatorValues now;
    dynamic_cast<tqSpringDamperActuator*>(item.get())->ReadValues(now);
    SymScalar coefficient(0);
    EXPECT_FALSE(now.GetDamper(coefficient));
}

class RotationalImages : public SpringImages
{
protected:
    tqItemPtr Line(double a, double b, double c)
    {
        return Tool("Add Line",
                    [&] {
                        return document->AddLineInfinite(s_line(ZRReal(a), ZRReal(b), ZRReal(c)),
                                                         std::vector<tqItemPtr>());
                    });
    }
    static double Degrees(const s_vector& v)
    {
        return std::atan2(v.y.Value(), v.x.Value()) * 180 / std::numbers::pi;
    }
};

TEST_F(RotationalImages, LinesAtRightAnglesPutTheChordAtTheQuarterDirections)
{
    const double r = 10;
    // y = 0 and x = 0, crossing at the origin.
    const s_line first(ZRReal(0), ZRReal(1), ZRReal(0));
    const s_line second(ZRReal(1), ZRReal(0), ZRReal(0));
    const auto chord =
        tqSpringDamperActuatorRotationalImage::PlaceChord(first, second, r, s_point(0, 0), s_point(0, 0));
    const double quarter = std::atan(1.0 / 3) * 180 / std::numbers::pi;
    EXPECT_NEAR(quarter, 18.43, 0.01);
    const s_vector along(first.normal.y, ZRReal(-first.normal.x.Value()));
    for (const auto& [end, angle] : {std::pair{chord.a, quarter}, std::pair{chord.b, 90 - quarter}})
    {
        EXPECT_NEAR(end.length().Value(), r, 1e-9);
        EXPECT_NEAR(std::abs(Degrees(end) - Degrees(along)), angle, 1e-6);
    }
    EXPECT_NEAR(chord.o.length().Value(), r, 1e-9);
    EXPECT_NEAR(chord.t.length().Value(), r, 1e-9);
    EXPECT_NEAR(chord.o.y.Value(), 0, 1e-12) << "o on the first line";
    EXPECT_NEAR(chord.t.x.Value(), 0, 1e-12) << "t on the second line";
    // The arms start perpendicular to their lines and end on the chord.
    EXPECT_NEAR(chord.ca.x.Value(), chord.o.x.Value(), 1e-9);
    EXPECT_NEAR(chord.cb.y.Value(), chord.t.y.Value(), 1e-9);
    const s_vector chordLine = s_vector_sub(chord.b, chord.a);
    EXPECT_NEAR(s_vector_cross(s_vector_sub(chord.ca, chord.a), chordLine).Value(), 0, 1e-9);
    EXPECT_NEAR(s_vector_cross(s_vector_sub(chord.cb, chord.a), chordLine).Value(), 0, 1e-9);
}

TEST_F(RotationalImages, ParallelLinesGiveStraightArms)
{
    const s_line first(ZRReal(0), ZRReal(1), ZRReal(-2));
    const s_line second(ZRReal(0), ZRReal(2), ZRReal(4));
    const s_point onFirst(1, 2);
    const s_point onSecond(5, -2);
    const auto chord =
        tqSpringDamperActuatorRotationalImage::PlaceChord(first, second, 10, onFirst, onSecond);
    EXPECT_NEAR(chord.a.x.Value(), 2, 1e-12);
    EXPECT_NEAR(chord.a.y.Value(), 1, 1e-12);
    EXPECT_NEAR(chord.b.x.Value(), 4, 1e-12);
    EXPECT_NEAR(chord.b.y.Value(), -1, 1e-12);
    for (const auto& [from, control, to] :
         {std::tuple{chord.o, chord.ca, chord.a}, std::tuple{chord.t, chord.cb, chord.b}})
        EXPECT_NEAR(s_vector_cross(s_vector_sub(control, from), s_vector_sub(to, from)).Value(), 0, 1e-12);
}

TEST_F(RotationalImages, ASpringAloneDrawsOneSpringOnTheChordTheArmsAndNoCrossBars)
{
    const tqItemPtr item = SpringDamperActuator(Line(0, 1, 0), Line(1, 0, 0), Elements(false, false, true));
    ASSERT_TRUE(item);
    DrawItems();
    EXPECT_EQ(SubPartsOf(item), (std::set<int>{3, 4}));
    // The label, then the two arms after it.
    EXPECT_EQ(ShapeKinds(ShapesOf(item), 3), (std::vector<std::string>{"SolidRect", "PolyLine", "PolyLine"}));
}

TEST_F(RotationalImages, KeepTheirSizeOnTheScreenWhenTheGeometryScales)
{
    const tqItemPtr item = SpringDamperActuator(Line(0, 1, 0), Line(1, 0, 0), Elements(false, true, true));
    ASSERT_TRUE(item);
    tqItemImage* image = ImageOf(item);
    const wxRect before = DrawAlone(*image, item).GetTargetBounds(4);
    ASSERT_FALSE(before.IsEmpty());
    ASSERT_TRUE(zoom.SetModelScale(zoom.GetModelScale() * 3));
    const wxRect after = DrawAlone(*image, item).GetTargetBounds(4);
    EXPECT_NEAR(after.width, before.width, 2);
    EXPECT_NEAR(after.height, before.height, 2);
}
} // namespace
