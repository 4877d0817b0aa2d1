// A triangle with an angle constraint of pi/3 at its first corner, its
// label moved off the bisector, and an angle measure at its third corner,
// both drawn (their labels' clearance and extent set as their painter sets
// them): undoing a later step, redoing it, rolling back a failed step and
// reading the saved text each give back the angles' written text exactly:
// their sides, the turn of their marks and the places of their labels.

#include "document/items/quantities/tqAngle.h"
#include "fileformat/tests/EditedFigures.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
// What the angles' painter leaves on them: the clearance their labels keep
// from the vertex and the extent of their labels.
void Paint(tqDoc& document)
{
    for (const auto& angle : AllItemsOf<tqAngle>(document))
    {
        angle->SetAngleLabelGap(ZRReal(0.35));
        angle->SetLabelExtent(s_vector(ZRReal(0.9), ZRReal(0.45)));
    }
}

// The angle elements of the document's text, drawn as the painter draws
// them.
std::wstring Angles(tqDoc& document)
{
    Paint(document);
    const std::wstring text = SettledText(document);
    std::wstring found;
    for (const std::wstring name : {L"angle_constraint", L"angle_measure"})
        for (size_t at = text.find(L"<" + name + L" "); at != std::wstring::npos;
             at = text.find(L"<" + name + L" ", at + 1))
        {
            const std::wstring close = L"</" + name + L">";
            const size_t end = text.find(close, at);
            found += text.substr(at, end + close.size() - at) + L"\n";
        }
    return found;
}

void AnglesOfATriangle(Steps& step)
{
    const std::vector<tqItemPtr> parts = Triangle(step, 0, 0, 4, 3);
    tqItemPtr constraint;
    step(
        [&]
        {
            // Between the sides from the first corner to the second and from
            // the third back to it.
            constraint =
                step.document
                    .AddAngleConstraint(bzAngleQuadrant(true, false), parts[3], parts[5], Value(L"pi/3"))
                    .lock();
        });
    ASSERT_TRUE(constraint);
    step(
        [&]
        {
            step.document.AddAngleMeasure(bzAngleQuadrant(true, false), parts[4], parts[5], 0, nullptr,
                                          nullptr, false);
        });
    Paint(step.document);
    step([&]
         { std::dynamic_pointer_cast<tqAttachedItem>(constraint)->SetAttachPoint(s_point(1.3, 0.45), 0); });
}

struct RestoreCase
{
    const char* name;
    // Changes the document and brings it back to the state it was in; the
    // document to compare comes back.
    std::function<tqDoc&(tqDoc& document, std::unique_ptr<TestDocument>& other)> restore;
};

class AngleRestore : public ::testing::TestWithParam<RestoreCase>
{
protected:
    void SetUp() override { InstallDocumentStorage(); }
};

TEST_P(AngleRestore, GivesBackTheAnglesWrittenText)
{
    TestDocument document;
    Steps steps(*document);
    AnglesOfATriangle(steps);
    if (HasFatalFailure())
        return;
    const std::wstring before = Angles(*document);
    ASSERT_NE(before.find(L"<angle_constraint "), std::wstring::npos);
    ASSERT_NE(before.find(L"<angle_measure "), std::wstring::npos);
    std::unique_ptr<TestDocument> other;
    tqDoc& restored = GetParam().restore(*document, other);
    EXPECT_EQ(FirstDifference(before, Angles(restored)), L"");
}

tqDoc& UndoneAfterAPoint(tqDoc& document, std::unique_ptr<TestDocument>&)
{
    Steps step(document);
    step([&] { step.Point(9, 9); });
    EXPECT_TRUE(document.GetCommandProcessor()->Undo());
    return document;
}

tqDoc& UndoneAndRedone(tqDoc& document, std::unique_ptr<TestDocument>&)
{
    EXPECT_TRUE(document.GetCommandProcessor()->Undo());
    EXPECT_TRUE(document.GetCommandProcessor()->Redo());
    return document;
}

// A step that moves the constraint's label and fails: the document goes
// back to its last snapshot.
tqDoc& RolledBack(tqDoc& document, std::unique_ptr<TestDocument>&)
{
    {
        tqDocUndo step(&document, "step");
        for (const auto& angle : AllItemsOf<tqAngleConstraint>(document))
            angle->SetAttachPoint(s_point(-2, 5), 0);
        step.unchanged = false;
        step.Abandon();
    }
    return document;
}

tqDoc& SavedAndReopened(tqDoc& document, std::unique_ptr<TestDocument>& other)
{
    other = std::make_unique<TestDocument>();
    EXPECT_TRUE(ReadDocumentText(*(*other), SettledText(document)));
    return *(*other);
}

INSTANTIATE_TEST_SUITE_P(Restores, AngleRestore,
                         ::testing::Values(RestoreCase{"UndoneAfterAPoint", UndoneAfterAPoint},
                                           RestoreCase{"UndoneAndRedone", UndoneAndRedone},
                                           RestoreCase{"RolledBack", RolledBack},
                                           RestoreCase{"SavedAndReopened", SavedAndReopened}),
                         [](const ::testing::TestParamInfo<RestoreCase>& info)
                         { return std::string(info.param.name); });
} // namespace
