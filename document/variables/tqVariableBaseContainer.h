#pragma once

#include <map>
#include <string>

class tqDoc;

// The common interface of the containers in which a document mirrors the
// engine's variables and user functions by name.
class tqVariableBaseContainer
{
public:
    virtual ~tqVariableBaseContainer() = default;

    void SetDocument(tqDoc* owner) { document = owner; }
    tqDoc* GetDocument() const { return document; }

    // Pushes the named entry to the engine; false without a document or
    // when no entry has that name.
    virtual bool UpdateVariable(const std::wstring& name) = 0;
    // Pushes every entry the engine knows.
    virtual void UpdateAll() = 0;
    // Takes every engine entry into the map: new ones are added, known ones
    // take the engine's value and are no longer stale.
    virtual void SyncFromEngine() = 0;
    // SyncFromEngine, after which the entries the engine no longer has are
    // dropped; the document counts as modified. Nothing without a document.
    void SyncAndPrune();

protected:
    virtual void MarkAllStale() = 0;
    virtual void EraseStale() = 0;

    template <class Map> static void MarkStale(Map& map)
    {
        for (auto& entry : map)
            entry.second.SetStale(true);
    }

    template <class Map> static void EraseStaleEntries(Map& map)
    {
        std::erase_if(map, [](const auto& entry) { return entry.second.IsStale(); });
    }

    tqDoc* document = nullptr;
};
