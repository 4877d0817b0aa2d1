#pragma once

#include "geometry/solver/gobject.h"
#include "geometry/symedges/AddedVariableInExpressionNotifier.h"

#include <string>
#include <vector>

// Receivers of added-variable events shared by the notifier and facade tests.

// Writes each event it is sent as "kind:first name".
class RecordingNotifier : public AddedVariableInExpressionNotifier
{
public:
    void AddDistance(gobject* a, gobject*, const SymScalar&) override { Note(L"distance", a); }
    void AddDirection(gobject* a, gobject*, const SymScalar&) override { Note(L"direction", a); }
    void AddRadius(gobject* object, const SymScalar&) override { Note(L"radius", object); }
    void AddCoordinates(gobject* point, const SymVector&) override { Note(L"coordinates", point); }
    void AddAnimation(gobject* a, gobject*, const SymScalar&) override { Note(L"animation", a); }
    void AddLineEquation(gobject* line, const SymScalar&) override { Note(L"line", line); }

    std::vector<std::wstring> events;

private:
    void Note(const wchar_t* kind, gobject* object)
    {
        events.push_back(std::wstring(kind) + L":" + object->name_text());
    }
};

// Watches everything: the receiver of a full replay.
class AllRelevantRecorder : public RecordingNotifier
{
public:
    bool IsRelevant(const SymScalar&) override { return true; }
};
