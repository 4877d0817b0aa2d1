#pragma once

#include "document/items/tqPolygon.h"
#include "view/core/ModeFactory.h"
#include "view/modes/tqDragModes.h"
#include "view/modes/tqPointLineModes.h"
#include "view/modes/tqSelectMode.h"
#include "view/tests/DrawingToolFixture.h"

// A view with the real selection tool and drag modes, on which the user
// draws a triangle with the polygon tool and goes on with the selection tool.
class SelectToolFixture : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        InstallSelectTool();
        InstallDragModes();
        DrawingToolFixture::SetUp();
        view->InstallSelectMode();
        Settle();
    }
    void TearDown() override
    {
        DrawingToolFixture::TearDown();
        ModeFactory::InstallToolMode(ModeKind::Select, nullptr);
    }

    // The triangle through the three pixels, closed on its first vertex,
    // then Escape back to the selection tool.
    void DrawTriangle(const wxPoint& first, const wxPoint& second, const wxPoint& third)
    {
        Install<tqDrawView::DrawPolyLineMode>();
        for (const wxPoint& vertex : {first, second, third, first})
        {
            MoveTo(vertex + wxPoint(3, 3));
            Click(vertex);
        }
        ASSERT_EQ(ItemsOf<tqPolygon>().size(), 1u);
        view->GetCanvas()->SetFocus();
        Settle();
        TypeKey(simulator, WXK_ESCAPE);
        ASSERT_TRUE(dynamic_cast<tqDrawView::SelectMode*>(view->GetCurrentMode().get()));
    }
};
