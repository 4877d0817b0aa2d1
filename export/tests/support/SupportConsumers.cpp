#include "cmake/TestFolders.h"
#include "export/tests/support/SupportConsumers.h"

#include <fstream>
#include <sstream>

namespace support
{
namespace
{
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string DecodeEntities(std::string text)
{
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                                            {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
    {
        const std::string from = entity;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, from.size(), character);
    }
    return text;
}
} // namespace

std::string Resource(const std::string& name)
{
    return ReadFile(std::string(TestFolders::ExportResources) + "/" + name);
}

std::string Fixture(const std::string& name)
{
    return ReadFile(std::string(TestFolders::ExportTestFiles) + "/" + name);
}

::testing::AssertionResult HasTools(const std::vector<std::string>& tools)
{
    std::string missing;
    if (!consumers::Available(tools, missing))
        return ::testing::AssertionFailure() << missing;
    return ::testing::AssertionSuccess();
}

std::string Page(const std::string& script, const std::string& body)
{
    return "<!DOCTYPE html>\n<html>\n<head>\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\n"
           "<title>Support</title>\n<script type=\"text/javascript\">\n" +
           script + Resource("common.js") +
           "</script>\n</head>\n<body onload=\"load()\">\n"
           "<canvas id=\"display\" width=\"400\" height=\"400\" onmousedown=\"onMouseDownCanvas(event)\" "
           "onmousemove=\"onMouseMoveCanvas(event)\" onmouseup=\"onMouseUpCanvas(event)\">"
           "This document requires an HTML5-compliant browser.</canvas>\n" +
           body + "</body>\n</html>\n";
}

std::string ProbePage(const consumers::Folder& folder, const std::string& pageName, int milliseconds,
                      std::string* output)
{
    const std::vector<std::string> arguments = {"chromium",
                                                "--headless=new",
                                                "--no-sandbox",
                                                "--disable-gpu",
                                                "--disable-background-networking",
                                                "--disable-component-update",
                                                "--disable-sync",
                                                "--no-first-run",
                                                "--disable-quic",
                                                "--hide-scrollbars",
                                                "--force-device-scale-factor=1",
                                                // Probe pages read exported pages loaded in a frame.
                                                "--allow-file-access-from-files",
                                                "--user-data-dir=" + folder.File("chromium-profile"),
                                                "--virtual-time-budget=" + std::to_string(milliseconds),
                                                "--dump-dom",
                                                "file://" + folder.File(pageName)};
    const consumers::Run run = consumers::Execute(arguments, folder.Path(), 120);
    if (output)
        *output = run.output;
    const std::string open = "<pre id=\"qvProbe\">";
    const size_t start = run.output.find(open);
    if (start == std::string::npos)
        return std::string();
    const size_t end = run.output.find("</pre>", start);
    return DecodeEntities(run.output.substr(start + open.size(), end - start - open.size()));
}

std::string Finding(const std::string& findings, const std::string& name)
{
    std::istringstream lines(findings);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(name + "=", 0) == 0)
            return line.substr(name.size() + 1);
    return std::string();
}
} // namespace support
