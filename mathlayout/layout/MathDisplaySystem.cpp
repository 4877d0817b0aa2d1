#include "mathlayout/layout/MathDisplaySystem.h"

namespace
{
// The device of no device: every extent and metric is 0 and nothing is drawn,
// so that a layout handled while no device is current comes out empty.
class AbsentMathDisplay : public MathDisplaySystem
{
public:
    void GetTextExtent(const std::wstring&, int, int& width, int& height) override { width = height = 0; }
    int GetFractionGap(int) override { return 0; }
    int GetFractionPad(int) override { return 0; }
    int GetEdgeSlack(int) override { return 0; }
    int GetScriptOverlap(int) override { return 0; }
    int GetRowGap(int) override { return 0; }
    int GetColumnGap(int) override { return 0; }
    int GetSumSignHeight(int) override { return 0; }
    int GetIntegralSignHeight(int) override { return 0; }
    void GetSumSignExtent(int, int& width, int& height) override { width = height = 0; }
    void GetIntegralSignExtent(int, int& width, int& height) override { width = height = 0; }
    void GetRadicalMetrics(int, int, int, int& dx, int& dy, int& width, int& height) override
    {
        dx = dy = width = height = 0;
    }
    void GetParenthesisSize(int, int, int, int& width, int& height) override { width = height = 0; }
};
} // namespace

MathDisplaySystem* MathDisplaySystem::current = nullptr;

MathDisplaySystem::~MathDisplaySystem() = default;

void MathDisplaySystem::GetPrefixExtent(const std::wstring& text, int count, int size, int& width,
                                        int& height)
{
    const size_t length = count <= 0 ? 0 : static_cast<size_t>(count);
    GetTextExtent(text.substr(0, length), size, width, height);
}

void MathDisplaySystem::GetTextExtent(const std::wstring&, int, int&, int&) {}

int MathDisplaySystem::GetFractionGap(int)
{
    return 3;
}

int MathDisplaySystem::GetFractionPad(int)
{
    return 3;
}

int MathDisplaySystem::GetEdgeSlack(int)
{
    return 2;
}

int MathDisplaySystem::GetScriptOverlap(int)
{
    return 5;
}

int MathDisplaySystem::GetRowGap(int)
{
    return 10;
}

int MathDisplaySystem::GetColumnGap(int)
{
    return 10;
}

int MathDisplaySystem::GetSumSignHeight(int)
{
    return 15;
}

int MathDisplaySystem::GetIntegralSignHeight(int)
{
    return 15;
}

void MathDisplaySystem::GetSumSignExtent(int, int&, int&) {}

void MathDisplaySystem::GetIntegralSignExtent(int, int&, int&) {}

void MathDisplaySystem::GetRadicalMetrics(int, int, int, int&, int&, int&, int&) {}

void MathDisplaySystem::GetParenthesisSize(int, int, int, int&, int&) {}

void MathDisplaySystem::GetBraceSize(int size, int contentWidth, int contentHeight, int& fenceWidth,
                                     int& fenceHeight)
{
    GetParenthesisSize(size, contentWidth, contentHeight, fenceWidth, fenceHeight);
}

void MathDisplaySystem::GetBarSize(int size, int contentWidth, int contentHeight, int& fenceWidth,
                                   int& fenceHeight)
{
    GetParenthesisSize(size, contentWidth, contentHeight, fenceWidth, fenceHeight);
}

void MathDisplaySystem::GetPlaceholderExtent(int size, int& width, int& height)
{
    GetTextExtent(L"a", size, width, height);
}

void MathDisplaySystem::DrawText(const std::wstring&, int, int, int) {}

void MathDisplaySystem::DrawFractionBar(int, int, int, int) {}

void MathDisplaySystem::DrawLeftParenthesis(int, int, int, int, int) {}

void MathDisplaySystem::DrawRightParenthesis(int, int, int, int, int) {}

void MathDisplaySystem::DrawLeftBrace(int size, int x, int y, int width, int height)
{
    DrawLeftParenthesis(size, x, y, width, height);
}

void MathDisplaySystem::DrawRightBrace(int size, int x, int y, int width, int height)
{
    DrawRightParenthesis(size, x, y, width, height);
}

void MathDisplaySystem::DrawVerticalBar(int, int, int, int) {}

void MathDisplaySystem::DrawRadical(int, int, int, int, int) {}

void MathDisplaySystem::DrawPlaceholder(int, int, int, int) {}

void MathDisplaySystem::DrawSumSign(int, int, int) {}

void MathDisplaySystem::DrawIntegralSign(int, int, int) {}

void MathDisplaySystem::DrawCaret(int, int, int) {}

void MathDisplaySystem::DrawSelection(int, int, int, int) {}

void MathDisplaySystem::EraseCaret(int x, int top, int bottom)
{
    DrawCaret(x, top, bottom);
}

void MathDisplaySystem::EraseSelection(int x1, int top, int x2, int bottom)
{
    DrawSelection(x1, top, x2, bottom);
}

void MathDisplaySystem::MoveCaret(int oldX, int oldTop, int oldBottom, int newX, int newTop, int newBottom)
{
    EraseCaret(oldX, oldTop, oldBottom);
    DrawCaret(newX, newTop, newBottom);
}

void MathDisplaySystem::MoveSelection(int oldX1, int oldTop, int oldX2, int oldBottom, int newX1, int newTop,
                                      int newX2, int newBottom)
{
    EraseSelection(oldX1, oldTop, oldX2, oldBottom);
    DrawSelection(newX1, newTop, newX2, newBottom);
}

MathDisplaySystem* MathDisplaySystem::Current()
{
    return current;
}

MathDisplaySystem& MathDisplaySystem::Active()
{
    static AbsentMathDisplay absent;
    return current ? *current : absent;
}

MathDisplayScope::MathDisplayScope(MathDisplaySystem* device) : previous(MathDisplaySystem::current)
{
    MathDisplaySystem::current = device;
}

MathDisplayScope::~MathDisplayScope()
{
    MathDisplaySystem::current = previous;
}
