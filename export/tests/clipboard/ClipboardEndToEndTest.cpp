// A triangle with its measured area and side lengths, copied as the user
// does, and read back by other programs: xclip takes the picture, which
// Pillow decodes, and the fragment, which a second document pastes; the
// copy-as text reaches xclip as the printer wrote it.

#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqPolygon.h"
#include "export/tests/clipboard/ClipboardTestStage.h"
#include "fileformat/tqDocIO.h"

#include <memory>
#include <sstream>

using namespace tqDataObjectFactory;

namespace
{
// Width, height and the RGB bytes of a PNG file as Pillow decodes them.
struct Decoded
{
    int width = -1;
    int height = -1;
    std::string rgb;
};

Decoded DecodeWithPillow(const std::string& png)
{
    consumers::Folder folder;
    folder.Write("picture.png", png);
    const consumers::Run run = consumers::Execute(
        {"/usr/bin/python3", "-c",
         "import sys\nfrom PIL import Image\nimage = Image.open(sys.argv[1]).convert('RGB')\n"
         "print(image.size[0], image.size[1])\nprint(image.tobytes().hex())\n",
         folder.File("picture.png")},
        folder.Path(), 60);
    Decoded decoded;
    if (!run.Succeeded())
    {
        ADD_FAILURE() << run.output;
        return decoded;
    }
    std::istringstream lines(run.output);
    std::string hex;
    lines >> decoded.width >> decoded.height >> hex;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        decoded.rgb += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return decoded;
}

class ClipboardEndToEnd : public ClipboardStage
{
};

TEST_F(ClipboardEndToEnd, TheCopiedDistanceReachesOtherProgramsAndAnotherDocument)
{
    Triangle();
    const tqItemPtr polygon =
        document->AddPolygonFromPoints({a->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()}, {})
            .lock();
    ASSERT_TRUE(polygon);
    ASSERT_TRUE(document->AddAreaMeasure(polygon, 0, nullptr, nullptr, false).lock());
    const tqItemPtr sideAB = DistanceMeasure(a, b);
    const tqItemPtr sideBC = DistanceMeasure(b, c);
    const tqItemPtr sideCA = DistanceMeasure(c, a);
    ASSERT_TRUE(sideAB && sideBC && sideCA);
    CompleteResults();
    for (const tqItemPtr& measure : PriorityOrder())
        if (measure->IsMeasure())
            ASSERT_EQ(measure->GetResultAt(0).state, ResultComplete) << measure->GetTypeName();

    SelectOnly({sideBC});
    ASSERT_TRUE(CopySelection(*document, view));

    // The picture: Pillow sees the pixels of the formula bitmap.
    std::vector<RefCountPtr> formulas;
    CollectSelectedItemFormulas(*document, formulas);
    std::unique_ptr<wxBitmapDataObject> bitmap(RenderSelectionToBitmap(formulas));
    ASSERT_TRUE(bitmap);
    const wxImage expected = bitmap->GetBitmap().ConvertToImage();
    const Decoded decoded = DecodeWithPillow(XclipReadTarget("image/png"));
    ASSERT_EQ(decoded.width, expected.GetWidth());
    ASSERT_EQ(decoded.height, expected.GetHeight());
    EXPECT_TRUE(decoded.rgb ==
                std::string(reinterpret_cast<const char*>(expected.GetData()),
                            static_cast<size_t>(expected.GetWidth() * expected.GetHeight() * 3)));

    // The fragment: an item hanging on parents is written only with all of
    // them, so the distance is copied with its ends; pasted into another
    // document, it evaluates to the copied result.
    SelectOnly({b, c, sideBC});
    ASSERT_TRUE(CopySelection(*document, view));
    const std::string xml = XclipReadTarget("XML");
    ASSERT_FALSE(xml.empty());
    TestDocument second;
    ASSERT_TRUE(tqDocIO::ReadFragment(*second, xml.data(), xml.size(), false));
    const std::vector<std::shared_ptr<tqDistanceMeasure>> pasted = AllItemsOf<tqDistanceMeasure>(*second);
    ASSERT_EQ(pasted.size(), 1u);
    second->UpdateSymbolicResults(false);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    wxTheApp->ProcessPendingEvents();
    const tqResult copied = sideBC->GetResultAt(0);
    const tqResult read = pasted[0]->GetResultAt(0);
    ASSERT_EQ(read.state, ResultComplete);
    EXPECT_EQ(read.GetExpression().GetExpression(0).Print(15),
              copied.GetExpression().GetExpression(0).Print(15));

    // Copy as Maple input.
    SelectOnly({sideBC});
    ASSERT_TRUE(CopyAsText(document.Get(), MapleInput));
    EXPECT_EQ(
        XclipReadTarget("UTF8_STRING"),
        wxString(copied.GetExpression().GetExpression(0).Object()->PrintMaple()).ToStdString(wxConvUTF8));
}
} // namespace
