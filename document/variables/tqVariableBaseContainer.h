#pragma once

class tqDoc;

// The common interface of the containers in which a document mirrors the
// engine's variables and user functions by name.
class tqVariableBaseContainer
{
public:
    virtual ~tqVariableBaseContainer() = default;

    void SetDocument(tqDoc* owner) { document = owner; }
    tqDoc* GetDocument() const { return document; }

protected:
    tqDoc* document = nullptr;
};
