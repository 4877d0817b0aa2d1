#include "render/context/tqSymbolDisplay.h"

#include "render/context/bzDC.h"

#include <wx/dc.h>
#include <wx/string.h>

std::shared_ptr<tqSymbolDisplay> tqSymbolDisplay::Get()
{
    static const std::shared_ptr<tqSymbolDisplay> display = std::make_shared<tqUnicodeSymbolDisplay>();
    return display;
}

int tqSymbolDisplay::SymbolCode(int kind)
{
    switch (kind)
    {
    case 1:
        return 0x223C;
    case 2:
        return 0x21D2;
    case 3:
        return ':';
    default:
        return 0;
    }
}

void tqSymbolDisplay::MatchFontSize(bzDC* dc)
{
    const wxFont current = dc->GetDC()->GetFont();
    if (current.IsOk() && current.GetPointSize() != symbolFont.GetPointSize())
        symbolFont.SetPointSize(current.GetPointSize());
}

wxFont tqUnicodeSymbolDisplay::SignFont(bzDC* dc) const
{
    wxFont font = dc->GetDC()->GetFont();
    if (!font.IsOk())
        return symbolFont;
    font.SetPointSize(symbolFont.GetPointSize());
    return font;
}

void tqUnicodeSymbolDisplay::Draw(bzDC* dc, int x, int y, int kind)
{
    const int code = SymbolCode(kind);
    if (code == 0 || dc == nullptr || dc->GetDC() == nullptr)
        return;
    MatchFontSize(dc);
    const wxFont kept = dc->GetDC()->GetFont();
    dc->SetFont(SignFont(dc));
    dc->DrawText(wxString(wchar_t(code)), x, y);
    dc->SetFont(kept);
}

wxSize tqUnicodeSymbolDisplay::GetExtent(bzDC* dc, int kind)
{
    const int code = SymbolCode(kind);
    if (code == 0 || dc == nullptr || dc->GetDC() == nullptr)
        return wxSize(0, 0);
    MatchFontSize(dc);
    return dc->TextExtentOf(wxString(wchar_t(code)), SignFont(dc));
}
