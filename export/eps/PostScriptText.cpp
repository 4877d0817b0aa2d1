// The EPS device's fonts and text: PostScript fonts for the toolkit's fonts,
// text in the current font with Greek letters and mathematical signs set in
// the Symbol font, and measurement from the fonts' metrics files.

#include "export/eps/AfmReader.h"
#include "export/eps/PostScriptDC.h"

#include "widgets/ProgramFolder.h"

#include <wx/filename.h>
#include <wx/font.h>

#include <climits>
#include <cmath>
#include <fstream>

namespace
{
// A toolkit font as the metrics tell fonts apart; a font that is not ok
// stands for the default 12-point one.
struct FontFace
{
    int family = wxFONTFAMILY_DEFAULT;
    int size = 12;
    int style = wxFONTSTYLE_NORMAL;
    int weight = wxFONTWEIGHT_NORMAL;

    explicit FontFace(const wxFont& font)
    {
        if (!font.IsOk())
            return;
        family = font.GetFamily();
        size = font.GetPointSize();
        style = font.GetStyle();
        weight = font.GetWeight();
    }
    bool operator==(const FontFace&) const = default;
};

// The widths of the current font and of the Symbol font, shared by every
// device for the life of the process.
struct FontTables
{
    int current[256];
    int symbol[256];
    int lastDescender = INT_MIN;
    FontFace key{wxNullFont};
    bool keySet = false;
    bool symbolLoaded = false;
};

FontTables& Tables()
{
    static FontTables tables;
    return tables;
}

// Row: roman, script, modern and teletype, every other family. Column:
// upright, bold, italic, bold italic.
const char* const fontNames[4][4] = {
    {"/Times-Roman", "/Times-Bold", "/Times-Italic", "/Times-BoldItalic"},
    {"/ZapfChancery-MediumItalic", "/ZapfChancery-MediumItalic", "/ZapfChancery-MediumItalic",
     "/ZapfChancery-MediumItalic"},
    {"/Courier", "/Courier-Bold", "/Courier-Oblique", "/Courier-BoldOblique"},
    {"/Helvetica", "/Helvetica-Bold", "/Helvetica-Oblique", "/Helvetica-BoldOblique"},
};
const char* const metricsFiles[4][4] = {
    {"TimesRo.afm", "TimesBo.afm", "TimesO.afm", "TimesBoO.afm"},
    {"Zapf.afm", "Zapf.afm", "Zapf.afm", "Zapf.afm"},
    {"Cour.afm", "CourBo.afm", "CourO.afm", "CourBoO.afm"},
    {"Helv.afm", "HelvBo.afm", "HelvO.afm", "HelvBoO.afm"},
};

int FamilyRow(int family)
{
    switch (family)
    {
    case wxFONTFAMILY_ROMAN: return 0;
    case wxFONTFAMILY_SCRIPT: return 1;
    case wxFONTFAMILY_MODERN:
    case wxFONTFAMILY_TELETYPE: return 2;
    default: return 3;
    }
}

int VariantColumn(const FontFace& face)
{
    return (face.weight == wxFONTWEIGHT_BOLD ? 1 : 0) + (face.style == wxFONTSTYLE_ITALIC ? 2 : 0);
}

// The text as UTF-16 code units, one or two per character.
template <typename Visit>
void ForEachCodeUnit(const wxString& text, Visit visit)
{
    for (wxUniChar c : text)
    {
        const wxUint32 value = c.GetValue();
        if (value > 0xFFFF)
        {
            visit(wxUint16(0xD800 + ((value - 0x10000) >> 10)));
            visit(wxUint16(0xDC00 + ((value - 0x10000) & 0x3FF)));
        }
        else
            visit(wxUint16(value));
    }
}

// The width of one code unit in thousandths of the point size. Codes above
// the narrow character set are measured as a space, as an undefined width is.
int UnitWidth(wxUint16 unit)
{
    const FontTables& tables = Tables();
    const int* table = tables.current;
    int index = unit;
    if (wxPostScriptDCImplEx::HasSymbolCode(unit))
    {
        table = tables.symbol;
        index = wxPostScriptDCImplEx::SymbolCodeOf(unit);
    }
    else if (unit > 0xFF)
        index = 32;
    int width = table[index];
    if (width == INT_MIN)
        width = table[32];
    // A replaced metrics file may lack even the space.
    return width == INT_MIN ? 0 : width;
}
// A measured length as a whole number; metrics files beside the program may
// give widths no text could have.
wxCoord ToCoord(double value)
{
    if (!(value > INT_MIN))
        return INT_MIN + 1;
    if (!(value < INT_MAX))
        return INT_MAX;
    return static_cast<wxCoord>(std::trunc(value));
}

// One character inside a PostScript string: parentheses and the backslash
// escaped, the upper half of ISO Latin-1 in octal, and characters the narrow
// character set lacks as its "?" (an octal escape of a wider code would not
// be read as one character).
void AppendEscaped(std::string& bytes, wxUint32 character)
{
    const unsigned char byte = character <= 0xFF ? static_cast<unsigned char>(character) : '?';
    if (byte == '(' || byte == ')' || byte == '\\')
    {
        bytes += '\\';
        bytes += static_cast<char>(byte);
    }
    else if (byte >= 128)
    {
        char octal[8];
        snprintf(octal, sizeof octal, "\\%o", byte);
        bytes += octal;
    }
    else
        bytes += static_cast<char>(byte);
}
} // namespace

const std::map<wxUint16, unsigned char>& wxPostScriptDCImplEx::BuildSymbolMap()
{
    static const std::map<wxUint16, unsigned char> map = []
    {
        std::map<wxUint16, unsigned char> symbols;
        // The Greek letters in the order of their codes, without the final
        // sigma, to the Latin letters at which the Symbol font has them.
        const char latin[] = "abgdezhqiklmnxoprstufcyw";
        wxUint16 small = 0x03B1;
        wxUint16 capital = 0x0391;
        for (const char* letter = latin; *letter; ++letter, ++small, ++capital)
        {
            if (small == 0x03C2)
                ++small;
            if (capital == 0x03A2)
                ++capital;
            symbols[small] = static_cast<unsigned char>(*letter);
            symbols[capital] = static_cast<unsigned char>(*letter - 'a' + 'A');
        }
        symbols[0x21D2] = 222; // double arrow to the right
        symbols[0x2220] = 208; // angle
        symbols[0x221E] = 165; // infinity
        symbols[0x00B7] = 183; // middle dot
        symbols[0x002D] = 45;  // hyphen-minus, set as the Symbol font's minus
        symbols[0x00B0] = 176; // degree
        symbols[0x00B1] = 177; // plus-minus
        symbols[0x003C] = 60;
        symbols[0x003E] = 62;
        symbols[0x2260] = 185; // not equal
        symbols[0x2264] = 163; // less or equal
        symbols[0x2265] = 179; // greater or equal
        symbols[0x2248] = 187; // approximately equal
        return symbols;
    }();
    return map;
}

unsigned char wxPostScriptDCImplEx::SymbolCodeOf(wxUint16 unit)
{
    const auto& map = BuildSymbolMap();
    const auto found = map.find(unit);
    return found == map.end() ? 32 : found->second;
}

bool wxPostScriptDCImplEx::HasSymbolCode(wxUint16 unit)
{
    return SymbolCodeOf(unit) != 32;
}

bool wxPostScriptDCImplEx::ContainsSymbolCharacters(const wxString& text)
{
    bool found = false;
    ForEachCodeUnit(text, [&](wxUint16 unit) { found = found || HasSymbolCode(unit); });
    return found;
}

const char* wxPostScriptDCImplEx::PostScriptFontName(const wxFont& font)
{
    const FontFace face(font);
    return fontNames[FamilyRow(face.family)][VariantColumn(face)];
}

const char* wxPostScriptDCImplEx::MetricsFileName(const wxFont& font)
{
    const FontFace face(font);
    return metricsFiles[FamilyRow(face.family)][VariantColumn(face)];
}

void wxPostScriptDCImplEx::ForgetFontMetrics()
{
    FontTables& tables = Tables();
    tables.keySet = false;
    tables.symbolLoaded = false;
    tables.lastDescender = INT_MIN;
}

void wxPostScriptDCImplEx::LoadFontMetrics(const wxFont& font, int* table, bool symbol) const
{
    FontTables& tables = Tables();
    const FontFace face(font);
    wxString file;
    if (symbol)
    {
        if (tables.symbolLoaded)
            return;
        file = "Symbol.afm";
    }
    else
    {
        if (tables.keySet && tables.key == face)
            return;
        tables.key = face;
        tables.keySet = true;
        file = MetricsFileName(font);
    }

    const wxString path = GetProgramFolder() + "afm" + wxFileName::GetPathSeparator() + file;
    std::ifstream in(static_cast<const char*>(path.fn_str()));
    double position = 0;
    double thickness = 0;
    if (!in)
    {
        std::fill(table, table + 256, 500);
        tables.lastDescender = -150;
    }
    else
    {
        const AfmMetrics metrics = ReadAfmMetrics(in);
        std::copy(metrics.widths.begin(), metrics.widths.end(), table);
        if (const std::optional<int> descender = EffectiveDescender(metrics))
            tables.lastDescender = *descender;
        position = metrics.underlinePosition;
        thickness = metrics.underlineThickness;
    }

    if (!symbol)
    {
        // The German letters are measured as their plain vowels, the sharp s
        // at the place the standard encoding gives it.
        const int copies[][2] = {{196, 'A'}, {228, 'a'}, {214, 'O'}, {246, 'o'},
                                 {220, 'U'}, {252, 'u'}, {223, 251}};
        for (const auto& copy : copies)
            table[copy[0]] = table[copy[1]];
    }

    // The position is a logical offset below the text's top, as the text's
    // own placement; the thickness a line width on the page.
    const double units = FontUnits(font);
    m_underlinePosition = std::isfinite(position) ? std::trunc(units * position) / 1000 : 0;
    m_underlineThickness = std::isfinite(thickness) ? YR(std::trunc(units * thickness)) / 1000 : 0;
    if (!std::isfinite(m_underlinePosition) || !std::isfinite(m_underlineThickness))
        m_underlinePosition = m_underlineThickness = 0;

    if (symbol)
        tables.symbolLoaded = true;
}

void wxPostScriptDCImplEx::DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height,
                                           wxCoord* descent, wxCoord* externalLeading,
                                           const wxFont* font) const
{
    const wxFont& measured = font && font->IsOk() ? *font : m_font;
    FontTables& tables = Tables();
    if (!tables.symbolLoaded)
        LoadFontMetrics(measured, tables.symbol, true);
    if (externalLeading)
        *externalLeading = 0;
    if (text.empty())
    {
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        if (descent)
            *descent = 0;
        return;
    }
    LoadFontMetrics(measured, tables.current, false);
    const double size = FontUnits(measured);
    long long sum = 0;
    ForEachCodeUnit(text, [&](wxUint16 unit) { sum += UnitWidth(unit); });
    if (width)
        *width = ToCoord(double(sum) * size / 1000);
    if (height)
        *height = ToCoord(size);
    if (descent)
        *descent = tables.lastDescender == INT_MIN
                       ? 0
                       : ToCoord(-double(tables.lastDescender) / 1000.0 * size);
}

bool wxPostScriptDCImplEx::DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const
{
    widths.clear();
    if (text.empty())
        return true;
    FontTables& tables = Tables();
    if (!tables.symbolLoaded)
        LoadFontMetrics(m_font, tables.symbol, true);
    LoadFontMetrics(m_font, tables.current, false);
    const double size = FontUnits(m_font);
    long long sum = 0;
    for (wxUniChar c : text)
    {
        ForEachCodeUnit(wxString(c), [&](wxUint16 unit) { sum += UnitWidth(unit); });
        widths.push_back(ToCoord(double(sum) * size / 1000));
    }
    return true;
}

wxCoord wxPostScriptDCImplEx::GetCharHeight() const
{
    return ToCoord(FontUnits(m_font));
}

wxCoord wxPostScriptDCImplEx::GetCharWidth() const
{
    return GetCharHeight() * 72 / 120;
}

double wxPostScriptDCImplEx::FontUnits(const wxFont& font) const
{
    return FontFace(font).size * m_resolution / 72.0;
}

void wxPostScriptDCImplEx::WriteFontScale(double units)
{
    // The glyphs follow the user scale as the places of the text do: a
    // label's parts keep the room they were measured in.
    WriteFormat("%f scalefont setfont\n", RelativeDevice(1000.0 * YR(units)) / 1000.0);
}

void wxPostScriptDCImplEx::SetFont(const wxFont& font)
{
    if (!font.IsOk())
        return;
    m_font = font;
    if (!CanWrite())
        return;
    const char* name = PostScriptFontName(m_font);
    m_symbolFontSelected = false;
    WriteFormat("%s reencodeISO def\n", name);
    WriteFormat("%s findfont\n", name);
    WriteFontScale(FontUnits(m_font));
}

void wxPostScriptDCImplEx::DoDrawText(const wxString& text, wxCoord x, wxCoord y)
{
    if (!CanWrite())
        return;
    // The colour is written before every text, whatever was drawn last.
    if (m_textForegroundColour.IsOk())
        m_lastRed = static_cast<unsigned char>(m_textForegroundColour.Red() - 1);
    if (ContainsSymbolCharacters(text))
        DrawTextWithSymbols(text, x, y);
    else
        DrawPlainText(text, x, y);
}

void wxPostScriptDCImplEx::WriteShownString(const wxString& text)
{
    std::string bytes = "(";
    for (wxUniChar c : text)
        AppendEscaped(bytes, c.GetValue());
    bytes += ") show\n";
    Write(bytes.data(), bytes.size());
}

void wxPostScriptDCImplEx::WriteUnderline(wxCoord x, wxCoord y, wxCoord width)
{
    if (!m_font.IsOk() || !m_font.GetUnderlined())
        return;
    const double size = FontUnits(m_font);
    const double u = std::trunc(y + size - m_underlinePosition);
    WriteFormat("gsave\n%f %f moveto\n%f setlinewidth\n%f %f lineto\nstroke\ngrestore\n", X(x), Y(u),
                m_underlineThickness, X(double(x) + width), Y(u));
}

void wxPostScriptDCImplEx::DrawPlainText(const wxString& text, wxCoord x, wxCoord y)
{
    if (!CanWrite())
        return;
    if (m_textForegroundColour.IsOk())
        ApplyColour(m_textForegroundColour);
    // A text that ended in the Symbol font left it selected.
    if (m_symbolFontSelected)
    {
        const wxFont font = m_font;
        SetFont(font);
    }
    wxCoord width = 0, height = 0, descent = 0;
    DoGetTextExtent(text, &width, &height, &descent);
    const double size = FontUnits(m_font);
    const double baseline = double(y) + size - descent;
    WriteFormat("%f %f moveto\n", X(x), Y(baseline));
    WriteShownString(text);
    WriteUnderline(x, y, width);
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + ToCoord(size) * int(text.length()) * 2 / 3, y);
}

void wxPostScriptDCImplEx::DrawTextWithSymbols(const wxString& text, wxCoord x, wxCoord y)
{
    if (!CanWrite())
        return;
    if (m_textForegroundColour.IsOk())
        ApplyColour(m_textForegroundColour);
    wxCoord width = 0, height = 0, descent = 0;
    DoGetTextExtent(text, &width, &height, &descent);
    const double size = FontUnits(m_font);
    const double baseline = double(y) + size - descent;

    const size_t length = text.length();
    size_t start = 0;
    while (start < length)
    {
        const bool symbolRun = ContainsSymbolCharacters(wxString(text[start]));
        size_t end = start + 1;
        while (end < length && ContainsSymbolCharacters(wxString(text[end])) == symbolRun)
            ++end;

        wxCoord prefix = 0;
        if (start > 0)
            DoGetTextExtent(text.Left(start), &prefix, nullptr);
        if (symbolRun)
        {
            Write("/Symbol findfont\n");
            WriteFontScale(size);
            m_symbolFontSelected = true;
        }
        else
        {
            const wxFont font = m_font;
            SetFont(font);
        }
        WriteFormat("%f %f moveto\n", X(double(x) + prefix), Y(baseline));
        std::string bytes = "(";
        for (size_t i = start; i < end; ++i)
        {
            const wxUint32 value = text[i].GetValue();
            if (symbolRun)
            {
                bytes += static_cast<char>(SymbolCodeOf(wxUint16(value)));
                continue;
            }
            AppendEscaped(bytes, value);
        }
        bytes += ") show\n";
        Write(bytes.data(), bytes.size());
        start = end;
    }

    WriteUnderline(x, y, width);
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + ToCoord(size) * int(length) * 2 / 3, y);
}

void wxPostScriptDCImplEx::DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle)
{
    if (angle == 0)
    {
        DoDrawText(text, x, y);
        return;
    }
    if (!CanWrite())
        return;
    {
        const wxFont font = m_font;
        SetFont(font);
    }
    if (m_textForegroundColour.IsOk())
        ApplyColour(m_textForegroundColour);
    WriteFormat("%d %d moveto\n", LogicalToDeviceX(x), LogicalToDeviceY(y));
    WriteFormat("%.8f rotate\n", angle);
    WriteShownString(text);
    WriteFormat("%.8f rotate\n", -angle);
    if (m_font.IsOk() && m_font.GetUnderlined())
    {
        wxCoord width = 0;
        DoGetTextExtent(text, &width, nullptr);
        const wxCoord u = ToCoord(y + FontUnits(m_font) - m_underlinePosition);
        WriteFormat("gsave\n%d %d moveto\n%f setlinewidth\n%d %d lineto\nstroke\ngrestore\n", LogicalToDeviceX(x),
                    LogicalToDeviceY(u), m_underlineThickness, LogicalToDeviceX(ToCoord(double(x) + width)), LogicalToDeviceY(u));
    }
}
