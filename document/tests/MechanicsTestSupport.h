#pragma once

// A figure for the tests of mechanics items: points, lines and circles made
// by the edit operations, and constraint items over edges the facade adds
// directly, so that the mechanics operations have parents to drive.

#include "algebra/expr/SymExpressionObject.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/mechanics/MechanicsSolver.h"
#include "geometry/values/SymVector.h"

class MechanicsFigure : public EditOperations
{
protected:
    EngineFacade& Facade() { return *document->GetEngine(); }
    MechanicsSolver& Solver() { return document->GetMechanicsSolver(); }

    tqItemPtr Segment(const tqItemPtr& a, const tqItemPtr& b)
    {
        return document->AddLineSegment(a, b).lock();
    }
    tqItemPtr Vector(const tqItemPtr& a, const tqItemPtr& b) { return document->AddVector(a, b).lock(); }
    tqItemPtr Circle(const tqItemPtr& centre, const tqItemPtr& through)
    {
        return document->AddCircle(centre, through).lock();
    }

    template <class Item> tqItemPtr Keep(const RefCountPtr& edge, std::shared_ptr<Item> item)
    {
        EXPECT_TRUE(edge);
        document->AddItem(item);
        Solve();
        return item;
    }
    tqItemPtr DistanceConstraint(const tqItemPtr& a, const tqItemPtr& b, int value)
    {
        bool added = false;
        const RefCountPtr edge = Facade().AddDistanceConstraint(a->GetEngineObject(), b->GetEngineObject(),
                                                                SymScalar(value), added);
        return Keep(edge, std::make_shared<tqDistanceConstraint>(edge, a, b, tqValueObjectPtr()));
    }
    tqItemPtr CoordinateConstraint(const tqItemPtr& point, int x, int y)
    {
        bool added = false;
        const RefCountPtr edge =
            Facade().AddCoordinatesConstraint(point->GetEngineObject(), SymScalar(x), SymScalar(y), added);
        return Keep(edge, std::make_shared<tqCoordinateConstraint>(edge, point, tqValueObjectPtr()));
    }
    tqItemPtr RadiusConstraint(const tqItemPtr& circle, int value)
    {
        bool added = false;
        const RefCountPtr edge =
            Facade().AddRadiusConstraint(circle->GetEngineObject(), SymScalar(value), added);
        return Keep(edge, std::make_shared<tqCircleRadiusConstraint>(edge, circle, tqValueObjectPtr()));
    }
    tqItemPtr VectorCoefficientConstraint(const tqItemPtr& tail, const tqItemPtr& head, int x, int y)
    {
        const tqItemPtr vector = Vector(tail, head);
        bool added = false;
        const RefCountPtr edge = Facade().AddVectorDifferenceConstraint(
            tail->GetEngineObject(), head->GetEngineObject(), SymScalar(x), SymScalar(y), added);
        return Keep(edge, std::make_shared<tqVectorCoefficientConstraint>(edge, vector, tqValueObjectPtr()));
    }
    tqItemPtr AngleConstraint(const tqItemPtr& first, const tqItemPtr& second)
    {
        bool added = false;
        const RefCountPtr edge = Facade().AddAngleConstraint(
            first->GetEngineObject(), second->GetEngineObject(), SymScalar(90), added, 1, 1, true);
        return Keep(edge, std::make_shared<tqAngleConstraint>(bzAngleQuadrant(true, true), edge, first,
                                                              second, tqValueObjectPtr()));
    }
    tqItemPtr DirectionConstraint(const tqItemPtr& line)
    {
        bool added = false;
        const RefCountPtr edge =
            Facade().AddDirectionConstraint(line->GetEngineObject(), SymScalar(0), added, true);
        return Keep(edge, std::make_shared<tqDirectionConstraint>(edge, line, tqDirection::Direction,
                                                                  tqValueObjectPtr()));
    }

    void Solve() { tqDocUpdateBatch batch(document.Get()); }

    static tqValueObjectPtr VectorValue(int x, int y)
    {
        return tqValueObjectPtr(SymExpression(SymVector(SymScalar(x), SymScalar(y))), 0);
    }
    static tqValueObjectPtr ScalarValue(const SymScalar& value)
    {
        return tqValueObjectPtr(SymExpression(value), 0);
    }
    static std::wstring Text(const SymExpression& expression) { return expression.Print(15); }
    static std::wstring Text(const SymScalar& value) { return SymExpression(value).Print(15); }
    static std::wstring Text(const SymVector& value) { return SymExpression(value).Print(15); }
    static int TypeOf(const SymExpression& expression)
    {
        return expression.Object() != nullptr ? expression.Object()->TypeCode() : 0;
    }

    // A measure's record over the document's result parts.
    tqQuantityMeasureRecord Record(const tqItemPtr& first, const tqItemPtr& second = nullptr,
                                   int valueMode = 0)
    {
        tqQuantityMeasureRecord record;
        record.manager = document->GetResultManager();
        record.handler = document->GetBackgroundHandler();
        record.first = first;
        record.second = second;
        record.valueMode = valueMode;
        return record;
    }
};
