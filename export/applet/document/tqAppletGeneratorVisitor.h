#pragma once

#include "document/items/tqItemVisitor.h"
#include "document/settings/tqAppletSettings.h"

#include <memory>
#include <wx/string.h>

class AppletGeometryObject;
class AppletModel;
class GeometryAppletModel;
class tqDisplayProperties;
class tqDoc;

// Fills one applet model from a document and writes it as a Java applet
// (kind 0) or a notebook (kind 1): the items in draw order, each visible one
// as its applet object, then the inputs and outputs the settings ask for,
// the bounds, and the writer's text in result. Built for one export and
// used once: a second Generate writes nothing.
class tqAppletGeneratorVisitor : public tqItemVisitor
{
public:
    static constexpr int JavaApplet = 0;
    static constexpr int MathematicaNotebook = 1;
    static constexpr int JavaScriptPage = 2;

    tqAppletGeneratorVisitor(tqDoc* doc, const tqAppletSettings& settings, int kind);
    ~tqAppletGeneratorVisitor() override;
    tqAppletGeneratorVisitor(const tqAppletGeneratorVisitor&) = delete;
    tqAppletGeneratorVisitor& operator=(const tqAppletGeneratorVisitor&) = delete;

    void Generate();

    // The model being filled; null when the document has no engine or no
    // model could be made.
    GeometryAppletModel* Model() const;

    static void ApplyDisplayProperties(const tqDisplayProperties& properties, int category,
                                       AppletGeometryObject& object);

    void Visit(tqArc& item, const tqItemWeakPtr& self) override;
    void Visit(tqCartesianFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqConic& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircle& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqEnvelope& item, const tqItemWeakPtr& self) override;
    void Visit(tqLabel& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineAxis& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineInfinite& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineSegment& item, const tqItemWeakPtr& self) override;
    void Visit(tqLocus& item, const tqItemWeakPtr& self) override;
    void Visit(tqNgon& item, const tqItemWeakPtr& self) override;
    void Visit(tqParametricCurve& item, const tqItemWeakPtr& self) override;
    void Visit(tqPoint& item, const tqItemWeakPtr& self) override;
    void Visit(tqPolarFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqPolygon& item, const tqItemWeakPtr& self) override;
    void Visit(tqVector& item, const tqItemWeakPtr& self) override;

    std::unique_ptr<AppletModel> model;
    tqDoc* doc;
    tqAppletSettings settings;
    wxString result;
    int kind;

protected:
    // Runs the object creator on a visible item and draws what it made.
    void AddCreatedObject(tqItem& item, const tqItemWeakPtr& self);

    void AddVariableInputs();
    void AddSettingInputs();
    void AddFunctionInputs();
    void AddOutputs();

    // Whether Generate may run: once, on a document with an engine and a
    // model. Marks the run.
    bool StartGenerating();
    // The walk in draw order.
    void AddItems();
    void ApplyBounds();

private:
    bool generated = false;
};

// The page variant: its inputs come from the settings' entries alone (a
// coordinate constraint makes no drag handle here), and Generate writes
// three texts: the head in pageHead, the script in result, the tail in
// pageTail.
class tqJavaScriptGeneratorVisitor : public tqAppletGeneratorVisitor
{
public:
    tqJavaScriptGeneratorVisitor(tqDoc* doc, const tqAppletSettings& settings);

    void Generate();

    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;

    wxString pageHead;
    wxString pageTail;
};
