#include <cstring>
#include <gtest/gtest.h>
#include <zlib.h>

#include "repository/tests/dialogs/ImportDialogStage.h"

namespace
{
using Dialog = tqLoadFigureFromDBDialog;

class ImportPanels : public ImportDialogStage
{
protected:
    // The dialog shown at the root of the triangles' gallery with the panel
    // "Triangles" clicked, and so selected.
    Dialog::RepositoryObjectDisplayPanel* ClickedTriangles(Dialog& dialog)
    {
        ShowRoot(dialog);
        auto* triangles = PanelNamed(dialog, "Triangles");
        if (triangles != nullptr)
            ClickPanel(triangles);
        return triangles;
    }
};

TEST_F(ImportPanels, AFigureWithoutThumbnailIsThirtyAndItsLabelHigh)
{
    auto dialog = MakeDialog(nullptr);
    auto figure = std::make_unique<tqRepositoryFigure>();
    figure->name = "No picture";
    auto* panel = new Dialog::FigureDisplayPanel(dialog->GetMainPanel(), std::move(figure));
    panel->Layout();
    EXPECT_EQ(panel->GetSize().y, 30 + panel->GetNameLabel()->GetSize().y);
    EXPECT_EQ(panel->GetSize().x, 250);
    EXPECT_EQ(panel->GetNameLabel()->GetPosition(), wxPoint(5, 5));
    EXPECT_EQ(panel->GetNameLabel()->GetFont().GetPointSize(), 17);
}

struct CountCase
{
    int numFigures;
    const char* label;
};

class CategoryCounts : public testing::TestWithParam<CountCase>
{
};

TEST_P(CategoryCounts, ShowTheCountTheStoreGave)
{
    tqRepositoryCategory category;
    category.name = "Triangles";
    category.numFigures = GetParam().numFigures;
    EXPECT_EQ(Dialog::CategoryDisplayPanel::LabelText(category), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Counts, CategoryCounts,
                         testing::Values(CountCase{-1, "Triangles"}, CountCase{-2, "Triangles"},
                                         CountCase{0, "Triangles (0)"}, CountCase{12, "Triangles (12)"}));

TEST_F(ImportPanels, ACategoryNameWiderThan250WrapsAndMakesThePanelTaller)
{
    auto dialog = MakeDialog(nullptr);
    auto make = [&](const wxString& name)
    {
        auto category = std::make_unique<tqRepositoryCategory>();
        category->name = name;
        auto* panel = new Dialog::CategoryDisplayPanel(dialog->GetMainPanel(), std::move(category));
        panel->Layout();
        return panel;
    };
    auto* narrow = make("Circles");
    auto* wide = make("Circles through three points of a triangle and their centres");
    EXPECT_LE(wide->GetNameLabel()->GetSize().x, 250);
    EXPECT_GT(wide->GetSize().y, narrow->GetSize().y);
    EXPECT_GT(wide->GetNameLabel()->GetLabel().Freq('\n'), 0u);
    // The folder picture fixes the rest of the height.
    const wxBitmap& folder = Dialog::Icon("folder.png");
    ASSERT_TRUE(folder.IsOk());
    EXPECT_EQ(narrow->GetSize().y, folder.GetHeight() + narrow->GetNameLabel()->GetSize().y + 20);
}

TEST_F(ImportPanels, ACutAndSelectedPanelIsPaintedInTheCutColour)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr);
    auto* triangles = ClickedTriangles(*dialog);
    ASSERT_NE(triangles, nullptr);
    ASSERT_EQ(dialog->GetSelectedPanel(), triangles);
    const wxPoint inside(8, triangles->GetClientSize().y - 4);
    EXPECT_EQ(PixelAt(triangles, inside), wxColour(100, 100, 150));
    dialog->SetCutPanel(triangles);
    triangles->Update();
    EXPECT_EQ(PixelAt(triangles, inside), wxColour(200, 200, 200));
    dialog->SelectPanel(nullptr);
    triangles->Update();
    EXPECT_EQ(PixelAt(triangles, inside), wxColour(200, 200, 200));
    dialog->SetCutPanel(nullptr);
    triangles->Update();
    EXPECT_EQ(PixelAt(triangles, inside), *wxWHITE);
}

// A shown panel paints when something changed, then rests: a panel that
// asked for its own paint again from its paint kept the program busy for as
// long as the dialog was open.
TEST_F(ImportPanels, APaintedPanelRestsUntilSomethingChanges)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr);
    auto* triangles = ClickedTriangles(*dialog);
    ASSERT_NE(triangles, nullptr);
    ASSERT_EQ(dialog->GetSelectedPanel(), triangles);
    EXPECT_TRUE(SettleToolkit()) << "the dialog never came to rest";
    int paints = 0;
    triangles->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) { ++paints, event.Skip(); });
    EXPECT_TRUE(SettleToolkit());
    EXPECT_EQ(paints, 0) << "the panel painted again with nothing changed";
    dialog->SelectPanel(nullptr);
    EXPECT_TRUE(SettleToolkit());
    EXPECT_GT(paints, 0) << "the panel did not paint its change";
}

TEST_F(ImportPanels, DoubleClickingTheCutCategorySelectsItInsteadOfOpeningIt)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    auto* triangles = PanelNamed(*dialog, "Triangles");
    ASSERT_NE(triangles, nullptr);
    dialog->SetCutPanel(triangles);
    DoubleClickPanel(triangles);
    EXPECT_EQ(dialog->GetMainPanel()->GetPages().size(), 1u);
    EXPECT_EQ(dialog->GetSelectedPanel(), triangles);
    dialog->SetCutPanel(nullptr);
    DoubleClickPanel(triangles);
    EXPECT_EQ(dialog->GetMainPanel()->GetPages().size(), 2u);
    EXPECT_EQ(PageNames(*dialog), (std::vector<wxString>{"Equilateral", "Right"}));
}

TEST_F(ImportPanels, DoubleClickingAFigureWhenChoosingACategoryDoesNothing)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr, 1);
    ShowRoot(*dialog);
    DoubleClickPanel(PanelNamed(*dialog, "Triangles"));
    DoubleClickPanel(PanelNamed(*dialog, "Right"));
    ASSERT_EQ(dialog->GetMainPanel()->GetPages().size(), 3u);
    auto* figure = PanelNamed(*dialog, "Thales");
    ASSERT_NE(figure, nullptr);
    DoubleClickPanel(figure);
    EXPECT_EQ(dialog->GetMainPanel()->GetPages().size(), 3u);
    EXPECT_EQ(dialog->GetNavigation().history.size(), 3u);
    EXPECT_EQ(dialog->GetSelectedPanel(), figure);
}

TEST_F(ImportPanels, TheDetailPanelShowsHeaderPictureAndFooterInTurn)
{
    TriangleGallery();
    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    DoubleClickPanel(PanelNamed(*dialog, "Triangles"));
    DoubleClickPanel(PanelNamed(*dialog, "Right"));
    DoubleClickPanel(PanelNamed(*dialog, "Pythagoras"));
    const auto& page = dialog->GetMainPanel()->CurrentPage();
    ASSERT_EQ(page.size(), 1u);
    auto* detail = dynamic_cast<Dialog::FigureDetailDisplayPanel*>(page[0]);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetHeaderText()->GetLabel(), "Three, four, five");
    EXPECT_EQ(detail->GetFooterText()->GetLabel(), "The right angle at the origin");
    const int headerBottom = detail->GetHeaderText()->GetRect().GetBottom() + 1;
    EXPECT_EQ(detail->GetFooterText()->GetPosition().y, headerBottom + 300 + 20);
    EXPECT_EQ(detail->GetSize().x, dialog->GetMainPanel()->GetClientSize().x - 40);
    // The picture's dark middle, drawn centred below the header.
    const wxPoint middle(detail->GetClientSize().x / 2, headerBottom + 10 + 150);
    EXPECT_EQ(PixelAt(detail, middle), wxColour(20, 120, 40));
    EXPECT_EQ(CrumbLabels(*dialog), (std::vector<wxString>{"Home", "Triangles", "Right", "Pythagoras"}));
    EXPECT_EQ(dialog->GetBottomPanel()->selectButton->GetLabel(), "Import");
}
// Names, headers and footers come from the stores: each "&" is shown as
// it is, never taken for a mnemonic.
TEST_F(ImportPanels, AnAmpersandInANameHeaderOrFooterIsShownLiterally)
{
    AddCategoryPath("/R&D Figures");
    AddFigure("Q&A", "/R&D Figures/", {s_point(ZRReal(0), ZRReal(0))}, "Tom & Jerry", "A&&B &x");
    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    auto* category = PanelNamed(*dialog, "R&D Figures");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->GetNameLabel()->GetLabelText(), "R&D Figures");
    DoubleClickPanel(category);
    EXPECT_EQ(CrumbLabels(*dialog), (std::vector<wxString>{"Home", "R&&D Figures"}));
    EXPECT_EQ(dialog->GetTopPanel()->breadcrumb->GetCrumbs().back()->GetLabelText(), "R&D Figures");
    auto* figure = PanelNamed(*dialog, "Q&A");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetNameLabel()->GetLabelText(), "Q&A");
    DoubleClickPanel(figure);
    const auto& page = dialog->GetMainPanel()->CurrentPage();
    ASSERT_EQ(page.size(), 1u);
    auto* detail = dynamic_cast<Dialog::FigureDetailDisplayPanel*>(page[0]);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetNameLabel()->GetLabelText(), "Q&A");
    EXPECT_EQ(detail->GetHeaderText()->GetLabelText(), "Tom & Jerry");
    EXPECT_EQ(detail->GetFooterText()->GetLabelText(), "A&&B &x");
    // Each label is as wide as its whole text.
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(detail->GetHeaderText()->GetFont());
    EXPECT_EQ(detail->GetHeaderText()->GetSize().x, dc.GetTextExtent("Tom & Jerry").x);
}

// A PNG file of a picture of the size in one grey, written row by row so
// that no picture of that size is ever held: its rows repeat, and it
// compresses to a little over a megabyte for 20000 × 20000.
std::vector<unsigned char> SolidPng(uint32_t width, uint32_t height, unsigned char grey)
{
    std::vector<unsigned char> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto put32 = [](std::vector<unsigned char>& out, uint32_t value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<unsigned char>(value >> shift));
    };
    auto chunk = [&](const char* type, const std::vector<unsigned char>& data)
    {
        put32(file, static_cast<uint32_t>(data.size()));
        const size_t start = file.size();
        file.insert(file.end(), type, type + 4);
        file.insert(file.end(), data.begin(), data.end());
        put32(file,
              static_cast<uint32_t>(crc32(0, file.data() + start, static_cast<uInt>(file.size() - start))));
    };
    std::vector<unsigned char> header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, no interlace
    chunk("IHDR", header);

    z_stream stream{};
    deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE);
    std::vector<unsigned char> packed;
    std::vector<unsigned char> buffer(1 << 16);
    // The first row grey; every later one "the same as above".
    std::vector<unsigned char> first(1 + size_t{width} * 3, grey);
    first[0] = 0;
    std::vector<unsigned char> same(1 + size_t{width} * 3, 0);
    same[0] = 2;
    for (uint32_t row = 0; row < height; ++row)
    {
        std::vector<unsigned char>& line = row == 0 ? first : same;
        stream.next_in = line.data();
        stream.avail_in = static_cast<uInt>(line.size());
        const int flush = row + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do
        {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            packed.insert(packed.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0 || stream.avail_in > 0);
    }
    deflateEnd(&stream);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return file;
}

// Puts the bytes in as a stored figure's thumbnail and full picture.
void SetPictures(const std::filesystem::path& gallery, const std::string& name,
                 const std::vector<unsigned char>& png)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open_v2(gallery.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database,
                                 "UPDATE figures SET thumbnailImageData = ?1, imageData = ?1 WHERE name = ?2",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    sqlite3_bind_blob(statement, 1, png.data(), static_cast<int>(png.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, name.c_str(), -1, SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

struct StoredPicture
{
    const char* what;
    uint32_t width;
    uint32_t height;
    // Whether it is decoded and shown (scaled into the frame), or left out.
    bool shown;
};

class StoredPictures : public ImportPanels, public testing::WithParamInterface<StoredPicture>
{
};

TEST_P(StoredPictures, AreDecodedOnlyWithinTheBoundsAndShownInsideTheirFrame)
{
    const StoredPicture& c = GetParam();
    TriangleGallery();
    static std::map<std::pair<uint32_t, uint32_t>, std::vector<unsigned char>> made;
    auto& png = made[{c.width, c.height}];
    if (png.empty())
        png = SolidPng(c.width, c.height, 40);
    // The bound is read from the header; a decoder would not get this far.
    ASSERT_EQ(PngDeclaredSize(png.data(), png.size()),
              std::optional<wxSize>(wxSize(static_cast<int>(c.width), static_cast<int>(c.height))));
    SetPictures(GalleryPath(), "Thales", png);

    auto dialog = MakeDialog(nullptr);
    ShowRoot(*dialog);
    DoubleClickPanel(PanelNamed(*dialog, "Triangles"));
    DoubleClickPanel(PanelNamed(*dialog, "Right"));
    auto* panel = dynamic_cast<Dialog::FigureDisplayPanel*>(PanelNamed(*dialog, "Thales"));
    ASSERT_NE(panel, nullptr);
    const wxBitmap& picture = panel->GetShownPicture();
    EXPECT_EQ(picture.IsOk(), c.shown);
    // Every panel of the page keeps the panel width; the tallest thumbnail
    // is as high as the frame is wide.
    EXPECT_EQ(panel->GetSize().x, 250);
    if (picture.IsOk())
    {
        EXPECT_LE(picture.GetWidth(), 230);
        EXPECT_LE(picture.GetHeight(), 230);
        EXPECT_TRUE(picture.GetWidth() == 230 || picture.GetHeight() == 230);
    }
    // What the user sees: the picture, or the empty frame, and the other
    // figures of the page drawn as ever.
    // The middle of a panel's picture area, where its picture is centred.
    auto pictureMiddle = [](wxWindow* shown)
    {
        const wxRect label = dynamic_cast<Dialog::FigureDisplayPanel*>(shown)->GetNameLabel()->GetRect();
        const int top = label.GetBottom() + 1 + 5;
        const int height = shown->GetClientSize().y - 4 * 5 - label.height - label.y;
        return shown->GetPosition() + wxPoint(shown->GetClientSize().x / 2, top + height / 2);
    };
    const wxImage capture = CaptureWindow(dialog->GetMainPanel());
    auto colourAt = [&capture](const wxPoint& at) {
        return wxColour(capture.GetRed(at.x, at.y), capture.GetGreen(at.x, at.y),
                        capture.GetBlue(at.x, at.y));
    };
    auto* pythagoras = PanelNamed(*dialog, "Pythagoras");
    ASSERT_NE(pythagoras, nullptr);
    EXPECT_EQ(colourAt(pictureMiddle(pythagoras)), wxColour(20, 120, 40));
    // The dark picture, scaled into the frame, or the empty frame.
    EXPECT_EQ(colourAt(pictureMiddle(panel)), c.shown ? wxColour(40, 40, 40) : *wxWHITE);

    // Its detail page: the full picture fitted to the page, or none.
    DoubleClickPanel(panel);
    const auto& page = dialog->GetMainPanel()->CurrentPage();
    ASSERT_EQ(page.size(), 1u);
    auto* detail = dynamic_cast<Dialog::FigureDetailDisplayPanel*>(page[0]);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetShownPicture().IsOk(), c.shown);
    if (detail->GetShownPicture().IsOk())
    {
        EXPECT_LE(detail->GetShownPicture().GetWidth(), detail->GetSize().x - 10);
        EXPECT_LE(detail->GetShownPicture().GetHeight(), 600);
    }
    EXPECT_LE(detail->GetSize().y, 600 + 200);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredPictures,
                         testing::Values(StoredPicture{"AtTheBound", 4096, 1024, true},
                                         StoredPicture{"LargerThanItsFrame", 1200, 900, true},
                                         StoredPicture{"WiderThanTheSideBound", 4097, 8, false},
                                         StoredPicture{"MorePixelsThanTheBound", 2049, 2048, false},
                                         StoredPicture{"TwentyThousandSquare", 20000, 20000, false}),
                         [](const testing::TestParamInfo<StoredPicture>& info)
                         { return std::string(info.param.what); });
} // namespace
