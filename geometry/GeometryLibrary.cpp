#include "geometry/GeometryLibrary.h"

#include "geometry/rewrite/gngon_view.h"
#include "geometry/values/CurveImplicitization.h"
#include "geometry/values/SymPoint.h"
#include "numeric/NumericLibrary.h"

#include <mutex>

void InitializeGeometryLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       InitializeNumericLibrary();
                       InstallCurveImplicitizer();
                       RegisterGeometryExpressionKinds();
                       gngon_view::install_default();
                   });
}
