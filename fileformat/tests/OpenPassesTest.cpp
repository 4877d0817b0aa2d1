// Opening a compressed file whose text states no angle mode to settle
// parses the text once, in the reading; any other is parsed for its angle
// mode and the caps first. Both must open a file exactly as the two passes
// opened every file: the same document, views, history, modified flag and
// saved text, the same dialog and angle mode, and the same refusal.

#include "document/properties/AngleMode.h"
#include "document/properties/CategoryDefaults.h"
#include "document/undo/tqDocStorage.h"
#include "fileformat/tests/EditedFigures.h"
#include "fileformat/tests/FakeDrawView.h"
#include "fileformat/tqDocIOAngleMode.h"
#include "fileformat/tqDrawViewXmlParser.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/mstream.h>
#include <wx/zstream.h>

namespace
{
namespace fs = std::filesystem;

// The storage as files were opened with two passes over their text: the
// angle mode, the caps and the views' state read first, then the document.
class TwoPassStorage : public tqDocStorage
{
public:
    bool WriteSnapshot(tqDoc& document, tqDocXmlCommand& command) override
    {
        return tqDocIO::WriteSnapshot(document, command);
    }
    bool RestoreSnapshot(tqDoc& document, tqDocXmlCommand& command) override
    {
        return tqDocIO::RestoreSnapshot(document, command);
    }
    bool SaveDocument(tqDoc& document, wxOutputStream& stream, bool compressed) override
    {
        return tqDocIO::SaveDocument(document, stream, compressed);
    }
    bool ReadFileAngleMode(tqDoc& document, const wxString& path, bool compressed, bool& inEffect) override
    {
        text.clear();
        views = tqViewStateRecord();
        return ::ReadFileAngleMode(document, path.ToStdWstring(), compressed, inEffect, &text, &views,
                                   &withinCaps);
    }
    bool ReadDocument(tqDoc& document, const wxString& path, bool) override
    {
        return tqDocIO::ReadDocumentText(document, path.ToStdWstring(), &text, true, &views, withinCaps);
    }

private:
    std::vector<uint8_t> text;
    tqViewStateRecord views;
    bool withinCaps = false;
};

// The application's angle mode, the dialog and its remembered choice as
// a test sets them, restored afterwards.
class AngleModeScope
{
public:
    AngleModeScope()
    {
        madeTable = CategoryDefaultEntry(DC_CALCULATION) == nullptr;
        if (madeTable)
            CreateDefaultTable();
        SetCurrentAngleMode(0);
        ResolveFileAngleModeDialog::Forget();
        ResolveFileAngleModeDialog::DontAskAgain() = false;
        ResolveFileAngleModeDialog::DefaultChangeToFileAngleMode() = false;
        ResolveFileAngleModeDialog::SetPresenter(
            [this](const wxString& file, const wxString& application, bool)
            {
                shown.push_back(file + "/" + application);
                return answer;
            });
    }
    ~AngleModeScope()
    {
        ResolveFileAngleModeDialog::SetPresenter(nullptr);
        ResolveFileAngleModeDialog::Forget();
        SetCurrentAngleMode(0);
        if (madeTable)
            FreeDefaultTable();
        InstallDocumentStorage();
    }
    // Back to the start, for the other way of opening.
    void Reset(int applicationMode)
    {
        SetCurrentAngleMode(applicationMode);
        ResolveFileAngleModeDialog::Forget();
        ResolveFileAngleModeDialog::DontAskAgain() = false;
        ResolveFileAngleModeDialog::DefaultChangeToFileAngleMode() = false;
        shown.clear();
    }

    ResolveFileAngleModeDialog::Answer answer;
    std::vector<wxString> shown;

private:
    bool madeTable = false;
};

std::wstring TempPath(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("quorrin-openpasses-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return (folder / name).wstring();
}

// The bytes compressed as a file is.
std::string Compressed(const std::vector<uint8_t>& text)
{
    wxMemoryOutputStream bytes;
    {
        wxZlibOutputStream zlib(bytes, wxZ_DEFAULT_COMPRESSION, wxZLIB_ZLIB);
        zlib.Write(text.data(), text.size());
        EXPECT_TRUE(zlib.Close());
    }
    std::string compressed(bytes.GetSize(), '\0');
    bytes.CopyTo(compressed.data(), compressed.size());
    return compressed;
}

// A text as this program writes files: UTF-16 units after the byte-order
// mark, starting with the writer's declaration.
std::vector<uint8_t> OwnFileText(const std::wstring& body)
{
    std::vector<uint8_t> bytes = {0xFF, 0xFE};
    for (const wchar_t unit : L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + body)
    {
        if (unit == L'\0')
            break;
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>((unit >> 8) & 0xFF));
    }
    return bytes;
}

// The view's state as text, to compare.
std::string ViewState(const FakeView& view)
{
    return std::to_string(view.origin.x.Value()) + " " + std::to_string(view.origin.y.Value()) + " " +
           std::to_string(view.scale.Value()) + " " + std::to_string(view.pan.x.Value()) + " " +
           std::to_string(view.pan.y.Value()) + " " + std::to_string(view.zoom.Value()) + " " +
           std::to_string(view.axes.GetVisible(DC_AXES)) + std::to_string(view.grid.GetVisible(DC_MAJOR_GRID)) +
           " prepared " + std::to_string(view.prepared) + " changes " + std::to_string(view.modifyingChanges);
}

// The saved file's text, inflated.
std::vector<uint8_t> SavedText(tqDoc& document)
{
    wxMemoryOutputStream stream;
    EXPECT_TRUE(tqDocIO::SaveDocument(document, stream, true));
    std::vector<uint8_t> compressed(stream.GetSize());
    stream.CopyTo(compressed.data(), compressed.size());
    std::vector<uint8_t> text;
    EXPECT_TRUE(tqDocIO::Inflate(compressed, text));
    return text;
}

// The history's snapshots, in order, with their labels.
std::vector<std::string> History(tqDoc& document)
{
    std::vector<std::string> steps;
    for (auto node = document.GetCommandProcessor()->GetCommands().GetFirst(); node; node = node->GetNext())
    {
        auto* entry = static_cast<wxCommand*>(node->GetData());
        auto* command = dynamic_cast<tqDocXmlCommand*>(entry);
        std::string step = entry->GetName().ToStdString();
        if (command != nullptr && command->RawData() != nullptr)
            step += ": " + std::string(reinterpret_cast<const char*>(command->RawData()), command->RawSize());
        steps.push_back(step);
    }
    return steps;
}

// All an opening leaves behind: the document and its view, the history
// after it and after an edit taken back and run again, the angle mode and
// the dialogs asked.
struct Opening
{
    bool opened = false;
    std::string refusal;
    std::vector<uint8_t> saved;
    std::vector<std::string> history;
    bool modified = false;
    bool canUndo = true;
    std::string title;
    std::string view;
    int angleMode = -1;
    std::vector<wxString> dialogs;
    std::vector<uint8_t> undone;
    std::vector<uint8_t> redone;
    std::vector<std::string> edited;
};

void ExpectSame(const Opening& once, const Opening& twice)
{
    EXPECT_EQ(once.opened, twice.opened);
    EXPECT_EQ(once.refusal, twice.refusal);
    EXPECT_EQ(TextOf(once.saved), TextOf(twice.saved)) << "the saved texts differ";
    EXPECT_TRUE(once.history == twice.history) << "the histories differ";
    EXPECT_EQ(once.modified, twice.modified);
    EXPECT_EQ(once.canUndo, twice.canUndo);
    EXPECT_EQ(once.title, twice.title);
    EXPECT_EQ(once.view, twice.view);
    EXPECT_EQ(once.angleMode, twice.angleMode);
    EXPECT_EQ(once.dialogs, twice.dialogs);
    EXPECT_TRUE(once.undone == twice.undone) << "the texts after an undo differ";
    EXPECT_TRUE(once.redone == twice.redone) << "the texts after a redo differ";
    EXPECT_TRUE(once.edited == twice.edited) << "the histories after an edit differ";
}

// Opens the file as the user does, into a document with a view, through the
// storage installed.
Opening Open(const std::wstring& path, AngleModeScope& scope)
{
    Opening opening;
    auto* document = new tqDoc();
    document->SetCommandProcessor(document->OnCreateCommandProcessor());
    auto* view = new FakeView();
    view->SetDocument(document);
    opening.opened = document->OnOpenDocument(path);
    opening.refusal = document->GetReadRefusal().ToStdString();
    opening.angleMode = GetCurrentAngleMode();
    opening.dialogs = scope.shown;
    opening.title = document->GetTitle().ToStdString();
    opening.view = ViewState(*view);
    if (opening.opened)
    {
        opening.saved = SavedText(*document);
        opening.history = History(*document);
        opening.modified = document->IsModified();
        opening.canUndo = document->GetCommandProcessor()->CanUndo();
        {
            tqDocUndo step(document, "Add Point");
            step.unchanged = document->AddPoint(s_point(ZRReal(-7.5), ZRReal(3.25)), ZRReal(0)).expired();
        }
        Resolve(*document);
        opening.edited = History(*document);
        if (document->GetCommandProcessor()->Undo())
            opening.undone = SavedText(*document);
        if (document->GetCommandProcessor()->Redo())
            opening.redone = SavedText(*document);
    }
    document->Modify(false);
    delete view;
    return opening;
}

// Opens the file once through the storage of the program and once through
// the two passes, from the same start.
Opening ExpectOpenedAsByTwoPasses(const std::wstring& path, int applicationMode, AngleModeScope& scope)
{
    scope.Reset(applicationMode);
    InstallDocumentStorage();
    const Opening once = Open(path, scope);
    scope.Reset(applicationMode);
    tqDocStorage::Install(std::make_unique<TwoPassStorage>());
    const Opening twice = Open(path, scope);
    InstallDocumentStorage();
    ExpectSame(once, twice);
    return once;
}

struct FigureOpening
{
    FigureCase figure;
    // Whether the measures' results were complete when the file was saved.
    bool results;
    // The angle mode the file was saved in, and the application's when it
    // is opened.
    int fileMode;
    int applicationMode;
    // The dialog's answer: change to the file's mode.
    bool change;
};

std::vector<FigureOpening> FigureOpenings()
{
    std::vector<FigureOpening> openings;
    for (const FigureCase& figure : EditedFigures())
        for (const bool results : {true, false})
        {
            openings.push_back({figure, results, 0, 0, false});
            openings.push_back({figure, results, 1, 1, false});
            openings.push_back({figure, results, 1, 0, true});
            openings.push_back({figure, results, 0, 1, false});
        }
    return openings;
}

class OpenedFigure : public ::testing::TestWithParam<FigureOpening>
{
};

TEST_P(OpenedFigure, OpensAsTheTwoPassesOpenedIt)
{
    const FigureOpening& c = GetParam();
    AngleModeScope scope;
    scope.answer = {true, c.change, false};
    InstallDocumentStorage();
    const std::wstring path = TempPath(std::string(c.figure.name) + (c.results ? "-results" : "") + "-" +
                                       std::to_string(c.fileMode) + std::to_string(c.applicationMode) + ".qrn");
    {
        auto* document = new tqDoc();
        document->SetCommandProcessor(document->OnCreateCommandProcessor());
        auto* view = new FakeView();
        view->SetDocument(document);
        {
            Steps steps(*document);
            c.figure.build(steps);
        }
        if (c.results)
            Resolve(*document);
        view->origin = s_point(ZRReal(12.5), ZRReal(-3.25));
        view->scale = ZRReal(1.75);
        view->pan = s_vector(ZRReal(-40), ZRReal(17));
        view->zoom = ZRReal(0.8);
        view->axes.SetVisible(true);
        SetCurrentAngleMode(c.fileMode);
        ASSERT_TRUE(tqDocIO::SaveDocumentFile(*document, path));
        document->Modify(false);
        delete view;
    }
    const Opening opened = ExpectOpenedAsByTwoPasses(path, c.applicationMode, scope);
    EXPECT_TRUE(opened.opened);
    EXPECT_FALSE(opened.history.empty());
    fs::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Figures, OpenedFigure, ::testing::ValuesIn(FigureOpenings()),
                         [](const auto& info)
                         {
                             const FigureOpening& c = info.param;
                             return std::string(c.figure.name) + (c.results ? "WithResults" : "WithoutResults") +
                                    "File" + std::to_string(c.fileMode) + "Application" +
                                    std::to_string(c.applicationMode);
                         });

struct TextCase
{
    const char* name;
    std::wstring body;
};

// Points of the ids and indexes from the first on.
std::wstring Points(int count, int first = 0)
{
    std::wstring points;
    for (int i = first; i < first + count; ++i)
        points += L"<point id=\"" + std::to_wstring(i + 1) + L"\" index=\"" + std::to_wstring(i) +
                  L"\" x=\"1\" y=\"2\"/>";
    return points;
}

std::wstring Repeated(const std::wstring& part, int times)
{
    std::wstring text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// Elements the reader counts as items, as short as they come.
std::wstring ManyPoints(size_t count)
{
    std::wstring points;
    for (size_t i = 0; i < count; ++i)
        points += L"<point/>";
    return points;
}

std::vector<TextCase> TextCases()
{
    const std::wstring degrees = L"<settings index=\"16\"><math_properties angle_mode=\"degrees\"/></settings>";
    const std::wstring radians = L"<settings index=\"16\"><math_properties angle_mode=\"radians\"/></settings>";
    const std::wstring view = L"<draw_view><geometry originx=\"3\" originy=\"4\" scale=\"2\" axes_visible=\"1\" "
                              L"grid_visible=\"0\"/><display panx=\"5\" pany=\"6\" zoom=\"1.5\"/></draw_view>";
    const std::wstring longName(tqDocXmlParser::MaxNameLength + 1, L'n');
    return {
        {"AFigureWithAView", L"<tq><document id=\"7\" title=\"T\">" + Points(3) + radians + view +
                                 L"</document></tq>"},
        {"AFigureInDegrees", L"<tq><document>" + Points(2) + degrees + view + L"</document></tq>"},
        {"AModeInAnotherCategory",
         L"<tq><document>" + Points(2) +
             L"<settings index=\"4\"><math_properties angle_mode=\"degrees\"/></settings></document></tq>"},
        {"AModeThroughAReference",
         L"<tq><document>" + Points(1) +
             L"<settings index=\"16\"><math_properties angle_mode=\"&#100;egrees\"/></settings></document></tq>"},
        {"AModeInSingleQuotesWithSpaces",
         L"<tq><document>" + Points(1) +
             L"<settings index='16'><math_properties angle_mode = 'degrees'/></settings></document></tq>"},
        {"TheNameInAComment", L"<tq><document><!-- angle_mode=\"degrees\" -->" + Points(1) + L"</document></tq>"},
        // (Documents whose items share ids and indexes are read into an
        // order that depends on where the items were made.)
        {"TwoViewsAndTwoDocuments", L"<tq><document id=\"3\">" + Points(2) + view + view +
                                        L"</document><document id=\"4\">" + Points(1, 2) + view +
                                        L"</document></tq>"},
        {"NoDocument", L"<tq/>"},
        {"ANameTooLong", L"<tq><document>" + Points(2) + L"<point id=\"9\" index=\"9\" name=\"" + longName +
                             L"\" x=\"0\" y=\"0\"/>" + Points(1) + L"</document></tq>"},
        {"ANameTooLongBeforeABrokenEnd",
         L"<tq><document><point id=\"9\" name=\"" + longName + L"\"/>" + Points(1) + L"</document>"},
        {"AViewWithANameTooLong", L"<tq><document>" + Points(2) + L"<draw_view name=\"" + longName +
                                      L"\"><geometry name=\"" + longName + L"\" originx=\"3\"/></draw_view>" +
                                      L"</document></tq>"},
        {"ADocumentNameTooLong", L"<tq><document name=\"" + longName + L"\">" + Points(2) + L"</document></tq>"},
        {"ANestedTextBeforeANameTooLong", L"<tq><document>" + Points(1) + L"<text id=\"5\" index=\"5\">" +
                                              Repeated(L"&lt;b&gt;", tqText::MaxTextNesting + 1) +
                                              L"</text><point id=\"9\" name=\"" + longName +
                                              L"\"/></document></tq>"},
        {"ABrokenEnd", L"<tq><document>" + Points(3) + L"</document>"},
        {"ATypeDeclaration", L"<!DOCTYPE tq [<!ENTITY e \"x\">]><tq><document>" + Points(1) + L"</document></tq>"},
        {"AnUnknownEntity", L"<tq><document title=\"&e;\">" + Points(1) + L"</document></tq>"},
        {"TooManyItems", L"<tq><document>" + ManyPoints(tqDocXmlParser::MaxItems + 1001) + L"</document></tq>"},
        {"AsManyMarksAsItemsMayBe",
         L"<tq><document>" + Points(2) + L"<!--" + std::wstring(tqDocXmlParser::MaxItems, L'<') + L"-->" +
             view + L"</document></tq>"},
        {"NoText", L""},
    };
}

class OpenedText : public ::testing::TestWithParam<std::tuple<TextCase, int>>
{
};

TEST_P(OpenedText, OpensOrIsRefusedAsByTheTwoPasses)
{
    const auto& [text, applicationMode] = GetParam();
    AngleModeScope scope;
    scope.answer = {true, true, false};
    const std::wstring path = TempPath(std::string(text.name) + std::to_string(applicationMode) + ".qrn");
    std::ofstream(fs::path(path), std::ios::binary) << Compressed(OwnFileText(text.body));
    ExpectOpenedAsByTwoPasses(path, applicationMode, scope);
    fs::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Texts, OpenedText, ::testing::Combine(::testing::ValuesIn(TextCases()), ::testing::Values(0, 1)),
                         [](const auto& info)
                         {
                             return std::string(std::get<0>(info.param).name) + "Application" +
                                    std::to_string(std::get<1>(info.param));
                         });

struct ScanCase
{
    const char* name;
    std::vector<uint8_t> text;
    // Whether the text may state degrees to a program in radians, and
    // radians to one in degrees.
    bool mayStateDegrees;
    bool mayStateRadians;
};

std::vector<uint8_t> Utf8(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<ScanCase> ScanCases()
{
    const std::wstring start = L"<tq><document><point id=\"1\"/>";
    const std::wstring end = L"</document></tq>";
    const auto in16 = [&](const std::wstring& value)
    { return OwnFileText(start + L"<settings index=\"16\"><math_properties " + value + L"/></settings>" + end); };
    std::vector<uint8_t> bigEndian = {0xFE, 0xFF};
    for (const wchar_t unit : std::wstring(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><tq/>"))
    {
        bigEndian.push_back(0);
        bigEndian.push_back(static_cast<uint8_t>(unit));
    }
    std::vector<uint8_t> cut = in16(L"angle_mode=\"degrees\"");
    cut.resize(cut.size() - 2 * (end.size() + 18));
    std::vector<uint8_t> odd = in16(L"angle_mode=\"radians\"");
    odd.push_back(0);
    return {
        {"Degrees", in16(L"angle_mode=\"degrees\""), true, false},
        {"Radians", in16(L"angle_mode=\"radians\""), false, true},
        {"NoMode", OwnFileText(start + end), false, false},
        {"AnotherWord", in16(L"angle_mode=\"Degrees\""), false, false},
        {"SpacesAndSingleQuotes", in16(L"angle_mode \n= \t'degrees'"), true, false},
        {"ACharacterReference", in16(L"angle_mode=\"&#114;adians\""), true, true},
        {"AnEntityReference", in16(L"angle_mode=\"&lt;\""), true, true},
        {"AValueWithASpace", in16(L"angle_mode=\"degrees \""), false, false},
        {"ALongerName", in16(L"angle_modes=\"degrees\""), false, false},
        {"APrefixedName", in16(L"x:angle_mode=\"radians\""), false, true},
        {"TheNameAsAValue", in16(L"name=\"angle_mode\""), false, false},
        {"NoQuote", in16(L"angle_mode=degrees"), false, false},
        {"CutInsideTheValue", cut, true, true},
        {"AnOddByte", odd, true, true},
        {"UTF8", Utf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?><tq/>"), true, true},
        {"BigEndian", bigEndian, true, true},
        {"NoDeclaration", {0xFF, 0xFE, '<', 0, 't', 0, 'q', 0, '/', 0, '>', 0}, true, true},
        {"Empty", {}, true, true},
    };
}

class AngleModeScan : public ::testing::TestWithParam<ScanCase>
{
};

// The scan answers as recorded, and never says a text states no other
// mode when the parse finds one.
TEST_P(AngleModeScan, MayStateAnotherModeOnlyWhereTheParseCouldFindIt)
{
    const ScanCase& c = GetParam();
    EXPECT_EQ(MayStateOtherAngleMode(c.text, 0), c.mayStateDegrees);
    EXPECT_EQ(MayStateOtherAngleMode(c.text, 1), c.mayStateRadians);
    EXPECT_TRUE(MayStateOtherAngleMode(c.text, 2));
    AngleModeXmlParser parser;
    if (parser.ParseMemory(c.text.data(), c.text.size()) && parser.found)
    {
        EXPECT_TRUE(MayStateOtherAngleMode(c.text, parser.degrees ? 0 : 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, AngleModeScan, ::testing::ValuesIn(ScanCases()),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
