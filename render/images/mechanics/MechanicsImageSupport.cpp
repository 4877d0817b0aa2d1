#include "render/images/mechanics/MechanicsImageSupport.h"

#include "algebra/expr/SymExpression.h"
#include "document/items/tqLineSegment.h"
#include "document/results/tqValueObjectPtr.h"
#include "render/context/PixelRounding.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/labels/tqResultImage.h"

#include <cmath>

namespace MechanicsImages
{
tqResult CompleteResult(const SymExpression& value)
{
    return tqResult(tqValueObjectPtr(value, 0), ResultComplete);
}

s_vector UnitOrX(const s_vector& v)
{
    return v.unit();
}

transform PlaceSymbol(const s_point& at, double size, const s_vector& u)
{
    const transform turn = transform_rotation_between(u, s_vector(ZRReal(1), ZRReal(0)));
    const transform scale = transform::make_uniform_scaling(ZRReal(size));
    return transform_compose(transform::make_translation(at), transform_compose(scale, turn));
}

PushedLabel PushLabel(tqItemImage& image, const tqResultImage& label, bzDC* dc, tqItem* item,
                      const tqResult& result, const DrawAttributes& attributes, const s_point& anchor,
                      const s_vector& direction, int clear, const s_vector& offset)
{
    const int flags = image.GetLabelFlags();
    wxRect box = label.GetLabelRect(dc, result, wxPoint(0, 0), attributes, flags);
    const int diagonal = static_cast<int>(
        std::sqrt(static_cast<double>(box.width) * box.width + static_cast<double>(box.height) * box.height));
    const double reach = clear + diagonal / 2;
    const s_point centre(ZRReal(anchor.x.Value() + reach * direction.x.Value() + offset.x.Value()),
                         ZRReal(anchor.y.Value() + reach * direction.y.Value() + offset.y.Value()));
    box.Offset(TruncateToPixel(centre.x), TruncateToPixel(centre.y));
    image.LayoutIcon(dc, item, &box);
    return PushedLabel{centre, box};
}

void DrawEditFrame(bzDC* dc, const wxRect& box, int margin)
{
    if (!dc || !dc->GetDC() || !dc->drawEnabled)
        return;
    const bool recording = dc->shapes.SwitchRecording(false);
    dc->DrawRoundedRectangle(wxRect(box).Inflate(margin, margin), margin);
    dc->shapes.SwitchRecording(recording);
}

std::shared_ptr<tqEditRequest> MakeSymbolicRequest(const tqItemWeakPtr& item, const wxRect* bounds,
                                                   const wxString& text, int valueIndex)
{
    auto request = std::make_shared<tqEditRequestSymbolic>(item);
    if (bounds)
        request->textBox = *bounds;
    request->text = text;
    request->valueIndex = valueIndex;
    return request;
}

BodyPlace PlaceOnBody(const tqItem* body)
{
    BodyPlace place;
    const auto* line = dynamic_cast<const tqLine*>(body);
    if (!line)
        return place;
    s_point first(0, 0);
    s_point second(0, 0);
    if (dynamic_cast<const tqLineSegment*>(body) && line->GetFirstPointCoordinates(first) &&
        line->GetSecondPointCoordinates(second))
    {
        place.centre = s_point::midpoint_of(first, second);
        place.direction = s_vector_sub(second, first);
        place.segment = place.direction;
        return place;
    }
    line->GetPosition(place.centre);
    place.direction = line->GetDirection();
    return place;
}

wxString ValueText(const SymExpression& value)
{
    return value.IsEmpty() ? wxString() : wxString(value.Print(15));
}
} // namespace MechanicsImages
