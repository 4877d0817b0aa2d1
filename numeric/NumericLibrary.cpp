#include "numeric/NumericLibrary.h"

#include "algebra/AlgebraLibrary.h"
#include "algebra/calculus/DerivativeRValue.h"
#include "numeric/AlgebraNumericServices.h"

#include <mutex>

namespace
{
void InstallNumericServices()
{
    static const AlgebraNumericServices services;
    NumericServices::Install(&services);
    DerivativeRValue::InstallNumericDifferentiator(&ApproximateFirstDerivative);
}
} // namespace

void InitializeNumericLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       InitializeAlgebraLibrary();
                       InstallNumericServices();
                   });
}
