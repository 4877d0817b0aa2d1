// The vector picture the clipboard offers is one self-contained SVG text:
// the bitmaps drawn into it (typeset formulas, pictures) are embedded, and
// the scratch files its device writes are all gone afterwards.

#include "export/clipboard/tqVectorPictureDataObject.h"
#include "export/tests/Consumers.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdlib.h>
#include <string>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>

namespace
{
// The picture's scratch files go to a folder of the test's own while it
// renders, so that other tests copying at the same time do not count.
class PrivateTemporaryFolder
{
public:
    PrivateTemporaryFolder()
    {
        if (const char* current = std::getenv("TMPDIR"))
            previous = current;
        if (folder.Made())
            ::setenv("TMPDIR", folder.Path().c_str(), 1);
    }
    ~PrivateTemporaryFolder()
    {
        if (previous)
            ::setenv("TMPDIR", previous->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    // The names of the files in the folder.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), ignored))
            names.push_back(entry.path().filename().string());
        return names;
    }

    consumers::Folder folder;

private:
    std::optional<std::string> previous;
};

TEST(VectorPicture, EmbedsItsBitmapsAndLeavesNoFileBehind)
{
    wxBitmap red(8, 8, 24);
    {
        wxMemoryDC paint(red);
        paint.SetBackground(*wxRED_BRUSH);
        paint.Clear();
    }
    PrivateTemporaryFolder temporary;
    ASSERT_TRUE(temporary.folder.Made());
    ASSERT_EQ(wxFileName::GetTempDir(), wxString(temporary.folder.Path()));
    const std::unique_ptr<tqVectorPictureDataObject> picture(
        tqVectorPictureDataObject::Render(wxSize(20, 20), [&](wxDC& dc) { dc.DrawBitmap(red, 4, 4); }));
    ASSERT_NE(picture, nullptr);
    const std::string svg(static_cast<const char*>(picture->GetData()), picture->GetSize());
    EXPECT_NE(svg.find("data:image/png;base64,"), std::string::npos) << svg;
    EXPECT_EQ(svg.find(".png\""), std::string::npos) << svg;
    EXPECT_EQ(temporary.Files(), std::vector<std::string>());
}
} // namespace
