#include "render/formula/FormulaBox.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/scalar/SymScalar.h"
#include "document/properties/AngleMode.h"
#include "geometry/values/SymVector.h"
#include "mathlayout/MathEditSession.h"
#include "mathlayout/layout/MUIObject.h"
#include "render/context/bzDC.h"
#include "render/formula/DrawAttributes.h"
#include "render/formula/bzMath2D.h"

#include <string>
#include <unordered_map>
#include <wx/colour.h>
#include <wx/font.h>

namespace
{
bool HasContext(const bzMath2D* display)
{
    return display && display->dc && display->dc->GetDC();
}
} // namespace

FormulaBox::FormulaBox(bzMath2D* display, const RefCountPtr& layout, const wxPoint& anchor, int placement,
                       const DrawAttributes&)
{
    if (!HasContext(display))
        return;
    wxSize size(0, 0);
    if (AsMUIObject(layout))
        size = Edit(display, layout);
    Place(size, anchor, placement);
}

FormulaBox::FormulaBox(bzMath2D* display, const SymExpression& value, const wxPoint& anchor, int placement,
                       const DrawAttributes& attributes)
{
    if (!HasContext(display) || !value.Object())
        return;
    wxSize size(0, 0);
    if (attributes.mode == 1)
    {
        text = FormulaValueText(value, attributes.precision);
        int w = 0;
        int h = 0;
        display->GetTextExtent(text.ToStdWstring(), 0, w, h);
        size = wxSize(w, h);
    }
    else
    {
        LayoutOptions options;
        options.showDefinitions = attributes.layoutFlag;
        options.degrees = 0;
        options.digits = attributes.precision;
        options.writeVariableValues = 1;
        const RefCountPtr layout = value.Object()->BuildLayout(options);
        if (AsMUIObject(layout))
            size = Edit(display, layout);
    }
    Place(size, anchor, placement);
}

FormulaBox::~FormulaBox() = default;

wxSize FormulaBox::Edit(bzMath2D* display, const RefCountPtr& layout)
{
    MathDisplayScope scope(display);
    editor = std::make_unique<MathEditSession>(layout);
    editor->Measure();
    const MUIObject& root = LayoutOf(editor->root);
    return wxSize(root.box.width + 1, root.box.height + 1);
}

void FormulaBox::Place(const wxSize& size, const wxPoint& anchor, int placement)
{
    if (placement == 0)
    {
        centreX = anchor.x;
        centreY = anchor.y;
        left = anchor.x - size.x / 2;
        top = anchor.y - size.y / 2;
    }
    else if (placement == 1)
    {
        centreX = anchor.x + size.x / 2;
        centreY = anchor.y + size.y / 2;
        left = anchor.x;
        top = anchor.y;
    }
    else
        return;
    width = size.x;
    height = size.y;
}

wxRect FormulaBox::GetRect() const
{
    int w = width;
    int h = height;
    if (const MUIObject* root = editor ? AsMUIObject(editor->root) : nullptr)
    {
        w = root->box.width + 1;
        h = root->box.height + 1;
    }
    return wxRect(centreX - w / 2, centreY - h / 2, w, h);
}

MathDisplayScope FormulaBox::MakeCurrent(bzMath2D* display) const
{
    return MathDisplayScope(editor ? display : MathDisplaySystem::Current());
}

wxString FormulaValueText(const SymExpression& value, int precision)
{
    const SymExpressionObject* object = value.Object();
    if (!object)
        return wxString();
    if (const auto* scalar = dynamic_cast<const SymScalar*>(object))
        return wxString(scalar->Value().AsString(precision));
    if (object->TypeCode() != VectorExpressionKind && object->TypeCode() != PointExpressionKind)
        return wxString();
    const SymExpression holder = object->ToVector();
    const auto* vector = dynamic_cast<const SymVector*>(holder.Object());
    if (!vector)
        return wxString();
    return wxString(L"(" + vector->X().Value().AsString(precision) + L"," +
                    vector->Y().Value().AsString(precision) + L")");
}

namespace
{
// The font's family. The toolkit derives it from the face name alone, by a
// search of the system's font families for that name, which costs more than
// all the rest of a key: every lookup of a formula's picture makes a key, so
// the family is kept by the face name, for each thread.
int FamilyByFace(const wxFont& font, const wxString& faceName)
{
    thread_local std::unordered_map<std::wstring, int> families;
    const std::wstring face = faceName.ToStdWstring();
    if (const auto found = families.find(face); found != families.end())
        return found->second;
    const int family = font.GetFamily();
    families.emplace(face, family);
    return family;
}
} // namespace

FormulaStyleKey::FontKey::FontKey(const wxFont* font)
{
    if (!font || !font->IsOk())
        return;
    pointSize = font->GetPointSize();
    faceName = font->GetFaceName();
    family = FamilyByFace(*font, faceName);
    style = font->GetStyle();
    weight = font->GetWeight();
    underlined = font->GetUnderlined();
}

bool FormulaStyleKey::FontKey::Equals(const FontKey& other) const
{
    if (pointSize == -1 || other.pointSize == -1)
        return pointSize == other.pointSize;
    return pointSize == other.pointSize && family == other.family && style == other.style &&
           weight == other.weight && underlined == other.underlined && faceName == other.faceName;
}

FormulaStyleKey::ColourKey::ColourKey(const wxColour& colour)
{
    if (!colour.IsOk())
        return;
    red = colour.Red();
    green = colour.Green();
    blue = colour.Blue();
    alpha = colour.Alpha();
}

bool FormulaStyleKey::ColourKey::Equals(const ColourKey& other) const
{
    if (red == -1 || other.red == -1)
        return red == other.red;
    return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
}

FormulaStyleKey::FormulaStyleKey(const DrawAttributes& attributes)
    : mode(attributes.mode), font(attributes.font), colour(attributes.colour),
      angleMode(GetCurrentAngleMode()), layoutFlag(attributes.layoutFlag), precision(attributes.precision),
      valid(true)
{
}

bool FormulaStyleKey::Equals(const FormulaStyleKey& other) const
{
    if (!valid || !other.valid)
        return valid == other.valid;
    return mode == other.mode && font.Equals(other.font) && colour.Equals(other.colour) &&
           angleMode == other.angleMode && layoutFlag == other.layoutFlag && precision == other.precision;
}
