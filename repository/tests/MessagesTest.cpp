// The figure stores' messages: the toolkit's message box until the shell
// installs its presenter, and the installed presenter afterwards.

#include <gtest/gtest.h>

#include "dialogs/tests/ModalDriver.h"
#include "repository/store/tqLocalFigureRepository.h"
#include "repository/tests/RecordingPresenter.h"

namespace
{
TEST(RepositoryMessages, DefaultIsTheToolkitsMessageBox)
{
    // A gallery that is missing, shown with nothing installed.
    std::vector<ShownBox> shown;
    wxTEST_DIALOG(tqLocalFigureRepository store(false, "/nonexistent-folder/FigureGallery.db"), RecordBox(shown));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message,
              "The Figure Gallery has been corrupted.  Please try re-installing Quorrin to fix this problem.");
    EXPECT_EQ(shown[0].caption, "Message");
}

TEST(RepositoryMessages, InstalledPresenterIsUsedAndRestored)
{
    {
        RecordingPresenter recording;
        ShowRepositoryMessage("text", "title");
        ASSERT_EQ(recording.shown.size(), 1u);
        EXPECT_EQ(recording.shown[0].message, "text");
        EXPECT_EQ(recording.shown[0].title, "title");
    }
    wxTEST_DIALOG(ShowRepositoryMessage("again", "Message"), ExpectMessageBox("again", "Message"));
}
} // namespace
