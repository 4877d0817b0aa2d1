#include "widgets/ResourceArchive.h"

#include "fuzz/FuzzFiles.h"
#include "fuzz/ResourceArchiveExercise.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/fs_arc.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>
#include <wx/zipstrm.h>

namespace
{
// What a location answers through the toolkit's file system.
struct Answer
{
    bool opened = false;
    wxString location;
    wxString anchor;
    wxDateTime time;
    std::string bytes;
};

Answer Open(const wxString& location)
{
    wxFileSystem files;
    const std::unique_ptr<wxFSFile> file(files.OpenFile(location, wxFS_READ | wxFS_SEEKABLE));
    Answer answer;
    if (file == nullptr || file->GetStream() == nullptr)
        return answer;
    answer.opened = true;
    answer.location = file->GetLocation();
    answer.anchor = file->GetAnchor();
    answer.time = file->GetModificationTime();
    char chunk[1024];
    wxInputStream& stream = *file->GetStream();
    do
    {
        stream.Read(chunk, sizeof chunk);
        answer.bytes.append(chunk, stream.LastRead());
    } while (stream.LastRead() > 0);
    return answer;
}

std::vector<wxString> Find(const wxString& spec, int flags)
{
    wxFileSystem files;
    std::vector<wxString> names;
    for (wxString name = files.FindFirst(spec, flags); !name.empty(); name = files.FindNext())
        names.push_back(name);
    return names;
}

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size());
}

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

const std::string Layout = "<?xml version=\"1.0\"?>\n<resource><object class=\"wxPanel\" name=\"PANEL\"/></resource>\n";

// A small resource archive in a scratch folder: a layout packed and one
// stored, a picture's bytes, a page in a folder; the toolkit's archive
// handler installed as the program installs it.
class ResourceArchive : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!wxFileSystem::HasHandlerForPath("x.zip#zip:a"))
            wxFileSystem::AddHandler(new wxArchiveFSHandler);
        folder = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/resarchive");
        wxRemoveFile(folder);
        ASSERT_TRUE(wxFileName::Mkdir(folder));
        archive = folder + "/res.zip";
        WriteArchive(archive, "");
    }

    void TearDown() override
    {
        ResourceArchiveFSHandler::Install(wxString());
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    // The archive, with a marker in its picture so that two archives differ.
    static void WriteArchive(const wxString& path, const std::string& marker)
    {
        wxFileOutputStream file(path);
        wxZipOutputStream zip(file);
        const auto put = [&](const wxString& name, const std::string& bytes, bool packed)
        {
            auto* entry = new wxZipEntry(name, wxDateTime(6, wxDateTime::May, 2024, 7, 8, 10));
            entry->SetMethod(packed ? wxZIP_METHOD_DEFLATE : wxZIP_METHOD_STORE);
            zip.PutNextEntry(entry);
            zip.Write(bytes.data(), bytes.size());
        };
        put("panel.xrc", Layout, true);
        put("stored.xrc", Layout, false);
        static const char picture[] = "\x89PNG\r\n\x1a\n\0\0binary";
        put("picture.png", std::string(picture, sizeof picture - 1) + marker, false);
        zip.PutNextDirEntry("help", wxDateTime(6, wxDateTime::May, 2024, 7, 8, 10));
        put("help/page.htm", "<html><a name=\"top\"/></html>", true);
        put("empty.txt", "", true);
        ASSERT_TRUE(zip.Close());
    }

    // Locations inside the archive as the program and the resource loader
    // write them: by path and by URL, with an anchor, with steps, missing.
    std::vector<wxString> Locations() const
    {
        const wxString url = wxFileSystem::FileNameToURL(wxFileName(archive));
        return {archive + "#zip:panel.xrc",    archive + "#zip:stored.xrc",        archive + "#zip:picture.png",
                url + "#zip:panel.xrc",        url + "#zip:help/page.htm#top",     archive + "#zip:/help/page.htm",
                archive + "#zip:help/../picture.png", archive + "#zip:./empty.txt", archive + "#zip:help",
                archive + "#zip:missing.png",  url + "#zip:help/missing.htm"};
    }

    wxString folder;
    wxString archive;
};

// Every location answers what the toolkit's own archive handler answered,
// byte for byte, with the same name, anchor and time, though the file is
// gone: the archive was read once, when the handler was installed.
TEST_F(ResourceArchive, ServesEveryLocationAsTheToolkitDidWithoutTheFile)
{
    std::map<wxString, Answer> toolkit;
    for (const wxString& location : Locations())
        toolkit[location] = Open(location);
    ASSERT_TRUE(toolkit[archive + "#zip:panel.xrc"].opened);

    ASSERT_TRUE(ResourceArchiveFSHandler::Install(archive));
    ASSERT_TRUE(wxRemoveFile(archive));
    for (const wxString& location : Locations())
    {
        SCOPED_TRACE(location.ToStdString());
        const Answer served = Open(location);
        const Answer& expected = toolkit[location];
        ASSERT_EQ(served.opened, expected.opened);
        EXPECT_EQ(served.location, expected.location);
        EXPECT_EQ(served.anchor, expected.anchor);
        EXPECT_TRUE(served.time.IsValid() == expected.time.IsValid() &&
                    (!served.time.IsValid() || served.time == expected.time));
        EXPECT_EQ(served.bytes, expected.bytes);
    }
}

TEST_F(ResourceArchive, ListsTheFilesAndFoldersTheToolkitLists)
{
    const wxString url = wxFileSystem::FileNameToURL(wxFileName(archive));
    const std::vector<std::pair<wxString, int>> searches = {
        {url + "#zip:*.xrc", wxFILE}, {archive + "#zip:*", wxFILE}, {archive + "#zip:*", wxDIR},
        {archive + "#zip:help/*.htm", 0}, {archive + "#zip:*.none", wxFILE}};
    std::vector<std::vector<wxString>> toolkit;
    for (const auto& search : searches)
        toolkit.push_back(Find(search.first, search.second));
    ASSERT_EQ(toolkit.front().size(), 2u);

    ASSERT_TRUE(ResourceArchiveFSHandler::Install(archive));
    ASSERT_TRUE(wxRemoveFile(archive));
    for (size_t i = 0; i < searches.size(); ++i)
        EXPECT_EQ(Find(searches[i].first, searches[i].second), toolkit[i]) << searches[i].first;
}

// The resource loader finds the archive's layouts and builds from them with
// the file gone, as the program loads its windows at start-up.
TEST_F(ResourceArchive, TheResourceLoaderReadsTheLayoutsFromMemory)
{
    ASSERT_TRUE(ResourceArchiveFSHandler::Install(archive));
    ASSERT_TRUE(wxRemoveFile(archive));
    wxXmlResource resources(wxXRC_NO_SUBCLASSING);
    resources.InitAllHandlers();
    // The loader asks whether the file exists before it reads an archive.
    WriteFile(archive, "");
    ASSERT_TRUE(resources.Load(archive));
    EXPECT_NE(resources.GetResourceNode("PANEL"), nullptr);
}

// Another archive, even of the same name in another folder, is read by the
// toolkit's handler from its own file.
TEST_F(ResourceArchive, LeavesOtherArchivesToTheToolkit)
{
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/other"));
    const wxString other = folder + "/other/res.zip";
    WriteArchive(other, "other");
    ASSERT_TRUE(ResourceArchiveFSHandler::Install(archive));
    const Answer answer = Open(other + "#zip:picture.png");
    ASSERT_TRUE(answer.opened);
    EXPECT_NE(answer.bytes.find("other"), std::string::npos);
    EXPECT_EQ(Open(archive + "#zip:picture.png").bytes.find("other"), std::string::npos);
}

TEST_F(ResourceArchive, ASecondInstallReplacesTheFirstAndAnEmptyOneRemovesIt)
{
    const wxString second = folder + "/second.zip";
    WriteArchive(second, "second");
    ASSERT_TRUE(ResourceArchiveFSHandler::Install(archive));
    ASSERT_TRUE(ResourceArchiveFSHandler::Install(second));
    ASSERT_TRUE(wxRemoveFile(archive));
    ASSERT_TRUE(wxRemoveFile(second));
    EXPECT_FALSE(Open(archive + "#zip:panel.xrc").opened);
    EXPECT_TRUE(Open(second + "#zip:panel.xrc").opened);
    ResourceArchiveFSHandler::Install(wxString());
    EXPECT_FALSE(Open(second + "#zip:panel.xrc").opened);
}

struct DamageCase
{
    const char* what;
    // The archive's bytes made from the sound ones.
    std::string (*damage)(const std::string& sound);
};

class DamagedResourceArchive : public ResourceArchive, public testing::WithParamInterface<DamageCase>
{
};

// An archive that cannot be read whole is not taken over: the toolkit's
// handler answers from the file as before.
TEST_P(DamagedResourceArchive, IsLeftToTheToolkit)
{
    WriteFile(archive, GetParam().damage(ReadFile(archive)));
    const Answer before = Open(archive + "#zip:panel.xrc");
    EXPECT_FALSE(ResourceArchiveFSHandler::Install(archive));
    const Answer after = Open(archive + "#zip:panel.xrc");
    EXPECT_EQ(after.opened, before.opened);
    EXPECT_EQ(after.bytes, before.bytes);
}

std::string Empty(const std::string&)
{
    return std::string();
}

std::string NotAnArchive(const std::string&)
{
    return "PK\x03\x04 but nothing more of an archive";
}

std::string CutShort(const std::string& sound)
{
    return sound.substr(0, sound.size() * 2 / 3);
}

// The stored layout's text changed after its checksum was written.
std::string WrongChecksum(const std::string& sound)
{
    std::string damaged = sound;
    const size_t at = damaged.find("<resource>", damaged.find("stored.xrc"));
    damaged[at + 1] = 'R';
    return damaged;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedResourceArchive,
                         testing::Values(DamageCase{"Empty", Empty}, DamageCase{"NotAnArchive", NotAnArchive},
                                         DamageCase{"CutShort", CutShort},
                                         DamageCase{"WrongChecksum", WrongChecksum}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ResourceArchiveHandler, AMissingArchiveIsNotServed)
{
    EXPECT_FALSE(ResourceArchiveFSHandler::Install(wxFileName::GetTempDir() + "/no-such-folder/res.zip"));
}

TEST(ResourceArchiveFuzzReplay, SeedsAreServedWhole)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-resource-archive");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
    {
        SCOPED_TRACE(seed.filename().string());
        const std::string bytes = FuzzFileBytes(seed);
        ResourceArchiveFSHandler handler("/fuzz/res.zip", bytes.data(), bytes.size());
        EXPECT_TRUE(handler.IsOk());
        ExerciseResourceArchive(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}

TEST(ResourceArchiveFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/resource-archive"))
    {
        SCOPED_TRACE(input.filename().string());
        const std::string bytes = FuzzFileBytes(input);
        ExerciseResourceArchive(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}
} // namespace
