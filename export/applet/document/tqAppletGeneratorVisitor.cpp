#include "export/applet/document/tqAppletGeneratorVisitor.h"

#include "algebra/nodes/RVVariable.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqPolygon.h"
#include "document/items/tqVector.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/applet/document/AppletInputsOutputs.h"
#include "export/applet/document/tqAppletObjectCreator.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletGeometryPolygon.h"
#include "export/html/HtmlText.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symedges/SymCoordinates.h"

namespace
{
bool IsVisible(const tqItem& item)
{
    return item.GetDisplayProperties().GetVisible(item.GetCategory());
}

bool IsPlainVariable(const SymScalar& scalar)
{
    return dynamic_cast<const RVVariable*>(scalar.Node()) != nullptr;
}
} // namespace

tqAppletGeneratorVisitor::tqAppletGeneratorVisitor(tqDoc* doc, const tqAppletSettings& settings, int kind)
    : doc(doc), settings(settings), kind(kind)
{
    EngineFacade* engine = doc != nullptr ? doc->GetEngine() : nullptr;
    if (engine == nullptr)
        return;
    model = engine->CreateAppletModel();
    GeometryAppletModel* geometry = Model();
    if (geometry == nullptr)
    {
        model.reset();
        return;
    }
    geometry->width = settings.width;
    geometry->height = settings.height;
    geometry->title = settings.title.ToStdWstring();
    // Authors' texts come from files and the online repository: escaped or
    // sanitised before they become the page's markup.
    geometry->description = ToHtmlText(settings.header).ToStdWstring();
    geometry->footer = ToHtmlText(settings.footer).ToStdWstring();
}

tqAppletGeneratorVisitor::~tqAppletGeneratorVisitor() = default;

GeometryAppletModel* tqAppletGeneratorVisitor::Model() const
{
    return dynamic_cast<GeometryAppletModel*>(model.get());
}

void tqAppletGeneratorVisitor::ApplyDisplayProperties(const tqDisplayProperties& properties, int category,
                                                      AppletGeometryObject& object)
{
    tqAppletObjectCreator::ApplyDisplayProperties(properties, category, object);
}

bool tqAppletGeneratorVisitor::StartGenerating()
{
    if (generated || doc == nullptr || doc->GetEngine() == nullptr || Model() == nullptr)
        return false;
    generated = true;
    return true;
}

void tqAppletGeneratorVisitor::AddItems()
{
    doc->VisitItems(*this, tqDoc::DrawOrder);
}

void tqAppletGeneratorVisitor::ApplyBounds()
{
    if (!settings.autoScale)
        Model()->SetBounds(settings.region);
}

void tqAppletGeneratorVisitor::Generate()
{
    if (!StartGenerating())
        return;
    AddItems();
    AddVariableInputs();
    AddOutputs();
    ApplyBounds();
    EngineFacade& engine = *doc->GetEngine();
    std::wstring text;
    if (kind == JavaApplet)
        engine.WriteJavaApplet(text, *model, settings.name.ToStdWstring());
    else if (kind == MathematicaNotebook)
        engine.WriteMathematicaNotebook(text, *model);
    result = text;
}

void tqAppletGeneratorVisitor::AddVariableInputs()
{
    ::AddVariableInputs(*model, *doc, settings);
}

void tqAppletGeneratorVisitor::AddSettingInputs()
{
    ::AddSettingInputs(*model, *doc, settings);
}

void tqAppletGeneratorVisitor::AddFunctionInputs()
{
    ::AddFunctionInputs(*model, *doc, settings);
}

void tqAppletGeneratorVisitor::AddOutputs()
{
    ::AddOutputs(*model, *doc, settings);
}

void tqAppletGeneratorVisitor::AddCreatedObject(tqItem& item, const tqItemWeakPtr& self)
{
    GeometryAppletModel* geometry = Model();
    if (geometry == nullptr || !IsVisible(item))
        return;
    tqAppletObjectCreator creator(*geometry);
    item.Accept(creator, self);
    if (creator.result != nullptr)
        geometry->drawList.push_back(creator.result);
}

void tqAppletGeneratorVisitor::Visit(tqArc& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqCartesianFunction& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqConic& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqCircle& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqEnvelope& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqLineInfinite& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqLineSegment& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqLocus& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqParametricCurve& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqPoint& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqPolarFunction& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqPolygon& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqVector& item, const tqItemWeakPtr& self)
{
    AddCreatedObject(item, self);
}

void tqAppletGeneratorVisitor::Visit(tqLineAxis& item, const tqItemWeakPtr&)
{
    GeometryAppletModel* geometry = Model();
    gobject* line = gobject_ptr_as_linear(item.GetEngineObject());
    if (geometry == nullptr || line == nullptr || !IsVisible(item))
        return;
    AppletGeometryAxis* axis = geometry->CreateAxis(line);
    if (axis == nullptr)
        return;
    const tqDisplayProperties& properties = item.GetDisplayProperties();
    const int category = item.GetCategory();
    ApplyDisplayProperties(properties, category, *axis);
    const wxColour text = properties.GetTextColour(category);
    axis->textRed = text.Red();
    axis->textGreen = text.Green();
    axis->textBlue = text.Blue();
    axis->axisType = item.GetAxisNumber();
    axis->units = properties.GetAxisUnits(category);
    axis->showLabels = properties.GetAxisLabels(category);
    geometry->drawList.push_back(axis);
}

void tqAppletGeneratorVisitor::Visit(tqNgon& item, const tqItemWeakPtr&)
{
    GeometryAppletModel* geometry = Model();
    gobject* ngon = gobject_ptr_as_gngon(item.GetEngineObject());
    if (geometry == nullptr || ngon == nullptr || !IsVisible(item))
        return;
    AppletGeometryPolygon* polygon = geometry->CreateNgon(ngon);
    if (polygon == nullptr)
        return;
    ApplyDisplayProperties(item.GetDisplayProperties(), item.GetCategory(), *polygon);
    geometry->drawList.push_back(polygon);
}

// A label names its point on the point's own object, drawn or not; it is
// never drawn itself.
void tqAppletGeneratorVisitor::Visit(tqLabel& item, const tqItemWeakPtr&)
{
    GeometryAppletModel* geometry = Model();
    const auto parent = std::dynamic_pointer_cast<tqPoint>(item.GetParent(0).lock());
    if (geometry == nullptr || !parent || !IsVisible(item))
        return;
    gobject* engine = gobject_ptr_as_gpoint(parent->GetEngineObject());
    if (engine == nullptr)
        return;
    AppletGeometryPoint* point = geometry->GetLabelledPoint(engine, item.GetText().ToStdWstring());
    if (point == nullptr)
        return;
    const wxColour text = item.GetDisplayProperties().GetTextColour(item.GetCategory());
    point->labelRed = text.Red();
    point->labelGreen = text.Green();
    point->labelBlue = text.Blue();
}

// A point placed by two different free variables can be dragged: the
// handle moves the two variables.
void tqAppletGeneratorVisitor::Visit(tqCoordinateConstraint& item, const tqItemWeakPtr&)
{
    GeometryAppletModel* geometry = Model();
    const RefCountPtr engineObject = item.GetEngineObject();
    const auto* coordinates = dynamic_cast<const SymCoordinates*>(engineObject.Get());
    if (geometry == nullptr || coordinates == nullptr || coordinates->kind_code() != graph_kind::gcoordinates)
        return;
    const SymVector position = coordinates->Vector();
    const SymScalar x = position.X();
    const SymScalar y = position.Y();
    if (!IsPlainVariable(x) || !IsPlainVariable(y) || AreCanonicallyEqual(x, y))
        return;
    const std::shared_ptr<tqPoint> point = item.GetPointParent();
    const gobject* key = point ? gobject_ptr_as_gpoint(point->GetEngineObject()) : nullptr;
    const ZRReal size = point ? ZRReal(point->GetDisplayProperties().GetPointSize(point->GetCategory())) : ZRReal(0);
    geometry->AddDragHandle(position, size, key);
}

tqJavaScriptGeneratorVisitor::tqJavaScriptGeneratorVisitor(tqDoc* doc, const tqAppletSettings& settings)
    : tqAppletGeneratorVisitor(doc, settings, JavaScriptPage)
{
}

// The page's drag handles come from the settings' entries.
void tqJavaScriptGeneratorVisitor::Visit(tqCoordinateConstraint&, const tqItemWeakPtr&) {}

void tqJavaScriptGeneratorVisitor::Generate()
{
    if (!StartGenerating())
        return;
    AddItems();
    AddSettingInputs();
    AddFunctionInputs();
    AddOutputs();
    ApplyBounds();
    std::wstring head;
    std::wstring script;
    std::wstring tail;
    doc->GetEngine()->WriteHtmlApplet(head, *model, script, tail, settings.name.ToStdWstring(), nullptr);
    pageHead = head;
    result = script;
    pageTail = tail;
}
