// Inserting boxes (pictures and text boxes) into a document, and the image
// points of transformations with their labels.

#include "algebra/scalar/SymScalar.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPicture.h"
#include "document/items/tqText.h"
#include "document/items/tqTransform.h"
#include "document/tests/DocumentTestSupport.h"
#include "document/tests/EditOperationsSupport.h"

#include <wx/filename.h>

namespace
{
class BoxOperations : public EditOperations
{
protected:
    bool Holds(const tqItemPtr& item) const
    {
        const std::vector<tqItemPtr> items = DrawOrder();
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    // The image of the point under a quarter turn about the origin.
    tqItemPtr RotatedImage(const tqItemPtr& point)
    {
        const tqItemPtr centre = Point(0, 0);
        const auto rotation =
            document
                ->AddRotation(
                    {point}, centre,
                    tqValueObjectPtr(SymExpression(SymScalarDivide(SymScalar::Pi(), SymScalar(2))), 0))
                .lock();
        const auto* transform = dynamic_cast<tqTransform*>(rotation.get());
        if (transform == nullptr || transform->GetImageItems().empty())
            return tqItemPtr();
        return transform->GetImageItems().front().item.lock();
    }
};

TEST_F(BoxOperations, PastingAnImageFitsThePictureToIt)
{
    document->Modify(false);
    const auto picture = document->AddPictureFromImage(wxRect2DDouble(10, 10, 100, 100), wxImage(200, 100));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(Holds(picture));
    EXPECT_TRUE(document->IsModified());
    EXPECT_DOUBLE_EQ(picture->GetPageRect().m_width, 100);
    EXPECT_DOUBLE_EQ(picture->GetPageRect().m_height, 50);
}

TEST_F(BoxOperations, AnImageTheStoreCannotTakeAddsNothing)
{
    const size_t before = DrawOrder().size();
    document->Modify(false);
    EXPECT_FALSE(document->AddPictureFromImage(wxRect2DDouble(0, 0, 10, 10), wxImage()));
    const wxString missing = wxFileName(wxString(testing::TempDir()), "no such picture.png").GetFullPath();
    EXPECT_FALSE(document->AddPictureFromFile(wxRect2DDouble(0, 0, 10, 10), missing));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(DrawOrder().size(), before);
}

TEST_F(BoxOperations, LoadsAPictureFromAFile)
{
    const wxString path = wxFileName(wxString(testing::TempDir()), "tall.png").GetFullPath();
    ASSERT_TRUE(wxImage(10, 40).SaveFile(path, wxBITMAP_TYPE_PNG));
    const auto picture = document->AddPictureFromFile(wxRect2DDouble(0, 0, 100, 100), path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetSourcePath(), path);
    EXPECT_DOUBLE_EQ(picture->GetPageRect().m_width, 25);
    EXPECT_DOUBLE_EQ(picture->GetPageRect().m_height, 100);
}

TEST_F(BoxOperations, InsertsEmptyPicturesAndTextBoxes)
{
    document->Modify(false);
    const auto picture = document->AddPictureBox(wxRect2DDouble(1, 2, 3, 4));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->GetKey().empty());
    EXPECT_TRUE(document->IsModified());
    document->Modify(false);
    const auto text = document->AddTextBox(wxRect2DDouble(5, 6, 7, 8));
    ASSERT_TRUE(text);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(Holds(picture));
    EXPECT_TRUE(Holds(text));
    EXPECT_DOUBLE_EQ(text->GetPageRect().m_x, 5);
}

TEST_F(BoxOperations, AnImagePointsLabelTakesTheSourceLabelsLook)
{
    const tqItemPtr source = Point(2, 0);
    const tqItemPtr sourceLabel = document->FindLabelForPoint(source).lock();
    ASSERT_TRUE(sourceLabel);
    tqDisplayProperties look;
    look.SetTextColour(wxColour(200, 10, 10));
    sourceLabel->SetDisplayProperties(look);
    const tqItemPtr image = RotatedImage(source);
    ASSERT_NE(dynamic_cast<tqPoint*>(image.get()), nullptr);
    const tqItemPtr label = document->FindLabelForPoint(image).lock();
    ASSERT_NE(dynamic_cast<tqLabel*>(label.get()), nullptr);
    EXPECT_NE(label, sourceLabel);
    EXPECT_EQ(label->GetDisplayProperties().GetTextColour(label->GetCategory()), wxColour(200, 10, 10));
}

TEST_F(BoxOperations, AnImagePointGetsALabelWhenItsSourceHasNone)
{
    const tqItemPtr source = Point(2, 0);
    ASSERT_TRUE(document->GetItemSet()->Remove(document->FindLabelForPoint(source).lock()));
    const tqItemPtr image = RotatedImage(source);
    ASSERT_TRUE(image);
    const tqItemPtr label = document->FindLabelForPoint(image).lock();
    ASSERT_NE(dynamic_cast<tqLabel*>(label.get()), nullptr);
    EXPECT_FALSE(label->GetDisplayProperties().HasAnyProperty());
}

TEST_F(BoxOperations, ApplyingAGoneTransformationChangesNothing)
{
    const tqItemPtr source = Point(2, 0);
    const size_t before = DrawOrder().size();
    document->ApplyTransformation(tqItemWeakPtr(), {source});
    document->ApplyTransformation(source, {source});
    EXPECT_EQ(DrawOrder().size(), before);
}
TEST(LabelText, IsEmptyWhenItsParentHasNoEngineObject)
{
    const auto parent = std::make_shared<TestItem>();
    tqLabel label;
    label.SetParent(parent, 0);
    EXPECT_FALSE(label.GetLabelledEngineObject());
    EXPECT_EQ(label.GetText(), "");
}
} // namespace
