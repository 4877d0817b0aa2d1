#include "view/core/tqOutputPane.h"

namespace
{
tqOutputPaneFactory::Maker& InstalledMaker()
{
    static tqOutputPaneFactory::Maker maker;
    return maker;
}
}

void tqOutputPaneFactory::Install(Maker maker)
{
    InstalledMaker() = std::move(maker);
}

tqOutputPane* tqOutputPaneFactory::Create(wxWindow* parent, tqDoc* document)
{
    const Maker& maker = InstalledMaker();
    return maker ? maker(parent, document) : nullptr;
}

void tqOutputPane::RenameOutput(const wxString&, const wxString&)
{
}

void tqOutputPane::UpdateResultPage(const tqItemPtr&, int)
{
}

void tqOutputPane::SetListener(std::shared_ptr<Listener>)
{
}

bool tqOutputPane::HasPages() const
{
    return false;
}

void tqOutputPane::ShowResultPage(const tqItemPtr&, int)
{
}
