#pragma once

#include "view/core/tqDrawView.h"

#include <wx/print.h>

// One job's printout of the view's figure: page 1 alone, drawn by the view
// in the printout's mode.
class tqDrawView::Printout : public wxPrintout
{
public:
    Printout(tqDrawView* view, int mode, const wxString& title);

    bool HasPage(int page) override { return page == 1; }
    // The printout's range is its one page: the toolkit's default range
    // runs to page 32000, which "All Pages" would print, blank after the
    // first, and the preview would count.
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    // False without a context or a view.
    bool OnPrintPage(int page) override;
    int GetMode() const { return m_mode; }

private:
    tqDrawView* m_view;
    int m_mode;
};
