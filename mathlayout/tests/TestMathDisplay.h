#pragma once

#include "mathlayout/layout/MathDisplaySystem.h"

#include <string>
#include <vector>

// A display with fixed metrics for the layout tests: every character 8 x 16
// pixels at every level, the sum and integral signs 20 x 24, a fence 6 wide
// and 4 taller than its content, a radical 12 wider and 4 taller than its
// content with the content at (10, 4); the other metrics are the base's
// (3, 3, 2, 5, 10, 10, 15, 15). It records its drawing calls as short texts.
class TestMathDisplay : public MathDisplaySystem
{
public:
    void GetTextExtent(const std::wstring& text, int, int& width, int& height) override
    {
        width = 8 * static_cast<int>(text.size());
        height = 16;
    }
    void GetSumSignExtent(int, int& width, int& height) override
    {
        width = 20;
        height = 24;
    }
    void GetIntegralSignExtent(int size, int& width, int& height) override
    {
        GetSumSignExtent(size, width, height);
    }
    void GetRadicalMetrics(int, int contentWidth, int contentHeight, int& dx, int& dy, int& width,
                           int& height) override
    {
        dx = 10;
        dy = 4;
        width = contentWidth + 12;
        height = contentHeight + 4;
    }
    void GetParenthesisSize(int, int, int contentHeight, int& fenceWidth, int& fenceHeight) override
    {
        fenceWidth = 6;
        fenceHeight = contentHeight + 4;
    }

    void DrawText(const std::wstring& text, int size, int x, int y) override
    {
        Record(L"text " + text + L" level " + N(size) + L" at " + N(x) + L"," + N(y));
    }
    void DrawFractionBar(int, int x1, int x2, int y) override
    {
        Record(L"bar " + N(x1) + L"-" + N(x2) + L" at " + N(y));
    }
    void DrawLeftParenthesis(int, int x, int y, int width, int height) override
    {
        Record(L"( " + Rectangle(x, y, width, height));
    }
    void DrawRightParenthesis(int, int x, int y, int width, int height) override
    {
        Record(L") " + Rectangle(x, y, width, height));
    }
    void DrawVerticalBar(int, int x, int y, int height) override
    {
        Record(L"| " + N(x) + L"," + N(y) + L" " + N(height));
    }
    void DrawRadical(int, int x, int y, int width, int height) override
    {
        Record(L"radical " + Rectangle(x, y, width, height));
    }
    void DrawPlaceholder(int x, int y, int width, int height) override
    {
        Record(L"placeholder " + Rectangle(x, y, width, height));
    }
    void DrawSumSign(int size, int x, int y) override
    {
        Record(L"sum level " + N(size) + L" at " + N(x) + L"," + N(y));
    }
    void DrawIntegralSign(int size, int x, int y) override
    {
        Record(L"integral level " + N(size) + L" at " + N(x) + L"," + N(y));
    }

    std::vector<std::wstring> calls;

private:
    static std::wstring N(int value) { return std::to_wstring(value); }
    static std::wstring Rectangle(int x, int y, int width, int height)
    {
        return N(x) + L"," + N(y) + L" " + N(width) + L"x" + N(height);
    }
    void Record(const std::wstring& call) { calls.push_back(call); }
};
