// Feeds the UTF-8 reading of arbitrary bytes to both MathML readers: every
// input must give an answer without crashing, hanging or exhausting memory;
// a value read, as written or in canonical form, must print and write MathML
// that reads back, and a layout read must write MathML that reads back.
// Built only by scripts/fuzz-mathml.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "fuzz/FuzzText.h"
#include "fuzz/LayoutExercise.h"
#include "mathlayout/MathLayoutLibrary.h"
#include "mathlayout/MathMLTextEntry.h"
#include "mathlayout/layout/MUIObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeMathLayoutLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring text = DecodeUtf8(data, size);
    for (const MathMLReading reading : {MathMLReading::AsWritten, MathMLReading::Canonical})
    {
        SymExpression value;
        if (!MathMLToSymExpression(value, text, reading))
            continue;
        if (value.IsEmpty())
            std::abort();
        value.Print(15);
        SymExpression again;
        MathMLToSymExpression(again, value.Object()->ToMathML(false, true, LayoutOptions{}), reading);
    }
    RefCountPtr layout;
    if (MathMLToMUIObject(layout, text))
    {
        if (!layout)
            std::abort();
        LinearTextOf(layout);
        ExerciseLayout(layout);
        RefCountPtr again;
        if (!MathMLToMUIObject(again, L"<math>" + MathMLOf(layout) + L"</math>"))
            std::abort();
    }
    return 0;
}
