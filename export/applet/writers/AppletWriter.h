#pragma once

#include "algebra/scalar/SymScalarList.h"

#include <string>

class GeometryAppletModel;

// What the Java, page and notebook writers share: the model they write, the
// value lists that Prepare fills from it and the fixed identifiers of the
// generated code. A writer lives on the stack for one writing operation.
class AppletWriter
{
public:
    AppletWriter(GeometryAppletModel& model, const std::wstring& appletName);
    AppletWriter(const AppletWriter&) = delete;
    AppletWriter& operator=(const AppletWriter&) = delete;

    // Fills the value lists: internalOutputs with the objects' intermediate
    // variables and then the output values that are no internal inputs,
    // internalInputs with the variables all of them depend on, in canonical
    // order. Answers 1.
    int Prepare();

    // The identifiers of the generated code.
    std::wstring AppletName() const { return appletName; }
    std::wstring PanelName() const { return L"UIPanel"; }
    std::wstring CanvasName() const { return L"UICanvas"; }
    std::wstring HandlesName() const { return L"UIhandles"; }
    std::wstring CanvasHandlesName() const { return L"handles"; }
    std::wstring CanvasClassName() const { return appletName + L"Canvas"; }
    std::wstring GraphicsName() const { return appletName + L"Graphics"; }
    std::wstring BoxName() const { return appletName + L"BB"; }

    GeometryAppletModel* model;
    SymScalarList internalOutputs;
    SymScalarList internalInputs;
    SymScalarList outputValues;
    std::wstring appletName;
};

// The initial value of a generated variable: the scalar's value with 15
// digits ("0.0" below 1e-12 in magnitude), "0" when it is not finite.
std::wstring AppletValueLiteral(const SymScalar& scalar);
