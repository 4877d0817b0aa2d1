#pragma once

#include <wx/cmndata.h>
#include <wx/dc.h>

#include <cstdio>
#include <functional>
#include <map>

class wxOutputStream;

// The device that writes what is drawn on it as an Encapsulated PostScript
// file. The figure is drawn through it exactly as on the screen; every
// drawing call becomes PostScript text, and text is measured from the fonts'
// metrics files so that labels and formulas are laid out as they will print.
class wxPostScriptDCEx : public wxDC
{
public:
    wxPostScriptDCEx();
    explicit wxPostScriptDCEx(const wxPrintData& printData);

    // The logical units of an inch at user scale 1, 72 (points) unless set:
    // text is measured and set as a screen of that resolution shows it, so
    // a drawing made for a canvas of that resolution keeps its labels'
    // proportions at any user scale.
    void SetResolution(int dotsPerInch);

private:
    wxDECLARE_DYNAMIC_CLASS(wxPostScriptDCEx);
};

class wxPostScriptDCImplEx : public wxDCImpl
{
public:
    explicit wxPostScriptDCImplEx(wxPostScriptDCEx* owner);
    wxPostScriptDCImplEx(wxPostScriptDCEx* owner, const wxPrintData& printData);
    ~wxPostScriptDCImplEx() override;

    // A write or the closing of the file failed: reported by EndDoc, and the
    // device is no longer ok.
    bool IsOk() const override { return m_ok && !m_writeFailed; }
    bool WriteFailed() const { return m_writeFailed; }

    bool CanDrawBitmap() const override { return true; }
    bool CanGetTextExtent() const override { return true; }
    void DoGetSize(int* width, int* height) const override;
    void DoGetSizeMM(int* width, int* height) const override;
    int GetDepth() const override { return 24; }
    wxSize GetPPI() const override { return wxSize(m_resolution, m_resolution); }
    // Below 1 dot per inch the resolution is 72.
    void SetResolution(int dotsPerInch);

    bool StartDoc(const wxString& message) override;
    void EndDoc() override;
    void StartPage() override;
    void EndPage() override;

    // The device scale stays 1: user and logical scales enter the coordinate
    // transform directly, while line widths and font sizes do not follow them.
    void ComputeScaleAndOrigin() override {}
    void SetDeviceOrigin(wxCoord x, wxCoord y) override;
    void DoGetDeviceOrigin(wxCoord* x, wxCoord* y) const override;
    void SetAxisOrientation(bool xLeftRight, bool yBottomUp) override;

    void SetFont(const wxFont& font) override;
    void SetPen(const wxPen& pen) override;
    void SetBrush(const wxBrush& brush) override;
    void SetBackground(const wxBrush& brush) override;
    void SetBackgroundMode(int) override {}
    void SetPalette(const wxPalette&) override {}
    void SetLogicalFunction(wxRasterOperationMode) override {}

    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override;
    void DoSetDeviceClippingRegion(const wxRegion& region) override;
    void DestroyClippingRegion() override;

    wxCoord GetCharHeight() const override;
    wxCoord GetCharWidth() const override;
    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent = nullptr,
                         wxCoord* externalLeading = nullptr, const wxFont* font = nullptr) const override;
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override;

    void Clear() override {}
    void DoCrossHair(wxCoord, wxCoord) override {}
    bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override { return false; }
    bool DoFloodFill(wxCoord, wxCoord, const wxColour&, wxFloodFillStyle) override { return false; }

    void DoDrawPoint(wxCoord x, wxCoord y) override;
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override;
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override;
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double start, double end) override;
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override;
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double radius) override;
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override;
    void DoDrawLines(int n, const wxPoint points[], wxCoord dx, wxCoord dy) override;
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy,
                       wxPolygonFillMode fillStyle = wxODDEVEN_RULE) override;
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override;
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask = false) override;
    bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source, wxCoord xsrc,
                wxCoord ysrc, wxRasterOperationMode rop = wxCOPY, bool useMask = false,
                wxCoord xsrcMask = wxDefaultCoord, wxCoord ysrcMask = wxDefaultCoord) override;
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override;
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override;

    // Text and its fonts.
    void DrawPlainText(const wxString& text, wxCoord x, wxCoord y);
    void DrawTextWithSymbols(const wxString& text, wxCoord x, wxCoord y);
    // The characters that are set in the Symbol font, by UTF-16 code unit,
    // with their codes in the Symbol font's encoding. Built once per process.
    static const std::map<wxUint16, unsigned char>& BuildSymbolMap();
    // The character's code in the Symbol font, 32 when it has none.
    static unsigned char SymbolCodeOf(wxUint16 unit);
    static bool HasSymbolCode(wxUint16 unit);
    static bool ContainsSymbolCharacters(const wxString& text);
    // Fills the shared table of the font's widths (or the Symbol font's
    // with symbol set) from its metrics file beside the program, and this
    // device's underline position and thickness from the same file.
    void LoadFontMetrics(const wxFont& font, int* table, bool symbol) const;
    // The file names of the font's PostScript font and its metrics file.
    static const char* PostScriptFontName(const wxFont& font);
    static const char* MetricsFileName(const wxFont& font);

    // The metrics are read again at the next measurement, as after the files
    // beside the program were replaced.
    static void ForgetFontMetrics();

    double UnderlinePosition() const { return m_underlinePosition; }
    double UnderlineThickness() const { return m_underlineThickness; }

private:
    void Initialise(const wxPrintData& printData);

    // Logical coordinates to PostScript points, and lengths likewise.
    double X(double x) const;
    double Y(double y) const;
    double XR(double n) const;
    double YR(double n) const;
    // The toolkit's relative conversion: the device scale alone, rounded.
    int RelativeDevice(double n) const;
    // The font's size in logical units, the length in which its text is
    // measured and placed; its size in points on the page is YR of it.
    double FontUnits(const wxFont& font) const;
    // Selects the font at its size on the page: the point size at
    // resolution 72 and user scale 1.
    void WriteFontScale(double units);

    // Whether the document's output is open and the device usable.
    bool CanWrite() const;
    // Output, recording any failed write.
    void Write(const char* text);
    void Write(const char* data, size_t length);
    void WriteChar(char c);
    // printf's formatting in the C locale.
    void WriteFormat(const char* format, ...) WX_ATTRIBUTE_PRINTF_2;
    // The text converted to ISO Latin-1, '?' for characters it lacks.
    void WriteText(const wxString& text);

    // Writes "setrgbcolor" when the colour, after the colour rule, differs
    // from the last one written.
    void ApplyColour(const wxColour& colour);
    bool HasFill() const;
    bool HasStroke() const;
    void ChooseBrushAgain();
    void ChoosePenAgain();
    // The fill part (brush chosen again) when the brush fills, then the
    // stroke part (pen chosen again) when the pen draws.
    void FillThenStroke(const std::function<void(bool fill)>& paint);
    // The escaped bytes of a plain text between "(" and ") show".
    void WriteShownString(const wxString& text);
    void WriteUnderline(wxCoord x, wxCoord y, wxCoord width);

    FILE* m_file = nullptr;
    unsigned char m_lastRed = 0, m_lastGreen = 0, m_lastBlue = 0;
    int m_pageNumber = 0;
    // The last font written is the Symbol font of a text's Symbol run.
    bool m_symbolFontSelected = false;
    bool m_clippingOn = false;
    mutable double m_underlinePosition = 0;
    mutable double m_underlineThickness = 0;
    wxPrintData m_printData;

    bool m_writeFailed = false;
    wxOutputStream* m_stream = nullptr;
    double m_printerScaleX = 1, m_printerScaleY = 1;
    long m_printerTranslateX = 0, m_printerTranslateY = 0;
    // Paper in points and in millimetres, width and height swapped in
    // landscape.
    int m_pageWidth = 595, m_pageHeight = 842;
    int m_pageWidthMM = 210, m_pageHeightMM = 297;
    int m_resolution = 72;

    wxDECLARE_ABSTRACT_CLASS(wxPostScriptDCImplEx);
    wxDECLARE_NO_COPY_CLASS(wxPostScriptDCImplEx);
};
