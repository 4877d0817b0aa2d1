#pragma once

// A main frame holding one new, empty drawing and its view. The drawing is
// marked unmodified before the frame closes, so no save prompt stops the
// teardown. Include after the test framework: the window test support's X
// headers clash with its names.

#include "app/tests/FrameFixture.h"
#include "document/core/tqDoc.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "widgets/tests/WindowTestSupport.h"

#include <string>

namespace
{
class NewDocumentFrame : public Frame
{
protected:
    // A size of its own set in a test's constructor stays.
    NewDocumentFrame() { frameSize = wxSize(1100, 900); }

    void SetUp() override
    {
        Frame::SetUp();
        Settle();
        document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
        ASSERT_NE(document, nullptr);
        view = dynamic_cast<tqDrawView*>(document->GetFirstView());
        ASSERT_NE(view, nullptr);
        Settle();
    }

    void TearDown() override
    {
        if (document != nullptr)
            document->Modify(false);
        Frame::TearDown();
    }

    // The menu entry by the mnemonics of its path on the real keyboard,
    // the canvas focused.
    void ChooseByMnemonics(char menu, const std::string& path)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        wxUIActionSimulator keys;
        keys.Char(menu, wxMOD_ALT);
        Settle();
        for (char key : path)
        {
            keys.Char(key);
            Settle();
        }
    }

    // The smallest rectangle holding every pixel darker than mid grey.
    static wxRect DarkBounds(const wxImage& image)
    {
        wxRect bounds;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128)
                    bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
        return bounds;
    }

    tqDoc* document = nullptr;
    tqDrawView* view = nullptr;
};
} // namespace
