#pragma once

#include "algebra/print/FormulaLayoutFactory.h"

// The algebra engine's layout factory made of this library's layout objects
// (MUIObject and its kinds).
class MathLayoutFactory : public FormulaLayoutFactory
{
public:
    RefCountPtr NewMUIString(const std::wstring& text) const override;
    RefCountPtr MUIAppend(const RefCountPtr& first, const RefCountPtr& second) const override;
    RefCountPtr WrapInParentheses(const RefCountPtr& layout) const override;
    RefCountPtr NewMUISubscript(const std::wstring& base, const std::wstring& subscript) const override;
    RefCountPtr NewMUIDivide(const RefCountPtr& numerator, const RefCountPtr& denominator) const override;
    RefCountPtr NewMUISuperscript(const RefCountPtr& base, const RefCountPtr& exponent) const override;
    RefCountPtr NewMUISqrt(const RefCountPtr& radicand) const override;
    RefCountPtr NewMUIAbs(const RefCountPtr& content) const override;
    RefCountPtr NewMUIPiecewise(const RefCountPtr& content) const override;
    RefCountPtr NewMUISummation(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                                const RefCountPtr& body) const override;
    RefCountPtr NewMUIIntegration(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                                  const RefCountPtr& body) const override;
    RefCountPtr NewMUIArray(int32_t rows, int32_t columns) const override;
    void SetMUIArrayCell(const RefCountPtr& array, int32_t row, int32_t column,
                         const RefCountPtr& cell) const override;
    std::wstring LinearText(const RefCountPtr& layout) const override;
};

// Installs one process-wide MathLayoutFactory as the engine's layout factory;
// InitializeMathLayoutLibrary calls it, and a test that removed the factory
// calls it to put it back.
void InstallFormulaLayoutFactory();
