#pragma once

#include "algebra/scalar/SymScalar.h"

class SymVector;
class gobject;

// Receives the quantities that an evaluation pass expressed by new
// variables where a constraint could have stated them: a distance, a
// direction between two points, a radius, a point's coordinates, an
// animation parameter, a line's equation. Each event names the graph
// objects concerned and the exact value that now stands for the quantity.
// A receiver says through IsRelevant which values concern it.
class AddedVariableNotifier
{
public:
    virtual ~AddedVariableNotifier() = default;

    // Forgets the stored events.
    virtual void Clear() = 0;
    virtual bool IsRelevant(const SymScalar& value) = 0;
    virtual void AddDistance(gobject* a, gobject* b, const SymScalar& value) = 0;
    virtual void AddDirection(gobject* a, gobject* b, const SymScalar& value) = 0;
    virtual void AddRadius(gobject* object, const SymScalar& value) = 0;
    virtual void AddCoordinates(gobject* point, const SymVector& vector) = 0;
    virtual void AddAnimation(gobject* a, gobject* b, const SymScalar& value) = 0;
    virtual void AddLineEquation(gobject* line, const SymScalar& value) = 0;
    // Sends the stored events to the other notifier.
    virtual void Replay(AddedVariableNotifier& other) = 0;

    // The direction, when its value is relevant.
    void NotifyDirection(gobject* a, gobject* b, const SymScalar& value);
    // The coordinates, when x is relevant or else y is.
    void NotifyCoordinates(gobject* point, const SymVector& vector);

protected:
    AddedVariableNotifier() = default;
    AddedVariableNotifier(const AddedVariableNotifier&) = default;
    AddedVariableNotifier& operator=(const AddedVariableNotifier&) = default;
};
