#pragma once

#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/operations/tqDocSetItemValueVisitor.h"

// Lists the results of the measurements (and named expressions) by name;
// a later result of the same name replaces an earlier one. Modes: 0 all, 1
// all in real mode, 2 non-scalar measurements, 3 the same in real mode, 4
// scalar results, 5 the same in real mode, 6 complete results only.
class tqDoc::GetMeasurementsAndExpressionsVisitor : public tqItemVisitor
{
public:
    GetMeasurementsAndExpressionsVisitor(ResultMap& measurements, ResultMap& expressions, int mode)
        : measurements(measurements), expressions(expressions), mode(mode)
    {
    }
    using tqItemVisitor::Visit;
    void Visit(tqAngleMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqAreaMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) override;
    // Function-equation measures come here too; equations are non-scalar.
    void Visit(tqEquationMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPinReactionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqReactionForceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqResultantAcceleration& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self) override;
    // Named expressions go to the expression map; their results are scalar.
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;

protected:
    // One result item; nonScalar for points, pairs and equations.
    void List(tqItem& item, bool nonScalar, ResultMap& into);

private:
    ResultMap& measurements;
    ResultMap& expressions;
    int mode;
};


// The same listing without the equation and function-equation measures.
class tqDoc::GetMeasurementsAndExpressionsWithoutEquationMeasureVisitor : public GetMeasurementsAndExpressionsVisitor
{
public:
    using GetMeasurementsAndExpressionsVisitor::GetMeasurementsAndExpressionsVisitor;
    using GetMeasurementsAndExpressionsVisitor::Visit;
    void Visit(tqEquationMeasure& item, const tqItemWeakPtr& self) override;
};

// The listing behind the one with display properties; it lists as the
// base does.
class tqDoc::GetMeasurementsAndExpressionsWithDisplayPropertiesVisitor : public GetMeasurementsAndExpressionsVisitor
{
public:
    using GetMeasurementsAndExpressionsVisitor::GetMeasurementsAndExpressionsVisitor;
};
