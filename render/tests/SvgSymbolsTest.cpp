#include "render/svg/SvgSymbolCache.h"
#include "render/svg/svg_reader.h"
#include "render/tests/RecordingTest.h"

#include <gtest/gtest.h>

#include <wx/bmpbndl.h>
#include <wx/filesys.h>
#include <wx/mstream.h>
#include <wx/pen.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace
{
std::string Svg(const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">" + body + "</svg>";
}

// A file in the temporary folder, removed at the end of the test; its name
// is unique, since the symbol cache lives as long as the program.
class TempSvg
{
public:
    TempSvg(const std::string& name, const std::string& bytes)
        : path(std::filesystem::temp_directory_path() / ("quorrin-symbol-" + name + ".svg"))
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~TempSvg() { std::filesystem::remove(path); }
    wxString Name() const { return wxString(path.string()); }

private:
    std::filesystem::path path;
};

// A stream that promises more bytes than it delivers, as a truncated
// resource does.
class ShortStream : public wxMemoryInputStream
{
public:
    explicit ShortStream(const std::string& bytes) : wxMemoryInputStream(bytes.data(), bytes.size()) {}
    wxFileOffset GetLength() const override { return wxMemoryInputStream::GetLength() + 100; }
};

// Opens "short:" locations as short streams of a small valid SVG.
class ShortStreamHandler : public wxFileSystemHandler
{
public:
    bool CanOpen(const wxString& location) override { return GetProtocol(location) == "short"; }
    wxFSFile* OpenFile(wxFileSystem&, const wxString& location) override
    {
        static const std::string bytes = Svg("<path d='M0,0 L10,10'/>");
        return new wxFSFile(new ShortStream(bytes), location, "image/svg+xml", wxEmptyString, wxDateTime());
    }
};

transform ToDevice(double scale, double dx, double dy)
{
    return transform_compose(transform::make_translation(s_vector(dx, dy)), transform::make_uniform_scaling(scale));
}

class SvgSymbols : public RecordingTest
{
protected:
    // Draws the SVG text through its cached bytes.
    void Draw(const std::string& name, const std::string& svg, const transform& toDevice)
    {
        TempSvg file(name, svg);
        ASSERT_TRUE(LoadSvgSymbol(file.Name()));
        DrawSvgSymbol(file.Name(), &dc, toDevice);
    }
};

TEST_F(SvgSymbols, LoadingTwiceAnswersFalseAndKeepsTheEntry)
{
    TempSvg file("twice", Svg("<rect x='1' y='2' width='3' height='4'/>"));
    EXPECT_FALSE(IsSvgSymbolLoaded(file.Name()));
    EXPECT_TRUE(LoadSvgSymbol(file.Name()));
    EXPECT_TRUE(IsSvgSymbolLoaded(file.Name()));
    std::ofstream(std::filesystem::path(file.Name().ToStdString())) << Svg("<rect width='30' height='40'/>");
    EXPECT_FALSE(LoadSvgSymbol(file.Name()));
    const wxRealRect bounds = GetSvgSymbolBounds(file.Name());
    EXPECT_EQ(std::vector<double>({bounds.x, bounds.y, bounds.width, bounds.height}),
              std::vector<double>({1, 2, 3, 4}));
}

TEST_F(SvgSymbols, EmptyResourceMakesNoEntry)
{
    TempSvg file("empty", "");
    EXPECT_FALSE(LoadSvgSymbol(file.Name()));
    EXPECT_EQ(SvgSymbolCache::Entries().count(file.Name()), 0u);
}

TEST_F(SvgSymbols, MissingResourceMakesNoEntry)
{
    EXPECT_FALSE(LoadSvgSymbol("/nonexistent/quorrin-missing.svg"));
    EXPECT_EQ(SvgSymbolCache::Entries().count("/nonexistent/quorrin-missing.svg"), 0u);
}

TEST_F(SvgSymbols, TruncatedResourceStaysUnloaded)
{
    wxFileSystem::AddHandler(new ShortStreamHandler);
    EXPECT_FALSE(LoadSvgSymbol("short:symbol.svg"));
    EXPECT_FALSE(IsSvgSymbolLoaded("short:symbol.svg"));
    EXPECT_EQ(SvgSymbolCache::Entries().count("short:symbol.svg"), 0u);
}

TEST_F(SvgSymbols, UnparsableResourceStaysUnloaded)
{
    TempSvg file("unparsable", Svg("<path d='M0'/>"));
    EXPECT_THROW(LoadSvgSymbol(file.Name()), agg::svg::exception);
    EXPECT_FALSE(IsSvgSymbolLoaded(file.Name()));
    EXPECT_EQ(SvgSymbolCache::Entries().count(file.Name()), 0u);
}

struct BoundsCase
{
    const char* what;
    const char* body;
    std::vector<double> bounds;
};

class SymbolBounds : public testing::TestWithParam<BoundsCase>
{
};

TEST_P(SymbolBounds, SpanEveryVertexThroughItsTransform)
{
    const std::string svg = Svg(GetParam().body);
    wxMemoryBuffer data;
    data.AppendData(svg.data(), svg.size());
    const wxRealRect r = ComputeSvgSymbolBounds(data);
    EXPECT_EQ(std::vector<double>({r.x, r.y, r.width, r.height}), GetParam().bounds) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolBounds,
    testing::Values(BoundsCase{"no shapes", "<title>empty</title>", {0, 0, 1, 1}},
                    BoundsCase{"rectangle with a transform",
                               "<rect width='10' height='5' transform='translate(5,6) scale(2)'/>",
                               {5, 6, 20, 10}},
                    BoundsCase{"curve control points count", "<path d='M0,0 C0,10 10,10 10,0'/>", {0, 0, 10, 10}},
                    BoundsCase{"group transform", "<g transform='translate(-5,0)'><line x2='10' y2='3'/></g>",
                               {-5, 0, 10, 3}}));

TEST_F(SvgSymbols, ClosedPathReturnsToItsStart)
{
    Draw("closed", Svg("<path d='M0,0 L10,0 L10,10 Z'/>"), ToDevice(10, 100, 100));
    EXPECT_EQ(Recorded(), std::vector<std::string>{"PolyLine"});
    EXPECT_EQ(PolygonPointCount(dc.shapes, 1, 0), 4u);
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), wxRect(100, 100, 101, 101));
    EXPECT_TRUE(InkNear(150, 100));
    EXPECT_TRUE(InkNear(200, 150));
    EXPECT_TRUE(InkNear(150, 150));
}

TEST_F(SvgSymbols, EachSubPathIsItsOwnPolyLine)
{
    Draw("subpaths", Svg("<path d='M0,0 L10,0 L10,10 Z M20,0 L30,0 L30,10 Z'/>"), ToDevice(10, 100, 100));
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"PolyLine", "PolyLine"}));
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 1), wxRect(300, 100, 101, 101));
    EXPECT_TRUE(InkNear(350, 150));
    EXPECT_FALSE(InkNear(250, 100));
}

TEST_F(SvgSymbols, CubicCurveIsFlattenedWithinHalfAPixel)
{
    Draw("cubic", Svg("<path d='M0,0 C0,10 10,10 10,0'/>"), ToDevice(20, 100, 100));
    EXPECT_EQ(Recorded(), std::vector<std::string>{"PolyLine"});
    EXPECT_GT(PolygonPointCount(dc.shapes, 1, 0), 4u);
    for (double t = 0; t <= 1; t += 0.05)
    {
        const double u = 1 - t;
        const double x = 100 + 20 * (3 * u * t * t * 10 + t * t * t * 10);
        const double y = 100 + 20 * (3 * u * u * t * 10 + 3 * u * t * t * 10);
        EXPECT_TRUE(InkNear(static_cast<int>(x), static_cast<int>(y))) << t;
    }
    EXPECT_FALSE(InkNear(100, 300));
}

TEST_F(SvgSymbols, RectangleIsMappedByItsTransformThenTheCallers)
{
    Draw("rect", Svg("<rect width='10' height='5' transform='translate(5,5)'/>"), ToDevice(2, 100, 100));
    EXPECT_EQ(Recorded(), std::vector<std::string>{"PolyLine"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), wxRect(110, 110, 21, 11));
}

TEST_F(SvgSymbols, ShapePolygonsSkipEmptyOnesAndOnePointPolyLines)
{
    const std::vector<ShapePolygon> polygons = {{}, {{1, 1}}, {{0, 0}, {10, 0}, {10, 10}}};
    DrawShapePolygons(&dc, polygons, ToDevice(10, 100, 100), false);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"PolyLine"});
    EXPECT_EQ(ShapeBounds(dc.shapes, 1, 0), wxRect(100, 100, 101, 101));
}

TEST_F(SvgSymbols, FilledShapePolygonsPaintTheirInside)
{
    dc.SetBrush(*wxBLACK_BRUSH);
    DrawShapePolygons(&dc, {{{0, 0}, {10, 0}, {10, 10}}}, ToDevice(10, 100, 100), true);
    EXPECT_EQ(Recorded(), std::vector<std::string>{"SolidPolygon"});
    EXPECT_TRUE(canvas.HasInkAt(180, 120));
    EXPECT_FALSE(canvas.HasInkAt(120, 180));
}

// The toolkit's own rasteriser, as an independent check: the ink of the
// rendered symbol lies within the computed bounds grown by the stroke width
// and a pixel, and reaches each of them within that margin.
struct RasterCase
{
    const char* name;
    const char* body;
    double strokeWidth;
};

class SymbolBoundsAgainstRasteriser : public testing::TestWithParam<RasterCase>
{
};

TEST_P(SymbolBoundsAgainstRasteriser, AgreeWithinTheStrokeWidth)
{
    const std::string svg = Svg(GetParam().body);
    TempSvg file(GetParam().name, svg);
    ASSERT_TRUE(LoadSvgSymbol(file.Name()));
    const wxRealRect b = GetSvgSymbolBounds(file.Name());
    const wxImage image = wxBitmapBundle::FromSVG(svg.c_str(), wxSize(100, 100)).GetBitmap(wxSize(100, 100)).ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    int left = 100, top = 100, right = -1, bottom = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.GetAlpha(x, y) > 64)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const double margin = GetParam().strokeWidth + 1;
    EXPECT_NEAR(left, b.x, margin);
    EXPECT_NEAR(top, b.y, margin);
    EXPECT_NEAR(right + 1, b.x + b.width, margin);
    EXPECT_NEAR(bottom + 1, b.y + b.height, margin);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolBoundsAgainstRasteriser,
    testing::Values(
        RasterCase{"zigzag",
                   "<path fill='none' stroke='black' stroke-width='2' d='M10,50 H20 L30,30 L40,70 L50,30 L60,70 L70,50 "
                   "H90'/>",
                   2},
        RasterCase{"turned-box",
                   "<g transform='rotate(30 50 50)'><rect x='30' y='40' width='40' height='20' fill='none' "
                   "stroke='black' stroke-width='3'/></g>",
                   3},
        RasterCase{"framed-curve",
                   "<path fill='none' stroke='black' stroke-width='1' d='M10,20 L90,20 L90,80 L10,80 Z M20,50 "
                   "C30,30 70,30 80,50'/>",
                   1}));
} // namespace
