#pragma once

#include "algebra/scalar/OrderedSymScalarList.h"
#include "geometry/symedges/AddedVariableNotifier.h"

// A receiver of replayed events that cares about a set of watched
// variables: a value is relevant when it depends on one of them. It keeps
// nothing itself; a derived receiver turns the relevant events into items
// of its own.
class AddedVariableInExpressionNotifier : public AddedVariableNotifier
{
public:
    void Clear() override {}
    bool IsRelevant(const SymScalar& value) override;
    void AddDistance(gobject*, gobject*, const SymScalar&) override {}
    void AddDirection(gobject*, gobject*, const SymScalar&) override {}
    void AddRadius(gobject*, const SymScalar&) override {}
    void AddCoordinates(gobject*, const SymVector&) override {}
    void AddAnimation(gobject*, gobject*, const SymScalar&) override {}
    void AddLineEquation(gobject*, const SymScalar&) override {}
    void Replay(AddedVariableNotifier&) override {}

    OrderedSymScalarSet& Watched() { return watched; }

private:
    OrderedSymScalarSet watched;
};
