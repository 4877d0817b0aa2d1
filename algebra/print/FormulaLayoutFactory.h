#pragma once

#include "algebra/base/RefCountObject.h"

#include <cstdint>
#include <string>

// The maker of the formula-layout objects that expressions build.
//
// The layout objects belong to a higher library, which the algebra engine must
// not depend on: that library installs its factory at start-up, and the
// engine's layout operations build through it. Without an installed factory
// they answer empty pointers.
//
// Every layout handed in is one the same factory made (or an empty pointer,
// which stands for nothing); layouts are values, which no operation changes.
// The base makes text leaves only: its structured operations answer empty pointers and
// empty text, so that a factory for plain texts needs to give no more.
class FormulaLayoutFactory
{
public:
    virtual ~FormulaLayoutFactory() = default;

    // A counted pointer to a new text leaf holding the text.
    virtual RefCountPtr NewMUIString(const std::wstring& text) const = 0;

    // The first layout followed by the second, as a new layout: empty texts
    // vanish, a text joins the text leaf it follows, a row's children follow
    // a row's, anything else starts a row.
    virtual RefCountPtr MUIAppend(const RefCountPtr& first, const RefCountPtr& second) const;
    // The layout in round brackets; a text leaf gets them into its text.
    virtual RefCountPtr WrapInParentheses(const RefCountPtr& layout) const;

    // A subscripted name: the base text with the subscript text lowered. The
    // base gives the name's text leaf, base "[" subscript "]".
    virtual RefCountPtr NewMUISubscript(const std::wstring& base, const std::wstring& subscript) const;
    // A fraction, the numerator above the denominator.
    virtual RefCountPtr NewMUIDivide(const RefCountPtr& numerator, const RefCountPtr& denominator) const;
    // A base with its exponent raised.
    virtual RefCountPtr NewMUISuperscript(const RefCountPtr& base, const RefCountPtr& exponent) const;
    // The radicand under a radical sign.
    virtual RefCountPtr NewMUISqrt(const RefCountPtr& radicand) const;
    // The content between vertical bars.
    virtual RefCountPtr NewMUIAbs(const RefCountPtr& content) const;
    // The content after a left brace (the table of a piecewise value).
    virtual RefCountPtr NewMUIPiecewise(const RefCountPtr& content) const;
    // A summation sign with its limits, followed by the body.
    virtual RefCountPtr NewMUISummation(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                                        const RefCountPtr& body) const;
    // An integral sign with its limits, followed by the body.
    virtual RefCountPtr NewMUIIntegration(const RefCountPtr& upperLimit, const RefCountPtr& lowerLimit,
                                          const RefCountPtr& body) const;
    // A table of rows x columns cells, each an empty text leaf.
    virtual RefCountPtr NewMUIArray(int32_t rows, int32_t columns) const;
    // Replaces a cell of a table made by NewMUIArray; anything else is ignored.
    virtual void SetMUIArrayCell(const RefCountPtr& array, int32_t row, int32_t column,
                                 const RefCountPtr& cell) const;

    // The one-line text of a layout.
    virtual std::wstring LinearText(const RefCountPtr& layout) const;

    // Makes the factory the engine's one layout factory (not owned; it must
    // live until it is replaced or removed with null).
    static void Install(const FormulaLayoutFactory* factory);

    // The installed factory, or null.
    static const FormulaLayoutFactory* Installed();

    // The installed factory, or else one whose every layout is an empty
    // pointer: what the engine's layout operations build through.
    static const FormulaLayoutFactory& Current();
};
