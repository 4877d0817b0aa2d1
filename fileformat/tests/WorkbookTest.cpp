// Workbooks: zip archives of document files, written from the open figures
// and opened again as one member document per entry.

#include "algebra/tests/FuzzInputFiles.h"
#include "cmake/TestFolders.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/tests/EditedFigures.h"
#include "fileformat/tests/WorkbookInput.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tqWorkspace.h"
#include "mathlayout/MathMLTextEntry.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/docview.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

// The view the workbook template gives each member it opens.
class WorkbookTestView : public wxView
{
public:
    void OnDraw(wxDC*) override {}
    wxDECLARE_DYNAMIC_CLASS(WorkbookTestView);
};
wxIMPLEMENT_DYNAMIC_CLASS(WorkbookTestView, wxView);

namespace
{
namespace fs = std::filesystem;

size_t Points(tqDoc& document)
{
    return AllItemsOf<tqPoint>(document).size();
}

// Runs the command and gives its output; the exit status in status.
std::string Output(const std::string& command, int& status)
{
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        status = -1;
        return text;
    }
    char chunk[4096];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        text.append(chunk, got);
    status = ::pclose(pipe);
    return text;
}

class Workbooks : public testing::Test
{
protected:
    Workbooks()
        : folder(fs::temp_directory_path() / ("quorrin-workbooks-" + std::to_string(::getpid()))),
          workbook(folder / "figures.qvw")
    {
        // Opening a member writes its starting undo state through the storage.
        InstallDocumentStorage();
        fs::create_directories(folder);
        workbookTemplate = new tqWorkspaceTemplate(&manager, CLASSINFO(WorkbookTestView));
        tqDoc::ShowOpenFailure = [this](const wxString&, const wxString&) { ++failures; };
    }
    ~Workbooks() override
    {
        tqDoc::ShowOpenFailure = nullptr;
        for (wxDocument* document : manager.GetDocumentsVector())
            document->Modify(false);
        manager.CloseDocuments(true);
        fs::remove_all(folder);
    }

    // An open figure of the file name with as many points.
    tqDoc* Figure(const wxString& fileName, int points)
    {
        auto* document = new tqDoc();
        document->SetCommandProcessor(document->OnCreateCommandProcessor());
        manager.AddDocument(document);
        document->SetFilename(fileName, false);
        for (int i = 0; i < points; ++i)
            document->AddPoint(s_point(ZRReal(i), ZRReal(2 * i)), ZRReal(0));
        document->Modify(false);
        return document;
    }

    std::vector<wxString> Entries(const fs::path& path)
    {
        wxFFileInputStream file(path.wstring());
        std::vector<wxString> titles;
        tqWorkspace::ListEntries(file, titles);
        return titles;
    }

    // Opens the workbook as the document manager does; the workspace, or
    // null when the opening failed.
    tqWorkspace* Open(const fs::path& path)
    {
        return dynamic_cast<tqWorkspace*>(manager.CreateDocument(wxString(path.wstring()), wxDOC_SILENT));
    }

    // The folders of member copies in the temporary folder.
    static size_t PrivateFolders()
    {
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
            if (entry.path().filename().string().rfind("quorrin-workbook-", 0) == 0)
                ++count;
        return count;
    }

    std::vector<tqDoc*> OpenFigures()
    {
        std::vector<tqDoc*> figures;
        for (wxDocument* document : manager.GetDocumentsVector())
            if (auto* figure = dynamic_cast<tqDoc*>(document))
                figures.push_back(figure);
        return figures;
    }

    // A workbook of entries with the names, each holding the bytes.
    void WriteArchive(const fs::path& path,
                      const std::vector<std::pair<std::wstring, std::vector<char>>>& entries)
    {
        wxFFileOutputStream file(path.wstring());
        wxZipOutputStream zip(file, -1, wxConvUTF8);
        for (const auto& [name, bytes] : entries)
        {
            ASSERT_TRUE(zip.PutNextEntry(name));
            zip.Write(bytes.data(), bytes.size());
        }
        ASSERT_TRUE(zip.Close());
    }

    // The bytes of a document file of a figure with as many points.
    std::vector<char> DocumentFile(int points)
    {
        tqDoc* figure = Figure(L"", points);
        wxMemoryOutputStream bytes;
        EXPECT_TRUE(tqDocIO::SaveDocument(*figure, bytes, true));
        figure->Modify(false);
        manager.CloseDocument(figure, true);
        std::vector<char> data(bytes.GetSize());
        bytes.CopyTo(data.data(), data.size());
        return data;
    }

    wxDocManager manager;
    tqWorkspaceTemplate* workbookTemplate;
    fs::path folder;
    fs::path workbook;
    int failures = 0;
};

TEST_F(Workbooks, ThreeFiguresGiveThreeEntriesThatOpenAsThreeMembers)
{
    Figure(L"/figures/triangle.xml", 3);
    Figure(L"/figures/square.qv", 4);
    Figure(L"", 1)->SetTitle(L"sketch");
    ASSERT_TRUE(tqWorkspace::SaveWorkbook(wxString(workbook.wstring()), manager));
    EXPECT_EQ(Entries(workbook), (std::vector<wxString>{L"triangle.qv", L"square.qv", L"sketch.qv"}));
    EXPECT_EQ(manager.GetHistoryFilesCount(), 1u);

    tqWorkspace* workspace = Open(workbook);
    ASSERT_NE(workspace, nullptr);
    EXPECT_EQ(workspace->GetMemberCount(), 3u);
    EXPECT_TRUE(workspace->GetFailedMembers().empty());
    EXPECT_EQ(failures, 0);
    // The open figures were closed first: only the members are left.
    const std::vector<tqDoc*> figures = OpenFigures();
    ASSERT_EQ(figures.size(), 3u);
    const wxString titles[] = {L"triangle.qv", L"square.qv", L"sketch.qv"};
    const size_t points[] = {3, 4, 1};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(titles[i].ToStdString());
        EXPECT_EQ(workspace->GetMembers()[i].document, figures[i]);
        EXPECT_EQ(figures[i]->GetTitle(), titles[i]);
        EXPECT_EQ(Points(*figures[i]), points[i]);
        // Saving the member asks for a path.
        EXPECT_TRUE(figures[i]->GetFilename().empty());
        EXPECT_FALSE(figures[i]->GetDocumentSaved());
        EXPECT_FALSE(figures[i]->IsModified());
    }
}

TEST_F(Workbooks, TheUnzipToolListsAWrittenWorkbookCleanly)
{
    int status = 0;
    Output("unzip -v > /dev/null 2>&1", status);
    if (status != 0)
        GTEST_SKIP() << "unzip is not installed";
    Figure(L"/figures/triangle.xml", 3);
    Figure(L"/figures/fl\u00e4che.qv", 2);
    ASSERT_TRUE(tqWorkspace::SaveWorkbook(wxString(workbook.wstring()), manager));
    const std::string listing = Output("LC_ALL=C.UTF-8 unzip -l '" + workbook.string() + "' 2>&1", status);
    EXPECT_EQ(status, 0) << listing;
    EXPECT_NE(listing.find("triangle.qv"), std::string::npos) << listing;
    EXPECT_NE(listing.find("fl\xc3\xa4"
                           "che.qv"),
              std::string::npos)
        << listing;
    const std::string test = Output("unzip -tq '" + workbook.string() + "' 2>&1", status);
    EXPECT_EQ(status, 0) << test;
}

TEST_F(Workbooks, EqualNamesAreMadeUniqueSoThatEveryFigureComesBack)
{
    Figure(L"/first/x.qv", 1);
    Figure(L"/second/x.xml", 2);
    Figure(L"/third/X.qv", 3);
    Figure(L"/fourth/x (2).qv", 4);
    ASSERT_TRUE(tqWorkspace::SaveWorkbook(wxString(workbook.wstring()), manager));
    EXPECT_EQ(Entries(workbook), (std::vector<wxString>{L"x.qv", L"x (2).qv", L"X.qv", L"x (2) (2).qv"}));

    ASSERT_NE(Open(workbook), nullptr);
    const std::vector<tqDoc*> figures = OpenFigures();
    ASSERT_EQ(figures.size(), 4u);
    for (size_t i = 0; i < figures.size(); ++i)
        EXPECT_EQ(Points(*figures[i]), i + 1);
}

TEST_F(Workbooks, EntryNamesAreTitlesAndNeverPaths)
{
    const fs::path inside = folder / "inside";
    fs::create_directories(inside);
    const fs::path archive = inside / "hostile.qvw";
    WriteArchive(
        archive,
        {{L"../../x.qv", DocumentFile(1)}, {L"/x.qv", DocumentFile(2)}, {L"a/b.qv", DocumentFile(3)}});
    const std::vector<fs::path> outside = {folder / "x.qv",
                                           inside / "x.qv",
                                           fs::path("/x.qv"),
                                           inside / "a" / "b.qv",
                                           fs::temp_directory_path() / "x.qv",
                                           fs::current_path() / "x.qv",
                                           fs::current_path() / "a" / "b.qv"};

    const size_t copyFolders = PrivateFolders();
    tqWorkspace* workspace = Open(archive);
    ASSERT_NE(workspace, nullptr);
    for (const fs::path& path : outside)
        EXPECT_FALSE(fs::exists(path)) << path;
    // The copies went with their folder.
    EXPECT_EQ(PrivateFolders(), copyFolders);
    const std::vector<tqDoc*> figures = OpenFigures();
    ASSERT_EQ(figures.size(), 3u);
    const wxString titles[] = {L"x.qv", L"x.qv", L"b.qv"};
    for (size_t i = 0; i < figures.size(); ++i)
    {
        EXPECT_EQ(figures[i]->GetTitle(), titles[i]);
        EXPECT_EQ(Points(*figures[i]), i + 1);
        EXPECT_TRUE(figures[i]->GetFilename().empty());
    }
}

TEST_F(Workbooks, AnEntryThatIsNoDocumentLeavesAnEmptyMemberAndIsReported)
{
    WriteArchive(workbook, {{L"good.qv", DocumentFile(2)}, {L"bad.qv", {'n', 'o', 't'}}});
    EXPECT_EQ(Open(workbook), nullptr);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(workbookTemplate->GetWorkspace().GetFailedMembers(), (std::vector<wxString>{L"bad.qv"}));
    const std::vector<tqDoc*> figures = OpenFigures();
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(Points(*figures[0]), 2u);
    EXPECT_EQ(figures[1]->GetTitle(), L"bad.qv");
    EXPECT_EQ(Points(*figures[1]), 0u);
}

TEST_F(Workbooks, AnEntryInflatingPastTheDocumentCapIsRefused)
{
    {
        wxFFileOutputStream file(workbook.wstring());
        wxZipOutputStream zip(file, 9, wxConvUTF8);
        ASSERT_TRUE(zip.PutNextEntry(L"huge.qv"));
        const std::vector<char> zeros(1 << 20, 0);
        for (size_t written = 0; written <= tqDocIO::MaxDocumentBytes; written += zeros.size())
            zip.Write(zeros.data(), zeros.size());
        ASSERT_TRUE(zip.Close());
    }
    EXPECT_EQ(Open(workbook), nullptr);
    EXPECT_EQ(failures, 1);
    const std::vector<tqDoc*> figures = OpenFigures();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(Points(*figures[0]), 0u);
}

TEST_F(Workbooks, AFileThatIsNoArchiveWithEntriesOpensNothingAndClosesNothing)
{
    tqDoc* open = Figure(L"/figures/kept.qv", 1);
    std::ofstream(workbook) << "not a zip archive";
    EXPECT_EQ(Open(workbook), nullptr);
    WriteArchive(workbook, {});
    EXPECT_EQ(Open(workbook), nullptr);
    EXPECT_EQ(OpenFigures(), std::vector<tqDoc*>{open});
}

struct MemberCountCase
{
    const char* what;
    size_t members;
    bool opens;
};

class WorkbookMemberCount : public Workbooks, public testing::WithParamInterface<MemberCountCase>
{
};

TEST_P(WorkbookMemberCount, OpensUpToTheCapAndPastItClosesNothing)
{
    tqDoc* open = Figure(L"/figures/kept.qv", 1);
    std::vector<wxString> shown;
    tqDoc::ShowOpenFailure = [&](const wxString& text, const wxString&) { shown.push_back(text); };
    const std::vector<char> member = DocumentFile(1);
    std::vector<std::pair<std::wstring, std::vector<char>>> entries;
    for (size_t i = 0; i < GetParam().members; ++i)
        entries.emplace_back(L"m" + std::to_wstring(i) + L".qv", member);
    WriteArchive(workbook, entries);

    tqWorkspace* workspace = Open(workbook);
    EXPECT_EQ(workspace != nullptr, GetParam().opens);
    if (GetParam().opens)
    {
        EXPECT_TRUE(shown.empty());
        ASSERT_NE(workspace, nullptr);
        EXPECT_EQ(workspace->GetMemberCount(), GetParam().members);
        return;
    }
    EXPECT_EQ(OpenFigures(), std::vector<tqDoc*>{open});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Sorry, could not open this file.\nThe workbook holds more than " +
                            std::to_string(tqWorkspace::MaxMembers) + " documents.");
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkbookMemberCount,
                         testing::Values(MemberCountCase{"at_the_cap", tqWorkspace::MaxMembers, true},
                                         MemberCountCase{"one_past_the_cap", tqWorkspace::MaxMembers + 1, false}),
                         [](const testing::TestParamInfo<MemberCountCase>& info) { return info.param.what; });

// The document text of each entry of the archive, in order.
std::vector<std::wstring> EntryTexts(const fs::path& path)
{
    std::vector<std::wstring> entries;
    wxFFileInputStream file(path.wstring());
    wxZipInputStream zip(file, wxConvUTF8);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        std::vector<uint8_t> bytes;
        uint8_t chunk[4096];
        while (zip.Read(chunk, sizeof chunk).LastRead() > 0)
            bytes.insert(bytes.end(), chunk, chunk + zip.LastRead());
        std::vector<uint8_t> text;
        EXPECT_TRUE(tqDocIO::Inflate(bytes, text));
        std::wstring wide;
        for (size_t i = 0; i + 1 < text.size(); i += 2)
            wide += static_cast<wchar_t>(text[i] | (text[i + 1] << 8));
        entries.push_back(wide);
    }
    return entries;
}

TEST_F(Workbooks, SavingWhatWasOpenedGivesTheSameEntries)
{
    tqDoc* figure = Figure(L"/figures/a.qv", 2);
    RefCountPtr sum;
    MathMLToMUIObject(sum, L"<math><mrow><mi>a</mi><mo>+</mo><mn>1</mn></mrow></math>");
    figure->AddAnnotationExpression(40, 25.5, sum);
    const SymExpression exact = tqValueObjectPtr(std::wstring(L"7/2"), 0).GetExpression(0);
    figure->AddExpression(10, 20, sum, 0, &exact, nullptr, false);
    figure->SetTitle(L"a.qv");
    figure->Modify(false);
    Figure(L"/figures/b.qv", 3)->SetTitle(L"b.qv");
    ASSERT_TRUE(tqWorkspace::SaveWorkbook(wxString(workbook.wstring()), manager));
    std::vector<std::wstring> saved = EntryTexts(workbook);
    ASSERT_EQ(saved.size(), 2u);

    // A member has no file any more: its text names none, and is otherwise
    // the same, from then on to the byte.
    for (const fs::path& path : {folder / "again.qvw", folder / "once-more.qvw"})
    {
        ASSERT_NE(Open(workbook), nullptr);
        ASSERT_TRUE(tqWorkspace::SaveWorkbook(wxString(path.wstring()), manager));
        EXPECT_EQ(Entries(path), Entries(workbook));
        for (std::wstring& text : saved)
        {
            const size_t name = text.find(L"<document name=\"");
            ASSERT_NE(name, std::wstring::npos);
            text.replace(name, text.find(L'"', name + 16) - name + 1, L"<document name=\"\"");
        }
        EXPECT_EQ(EntryTexts(path), saved);
        workbook = path;
        saved = EntryTexts(path);
    }
}

// The figures built through the edit operations as members: opened and
// saved again, each member writes the text its figure wrote, but for the
// file name a member no longer has, and from then on the same bytes.
TEST_F(Workbooks, EditedFiguresAsMembersWriteTheirTextAgain)
{
    for (const FigureCase& figureCase : EditedFigures())
    {
        tqDoc* figure = Figure(wxString(L"/figures/") + figureCase.name + L".qv", 0);
        Steps steps(*figure);
        figureCase.build(steps);
        figure->SetTitle(wxString(figureCase.name) + L".qv");
        figure->Modify(false);
    }
    ASSERT_TRUE(tqWorkspace::SaveWorkbook(wxString(workbook.wstring()), manager));
    const std::vector<std::wstring> saved = EntryTexts(workbook);
    ASSERT_EQ(saved.size(), EditedFigures().size());
    const fs::path again = folder / "again.qvw";
    ASSERT_NE(Open(workbook), nullptr);
    ASSERT_TRUE(tqWorkspace::SaveWorkbook(wxString(again.wstring()), manager));
    const std::vector<std::wstring> reopened = EntryTexts(again);
    ASSERT_EQ(reopened.size(), saved.size());
    // A member has no file: its document element names none.
    const auto unnamed = [](std::wstring text)
    {
        const size_t name = text.find(L"<document name=\"");
        if (name != std::wstring::npos)
            text.replace(name, text.find(L'"', name + 16) - name + 1, L"<document name=\"\"");
        return text;
    };
    for (size_t i = 0; i < saved.size(); ++i)
    {
        SCOPED_TRACE(EditedFigures()[i].name);
        EXPECT_EQ(FirstDifference(unnamed(saved[i]), reopened[i]), L"");
    }
    const fs::path once = folder / "once-more.qvw";
    ASSERT_NE(Open(again), nullptr);
    ASSERT_TRUE(tqWorkspace::SaveWorkbook(wxString(once.wstring()), manager));
    EXPECT_EQ(EntryTexts(once), reopened);
}

// An open document whose user declines to close it.
class RefusingDocument : public wxDocument
{
public:
    bool OnSaveModified() override { return false; }
};

TEST_F(Workbooks, AnOpenDocumentThatRefusesToCloseCancelsTheOpening)
{
    Figure(L"/figures/a.qv", 1);
    ASSERT_TRUE(tqWorkspace::SaveWorkbook(wxString(workbook.wstring()), manager));
    auto* refusing = new RefusingDocument();
    manager.AddDocument(refusing);
    EXPECT_EQ(Open(workbook), nullptr);
    EXPECT_EQ(workbookTemplate->GetWorkspace().GetMemberCount(), 0u);
    EXPECT_TRUE(manager.GetDocuments().Member(refusing));
    for (tqDoc* figure : OpenFigures())
        EXPECT_NE(figure->GetTitle(), L"a.qv");
}

TEST(WorkbookReaderFuzzReplay, EveryInputIsReadSoundly)
{
    std::vector<std::filesystem::path> inputs =
        FuzzInputFiles(std::string(TestFolders::Fuzz) + "/corpus-workbook-reader");
    EXPECT_FALSE(inputs.empty());
    for (const auto& input : FuzzInputFiles(std::string(TestFolders::Fuzz) + "/regressions/workbook-reader"))
        inputs.push_back(input);
    for (const std::filesystem::path& input : inputs)
    {
        SCOPED_TRACE(input.filename().string());
        const std::vector<uint8_t> bytes = FuzzInputBytes(input);
        EXPECT_TRUE(ReadsWorkbookSoundly(bytes.data(), bytes.size()));
    }
}
} // namespace
