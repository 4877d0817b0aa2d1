#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"
#include "export/applet/UIElementList.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "geometry/engine/AppletServices.h"
#include "numeric/s_region.h"

#include <cstdint>
#include <string>
#include <vector>

class AppletGeometryAxis;
class AppletGeometryFunction;
class AppletGeometryLineSegment;
class AppletGeometryPoint;
class AppletGeometryPolygon;
class AppletGeometryTrace;
class SymScalarAppletGeometryArc;
class SymScalarAppletGeometryCircle;
class SymScalarAppletGeometryConic;
class SymScalarAppletGeometryInfiniteLine;
class SymVector;
class gobject;

// The model of one applet export: the figure's drawable objects, the
// controls, the page's size and texts and its world box. The document's
// export fills it through the factory and the add operations below; one of
// the three writers then reads it. It lives for that one export.
class GeometryAppletModel : public AppletModel
{
public:
    GeometryAppletModel();
    ~GeometryAppletModel() override;

    // The objects' passes of the three forms (the lines the page puts in
    // front of an object's own are written by the object list).
    void WriteJavaDeclarations(CodeWriter& out) const;
    void WriteJavaCompute(CodeWriter& out) const;
    void WriteJavaDraw(const std::wstring& graphics, CodeWriter& out) const;
    void WriteJavaBounds(const std::wstring& box, CodeWriter& out) const;
    void WriteJavaScriptDeclarations(CodeWriter& out) const;
    void WriteJavaScriptCompute(CodeWriter& out) const;
    // The objects of drawList, in its order, on the context "ctx".
    void WriteDrawCode(CodeWriter& out) const;
    void WriteJavaScriptBounds(CodeWriter& out) const;
    // The first object with each key becomes draggable.
    void FlagHandlePoints(const std::vector<const gobject*>& keys) const;
    void WriteMathematicaDraw(CodeWriter& out) const;
    void WriteMathematicaEpilogue(CodeWriter& out) const;
    void WriteJavaAnimationSteps(const std::wstring& canvas, CodeWriter& out) const;
    void AddIntermediateVariables(SymScalarList& list) const;
    // The values the outputs show: a scalar's value, a vector's x and y.
    void AddOutputValues(SymScalarList& list) const;
    // Explicit bounds, for the rest of the export.
    void SetBounds(s_region region);

    // The controls. A drag handle takes no label.
    void AddDragHandle(const SymVector& position, const ZRReal& size, const gobject* point);
    void AddTextInput(const SymScalar& variable, const std::wstring& label, const ZRReal& initialValue);
    void AddFunctionInput(const SymScalar& application, const std::wstring& label, bool multiLine);
    // Nothing for a range or start that is not a finite number: the
    // page's and applet's arithmetic on it would be meaningless.
    void AddSlider(const SymScalar& variable, const ZRReal& minimum, const ZRReal& maximum,
                   const ZRReal& initialValue, const std::wstring& label, int32_t animationMode,
                   int32_t animationDuration);
    // The outputs rename the intermediate variables of their values with
    // "_OUT" and their number among the outputs, so that two outputs never
    // compute one name twice. The renaming works on a private copy of the
    // value: the document's expressions keep their names.
    void AddScalarOutput(const SymScalar& scalar, const std::wstring& label);
    void AddVectorOutput(const SymVector& vector, const std::wstring& label);

    // The factory: an object of the applet for an engine object, built from
    // its exact values and added to objects. A point is made once per engine
    // point; every other call makes a new object.
    AppletGeometryPoint* GetPoint(gobject* point);
    // GetPoint, then its label shown with the text.
    AppletGeometryPoint* GetLabelledPoint(gobject* point, const std::wstring& text);
    // The arc, then its moving point.
    SymScalarAppletGeometryArc* CreateArc(gobject* approximation);
    SymScalarAppletGeometryInfiniteLine* CreateInfiniteLine(gobject* line);
    // The two end points, then the segment.
    AppletGeometryLineSegment* CreateLineSegment(gobject* segment);
    SymScalarAppletGeometryCircle* CreateCircle(gobject* circle);
    SymScalarAppletGeometryConic* CreateConic(gobject* conic);
    // The moving point of a function graph or parametric curve, then the
    // graph; null for an engine object that is no such curve.
    AppletGeometryFunction* CreateFunction(gobject* curve);
    AppletGeometryTrace* CreateTrace(const SymScalar& parameter, const ZRReal& start, const ZRReal& end,
                                     const ZRReal& stepCount);
    // An axis whose fields the caller fills.
    AppletGeometryAxis* CreateAxis(gobject* line);
    // The vertex points, then the polygon; an index without a point is
    // skipped.
    AppletGeometryPolygon* CreateNgon(gobject* ngon);
    // The live sides' corners and arcs, then the polygon.
    AppletGeometryPolygon* CreatePolygon(gobject* polygon);

    AppletGeometryObjectList objects;
    // The objects the page draws, in drawing order; not owned.
    std::vector<AppletGeometryObject*> drawList;
    UIElementList inputs;
    UIElementList outputs;
    bool autoBounds = true;
    uint32_t width = 0;
    uint32_t height = 0;
    std::wstring title;
    // Page HTML, made safe by whoever fills the model.
    std::wstring description;
    std::wstring footer;
    s_region bounds;
};
