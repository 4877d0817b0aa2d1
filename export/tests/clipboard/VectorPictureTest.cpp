// The vector picture the clipboard offers is one self-contained SVG text:
// the bitmaps drawn into it (typeset formulas, pictures) are embedded, and
// the scratch files its device writes are all gone afterwards.

#include "export/clipboard/tqVectorPictureDataObject.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>

namespace
{
// The files of the temporary folder the picture's scratch files go to.
std::set<wxString> ScratchFiles()
{
    std::set<wxString> names;
    wxDir folder(wxFileName::GetTempDir());
    wxString name;
    for (bool more = folder.IsOpened() && folder.GetFirst(&name, "quorrin-picture*", wxDIR_FILES); more;
         more = folder.GetNext(&name))
        names.insert(name);
    return names;
}

TEST(VectorPicture, EmbedsItsBitmapsAndLeavesNoFileBehind)
{
    wxBitmap red(8, 8, 24);
    {
        wxMemoryDC paint(red);
        paint.SetBackground(*wxRED_BRUSH);
        paint.Clear();
    }
    const std::set<wxString> before = ScratchFiles();
    const std::unique_ptr<tqVectorPictureDataObject> picture(
        tqVectorPictureDataObject::Render(wxSize(20, 20), [&](wxDC& dc) { dc.DrawBitmap(red, 4, 4); }));
    ASSERT_NE(picture, nullptr);
    const std::string svg(static_cast<const char*>(picture->GetData()), picture->GetSize());
    EXPECT_NE(svg.find("data:image/png;base64,"), std::string::npos) << svg;
    EXPECT_EQ(svg.find(".png\""), std::string::npos) << svg;
    EXPECT_EQ(ScratchFiles(), before);
}
} // namespace
