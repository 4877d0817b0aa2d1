#pragma once

#include "mathlayout/layout/MUIObject.h"
#include "mathlayout/layout/MathDisplaySystem.h"

#include <string>

// What the MathML fuzz target and its replay do with a layout read from
// outside bytes: measure, place and draw it on a display of fixed metrics,
// write its LaTeX, hit-test its middle and walk a cursor through it both ways.
class FuzzMathDisplay : public MathDisplaySystem
{
public:
    void GetTextExtent(const std::wstring& text, int, int& width, int& height) override
    {
        width = 7 * static_cast<int>(text.size());
        height = 15;
    }
    void GetSumSignExtent(int, int& width, int& height) override
    {
        width = 18;
        height = 22;
    }
    void GetRadicalMetrics(int, int contentWidth, int contentHeight, int& dx, int& dy, int& width,
                           int& height) override
    {
        dx = 9;
        dy = 3;
        width = contentWidth + 11;
        height = contentHeight + 3;
    }
    void GetParenthesisSize(int, int, int contentHeight, int& fenceWidth, int& fenceHeight) override
    {
        fenceWidth = 5;
        fenceHeight = contentHeight + 2;
    }
};

inline void ExerciseLayout(const RefCountPtr& layout)
{
    MUIObject* root = AsMUIObject(layout);
    if (!root)
        return;
    FuzzMathDisplay display;
    const MathDisplayScope scope(&display);
    root->Measure(0);
    root->SetPosition(0, 0, 0);
    root->Draw(0, 0, 0);
    root->ToLaTeX();
    root->HitTest(root->box.width / 2, root->box.height / 2);
    // A walk ends at the layout's edge; the bound keeps a faulty walk from
    // running away.
    constexpr int maximumSteps = 100000;
    for (const int direction : {MUIRight, MUILeft})
    {
        MUICursor cursor{layout, direction == MUIRight ? 0 : 1};
        for (int step = 0; step < maximumSteps && root->MoveCursor(cursor, direction, true) == MUIMoved;
             ++step)
        {
            int x = 0, top = 0, bottom = 0;
            cursor.CaretGeometry(x, top, bottom);
        }
    }
}
