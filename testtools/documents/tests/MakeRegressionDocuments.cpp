// Makes the regression documents of testtools/documents from the document
// library's operations, as a user would draw them, each saved with its
// results fully evaluated:
//
//   MakeRegressionDocuments FOLDER
//
// The documents are made once, checked by hand and committed; the program is
// kept so that they can be made again when the file format changes.

#include "algebra/print/FormulaLayoutFactory.h"
#include "document/core/tqDoc.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/items/tqVector.h"
#include "document/results/tqBackgroundEvaluate.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/DocXmlSwitches.h"
#include "testtools/TestToolsLibrary.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

namespace
{
class Figure
{
public:
    Figure() : document(std::make_unique<tqDoc>()) {}

    template <class Operation> tqItemPtr Step(const Operation& operation)
    {
        tqDocUndo step(document.get(), "step");
        tqItemPtr made = operation().lock();
        step.unchanged = !made;
        if (!made)
            std::fprintf(stderr, "an operation made nothing\n");
        return made;
    }

    tqItemPtr Point(double x, double y)
    {
        return Step([&] { return document->AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)); });
    }

    // Resolves, evaluates every result to the end and saves.
    bool Save(const wxString& path)
    {
        document->BeginUpdate();
        document->EndUpdate();
        document->RecalculateIfIdle(true);
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (GetRunningBackgroundEvaluationCount() > 0 && std::chrono::steady_clock::now() < end)
            loop.DispatchTimeout(10);
        wxTheApp->ProcessPendingEvents();
        const bool saved = document->OnSaveDocument(path);
        document->Modify(false);
        return saved;
    }

    std::unique_ptr<tqDoc> document;
};

// A right triangle with sides 3, 4 and 5: the lengths, an angle, the
// polygon's area and perimeter, a vertex's coordinates and a side's slope.
bool MakeTriangle(const wxString& folder)
{
    Figure f;
    tqDoc& d = *f.document;
    const tqItemPtr a = f.Point(0, 0);
    const tqItemPtr b = f.Point(3, 0);
    const tqItemPtr c = f.Point(0, 4);
    const tqItemPtr ab = f.Step([&] { return d.AddLineSegment(a, b); });
    const tqItemPtr bc = f.Step([&] { return d.AddLineSegment(b, c); });
    const tqItemPtr ca = f.Step([&] { return d.AddLineSegment(c, a); });
    f.Step([&] { return d.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false); });
    f.Step([&] { return d.AddDistanceMeasure(b, c, 0, nullptr, nullptr, false); });
    bzAngleQuadrant quadrant;
    if (d.ChooseAngleQuadrant(ab, bc, quadrant, s_point(ZRReal(2.5), ZRReal(0.3))))
        f.Step([&] { return d.AddAngleMeasure(quadrant, ab, bc, 0, nullptr, nullptr, false); });
    const tqItemPtr polygon = f.Step([&] {
        return d.AddPolygonFromPoints({a->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()}, {});
    });
    f.Step([&] { return d.AddAreaMeasure(polygon, 0, nullptr, nullptr, false); });
    f.Step([&] { return d.AddPerimeterMeasure(polygon, 0, nullptr, nullptr, false); });
    f.Step([&] { return d.AddCoordinateMeasure(c, 0, nullptr, nullptr, false); });
    f.Step([&] { return d.AddDirectionMeasure(bc, 0, 0, nullptr, nullptr, false); });
    (void)ca;
    return f.Save(folder + "/triangle.xml");
}

// A circle about (1, 1) through (4, 5): its radius, its implicit equation,
// its parametric equation (a vector) and the vector from the centre to the
// point on it.
bool MakeCircle(const wxString& folder)
{
    Figure f;
    tqDoc& d = *f.document;
    const tqItemPtr o = f.Point(1, 1);
    const tqItemPtr p = f.Point(4, 5);
    const tqItemPtr circle = f.Step([&] { return d.AddCircle(o, p); });
    f.Step([&] { return d.AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false); });
    f.Step([&] { return d.AddEquationMeasure(circle, 1, 0, nullptr, nullptr, 0, false); });
    f.Step([&] { return d.AddEquationMeasure(circle, 0, 0, nullptr, nullptr, 0, false); });
    const tqItemPtr vector = f.Step([&] { return d.AddVector(o, p); });
    f.Step([&] { return d.AddVectorCoefficientMeasure(vector, 0, nullptr, nullptr, false); });
    return f.Save(folder + "/circle.xml");
}

// Named expressions, one using the other, and one of real numbers.
bool MakeExpressions(const wxString& folder)
{
    Figure f;
    tqDoc& d = *f.document;
    const FormulaLayoutFactory* layouts = FormulaLayoutFactory::Installed();
    tqResultDisplayOptions first;
    first.SetRequestedName(ZRName::FromText(L"r"));
    f.Step([&] { return d.AddExpression(1, 1, layouts->NewMUIString(L"sqrt(8)+1/2"), 0, nullptr, &first, false); });
    tqResultDisplayOptions second;
    second.SetRequestedName(ZRName::FromText(L"s"));
    f.Step([&] { return d.AddExpression(1, 3, layouts->NewMUIString(L"r^2"), 0, nullptr, &second, false); });
    tqResultDisplayOptions third;
    third.SetRequestedName(ZRName::FromText(L"t"));
    f.Step([&] { return d.AddExpression(1, 5, layouts->NewMUIString(L"1.5*2"), 0, nullptr, &third, false); });
    return f.Save(folder + "/expressions.xml");
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: MakeRegressionDocuments FOLDER\n");
        return 2;
    }
    wxApp::SetInstance(new wxApp());
    if (!wxInitialize())
        return 1;
    InitializeTestToolsLibrary();
    SetXmlSaving(true);
    const wxString folder = argv[1];
    const bool made = MakeTriangle(folder) && MakeCircle(folder) && MakeExpressions(folder);
    wxUninitialize();
    return made ? 0 : 1;
}
