#pragma once

#include <memory>
#include <wx/font.h>
#include <wx/gdicmn.h>

class bzDC;

// Draws and measures the small signs that value labels put after a name or
// before a value (kind 1 similar, 2 implies, 3 colon; any other kind is no
// sign). A sign follows the size of the text font the caller has just
// selected into the context.
class tqSymbolDisplay
{
public:
    virtual ~tqSymbolDisplay() = default;

    // Draws the sign with the top-left corner of its text cell at (x, y)
    // through the context's text drawing, which records its rectangle under
    // the current target; the context's font is selected again afterwards.
    virtual void Draw(bzDC* dc, int x, int y, int kind) = 0;
    // The sign's size as Draw would draw it in the context; (0, 0) without a
    // context or for no sign.
    virtual wxSize GetExtent(bzDC* dc, int kind) = 0;

    // The process-wide display, made on first use.
    static std::shared_ptr<tqSymbolDisplay> Get();

    // The character of the kind's sign; 0 for no sign.
    static int SymbolCode(int kind);

protected:
    // Gives the symbol font the point size of the font selected in the
    // context's toolkit DC.
    void MatchFontSize(bzDC* dc);

    wxFont symbolFont{wxFontInfo(12)};
};

// Draws the signs as Unicode characters in the text font selected in the
// context, at the matched size: no symbol font is needed on any platform.
class tqUnicodeSymbolDisplay : public tqSymbolDisplay
{
public:
    void Draw(bzDC* dc, int x, int y, int kind) override;
    wxSize GetExtent(bzDC* dc, int kind) override;

private:
    // The context's text font at the symbol font's size.
    wxFont SignFont(bzDC* dc) const;
};
