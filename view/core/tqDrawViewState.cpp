#include "document/items/tqDrawServices.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "render/formula/wxGCDCEx.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawViewPaste.h"
#include "view/core/tqOutputPane.h"

#include <wx/dcclient.h>
#include <wx/mstream.h>

#include <algorithm>
#include <vector>

bool tqDrawView::WriteViewState(wxXmlOutputStream& writer, bool full)
{
    return tqDrawViewState::WriteViewState(writer, full);
}

bool tqDrawView::ReadViewState(const void* data, size_t length)
{
    return RestoreViewState(data, length);
}

bool tqDrawView::ReadViewStateFrom(wxInputStream& source)
{
    std::vector<char> bytes;
    char block[4096];
    while (source.CanRead())
    {
        source.Read(block, sizeof block);
        const size_t read = source.LastRead();
        if (read == 0)
            break;
        bytes.insert(bytes.end(), block, block + read);
    }
    return RestoreViewState(bytes.data(), bytes.size());
}

void tqDrawView::PrepareZoom()
{
    // A transform that a document's stored state places is set up for its
    // device here, once, and not centred again at its first display: the
    // figure opens where it was saved.
    tqZoom* zoom = GetZoom();
    if (!zoom || ZoomReady(zoom))
        return;
    ZoomReady(zoom) = true;
    if (zoom == m_ownZoom || !m_canvas)
    {
        wxMemoryDC memory;
        wxGCDCEx dc(memory);
        zoom->SetupForDC(dc);
        return;
    }
    wxClientDC dc(m_canvas);
    zoom->SetupForDC(dc);
}

s_point tqDrawView::GetOrigin() const
{
    tqZoom* zoom = GetZoom();
    return zoom ? zoom->GetModelOriginInPage() : s_point(0, 0);
}

ZRReal tqDrawView::GetScale() const
{
    tqZoom* zoom = GetZoom();
    return zoom ? ZRReal(zoom->GetModelScale()) : ZRReal(1);
}

s_vector tqDrawView::GetPan() const
{
    tqZoom* zoom = GetZoom();
    return zoom ? zoom->GetOrigin() : s_vector(0, 0);
}

ZRReal tqDrawView::GetZoomFactor() const
{
    tqZoom* zoom = GetZoom();
    return zoom ? zoom->GetSizeScale() : ZRReal(1);
}

namespace
{
void ChangedByUser(tqDrawView& view, bool modify)
{
    if (!modify)
        return;
    if (tqDoc* doc = view.GetDoc())
        doc->Modify(true);
    view.OnUpdate(nullptr);
}
} // namespace

void tqDrawView::SetPanAndZoom(ZRReal zoom, const s_vector& pan, bool modify)
{
    if (tqZoom* transform = GetZoom())
        transform->SetView(zoom, pan);
    ChangedByUser(*this, modify);
}

void tqDrawView::SetOrigin(const s_point& origin, bool modify)
{
    if (tqZoom* transform = GetZoom())
        transform->MoveModelOriginTo(origin);
    ChangedByUser(*this, modify);
}

void tqDrawView::SetScale(ZRReal scale, bool modify)
{
    if (tqZoom* transform = GetZoom())
        transform->SetModelScale(scale.Value());
    ChangedByUser(*this, modify);
}

class tqDrawView::HideEnvelopeOnDragVisitor : public tqItemVisitor
{
public:
    HideEnvelopeOnDragVisitor(bool hide, tqDrawView* view) : hide(hide), view(view) {}

    void Visit(tqEnvelope& item, const tqItemWeakPtr& self) override
    {
        if (!item.GetDisplayProperties().GetHideDuringDrag(item.GetCategory()))
            return;
        item.SetVisible(!hide);
        if (!hide)
            view->InvalidateEnvelopeBuffer(self);
        // The figure is drawn otherwise: a mark step cannot tell where.
        view->m_markStepWhole = true;
    }

private:
    bool hide;
    tqDrawView* view;
};

void tqDrawView::HideEnvelopesOnDrag(bool hide)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    HideEnvelopeOnDragVisitor visitor(hide, this);
    doc->VisitItemsOrdered(visitor, false);
}

void tqDrawView::InvalidateEnvelopeBuffer(const tqItemWeakPtr& item)
{
    if (m_canvas)
        m_canvas->InvalidateEnvelopeBuffer(item.lock());
}

void tqDrawView::PublishCanvasCentre(const s_point& centre)
{
    tqSharedViewValues::SetViewCentre(centre);
}

void tqDrawView::PublishVisibleRange(const std::pair<ZRReal, ZRReal>& range)
{
    tqSharedViewValues::SetDefaultDomain(range.first, range.second);
}

void tqDrawView::PublishExtentRange(const std::pair<ZRReal, ZRReal>& range)
{
    tqSharedViewValues::SetPageInterval(range.first, range.second);
}

void tqDrawView::CentreOrigin()
{
    tqZoom* zoom = GetZoom();
    if (!zoom || !m_canvas)
        return;
    const wxRect client = m_canvas->GetClientRect();
    const s_point centre = zoom->DevicePixelToPage(wxPoint(client.x + client.width / 2, client.y + client.height / 2));
    const s_point origin = zoom->GetModelOriginInPage();
    zoom->Pan(s_vector(centre.x - origin.x, centre.y - origin.y));
}

void tqDrawView::CollectPickPair(const RefCountPtr& candidate, int& count, std::vector<RefCountPtr>& first,
                                 std::vector<RefCountPtr>& second, const s_region& region, int flags)
{
    if (count == 0)
    {
        first.push_back(candidate);
        count = 1;
        return;
    }
    if (count != 1 || first.empty())
        return;
    auto* held = dynamic_cast<gobject*>(first.front().Get());
    auto* object = dynamic_cast<gobject*>(candidate.Get());
    if (!held || !object)
        return;
    if (flags & 1)
    {
        // Only lines and circles of these kinds make a pair.
        static const int32_t pairing[] = {1, 4, 5, 7, 11, 14};
        const auto pairs = [](int32_t kind)
        { return std::find(std::begin(pairing), std::end(pairing), kind) != std::end(pairing); };
        if (pairs(held->kind_code()) && pairs(object->kind_code()))
        {
            second.push_back(candidate);
            count = 2;
        }
        return;
    }
    auto* segment = dynamic_cast<gsegment*>(object);
    if (!segment || segment->kind_code() != graph_kind::gsegment)
        return;
    const gobject* a = segment->first_end_point();
    const gobject* b = segment->second_end_point();
    if (!a || !b)
        return;
    const s_point pa = a->reference_point();
    const s_point pb = b->reference_point();
    const s_point middle((pa.x + pb.x) * ZRReal(0.5), (pa.y + pb.y) * ZRReal(0.5));
    if (region.contains(middle))
        first.push_back(candidate);
}

void tqDrawView::RenameOutput(const wxString& output, const wxString& name)
{
    if (m_outputWindow)
        m_outputWindow->RenameOutput(output, name);
}

void tqDrawView::SelectPastedItemsVisitor::VisitItem(tqItem& item, const tqItemWeakPtr& self)
{
    const bool point = dynamic_cast<tqPoint*>(&item) != nullptr;
    const bool label = dynamic_cast<tqLabel*>(&item) != nullptr;
    switch (phase)
    {
    case 0:
        existing.insert(self);
        break;
    case 1:
        if (existing.count(self))
            break;
        item.SetSelected(true);
        pasted.insert(self);
        if (!point && !label)
            mixedContent = true;
        break;
    case 2:
        if (duplicateFound || item.IsSelected())
            break;
        for (const tqItemWeakPtr& other : pasted)
            if (item.IsEquivalent(other))
            {
                duplicateFound = true;
                break;
            }
        break;
    case 3:
        if (label || (point && mixedContent))
            item.SetSelected(false);
        break;
    default:
        break;
    }
}
