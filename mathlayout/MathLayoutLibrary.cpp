#include "mathlayout/MathLayoutLibrary.h"

#include "algebra/AlgebraLibrary.h"
#include "mathlayout/MathLayoutFactory.h"

#include <mutex>

void InitializeMathLayoutLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       InitializeAlgebraLibrary();
                       InstallFormulaLayoutFactory();
                   });
}
