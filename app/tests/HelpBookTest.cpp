// The help book beside the program, help.zip, read as the help window reads
// it, through the toolkit's file system: every command of the shipped menu
// bar has its topic, an anchor named by the command's id, with the command's
// picture where it has one; the pictures and links of the pages lead to
// files and anchors of the book; the project file's pages are all there; the
// contents and the index load. And F1 in the main window opens the contents
// page as a page, not as its HTML source, as the conflict dialog's Help
// button opens its topic.

#include "view/core/tqCanvas.h"
#include "widgets/HtmlPageFilter.h"
#include "widgets/ProgramFolder.h"

#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"

namespace
{
wxString BookPath()
{
    return GetProgramFolder() + "help.zip";
}

// The names of the files in the book.
std::set<std::string> BookEntries()
{
    std::set<std::string> names;
    wxFFileInputStream file(BookPath());
    wxZipInputStream zip(file);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
        names.insert(entry->GetName().ToStdString());
    return names;
}

// A file of the book, its bytes as the help window opens it; empty when the
// toolkit's file system finds none.
std::string BookFile(const std::string& name)
{
    wxFileSystem files;
    std::unique_ptr<wxFSFile> file(files.OpenFile(BookPath() + "#zip:" + wxString::FromUTF8(name)));
    if (!file || !file->GetStream())
        return {};
    wxMemoryOutputStream bytes;
    file->GetStream()->Read(bytes);
    std::string text(bytes.GetLength(), '\0');
    bytes.CopyTo(text.data(), text.size());
    return text;
}

// Every first group the pattern finds in the text, in order.
std::vector<std::string> Matches(const std::string& text, const char* pattern)
{
    std::vector<std::string> found;
    const std::regex expression(pattern);
    for (std::sregex_iterator at(text.begin(), text.end(), expression), end; at != end; ++at)
        found.push_back((*at)[1]);
    return found;
}

// A command of the menu bar with the picture of its tool, if any.
struct MenuCommand
{
    std::string id;
    std::string picture;
};

void CollectCommands(const wxXmlNode& node, std::vector<MenuCommand>& commands)
{
    for (const wxXmlNode* child = node.GetChildren(); child != nullptr; child = child->GetNext())
    {
        if (child->GetName() != "object")
            continue;
        const wxString name = child->GetAttribute("name");
        // The language menu's entries are made at run time, one a language.
        if (child->GetAttribute("class") == "wxMenuItem" && !name.empty() && !name.StartsWith("LANGUAGE_"))
        {
            MenuCommand command{name.ToStdString(), {}};
            for (const wxXmlNode* part = child->GetChildren(); part != nullptr; part = part->GetNext())
                if (part->GetName() == "picture")
                    command.picture = part->GetNodeContent().ToStdString();
            commands.push_back(command);
        }
        CollectCommands(*child, commands);
    }
}

// The commands of the menu bar the program loads, from its resource beside
// the program.
std::vector<MenuCommand> MenuCommands()
{
    std::vector<MenuCommand> commands;
    wxXmlDocument menus;
    if (menus.Load(GetProgramFolder() + "res/tq_main_menubar.xrc") && menus.GetRoot() != nullptr)
        CollectCommands(*menus.GetRoot(), commands);
    return commands;
}

// The pages of the book, and where each anchor is.
class Book : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!wxFileSystem::HasHandlerForPath("a.zip#zip:b"))
            wxFileSystem::AddHandler(new wxArchiveFSHandler);
        ASSERT_TRUE(wxFileExists(BookPath())) << BookPath();
        entries = BookEntries();
        for (const std::string& name : entries)
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".htm") == 0)
            {
                pages[name] = BookFile(name);
                for (const std::string& anchor : Matches(pages[name], "<a name=\"([^\"]+)\""))
                    anchors[anchor].push_back(name);
            }
        ASSERT_FALSE(pages.empty());
    }

    // The page that holds the anchor, when exactly one does.
    std::string PageOf(const std::string& anchor) const
    {
        const auto found = anchors.find(anchor);
        return found != anchors.end() && found->second.size() == 1 ? found->second.front() : std::string();
    }

    // The stretch of the page from the anchor to the next one.
    std::string EntryOf(const std::string& anchor) const
    {
        const std::string& page = pages.at(PageOf(anchor));
        const size_t start = page.find("<a name=\"" + anchor + "\"");
        const size_t end = page.find("<a name=", start + 1);
        return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    std::set<std::string> entries;
    std::map<std::string, std::string> pages;
    std::map<std::string, std::vector<std::string>> anchors;
};

TEST_F(Book, EveryCommandOfTheMenuBarHasItsTopicWithItsPicture)
{
    const std::vector<MenuCommand> commands = MenuCommands();
    ASSERT_GT(commands.size(), 100u) << "the menu bar beside the program was not read";
    for (const MenuCommand& command : commands)
    {
        const auto found = anchors.find(command.id);
        if (found == anchors.end())
        {
            ADD_FAILURE() << command.id << " has no anchor in the book";
            continue;
        }
        EXPECT_EQ(found->second.size(), 1u) << command.id << " has an anchor on several pages";
        if (!command.picture.empty() && found->second.size() == 1)
        {
            EXPECT_NE(EntryOf(command.id).find("<img src=\"" + command.picture + "\""), std::string::npos)
                << command.id << " does not show " << command.picture;
        }
    }
}

TEST_F(Book, EveryPictureIsInTheBook)
{
    int pictures = 0;
    for (const auto& [name, page] : pages)
        for (const std::string& picture : Matches(page, "<img src=\"([^\"]+)\""))
        {
            ++pictures;
            EXPECT_EQ(entries.count(picture), 1u) << name << " shows " << picture << ", which the book lacks";
        }
    EXPECT_GT(pictures, 0);
}

TEST_F(Book, EveryLinkLeadsToAPageAndAnchorOfTheBook)
{
    for (const auto& [name, page] : pages)
        for (const std::string& link : Matches(page, "href=\"([^\"]+)\""))
        {
            const size_t hash = link.find('#');
            const std::string target = hash == 0 ? name : link.substr(0, hash);
            EXPECT_EQ(pages.count(target), 1u) << name << " links to " << link;
            if (hash != std::string::npos && pages.count(target) == 1)
            {
                EXPECT_EQ(PageOf(link.substr(hash + 1)), target) << name << " links to " << link;
            }
        }
}

TEST_F(Book, EveryPageIsValidUtf8AndSaysSo)
{
    for (const auto& [name, page] : pages)
    {
        EXPECT_FALSE(wxString::FromUTF8(page.data(), page.size()).empty()) << name << " is not UTF-8";
        // The toolkit reads the character set from this form of the line.
        EXPECT_NE(page.find("content=\"text/html; charset=utf-8\""), std::string::npos) << name;
        EXPECT_EQ(page.find("<script"), std::string::npos) << name;
    }
}

TEST_F(Book, TheProjectFileNamesItsPartsAndListsEveryPage)
{
    std::istringstream project(BookFile("quorrin.hhp"));
    std::map<std::string, std::string> options;
    std::set<std::string> listed;
    std::string section;
    for (std::string line; std::getline(project, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (line.front() == '[')
            section = line;
        else if (section == "[OPTIONS]" && line.find('=') != std::string::npos)
            options[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        else if (section == "[FILES]")
            listed.insert(line);
    }
    for (const char* option : {"Contents file", "Index file", "Default topic"})
        EXPECT_EQ(entries.count(options[option]), 1u) << option << "=" << options[option];
    EXPECT_EQ(options["Default topic"], "Contents.htm");
    EXPECT_FALSE(options["Title"].empty());
    for (const std::string& file : listed)
        EXPECT_EQ(entries.count(file), 1u) << "the project file lists " << file << ", which the book lacks";
    for (const auto& [name, page] : pages)
        EXPECT_EQ(listed.count(name), 1u) << name << " is not listed, so the search would miss it";
    // The conflict dialog's Help button opens this topic by its name.
    EXPECT_EQ(listed.count("Constraint_Conflicts.htm"), 1u);
}

TEST_F(Book, TheContentsAndTheIndexLoadAndLeadToTopics)
{
    wxHtmlHelpData data;
    ASSERT_TRUE(data.AddBook(BookPath()));
    const wxHtmlHelpDataItems& contents = data.GetContentsArray();
    const wxHtmlHelpDataItems& index = data.GetIndexArray();
    ASSERT_GT(contents.GetCount(), 0u);
    ASSERT_GT(index.GetCount(), 0u);
    const auto leadsToATopic = [&](const wxHtmlHelpDataItem& item)
    {
        const std::string local = item.page.ToStdString();
        const size_t hash = local.find('#');
        const std::string page = local.substr(0, hash);
        return pages.count(page) == 1 &&
               (hash == std::string::npos || PageOf(local.substr(hash + 1)) == page);
    };
    for (size_t entry = 0; entry < contents.GetCount(); ++entry)
        EXPECT_TRUE(leadsToATopic(contents[entry]))
            << "contents entry " << contents[entry].name << ": " << contents[entry].page;
    std::set<std::string> indexed;
    for (size_t entry = 0; entry < index.GetCount(); ++entry)
    {
        EXPECT_TRUE(leadsToATopic(index[entry]))
            << "index entry " << index[entry].name << ": " << index[entry].page;
        indexed.insert(index[entry].page.ToStdString());
    }
    // Each command is in the index under its label, leading to its topic.
    for (const MenuCommand& command : MenuCommands())
    {
        if (!PageOf(command.id).empty())
        {
            EXPECT_EQ(indexed.count(PageOf(command.id) + "#" + command.id), 1u)
                << command.id << " is not indexed";
        }
    }
}

// The main window with a drawing, its help as the user opens it. The
// program's start-up installs the page filter beside the file system's
// handlers, which the frame's fixture adds as it does.
class HelpWindow : public NewDocumentFrame
{
protected:
    void SetUp() override
    {
        InstallHtmlPageFilter();
        NewDocumentFrame::SetUp();
    }

    wxHtmlHelpController* Help() { return dynamic_cast<wxHtmlHelpController*>(frame->GetHelpController()); }

    bool HelpShown()
    {
        auto* help = dynamic_cast<wxHtmlHelpController*>(frame->GetHelpController());
        return help != nullptr && help->GetFrame() != nullptr && help->GetFrame()->IsShown();
    }

    wxHtmlWindow* Page() { return Help()->GetHelpWindow()->GetHtmlWindow(); }
};

TEST_F(HelpWindow, F1ShowsTheContentsPageAsAPage)
{
    view->GetCanvas()->SetFocus();
    Settle();
    wxUIActionSimulator keys;
    keys.Char(WXK_F1);
    ASSERT_TRUE(Settle([this] { return HelpShown(); }, 200)) << "F1 showed no help";
    ASSERT_TRUE(Settle([this] { return Page()->GetOpenedPage().EndsWith("Contents.htm"); }, 200))
        << Page()->GetOpenedPage();
    // The page's text begins after the line of its head.
    const wxString text = Page()->ToText().Trim(false);
    EXPECT_TRUE(text.StartsWith("Quorrin Help")) << text.Left(200);
    EXPECT_TRUE(text.Contains("A first figure"));
    EXPECT_FALSE(text.Contains("<p>")) << "the page shows its HTML source";
    EXPECT_FALSE(text.Contains("charset")) << "the page shows its HTML source";
    Help()->GetFrame()->Close();
    Settle();
}

TEST_F(HelpWindow, TheConflictTopicOpensByItsName)
{
    // As the conflict dialog's Help button asks for it.
    ASSERT_TRUE(Help()->DisplaySection("Constraint_Conflicts.htm"));
    ASSERT_TRUE(Settle([this] { return HelpShown(); }, 200));
    EXPECT_TRUE(Page()->GetOpenedPage().EndsWith("Constraint_Conflicts.htm")) << Page()->GetOpenedPage();
    const wxString text = Page()->ToText().Trim(false);
    EXPECT_TRUE(text.StartsWith("Constraint Conflicts")) << text.Left(200);
    EXPECT_TRUE(text.Contains("Relax the added constraint into a measurement"));
    EXPECT_FALSE(text.Contains("<dt>")) << "the page shows its HTML source";
    Help()->GetFrame()->Close();
    Settle();
}

struct HelpMenuCase
{
    const char* what;
    char letter;
    const char* page;
};

class HelpMenuPages : public HelpWindow, public testing::WithParamInterface<HelpMenuCase>
{
};

// Help > Index and Help > Search... on the real keyboard: Alt+H, then the
// entry's letter.
TEST_P(HelpMenuPages, OpenTheHelpWindowOnTheirPage)
{
    view->GetCanvas()->SetFocus();
    Settle();
    ASSERT_TRUE(OpenMenuWithKey('h')) << "Alt+H opened no menu";
    wxUIActionSimulator keys;
    keys.Char(GetParam().letter);
    ASSERT_TRUE(Settle([this] { return HelpShown(); }, 200)) << "the entry showed no help";
    wxNotebook* pages = FindHelpNavigationPages(Help()->GetHelpWindow());
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(pages->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(pages->GetPageText(static_cast<size_t>(pages->GetSelection())), GetParam().page);
    Help()->GetFrame()->Close();
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Entries, HelpMenuPages,
                         testing::Values(HelpMenuCase{"Index", 'i', "Index"}, HelpMenuCase{"Search", 's', "Search"}),
                         [](const testing::TestParamInfo<HelpMenuCase>& info) { return std::string(info.param.what); });
} // namespace
