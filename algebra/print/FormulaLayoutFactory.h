#pragma once

#include "algebra/base/RefCountObject.h"

#include <string>

// The maker of the formula-layout objects that expressions build.
//
// The layout objects belong to a higher library, which the algebra engine must
// not depend on: that library installs its factory at start-up, and the
// engine's layout operations build through it. Without an installed factory
// they answer empty pointers.
class FormulaLayoutFactory
{
public:
    virtual ~FormulaLayoutFactory() = default;

    // A counted pointer to a new text leaf holding the text.
    virtual RefCountPtr NewMUIString(const std::wstring& text) const = 0;

    // Makes the factory the engine's one layout factory (not owned; it must
    // live until it is replaced or removed with null).
    static void Install(const FormulaLayoutFactory* factory);

    // The installed factory, or null.
    static const FormulaLayoutFactory* Installed();
};
