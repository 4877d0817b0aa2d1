#pragma once

// The figure of the applet end-to-end tests, built through the document's
// edit operations: a triangle with its labelled corners, a point placed by
// the variables p and q, a circle, a function graph and the trace of a
// circle that moves with p; the files written as the export commands write
// them.

#include "cmake/TestFolders.h"
#include "document/items/EngineObjectQueries.h"
#include "document/settings/tqAppletSettings.h"
#include "document/tests/ResultTestSupport.h"
#include "export/applet/support/SupportFiles.h"
#include "export/tests/applet/AppletHarness.h"
#include "export/tests/applet/document/AppletDocumentStage.h"
#include "export/tests/support/SupportConsumers.h"
#include "geometry/solver/gobject.h"
#include "render/svg/ResourceLocator.h"

#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

inline std::string AppletDocumentNumber(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

class AppletDocumentResources : public ResourceLocator
{
public:
    wxString GetResourcePath(const wxString& fileName) const override
    {
        return wxString(TestFolders::ExportResources) + "/" + fileName;
    }
};

// The class Probe, which paints the exported canvas FigureCanvas headless
// and prints the colour at each figure point given as "x,y".
inline std::string AppletDocumentJavaProbe()
{
    return "import java.awt.*;\n"
           "public class Probe\n"
           "{\n"
           "    public static void main(String[] arguments) throws Exception\n"
           "    {\n" +
           applet_harness::CanvasPaintStatements("FigureCanvas", 0) +
           "    }\n"
           "}\n";
}

struct AppletFigurePoint
{
    double x;
    double y;
};

// The file as the export command writes it, in UTF-8.
template <typename Write>
bool WriteExportedFile(const consumers::Folder& folder, const char* name, Write write)
{
    wxFileOutputStream file(folder.File(name));
    if (!file.IsOk())
        return false;
    wxTextOutputStream out(file, wxEOL_UNIX, wxConvUTF8);
    return write(out);
}

// The document's page with the probe before the end of its body, written
// into the folder as figure.html and loaded in Chromium: the probe's
// findings.
inline std::string LoadExportedPage(const consumers::Folder& folder, tqDoc& exported,
                                    const std::string& probe, std::string* run)
{
    wxString head;
    wxString script;
    wxString tail;
    EXPECT_TRUE(exported.GetJavaScriptTexts(head, script, tail));
    const std::string body = "<pre id=\"qvProbe\"></pre>\n<script type=\"text/javascript\">\n" +
                             support::Fixture("probe-common.js") + probe + "</script>\n";
    const size_t end = tail.find("</body>");
    EXPECT_NE(end, wxString::npos);
    if (end == wxString::npos || !folder.Made())
        return std::string();
    const bool written = WriteExportedFile(folder, "figure.html",
                                           [&](wxTextOutputStream& out)
                                           {
                                               out.WriteString(head);
                                               out.WriteString(script);
                                               const bool copied = CopyJavaScriptSupportFile(out);
                                               out.WriteString(tail.substr(0, end) +
                                                               wxString::FromUTF8(body) + tail.substr(end));
                                               return copied;
                                           });
    EXPECT_TRUE(written);
    return support::ProbePage(folder, "figure.html", 3000, run);
}

// probeAt(x, y, r, g, b): a line's pixel may lie a pixel beside the exact
// place, so the pixel nearest in colour within two pixels.
inline std::string PageProbeFunctions()
{
    return "function probeAt(x, y, r, g, b) { var s = probeScreen(x, y); var best = null, far = 1e9;\n"
           "for (var i = -2; i <= 2; ++i) for (var j = -2; j <= 2; ++j) {\n"
           "var c = probePixel(s[0] + i, s[1] + j), d = Math.abs(c[0] - r) + Math.abs(c[1] - g) + "
           "Math.abs(c[2] - b);\n"
           "if (d < far) { far = d; best = c; } }\n"
           "return best.join(\",\"); }\n";
}

class AppletDocumentEndToEnd : public AppletDocumentStage
{
protected:
    AppletDocumentEndToEnd()
    {
        ResourceLocator::Install(std::make_shared<AppletDocumentResources>());
        a = Point(-2, -1);
        b = Point(1, -1.5);
        c = Point(0.5, 1.5);
        for (const tqItemPtr* corner : {&a, &b, &c})
            Colour(*corner, wxColour(0, 0, 0));
        sides = {Segment(a, b), Segment(b, c), Segment(c, a)};
        for (const tqItemPtr& side : sides)
            Colour(side, wxColour(128, 128, 128));
        handle = Point(2.5, -2);
        handleConstraint =
            Tool("Add Coordinate Constraint", [&]
                 { return document->AddCoordinateConstraint(handle, tqValueObjectPtr(Parsed(L"(p, q)"), 0)); });
        circle = Tool("Add Circle", [&] { return document->AddCircle(Point(-3, 2), Point(-2.2, 2)); });
        Colour(circle, wxColour(255, 0, 0));
        const SymScalar x(L"x", ZRReal(0));
        graph = Tool("Add Function", [&] {
            return document->AddFunction(x, x * x * SymScalar(ZRReal(0.25)) + SymScalar(ZRReal(0.5)), x, 0,
                                         ZRReal(-1), ZRReal(1.5));
        });
        Colour(graph, wxColour(0, 0, 255));
        moving = Tool("Add Circle", [&] { return document->AddCircle(handle, Point(3, -2)); });
        envelope = document->AddTrace(SymScalar(L"p", ZRReal(0)), 0, 1, 3, {moving}, false).lock();
        tqAppletSettings& settings = document->GetAppletSettings();
        settings.name = L"Figure";
        settings.title = L"Triangle and circles";
        settings.header = L"A triangle\nand circles";
    }
    ~AppletDocumentEndToEnd() override { ResourceLocator::Install(nullptr); }

    static void Colour(const tqItemPtr& item, const wxColour& colour)
    {
        ASSERT_TRUE(item);
        tqDisplayProperties properties = item->GetDisplayProperties();
        properties.SetLineColour(colour);
        properties.SetPointColour(colour);
        properties.SetLineWidth(2);
        item->SetDisplayProperties(properties);
    }

    static AppletFigurePoint At(const tqItemPtr& point)
    {
        const s_point place = gobject_ptr_object(point->GetEngineObject())->get_point();
        return {place.x.Value(), place.y.Value()};
    }

    static AppletFigurePoint Midpoint(const tqItemPtr& p, const tqItemPtr& q)
    {
        return {(At(p).x + At(q).x) / 2, (At(p).y + At(q).y) / 2};
    }

    // The file as the export command writes it, in UTF-8.
    template <typename Write> static bool WriteAppletFile(const consumers::Folder& folder, const char* name, Write write)
    {
        return WriteExportedFile(folder, name, write);
    }

    // The page with the probe before the end of its body, loaded in
    // Chromium: the probe's findings.
    std::string LoadPage(const std::string& probe, std::string* run) { return LoadPageOf(*document, probe, run); }

    // The same for the page of another document.
    std::string LoadPageOf(tqDoc& exported, const std::string& probe, std::string* run)
    {
        return LoadExportedPage(folder, exported, probe, run);
    }

    static std::string Probe(const std::string& name, const AppletFigurePoint& at, const char* colour)
    {
        return "probeNote(\"" + name + "\", probeAt(" + AppletDocumentNumber(at.x) + ", " +
               AppletDocumentNumber(at.y) + ", " + colour + "));\n";
    }

    static std::string ProbeFunctions() { return PageProbeFunctions(); }

    consumers::Folder folder;
    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr c;
    std::vector<tqItemPtr> sides;
    tqItemPtr handle;
    tqItemPtr handleConstraint;
    tqItemPtr circle;
    tqItemPtr graph;
    tqItemPtr moving;
    tqItemPtr envelope;
};

