#pragma once

#include "algebra/scalar/SymScalar.h"
#include "document/results/tqResult.h"
#include "document/variables/tqVariable.h"
#include "numeric/GraphSegment.h"
#include "plots/canvas/tqPlotLayer.h"

#include <list>
#include <vector>
#include <wx/geometry.h>

class SymVariableArray;

// The curve of one output of a plot against the plot's variable: the
// expression is sampled over the visible part of the view each time the
// layer is drawn, the pieces are joined into polylines in the layer's pen,
// and the curve is labelled with the output's name set as a formula.
class tqVariablePlot : public tqPlotLayer
{
public:
    // Where the label goes.
    static constexpr int LabelAtRightEnd = 0;
    static constexpr int LabelAtSecondSegment = 1;

    // An empty layer, filled by assignment (the trace mode keeps one).
    tqVariablePlot() = default;
    tqVariablePlot(const tqVariable& variable, const tqResult& result, double xStart, double xEnd,
                   int labelPlacement);
    tqVariablePlot(const tqVariablePlot& other);
    tqVariablePlot& operator=(const tqVariablePlot& other);

    // Takes the output and its variable and computes the extent: the x-range
    // as given (one beyond 1e20 in magnitude gives 0 to 10) and the y-range
    // that the expression takes there, padded.
    void Setup(const tqVariable& variable, const tqResult& result, double xStart, double xEnd,
               int labelPlacement);
    void SetVariableAndExpression(const tqVariable& variable, const tqResult& result);
    // Takes the result's name and, when its input is a scalar, its
    // expression; the variable then becomes the expression's own node of that
    // name, and sampling sets every node of that name.
    void SetResult(const tqResult& result);

    // The document's changes: a result of the layer's name replaces the
    // layer's; a rename of the layer's name renames the layer; named values
    // go into the expression's variables (nothing is redrawn).
    void OnResultChanged(const tqResult& changed);
    void OnResultRenamed(const wxString& oldName, const wxString& newName);
    void SetVariableValues(const SymVariableArray& values);

    // The expression's value with every node of the variable at x. Only
    // cached node values change.
    ZRReal EvaluateAt(double x) const;
    // The point of the last drawn curve nearest p; false when nothing was
    // drawn.
    bool NearestPoint(const wxRealPoint& p, wxRealPoint& q) const;

    double GetMinX() override { return minX; }
    double GetMaxX() override { return maxX; }
    double GetMinY() override { return minY; }
    double GetMaxY() override { return maxY; }
    void PlotInRect(wxDC& dc, const wxRect& rect, double posX, double posY, double scaleX, double scaleY,
                    int alpha) override;
    // Opaque, with the view of the plot window; nothing on another canvas.
    void Plot(wxDC& dc, tqPlotCanvas& canvas) override;
    void DrawLabel(wxDC& dc, const wxRect& rect, double posX, double posY, double scaleX, double scaleY);

    const tqResult& GetResult() const { return result; }
    const SymScalar& GetExpression() const { return expression; }
    const std::list<GraphSegment>& GetSegments() const { return segments; }
    int GetLabelPlacement() const { return labelPlacement; }

private:
    // The anchor of the label at the right end of the visible curve: the
    // rightmost column where the label's box fits the rectangle; false when
    // no column has a finite value.
    bool FindRightEndAnchor(const wxRect& rect, const wxSize& label, double posX, double posY, double scaleX,
                            double scaleY, GraphSegment& anchor) const;

    tqResult result;
    tqVariable variable;
    SymScalar variableSymbol;
    // Every node of the variable's name in the expression, which sampling
    // sets together.
    std::vector<SymScalar> variableNodes;
    SymScalar expression;
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    std::list<GraphSegment> segments;
    int labelPlacement = LabelAtRightEnd;

    wxDECLARE_CLASS(tqVariablePlot);
};
