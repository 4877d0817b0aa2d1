#include "document/items/expressions/tqMath2D.h"
#include "document/items/tqFunction.h"
#include "document/tests/ResultTestSupport.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/base/tqImageDialogs.h"
#include "render/images/curves/tqFunctionImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Dialogs that record what was opened and answer as told.
class RecordingDialogs : public tqImageDialogs
{
public:
    bool EditFunction(tqDoc*, const tqItemPtr& function) override
    {
        functions.push_back(function);
        return confirm;
    }
    void EditLocus(tqDoc*, const tqItemPtr& locus) override { loci.push_back(locus); }

    bool confirm = true;
    std::vector<tqItemPtr> functions;
    std::vector<tqItemPtr> loci;
};

// An item that counts how often it was told to recompute its envelope.
class EnvelopeCounter : public tqMath2D
{
public:
    EnvelopeCounter() : tqMath2D(s_point(ZRReal(0), ZRReal(0)), Parsed(L"1")) {}
    void InvalidateEnvelope() override { ++invalidated; }
    int invalidated = 0;
};

tqCachedPolylinePiece Piece(double x0, double y0, double x1, double y1, double t0, double t1)
{
    return tqCachedPolylinePiece{s_point(ZRReal(x0), ZRReal(y0)), s_point(ZRReal(x1), ZRReal(y1)), ZRReal(t0),
                                 ZRReal(t1)};
}

class FunctionImages : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        tqImageDialogs::Install(dialogs);
    }
    void TearDown() override { tqImageDialogs::Install(nullptr); }

    std::shared_ptr<tqFunction> Function(const std::wstring& text)
    {
        const SymScalar x(L"X", ZRReal(0));
        return document->AddFunction(x, ScalarIn(Parsed(text)), x, 0, ZRReal(0), ZRReal(0)).lock();
    }

    std::vector<std::string> Record(const std::function<void()>& action)
    {
        Dc().BeginRecording(1);
        action();
        Dc().EndRecording();
        return ShapeKinds(Dc().shapes, 1);
    }

    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
};

// 1/x breaks at its asymptote into two polylines, and nothing is drawn on
// the asymptote's column.
TEST_F(FunctionImages, AVerticalAsymptoteSplitsTheGraph)
{
    const auto function = Function(L"1/X");
    ASSERT_TRUE(function);
    DrawItems();
    EXPECT_EQ(ShapeKinds(ShapesOf(function), 1), std::vector<std::string>(2, "PolyLine"));
    const wxImage image = canvas.Snapshot();
    const int column = zoom.ModelToDevicePixel(s_point(ZRReal(0), ZRReal(0))).x;
    for (int y = 0; y < Height; ++y)
        ASSERT_FALSE(RenderTestCanvas::IsInk(image, column, y)) << y;
    const wxPoint onGraph = zoom.ModelToDevicePixel(s_point(ZRReal(2), ZRReal(0.5)));
    EXPECT_TRUE(RenderTestCanvas::InkNear(image, onGraph.x, onGraph.y));
}

// A range inside one cached piece draws only the piece between the two
// curve points evaluated at its ends.
TEST_F(FunctionImages, ARangeInsideOnePieceDrawsTheEvaluatedPiece)
{
    const auto function = Function(L"X^2");
    ASSERT_TRUE(function);
    function->SetCachedPolyline({Piece(0, 0, 2, 4, 0, 2), Piece(2, 4, 3, 9, 2, 3)});
    const ZRReal start(0.5);
    const ZRReal end(1.0);
    EXPECT_EQ(Record([&] { ImageOf(function)->Draw(&Dc(), &zoom, function); }),
              std::vector<std::string>{"PolyLine"});
    auto* image = static_cast<tqLineCacheItemImage*>(ImageOf(function));
    ASSERT_EQ(Record([&] { image->DrawRange(&Dc(), &zoom, function, &start, &end); }),
              std::vector<std::string>{"PolyLine"});
    EXPECT_EQ(PolygonPointCount(Dc().shapes, 1, 0), 2u);
    const wxPoint from = zoom.ModelToDevicePixel(s_point(ZRReal(0.5), ZRReal(0.25)));
    const wxPoint to = zoom.ModelToDevicePixel(s_point(ZRReal(1.0), ZRReal(1.0)));
    const wxRect bounds = ShapeBounds(Dc().shapes, 1, 0);
    EXPECT_LE(std::abs(bounds.GetLeft() - from.x), 2);
    EXPECT_LE(std::abs(bounds.GetRight() - to.x), 2);
    // A traced range whose ends are equal draws nothing.
    EXPECT_TRUE(Record([&] { image->DrawRange(&Dc(), &zoom, function, &start, &start); }).empty());
}

// A valid cache is drawn as it is; only an invalidated one is sampled anew.
TEST_F(FunctionImages, PaintingResamplesOnlyAnInvalidCache)
{
    const auto function = Function(L"X^2");
    ASSERT_TRUE(function);
    EXPECT_FALSE(function->IsCacheValid());
    tqFunctionImage::EnsureLineCache(&Dc(), &zoom, function);
    ASSERT_TRUE(function->IsCacheValid());
    const size_t sampled = function->GetCachedPolyline().size();
    EXPECT_GT(sampled, 1u);
    function->SetCachedPolyline({Piece(0, 0, 1, 1, 0, 1)});
    DrawItems();
    EXPECT_EQ(function->GetCachedPolyline().size(), 1u);
    function->InvalidateCache();
    DrawItems();
    EXPECT_TRUE(function->IsCacheValid());
    EXPECT_EQ(function->GetCachedPolyline().size(), sampled);
}

struct NearestCase
{
    const char* what;
    std::vector<tqCachedPolylinePiece> pieces;
    double x;
    double y;
    bool found;
    double nearestX;
    double nearestY;
};

class NearestPoint : public FunctionImages, public testing::WithParamInterface<NearestCase>
{
};

// The nearest point lies on the nearest piece: a point beyond a piece's end
// snaps to that end, not to the foot on the piece's line.
TEST_P(NearestPoint, LiesOnTheNearestPiece)
{
    const auto function = Function(L"X");
    ASSERT_TRUE(function);
    function->SetCachedPolyline(tqCachedPolyline(GetParam().pieces.begin(), GetParam().pieces.end()));
    s_point nearest(0, 0);
    s_line line;
    ASSERT_EQ(tqLineCacheItemImage::NearestPointOnCurve(
                  function, s_point(ZRReal(GetParam().x), ZRReal(GetParam().y)), &nearest, &line),
              GetParam().found);
    if (!GetParam().found)
        return;
    EXPECT_NEAR(nearest.x.Value(), GetParam().nearestX, 1e-9);
    EXPECT_NEAR(nearest.y.Value(), GetParam().nearestY, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearestPoint,
    testing::Values(
        NearestCase{"degenerate", {Piece(1, 1, 1, 1, 0, 1), Piece(2, 2, 2, 2, 1, 2)}, 0, 0, false, 0, 0},
        NearestCase{"beside", {Piece(0, 0, 4, 0, 0, 1), Piece(4, 0, 4, 4, 1, 2)}, 1, 1, true, 1, 0},
        NearestCase{"beyond the end", {Piece(0, 0, 4, 0, 0, 1)}, 7, 1, true, 4, 0},
        NearestCase{"first of equals", {Piece(0, 0, 2, 0, 0, 1), Piece(0, 2, 2, 2, 1, 2)}, 1, 1, true, 1, 0}),
    [](const auto& info)
    {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Editing opens the dialog through the installed hook; only a confirmed
// change invalidates the envelopes, all of them. Asking for the request
// opens nothing.
TEST_F(FunctionImages, TheFunctionTargetOpensTheDialogFromEdit)
{
    const auto function = Function(L"X^2");
    const auto counter = std::make_shared<EnvelopeCounter>();
    ASSERT_TRUE(function && document->AddItem(counter));
    const std::shared_ptr<tqItemTarget> target = ImageOf(function)->CreateTarget(function, nullptr, 1);
    ASSERT_TRUE(std::dynamic_pointer_cast<tqFunctionItemTarget>(target));
    EXPECT_FALSE(target->EditsValueOnActivate());
    EXPECT_EQ(target->GetEditRequest(document.Get()), nullptr);
    EXPECT_TRUE(dialogs->functions.empty());
    dialogs->confirm = false;
    EXPECT_EQ(target->Edit(document.Get(), &zoom), nullptr);
    EXPECT_EQ(counter->invalidated, 0);
    dialogs->confirm = true;
    target->Edit(document.Get(), &zoom);
    EXPECT_EQ(dialogs->functions, (std::vector<tqItemPtr>{function, function}));
    EXPECT_EQ(counter->invalidated, 1);
}

TEST_F(FunctionImages, WithoutDialogsEditingOpensNothing)
{
    tqImageDialogs::Install(nullptr);
    const auto function = Function(L"X^2");
    ASSERT_TRUE(function);
    EXPECT_EQ(ImageOf(function)->CreateTarget(function, nullptr, 1)->Edit(document.Get(), &zoom), nullptr);
    EXPECT_TRUE(dialogs->functions.empty());
}
} // namespace
