// A figure with an equation, a named expression, a formula and one box of
// every kind, made through the document's operations and drawn, picked and
// edited on the stage as the view does.

#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPlotBox.h"
#include "document/items/tqTableBox.h"
#include "document/items/tqText.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/boxes/tqResizeableBoxImages.h"
#include "render/images/expressions/tqPinnedImages.h"
#include "render/tests/FormulaTestSupport.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

namespace
{
class ExpressionsAndBoxes : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        ZoomTo(1);
        const wxString folder = wxString(testing::TempDir());
        document->SetFilename(wxFileName(folder, "boxes figure.qrn").GetFullPath());
        const wxString imagePath = wxFileName(folder, "boxes picture.png").GetFullPath();
        ASSERT_TRUE(Quadrants().SaveFile(imagePath, wxBITMAP_TYPE_PNG));

        const tqItemPtr circle =
            Tool("Add Circle", [&] { return document->AddCircle(Point(0, 0), Point(2, 0)); });
        ASSERT_TRUE(circle);
        equation = Tool("Equation",
                        [&] {
                            return document->AddEquationConstraint(
                                circle, 1, tqValueObjectPtr(Parsed(L"X^2+Y^2-4=0"), 0));
                        });
        ASSERT_TRUE(equation);
        expression = Tool("Expression",
                          [&]
                          {
                              tqResultDisplayOptions options = tqResultDisplayOptions::GetDefaults();
                              options.SetRequestedName(ZRName::FromText(L"a"));
                              const SymExpression exact(SymScalar(2));
                              return document->AddExpression(
                                  -300, -250, Parsed(L"2").Object()->BuildLayout(LayoutOptions{}), 0, &exact,
                                  &options, false);
                          });
        ASSERT_TRUE(expression);
        annotation = Tool("Formula",
                          [&]
                          {
                              return document->AddAnnotationExpression(
                                  -300, -150, Parsed(L"x+1").Object()->BuildLayout(LayoutOptions{}));
                          });
        ASSERT_TRUE(annotation);
        picture =
            Tool("Insert Picture", [&]
                 { return document->AddPictureFromFile(wxRect2DDouble(-380, 100, 160, 120), imagePath); });
        ASSERT_TRUE(picture);
        plot = Tool("Insert Plot",
                    [&] {
                        return document->AddPlotBox(wxRect2DDouble(-180, 120, 160, 120),
                                                    std::make_shared<tqPlotData>());
                    });
        ASSERT_TRUE(plot);
        table = Tool("Insert Table",
                     [&] {
                         return document->AddTableBox(wxRect2DDouble(20, 120, 160, 120),
                                                      std::make_shared<tqTableData>());
                     });
        ASSERT_TRUE(table);
        text = Tool("Insert Text",
                    [&]
                    {
                        std::shared_ptr<tqText> made =
                            document->AddTextBox(wxRect2DDouble(180, -270, 200, 120));
                        if (made)
                            made->SetText("<html><p><span style=\"color: red\">RED</span> "
                                          "<span style=\"color: blue\">BLUE</span></p></html>");
                        return made;
                    });
        ASSERT_TRUE(text);
        tqDisplayProperties props = text->GetDisplayProperties();
        props.SetTextFont(wxFont(wxFontInfo(24).Family(wxFONTFAMILY_SWISS).Bold()));
        text->SetDisplayProperties(props);
        for (const tqItemPtr& box : Boxes())
            ASSERT_TRUE(wxRect(0, 0, Width, Height).Contains(Device(box)))
                << box->GetTypeName() << " " << Device(box).x << "," << Device(box).y << " "
                << Device(box).width << "x" << Device(box).height;
    }

    // Red, green, blue and black quarters.
    static wxImage Quadrants()
    {
        wxImage image(40, 30);
        image.SetRGB(wxRect(0, 0, 20, 15), 220, 20, 20);
        image.SetRGB(wxRect(20, 0, 20, 15), 20, 200, 20);
        image.SetRGB(wxRect(0, 15, 20, 15), 20, 20, 220);
        image.SetRGB(wxRect(20, 15, 20, 15), 0, 0, 0);
        return image;
    }

    std::vector<tqItemPtr> Boxes() const { return {picture, plot, table, text}; }

    wxRect Device(const tqItemPtr& box) { return dynamic_cast<tqResizeableBox&>(*box).GetDeviceRect(zoom); }

    static wxColour PixelAt(const wxImage& shot, int x, int y)
    {
        return wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y));
    }

    // Whether a pixel inside the rectangle is near the colour.
    static bool HasColourIn(const wxImage& shot, const wxRect& r, const wxColour& colour)
    {
        for (int y = r.y; y <= r.GetBottom(); ++y)
            for (int x = r.x; x <= r.GetRight(); ++x)
                if (std::abs(shot.GetRed(x, y) - colour.Red()) < 40 &&
                    std::abs(shot.GetGreen(x, y) - colour.Green()) < 40 &&
                    std::abs(shot.GetBlue(x, y) - colour.Blue()) < 40)
                    return true;
        return false;
    }

    tqItemPtr equation;
    tqItemPtr expression;
    tqItemPtr annotation;
    tqItemPtr picture;
    tqItemPtr plot;
    tqItemPtr table;
    tqItemPtr text;
};

TEST_F(ExpressionsAndBoxes, PaintsEveryBoxAndRecordsItsContentsAsOneRectangle)
{
    canvas.Wipe();
    DrawItems();
    const wxImage shot = canvas.Snapshot();

    const wxRect pictureBox = Device(picture);
    const wxImage scaled = Quadrants().Scale(pictureBox.width, pictureBox.height, wxIMAGE_QUALITY_NORMAL);
    int differing = 0;
    for (int y = 0; y < pictureBox.height; ++y)
        for (int x = 0; x < pictureBox.width; ++x)
            differing += PixelAt(shot, pictureBox.x + x, pictureBox.y + y) !=
                         wxColour(scaled.GetRed(x, y), scaled.GetGreen(x, y), scaled.GetBlue(x, y));
    EXPECT_EQ(differing, 0);

    const wxRect textBox = Device(text);
    EXPECT_TRUE(HasColourIn(shot, textBox, wxColour(255, 0, 0)));
    EXPECT_TRUE(HasColourIn(shot, textBox, wxColour(0, 0, 255)));

    // The plot's frame: three black rows across its top edge.
    const wxRect plotBox = Device(plot);
    const int x = plotBox.x + plotBox.width / 2;
    EXPECT_EQ(PixelAt(shot, x, plotBox.y - 2), *wxWHITE);
    for (int y = plotBox.y - 1; y <= plotBox.y + 1; ++y)
        EXPECT_EQ(PixelAt(shot, x, y), *wxBLACK) << y;
    EXPECT_EQ(PixelAt(shot, x, plotBox.y + 2), *wxWHITE);

    for (const tqItemPtr& box : Boxes())
    {
        const bzShapeSet shapes = ShapesOf(box);
        EXPECT_EQ(ShapeKinds(shapes, BoxFrameSubpart), std::vector<std::string>{"SolidRect"})
            << box->GetTypeName();
        EXPECT_EQ(ShapeBounds(shapes, BoxFrameSubpart, 0), Device(box)) << box->GetTypeName();
        EXPECT_EQ(SubPartsOf(box), std::set<int>{BoxFrameSubpart}) << "no handles while unselected";
    }
}

TEST_F(ExpressionsAndBoxes, ASelectedTextBoxShowsItsFrameAndHandlesAndResizesByThem)
{
    text->SetSelected(true);
    canvas.Wipe();
    DrawItems();
    const wxRect r = Device(text);
    const bzShapeSet shapes = ShapesOf(text);
    EXPECT_EQ(ShapeKinds(shapes, BoxFrameSubpart),
              (std::vector<std::string>{"SolidRect", "Segment", "Segment", "Segment", "Segment"}));
    for (const int handle : {17, 18, 20, 21, 22, 24, 25, 26})
    {
        EXPECT_EQ(ShapeKinds(shapes, handle), std::vector<std::string>{"SolidRect"}) << handle;
        EXPECT_EQ(shapes.GetTargetBounds(handle).GetSize(), wxSize(7, 7)) << handle;
    }
    const wxImage shot = canvas.Snapshot();
    EXPECT_EQ(PixelAt(shot, r.GetRight() + 3, r.GetBottom() + 3), *wxBLACK) << "the bottom-right handle";
    EXPECT_EQ(PixelAt(shot, r.x + r.width / 3, r.GetBottom()), *wxBLACK) << "the frame";

    const std::shared_ptr<tqItemTarget> target = Pick(wxPoint(r.GetRight() + 3, r.GetBottom() + 3), 0);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetItem().lock(), text);
    EXPECT_EQ(target->GetSubPart(), 26);
    target->SetSelected(true);
    EXPECT_EQ(dynamic_cast<tqResizeableBox&>(*text).GetResizeMask(), 10);
}

TEST_F(ExpressionsAndBoxes, ClickingTheSelectedExpressionsPinButtonPinsItAsOneStep)
{
    expression->SetSelected(true);
    DrawItems();
    const wxRect button = RecordedBounds(expression, tqPinnedImage::ButtonSubpart);
    ASSERT_FALSE(button.IsEmpty());
    const std::shared_ptr<tqItemTarget> target =
        Pick(wxPoint(button.x + button.width / 2, button.y + button.height / 2), 0);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetItem().lock(), expression);
    const bool pinned = expression->GetDisplayProperties().GetPinned(expression->GetCategory());
    const size_t entries = Entries().size();
    target->OnClick(document.Get());
    EXPECT_EQ(expression->GetDisplayProperties().GetPinned(expression->GetCategory()), !pinned);
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), pinned ? "Unpin item" : "Pin item");
}

TEST_F(ExpressionsAndBoxes, ActivatingTheEquationsLabelEditsItsEquation)
{
    DrawItems();
    const wxRect label = RecordedBounds(equation, 1);
    ASSERT_FALSE(label.IsEmpty());
    // The label's corner away from the circle it hangs on.
    std::shared_ptr<tqItemTarget> target;
    for (const wxPoint at :
         {wxPoint(label.GetRight() - 1, label.y + 1), wxPoint(label.GetRight() - 1, label.GetBottom() - 1),
          wxPoint(label.x + 1, label.y + 1), wxPoint(label.x + 1, label.GetBottom() - 1)})
        if (const std::shared_ptr<tqItemTarget> picked = Pick(at, 0);
            picked && picked->GetItem().lock() == equation)
            target = picked;
    ASSERT_TRUE(target);
    const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
    EXPECT_EQ(request->text, dynamic_cast<tqEquationConstraint&>(*equation).GetValueText());
    EXPECT_FALSE(request->text.empty());
}
} // namespace
