#pragma once

#include "mathlayout/layout/MathDisplaySystem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <wx/font.h>
#include <wx/gdicmn.h>

class bzDC;
struct DrawAttributes;

// The formula output device on a drawing context. Every gap, margin, fence
// and radical size comes from the character size of the base font at level
// 0, so they are the same at all script levels; only texts and signs change
// size. Texts are measured and drawn one character at a time; the extents
// of characters are kept per font and resolution for the whole process, so
// each is asked of the toolkit once. Without a
// drawing context every operation does nothing and leaves its outputs as
// they were; without a base font the context's font is left as it is.
//
// Texts, lines and signs use the context's current text colour and pen,
// which the caller sets. Lines, rectangles and texts go through the drawing
// context's primitives and are recorded; fences are drawn straight on the
// wrapped device context.
class bzMath2D : public MathDisplaySystem
{
public:
    bzMath2D(bzDC* dc, const DrawAttributes& attributes);
    // The same with the character size of the base font, as the context
    // would measure it, known where it is given.
    bzMath2D(bzDC* dc, const DrawAttributes& attributes, const std::optional<wxSize>& charSize);

    // The base font scaled for the script level becomes the context's font.
    void SelectFont(int level);
    // The base font at twice its size, for the sum and integral signs.
    void SelectSignFont();

    void GetTextExtent(const std::wstring& text, int size, int& width, int& height) override;
    int GetFractionGap(int size) override;
    int GetFractionPad(int size) override;
    int GetScriptOverlap(int size) override;
    int GetSumSignHeight(int size) override;
    int GetIntegralSignHeight(int size) override;
    void GetSumSignExtent(int size, int& width, int& height) override;
    // The summation sign's box, so that sums and integrals line up alike.
    void GetIntegralSignExtent(int size, int& width, int& height) override;
    void GetRadicalMetrics(int size, int contentWidth, int contentHeight, int& dx, int& dy, int& width,
                           int& height) override;
    void GetParenthesisSize(int size, int contentWidth, int contentHeight, int& fenceWidth,
                            int& fenceHeight) override;
    void GetBraceSize(int size, int contentWidth, int contentHeight, int& fenceWidth,
                      int& fenceHeight) override;
    void GetBarSize(int size, int contentWidth, int contentHeight, int& fenceWidth,
                    int& fenceHeight) override;

    void DrawText(const std::wstring& text, int size, int x, int y) override;
    void DrawFractionBar(int size, int x1, int x2, int y) override;
    void DrawLeftParenthesis(int size, int x, int y, int width, int height) override;
    void DrawRightParenthesis(int size, int x, int y, int width, int height) override;
    void DrawLeftBrace(int size, int x, int y, int width, int height) override;
    void DrawRightBrace(int size, int x, int y, int width, int height) override;
    void DrawVerticalBar(int size, int x, int y, int height) override;
    void DrawRadical(int size, int x, int y, int width, int height) override;
    void DrawPlaceholder(int x, int y, int width, int height) override;
    void DrawSumSign(int size, int x, int y) override;
    void DrawIntegralSign(int size, int x, int y) override;
    // Drawn only while ready: a solid black pen with alpha 128, 2 wide.
    void DrawCaret(int x, int top, int bottom) override;
    // A rectangle of black with alpha 64 and no outline.
    void DrawSelection(int x1, int top, int x2, int bottom) override;

    int fractionGap = 1;
    int fractionPad = 1;
    int barInset = 1;
    int scriptOverlap = 1;
    int fenceWidth = 0;
    int fenceExtra = 1;
    int parenInset = 1;
    int radicalDx = 1;
    int radicalDy = 1;
    int radicalRight = 1;
    int radicalBottom = 1;
    int radicalTick = 1;
    int radicalStroke = 1;
    int charHeight = 0;

    bzDC* dc = nullptr;
    const wxFont* baseFont = nullptr;
    // DrawCaret draws only while set; callers that must never show a caret clear it.
    uint8_t ready = 0;

    using ExtentTable = std::unordered_map<wchar_t, wxSize>;

private:
    // The gaps, margins and sizes from the base font's character size.
    void SetMetrics(const wxSize& charSize);
    // The fonts of the slots: script levels 0 to 3, and 4 for the signs;
    // null without a base font.
    const wxFont* SlotFont(int slot);
    void SelectSlot(int slot);
    // The cached extents of the slot's font on this context's resolution.
    ExtentTable* SlotExtents(int slot);
    // The extent of one character in the slot's font, measured (after
    // selecting the font unless selected says it is) when not yet known.
    wxSize CharacterExtent(int slot, wchar_t c, bool& selected);
    // A parenthesis: the rounded rectangle drawn with the current pen and
    // brush, clipped to the box.
    void DrawFence(const wxRect& box, const wxRect& outline, int radius);
    // The same laid from a kept picture of it, where the context lays such a
    // picture as the toolkit draws the outline: a formula's fences repeat in
    // every formula of its size, and Cairo strokes each one whole to show
    // the half of it the box keeps. False, with nothing drawn, elsewhere.
    bool DrawFenceFromPicture(const wxRect& box, const wxRect& outline, int radius);
    // A brace through nine points, its tip in column tip and its ends in column end.
    void DrawBrace(int tip, int end, int x, int y, int width, int height);

    wxFont slotFonts[5];
    ExtentTable* slotExtents[5] = {};
};
