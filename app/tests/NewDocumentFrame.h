#pragma once

// A main frame holding one new, empty drawing and its view. The drawing is
// marked unmodified before the frame closes, so no save prompt stops the
// teardown. Include after the test framework: the window test support's X
// headers clash with its names.

#include "app/tests/FrameFixture.h"
#include "document/core/tqDoc.h"
#include "view/core/tqDrawView.h"
#include "widgets/tests/WindowTestSupport.h"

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

    tqDoc* document = nullptr;
    tqDrawView* view = nullptr;
};
} // namespace
