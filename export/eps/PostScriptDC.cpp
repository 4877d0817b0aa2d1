#include "export/eps/PostScriptDC.h"

#include "algebra/base/CLocale.h"
#include "export/eps/PostScriptProlog.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/generic/prntdlgg.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/paper.h>
#include <wx/stream.h>

#include <cmath>
#include <cstdarg>
#include <ctime>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(wxPostScriptDCEx, wxDC);
wxIMPLEMENT_ABSTRACT_CLASS(wxPostScriptDCImplEx, wxDCImpl);

wxPostScriptDCEx::wxPostScriptDCEx() : wxDC(new wxPostScriptDCImplEx(this)) {}

wxPostScriptDCEx::wxPostScriptDCEx(const wxPrintData& printData)
    : wxDC(new wxPostScriptDCImplEx(this, printData))
{
}

void wxPostScriptDCEx::SetResolution(int dotsPerInch)
{
    static_cast<wxPostScriptDCImplEx*>(GetImpl())->SetResolution(dotsPerInch);
}

namespace
{
const char* PaperName(wxPaperSize paper)
{
    switch (paper)
    {
    case wxPAPER_LETTER: return "Letter";
    case wxPAPER_LEGAL: return "Legal";
    case wxPAPER_TABLOID: return "Tabloid";
    case wxPAPER_LEDGER: return "Ledger";
    case wxPAPER_STATEMENT: return "Statement";
    case wxPAPER_EXECUTIVE: return "Executive";
    case wxPAPER_A3: return "A3";
    case wxPAPER_A5: return "A5";
    case wxPAPER_B4: return "B4";
    case wxPAPER_B5: return "B5";
    case wxPAPER_FOLIO: return "Folio";
    case wxPAPER_QUARTO: return "Quaro";
    case wxPAPER_10X14: return "10x14";
    default: return "A4";
    }
}

const char* DashPattern(wxPenStyle style)
{
    switch (style)
    {
    case wxPENSTYLE_DOT: return "[2 5] 2";
    case wxPENSTYLE_LONG_DASH: return "[4 8] 2";
    case wxPENSTYLE_SHORT_DASH: return "[4 4] 2";
    case wxPENSTYLE_DOT_DASH: return "[6 6 2 6] 4";
    default: return "[] 0";
    }
}

// Elliptic arc angles: whole turns dropped (towards zero), then made
// positive.
double NormaliseArcAngle(double angle)
{
    if (angle >= 360 || angle <= -360)
        angle -= std::trunc(angle / 360) * 360;
    if (angle < 0)
        angle += 360;
    return angle;
}
} // namespace

wxPostScriptDCImplEx::wxPostScriptDCImplEx(wxPostScriptDCEx* owner) : wxDCImpl(owner)
{
    Initialise(wxPrintData());
}

wxPostScriptDCImplEx::wxPostScriptDCImplEx(wxPostScriptDCEx* owner, const wxPrintData& printData)
    : wxDCImpl(owner)
{
    Initialise(printData);
}

wxPostScriptDCImplEx::~wxPostScriptDCImplEx()
{
    if (m_file)
        fclose(m_file);
}

void wxPostScriptDCImplEx::Initialise(const wxPrintData& printData)
{
    m_printData = printData;
    m_signX = 1;
    m_signY = -1;
    m_colour = printData.GetColour();

    // The toolkit's generic PostScript printing keeps the stream and the
    // printer's scale and translation; other print systems have none.
    wxPrintNativeDataBase* data = printData.GetNativeData();
    if (data && data->IsKindOf(wxCLASSINFO(wxPostScriptPrintNativeData)))
    {
        auto* native = static_cast<wxPostScriptPrintNativeData*>(data);
        m_stream = native->GetOutputStream();
        m_printerScaleX = native->GetPrinterScaleX();
        m_printerScaleY = native->GetPrinterScaleY();
        m_printerTranslateX = native->GetPrinterTranslateX();
        m_printerTranslateY = native->GetPrinterTranslateY();
    }

    const wxPrintPaperType* paper = nullptr;
    if (wxThePrintPaperDatabase)
    {
        paper = wxThePrintPaperDatabase->FindPaperType(printData.GetPaperId());
        if (!paper)
            paper = wxThePrintPaperDatabase->FindPaperType(wxPAPER_A4);
    }
    if (paper)
    {
        // Rounded: the toolkit's own conversion truncates A4 to 841 points.
        m_pageWidth = static_cast<int>(std::lround(paper->GetWidth() * 72 / 254.0));
        m_pageHeight = static_cast<int>(std::lround(paper->GetHeight() * 72 / 254.0));
        m_pageWidthMM = paper->GetWidth() / 10;
        m_pageHeightMM = paper->GetHeight() / 10;
    }
    if (printData.GetOrientation() == wxLANDSCAPE)
    {
        std::swap(m_pageWidth, m_pageHeight);
        std::swap(m_pageWidthMM, m_pageHeightMM);
    }
    m_ok = true;
}

void wxPostScriptDCImplEx::DoGetSize(int* width, int* height) const
{
    if (width)
        *width = m_pageWidth;
    if (height)
        *height = m_pageHeight;
}

void wxPostScriptDCImplEx::DoGetSizeMM(int* width, int* height) const
{
    if (width)
        *width = m_pageWidthMM;
    if (height)
        *height = m_pageHeightMM;
}

// Coordinates.

double wxPostScriptDCImplEx::X(double x) const
{
    return std::trunc(x - m_logicalOriginX) * m_logicalScaleX * m_userScaleX * m_scaleX * m_signX +
           m_deviceOriginX;
}

double wxPostScriptDCImplEx::Y(double y) const
{
    return std::trunc(y - m_logicalOriginY) * m_logicalScaleY * m_userScaleY * m_scaleY * m_signY +
           m_deviceOriginY;
}

double wxPostScriptDCImplEx::XR(double n) const
{
    return n * m_logicalScaleX * m_userScaleX * m_scaleX;
}

double wxPostScriptDCImplEx::YR(double n) const
{
    return n * m_logicalScaleY * m_userScaleY * m_scaleY;
}

int wxPostScriptDCImplEx::RelativeDevice(double n) const
{
    return static_cast<int>(std::lround(n * m_scaleX));
}

void wxPostScriptDCImplEx::SetResolution(int dotsPerInch)
{
    m_resolution = dotsPerInch >= 1 ? dotsPerInch : 72;
}

void wxPostScriptDCImplEx::SetDeviceOrigin(wxCoord x, wxCoord y)
{
    if (!m_ok)
        return;
    m_deviceOriginX = x;
    m_deviceOriginY = m_pageHeight - y;
}

void wxPostScriptDCImplEx::DoGetDeviceOrigin(wxCoord* x, wxCoord* y) const
{
    if (x)
        *x = m_deviceOriginX;
    if (y)
        *y = m_pageHeight - m_deviceOriginY;
}

void wxPostScriptDCImplEx::SetAxisOrientation(bool xLeftRight, bool yBottomUp)
{
    if (!m_ok)
        return;
    m_signX = xLeftRight ? 1 : -1;
    m_signY = yBottomUp ? 1 : -1;
}

// Output.

void wxPostScriptDCImplEx::Write(const char* data, size_t length)
{
    if (length == 0)
        return;
    if (m_stream)
    {
        m_stream->Write(data, length);
        if (m_stream->LastWrite() != length)
            m_writeFailed = true;
    }
    else if (m_file)
    {
        if (fwrite(data, 1, length, m_file) != length)
            m_writeFailed = true;
    }
}

void wxPostScriptDCImplEx::Write(const char* text)
{
    Write(text, strlen(text));
}

void wxPostScriptDCImplEx::WriteChar(char c)
{
    Write(&c, 1);
}

void wxPostScriptDCImplEx::WriteFormat(const char* format, ...)
{
    ScopedCLocale cLocale;
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    va_copy(copy, arguments);
    char small[256];
    const int length = vsnprintf(small, sizeof small, format, arguments);
    va_end(arguments);
    if (length < 0)
    {
        va_end(copy);
        return;
    }
    if (static_cast<size_t>(length) < sizeof small)
        Write(small, length);
    else
    {
        std::vector<char> large(length + 1);
        vsnprintf(large.data(), large.size(), format, copy);
        Write(large.data(), length);
    }
    va_end(copy);
}

void wxPostScriptDCImplEx::WriteText(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxUniChar c : text)
        bytes += c.GetValue() <= 0xFF ? static_cast<char>(c.GetValue()) : '?';
    Write(bytes.data(), bytes.size());
}

bool wxPostScriptDCImplEx::CanWrite() const
{
    return m_ok && (m_file || m_stream);
}

// Document.

bool wxPostScriptDCImplEx::StartDoc(const wxString& message)
{
    if (m_printData.GetPrintMode() != wxPRINT_MODE_STREAM || !m_stream)
    {
        m_stream = nullptr;
        if (m_printData.GetFilename().empty())
            m_printData.SetFilename(wxFileName::CreateTempFileName("ps"));
        m_file = fopen(m_printData.GetFilename().fn_str(), "w+");
        if (!m_file)
        {
            wxLogError(_("Cannot open file for PostScript printing!"));
            m_ok = false;
            return false;
        }
    }
    m_ok = true;
    m_writeFailed = false;

    Write("%!PS-Adobe-3.0 EPSF-3.0\n");
    Write("%%Title: ");
    WriteText(message);
    Write("\n");
    Write("%%Creator: wxWidgets PostScript renderer\n");
    const std::time_t now = std::time(nullptr);
    char date[64] = "";
    ctime_r(&now, date);
    std::string creationDate(date);
    if (!creationDate.empty() && creationDate.back() == '\n')
        creationDate.pop_back();
    WriteFormat("%%%%CreationDate: %s\n", creationDate.c_str());
    Write(m_printData.GetOrientation() == wxLANDSCAPE ? "%%Orientation: Landscape\n"
                                                       : "%%Orientation: Portrait\n");
    WriteFormat("%%%%DocumentPaperSizes: %s\n", PaperName(m_printData.GetPaperId()));
    Write("%%EndComments\n\n");
    Write("%%BeginProlog\n");
    Write(PostScriptProlog());
    Write("%%EndProlog\n");

    // The first pen of the document always writes its dash.
    m_pen = wxNullPen;
    SetBrush(*wxBLACK_BRUSH);
    SetPen(*wxBLACK_PEN);
    SetBackground(*wxWHITE_BRUSH);
    SetTextForeground(*wxBLACK);
    SetDeviceOrigin(0, 0);
    m_pageNumber = 1;

    Write("\n");
    Write("/bdef {bind def} bind def\n");
    Write("/xdef {exch def} bdef\n");
    Write("/rndpos { transform round exch round exch itransform } bdef\n");
    Write("/rndmvto { rndpos moveto } bdef\n");
    Write("/rndlnto { rndpos lineto } bdef\n");
    Write("/sf {exch dup /fs xdef dup neg matrix scale makefont setfont} bdef\n");
    Write("/f1 {findfont dup /cf xdef sf} bdef\n");
    Write("/sh {rndmvto show} bdef\n");
    Write("\n");
    return true;
}

void wxPostScriptDCImplEx::EndDoc()
{
    if (!m_ok)
        return;
    if (m_clippingOn)
    {
        m_clippingOn = false;
        Write("grestore\n");
    }
    if (m_file)
    {
        if (ferror(m_file))
            m_writeFailed = true;
        if (fclose(m_file) != 0)
            m_writeFailed = true;
        m_file = nullptr;
    }
    if (m_writeFailed)
        wxLogError(_("The PostScript file \"%s\" could not be written completely."), m_printData.GetFilename());
}

void wxPostScriptDCImplEx::StartPage()
{
    if (!CanWrite())
        return;
    WriteFormat("%%%%Page: %d\n", m_pageNumber++);
    long translateX = m_printerTranslateX;
    long translateY = m_printerTranslateY;
    if (m_printData.GetOrientation() == wxLANDSCAPE)
    {
        translateY -= m_pageHeight;
        Write("90 rotate\n");
    }
    WriteFormat("%.8f %.8f scale\n", m_printerScaleX, m_printerScaleY);
    WriteFormat("%ld %ld translate\n", translateX, translateY);
}

void wxPostScriptDCImplEx::EndPage()
{
    if (!CanWrite())
        return;
    Write("showpage\n");
}

// Drawing state.

void wxPostScriptDCImplEx::ApplyColour(const wxColour& colour)
{
    unsigned char red = colour.Red();
    unsigned char green = colour.Green();
    unsigned char blue = colour.Blue();
    if (!m_colour && !(red == 255 && green == 255 && blue == 255))
        red = green = blue = 0;
    if (red == m_lastRed && green == m_lastGreen && blue == m_lastBlue)
        return;
    WriteFormat("%.8f %.8f %.8f setrgbcolor\n", red / 255.0, green / 255.0, blue / 255.0);
    m_lastRed = red;
    m_lastGreen = green;
    m_lastBlue = blue;
}

void wxPostScriptDCImplEx::SetPen(const wxPen& pen)
{
    if (!pen.IsOk())
        return;
    const wxPenStyle previousStyle = m_pen.IsOk() ? m_pen.GetStyle() : wxPENSTYLE_INVALID;
    m_pen = pen;
    if (!CanWrite())
        return;

    WriteFormat("%f setlinewidth\n", RelativeDevice(1000.0 * m_pen.GetWidth()) / 1000.0);

    const wxPenStyle style = m_pen.GetStyle();
    if (style == wxPENSTYLE_USER_DASH)
    {
        wxDash* dashes = nullptr;
        const int count = m_pen.GetDashes(&dashes);
        Write("[");
        for (int i = 0; i < count && dashes; ++i)
            WriteFormat("%d ", static_cast<int>(dashes[i]));
        Write("] 0 setdash\n");
    }
    else if (style != previousStyle)
        WriteFormat("%s setdash\n", DashPattern(style));

    ApplyColour(m_pen.GetColour());
}

void wxPostScriptDCImplEx::SetBrush(const wxBrush& brush)
{
    if (!brush.IsOk())
        return;
    m_brush = brush;
    if (!CanWrite())
        return;
    ApplyColour(m_brush.GetColour());
}

void wxPostScriptDCImplEx::SetBackground(const wxBrush& brush)
{
    if (brush.IsOk())
        m_backgroundBrush = brush;
}

void wxPostScriptDCImplEx::FillThenStroke(const std::function<void(bool fill)>& paint)
{
    if (HasFill())
    {
        ChooseBrushAgain();
        paint(true);
    }
    if (HasStroke())
    {
        ChoosePenAgain();
        paint(false);
    }
}

bool wxPostScriptDCImplEx::HasFill() const
{
    return m_brush.IsOk() && m_brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT;
}

bool wxPostScriptDCImplEx::HasStroke() const
{
    return m_pen.IsOk() && m_pen.GetStyle() != wxPENSTYLE_TRANSPARENT;
}

void wxPostScriptDCImplEx::ChooseBrushAgain()
{
    const wxBrush brush = m_brush;
    SetBrush(brush);
}

void wxPostScriptDCImplEx::ChoosePenAgain()
{
    const wxPen pen = m_pen;
    SetPen(pen);
}

// Clipping.

void wxPostScriptDCImplEx::DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    if (!CanWrite())
        return;
    if (m_clippingOn)
        DestroyClippingRegion();
    wxDCImpl::DoSetClippingRegion(x, y, w, h);
    m_clippingOn = true;
    WriteFormat("gsave\n"
                " newpath\n"
                "%f %f moveto\n"
                "%f %f lineto\n"
                "%f %f lineto\n"
                "%f %f lineto\n"
                "closepath clip newpath\n",
                X(x), Y(y), X(x + w), Y(y), X(x + w), Y(y + h), X(x), Y(y + h));
}

void wxPostScriptDCImplEx::DoSetDeviceClippingRegion(const wxRegion& region)
{
    const wxRect box = region.GetBox();
    const wxPoint topLeft = DeviceToLogical(box.x, box.y);
    const wxSize size = DeviceToLogicalRel(box.width, box.height);
    DoSetClippingRegion(topLeft.x, topLeft.y, size.x, size.y);
}

void wxPostScriptDCImplEx::DestroyClippingRegion()
{
    if (m_clippingOn && CanWrite())
    {
        m_clippingOn = false;
        Write("grestore\n");
    }
    wxDCImpl::DestroyClippingRegion();
}

// Primitives.

void wxPostScriptDCImplEx::DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2)
{
    if (!CanWrite() || !HasStroke())
        return;
    ChoosePenAgain();
    WriteFormat("newpath\n%f %f moveto\n%f %f lineto\nstroke\n", X(x1), Y(y1), X(x2), Y(y2));
    CalcBoundingBox(x1, y1);
    CalcBoundingBox(x2, y2);
}

void wxPostScriptDCImplEx::DoDrawPoint(wxCoord x, wxCoord y)
{
    if (!CanWrite() || !HasStroke())
        return;
    ChoosePenAgain();
    WriteFormat("newpath\n%f %f moveto\n%f %f lineto\nstroke\n", X(x), Y(y), X(x + 1), Y(y));
    CalcBoundingBox(x, y);
}

void wxPostScriptDCImplEx::DoDrawLines(int n, const wxPoint points[], wxCoord dx, wxCoord dy)
{
    if (!CanWrite() || n < 1 || !HasStroke())
        return;
    ChoosePenAgain();
    WriteFormat("newpath\n%f %f moveto\n", X(points[0].x + dx), Y(points[0].y + dy));
    CalcBoundingBox(points[0].x + dx, points[0].y + dy);
    for (int i = 1; i < n; ++i)
    {
        WriteFormat("%f %f lineto\n", X(points[i].x + dx), Y(points[i].y + dy));
        CalcBoundingBox(points[i].x + dx, points[i].y + dy);
    }
    Write("stroke\n");
}

void wxPostScriptDCImplEx::DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy,
                                        wxPolygonFillMode fillStyle)
{
    if (!CanWrite() || n <= 0)
        return;
    FillThenStroke(
        [&](bool fill)
        {
            Write("newpath\n");
            WriteFormat("%f %f moveto\n", X(points[0].x + dx), Y(points[0].y + dy));
            for (int i = 1; i < n; ++i)
                WriteFormat("%f %f lineto\n", X(points[i].x + dx), Y(points[i].y + dy));
            if (fill)
                Write(fillStyle == wxODDEVEN_RULE ? "eofill\n" : "fill\n");
            else
                Write("closepath\nstroke\n");
            for (int i = 0; i < n; ++i)
                CalcBoundingBox(points[i].x + dx, points[i].y + dy);
        });
}

void wxPostScriptDCImplEx::DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    if (!CanWrite())
        return;
    auto paint = [&](const char* ending)
    {
        WriteFormat("newpath\n%f %f moveto\n%f %f lineto\n%f %f lineto\n%f %f lineto\nclosepath\n%s\n", X(x), Y(y),
                    X(x + w), Y(y), X(x + w), Y(y + h), X(x), Y(y + h), ending);
        CalcBoundingBox(x, y);
        CalcBoundingBox(x + w, y + h);
    };
    FillThenStroke([&](bool fill) { paint(fill ? "fill" : "stroke"); });
}

void wxPostScriptDCImplEx::DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double radius)
{
    if (!CanWrite())
        return;
    const double r = std::trunc(radius < 0 ? -radius * std::min(w, h) : radius);
    auto paint = [&](const char* ending)
    {
        WriteFormat("newpath\n"
                    "%f %f %f 90 180 arc\n"
                    "%f %f lineto\n"
                    "%f %f %f 180 270 arc\n"
                    "%f %f lineto\n"
                    "%f %f %f 270 0 arc\n"
                    "%f %f lineto\n"
                    "%f %f %f 0 90 arc\n"
                    "%f %f lineto\n"
                    "closepath\n%s\n",
                    X(x + r), Y(y + r), XR(r), X(x), Y(y + h - r), X(x + r), Y(y + h - r), XR(r), X(x + w - r),
                    Y(y + h), X(x + w - r), Y(y + h - r), XR(r), X(x + w), Y(y + r), X(x + w - r), Y(y + r), XR(r),
                    X(x + r), Y(y), ending);
        CalcBoundingBox(x, y);
        CalcBoundingBox(x + w, y + h);
    };
    FillThenStroke([&](bool fill) { paint(fill ? "fill" : "stroke"); });
}

void wxPostScriptDCImplEx::DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    if (!CanWrite())
        return;
    auto paint = [&](const char* ending)
    {
        WriteFormat("newpath\n%f %f %f %f 0 360 ellipse\n%s\n", X(x + w / 2), Y(y + h / 2), XR(w / 2), YR(h / 2),
                    ending);
        CalcBoundingBox(x, y);
        CalcBoundingBox(x + w, y + h);
    };
    FillThenStroke([&](bool fill) { paint(fill ? "fill" : "stroke"); });
}

void wxPostScriptDCImplEx::DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double start, double end)
{
    if (!CanWrite())
        return;
    start = NormaliseArcAngle(start);
    end = NormaliseArcAngle(end);
    if (start == end)
    {
        DoDrawEllipse(x, y, w, h);
        return;
    }
    auto paint = [&](const char* fill)
    {
        WriteFormat("newpath\n%f %f %f %f %f %f %s ellipticarc\n", X(x + w / 2), Y(y + h / 2), XR(w / 2), YR(h / 2),
                    start, end, fill);
        CalcBoundingBox(x, y);
        CalcBoundingBox(x + w, y + h);
    };
    FillThenStroke([&](bool fill) { paint(fill ? "true" : "false"); });
}

void wxPostScriptDCImplEx::DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc)
{
    if (!CanWrite())
        return;
    const double dx = x1 - xc;
    const double dy = y1 - yc;
    const double r = std::trunc(std::sqrt(dx * dx + dy * dy));
    double a1 = 0;
    double a2 = 0;
    if (x1 == x2 && y1 == y2)
        a2 = 360;
    else if (r != 0)
    {
        auto angle = [&](wxCoord x, wxCoord y)
        {
            double a;
            if (x == xc)
                a = y < yc ? 90 : -90;
            else
                a = -57.29577951308 * std::atan2(double(y - yc), double(x - xc));
            while (a <= 0)
                a += 360;
            while (a > 360)
                a -= 360;
            return a;
        };
        a1 = angle(x1, y1);
        a2 = angle(x2, y2);
    }
    // Without a fill the toolkit draws the arc alone, as the screen shows it;
    // with one, the pie slice with its two radii.
    const bool pie = HasFill();
    auto paint = [&](const char* ending)
    {
        if (pie)
            WriteFormat("newpath\n%f %f %f %f %f %f ellipse\n%f %f lineto\nclosepath\n%s\n", X(xc), Y(yc), XR(r),
                        YR(r), a1, a2, X(xc), Y(yc), ending);
        else
            WriteFormat("newpath\n%f %f %f %f %f %f ellipse\n%s\n", X(xc), Y(yc), XR(r), YR(r), a1, a2, ending);
        CalcBoundingBox(xc - wxCoord(r), yc - wxCoord(r));
        CalcBoundingBox(xc + wxCoord(r), yc + wxCoord(r));
    };
    FillThenStroke([&](bool fill) { paint(fill ? "fill" : "stroke"); });
}

void wxPostScriptDCImplEx::DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool)
{
    if (!CanWrite() || !bitmap.IsOk())
        return;
    const wxImage image = bitmap.ConvertToImage();
    if (!image.IsOk())
        return;
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    WriteFormat("/origstate save def\n"
                "20 dict begin\n"
                "/pix %d string def\n"
                "/grays %d string def\n"
                "/npixels 0 def\n"
                "/rgbindx 0 def\n"
                "%f %f translate\n"
                "%f %f scale\n"
                "%d %d 8\n"
                "[%d 0 0 %d 0 %d]\n"
                "{currentfile pix readhexstring pop}\n"
                "false 3 colorimage\n",
                w, w, X(x), Y(y + bitmap.GetHeight()), XR(w), YR(h), w, h, w, -h, h);

    static const char digits[] = "0123456789ABCDEF";
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    std::string row;
    row.reserve(6 * w + 1);
    for (int j = 0; j < h; ++j)
    {
        row.clear();
        for (int i = 0; i < w; ++i)
        {
            const size_t pixel = size_t(j) * w + i;
            for (int c = 0; c < 3; ++c)
            {
                unsigned value = rgb[3 * pixel + c];
                if (alpha)
                {
                    const double a = alpha[pixel] / 255.0;
                    value = static_cast<unsigned>(std::trunc(value * a + (1 - a) * 255)) & 0xFF;
                }
                row += digits[value >> 4];
                row += digits[value & 0xF];
            }
        }
        row += '\n';
        Write(row.data(), row.size());
    }
    Write("end\n");
    Write("origstate restore\n");
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + w, y + h);
}

void wxPostScriptDCImplEx::DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y)
{
    if (!icon.IsOk())
        return;
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    DoDrawBitmap(bitmap, x, y, false);
}

bool wxPostScriptDCImplEx::DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source,
                                  wxCoord xsrc, wxCoord ysrc, wxRasterOperationMode rop, bool, wxCoord, wxCoord)
{
    if (!CanWrite() || !source || width <= 0 || height <= 0)
        return false;
    wxBitmap bitmap(width, height);
    {
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, width, height, source, xsrc, ysrc, rop);
    }
    DoDrawBitmap(bitmap, xdest, ydest, false);
    return true;
}
