#pragma once

#include <string>

// The output device through which formula layouts measure text and draw.
//
// Exactly one device is current at a time: whoever measures or draws a layout
// makes its device current first with a MathDisplayScope. The pointer is one
// process-wide value used on the GUI thread only. While no device is current a
// layout measures as empty and draws nothing.
//
// Sizes are script levels: 0 for normal text, one more for each level of
// scripts and limits. Lengths are integer device pixels, y growing downwards.
// Operations without a base answer do nothing (their out values keep what the
// caller put there).
class MathDisplaySystem
{
public:
    virtual ~MathDisplaySystem();

    // Measuring text.
    // The extent of the text's first count characters, through GetTextExtent.
    virtual void GetPrefixExtent(const std::wstring& text, int count, int size, int& width, int& height);
    virtual void GetTextExtent(const std::wstring& text, int size, int& width, int& height);

    // Fixed metrics: the base answers are 3, 3, 2, 5, 10, 10, 15 and 15.
    virtual int GetFractionGap(int size);
    virtual int GetFractionPad(int size);
    virtual int GetEdgeSlack(int size);
    virtual int GetScriptOverlap(int size);
    virtual int GetRowGap(int size);
    virtual int GetColumnGap(int size);
    virtual int GetSumSignHeight(int size);
    virtual int GetIntegralSignHeight(int size);

    // Extents of signs, radicals and fences.
    virtual void GetSumSignExtent(int size, int& width, int& height);
    virtual void GetIntegralSignExtent(int size, int& width, int& height);
    // The offset of the content inside the radical and the radical's extent.
    virtual void GetRadicalMetrics(int size, int contentWidth, int contentHeight, int& dx, int& dy,
                                   int& width, int& height);
    virtual void GetParenthesisSize(int size, int contentWidth, int contentHeight, int& fenceWidth,
                                    int& fenceHeight);
    // Both answer GetParenthesisSize unless a device knows better.
    virtual void GetBraceSize(int size, int contentWidth, int contentHeight, int& fenceWidth,
                              int& fenceHeight);
    virtual void GetBarSize(int size, int contentWidth, int contentHeight, int& fenceWidth, int& fenceHeight);
    // The extent of the text "a", through GetTextExtent.
    virtual void GetPlaceholderExtent(int size, int& width, int& height);

    // Drawing; (x, y) is a top-left corner.
    virtual void DrawText(const std::wstring& text, int size, int x, int y);
    virtual void DrawFractionBar(int size, int x1, int x2, int y);
    virtual void DrawLeftParenthesis(int size, int x, int y, int width, int height);
    virtual void DrawRightParenthesis(int size, int x, int y, int width, int height);
    // Both draw parentheses unless a device knows better.
    virtual void DrawLeftBrace(int size, int x, int y, int width, int height);
    virtual void DrawRightBrace(int size, int x, int y, int width, int height);
    virtual void DrawVerticalBar(int size, int x, int y, int height);
    virtual void DrawRadical(int size, int x, int y, int width, int height);
    virtual void DrawPlaceholder(int x, int y, int width, int height);
    virtual void DrawSumSign(int size, int x, int y);
    virtual void DrawIntegralSign(int size, int x, int y);

    // The caret and the selection of an editor.
    virtual void DrawCaret(int x, int top, int bottom);
    virtual void DrawSelection(int x1, int top, int x2, int bottom);
    // Both draw again what they erase (an inverting device takes it away).
    virtual void EraseCaret(int x, int top, int bottom);
    virtual void EraseSelection(int x1, int top, int x2, int bottom);
    virtual void MoveCaret(int oldX, int oldTop, int oldBottom, int newX, int newTop, int newBottom);
    virtual void MoveSelection(int oldX1, int oldTop, int oldX2, int oldBottom, int newX1, int newTop,
                               int newX2, int newBottom);

    // The current device, or null when none is.
    static MathDisplaySystem* Current();

    // The current device, or else one that measures every text and sign as
    // empty and draws nothing: what the layouts measure and draw through.
    static MathDisplaySystem& Active();

private:
    friend class MathDisplayScope;
    static MathDisplaySystem* current;
};

// Makes a device current for as long as the scope lives and puts the device
// that was current before back when it ends, so scopes nest.
class MathDisplayScope
{
public:
    explicit MathDisplayScope(MathDisplaySystem* device);
    ~MathDisplayScope();

    MathDisplayScope(const MathDisplayScope&) = delete;
    MathDisplayScope& operator=(const MathDisplayScope&) = delete;

private:
    MathDisplaySystem* previous;
};
