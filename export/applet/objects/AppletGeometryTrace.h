#pragma once

#include "export/applet/objects/AppletGeometryObject.h"

#include <string>
#include <vector>

// An envelope of the figure: its traced objects drawn again at each of
// stepCount values of the parameter, from start to end, on a layer of the
// page that is then laid over the drawing with the opacity (100 -
// fillTransparency) / 100. Only the page draws it.
class AppletGeometryTrace : public AppletGeometryObject
{
public:
    AppletGeometryTrace(const SymScalar& parameter, const ZRReal& start, const ZRReal& end, const ZRReal& stepCount);
    ~AppletGeometryTrace() override;

    void AddTracedObject(AppletGeometryObject* object);

    // Nothing when the parameter is no plain variable (an envelope without
    // a parameter has the number 0): the script could not assign it.
    void WriteJavaScriptDraw(CodeWriter& out, const std::wstring& ctx) const override;

    SymScalar parameter;
    ZRReal start;
    ZRReal end;
    // Truncated toward zero where it is used.
    ZRReal stepCount;
    // Objects of the same list, not owned.
    std::vector<AppletGeometryObject*> traced;
};
