#pragma once

#include "export/applet/objects/AppletGeometryObject.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AppletGeometryObjectList;

// Walks the list's objects from the first added to the last: First and
// Next answer null past the end; as an iterator it serves range loops.
class AppletGeometryObjectListIterator
{
public:
    AppletGeometryObjectListIterator(const AppletGeometryObjectList& list, size_t position = 0)
        : list(&list), position(position)
    {
    }

    AppletGeometryObject* First();
    AppletGeometryObject* Next();

    AppletGeometryObject& operator*() const;
    AppletGeometryObjectListIterator& operator++()
    {
        ++position;
        return *this;
    }
    bool operator==(const AppletGeometryObjectListIterator& other) const { return position == other.position; }

private:
    const AppletGeometryObjectList* list;
    size_t position;
};

// The drawable objects of one applet, owned, in the order they were added,
// which fixes their names ("JGOB" and the count before them) and the order
// of every writing pass. Each pass calls one operation of every object;
// the page's passes put a comment line naming the object in front of its
// lines.
//
// Beside the objects it keeps the first object added with each key, read
// when the object is added, so that finding a point by its engine object
// does not walk the list.
class AppletGeometryObjectList
{
public:
    AppletGeometryObjectList();
    ~AppletGeometryObjectList();
    AppletGeometryObjectList(const AppletGeometryObjectList&) = delete;
    AppletGeometryObjectList& operator=(const AppletGeometryObjectList&) = delete;

    // Names the object and takes it; null is ignored.
    void Add(AppletGeometryObject* object);

    // The Java applet's passes.
    void WriteJavaBounds(const std::wstring& prefix, CodeWriter& out) const;
    void WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const;
    void WriteJavaDeclarations(CodeWriter& out) const;
    void WriteJavaCompute(CodeWriter& out) const;

    // The page's passes: every object is declared, only those not static
    // are computed and bounded; all "// ILine Bounds " sections follow all
    // "// Bounds " sections.
    void WriteJavaScriptDeclarations(CodeWriter& out) const;
    void WriteJavaScriptCompute(CodeWriter& out) const;
    void WriteJavaScriptBounds(CodeWriter& out) const;
    void UpdateStaticFlags(const SymScalarList& variables);

    // The notebook's passes; only the last object that writes an entry is
    // told it is last.
    void WriteMathematicaDraw(CodeWriter& out) const;
    void WriteMathematicaEpilogue(CodeWriter& out) const;
    void WriteMathematicaInit(CodeWriter& out) const;
    void WriteMathematicaVariables(CodeWriter& out) const;

    void AddIntermediateVariables(SymScalarList& list) const;

    // The first object added with the key; null for none and for the null
    // key, which stands for no engine object.
    AppletGeometryObject* FindByKey(const gobject* key) const;
    // The points of the drag handles' keys become draggable; keys without
    // a point are passed over.
    void FlagHandlePoints(const std::vector<const gobject*>& keys) const;
    void DeleteAll();

    size_t Count() const { return objects.size(); }
    AppletGeometryObject* At(size_t position) const
    {
        return position < objects.size() ? objects[position].get() : nullptr;
    }
    AppletGeometryObjectListIterator begin() const { return AppletGeometryObjectListIterator(*this, 0); }
    AppletGeometryObjectListIterator end() const { return AppletGeometryObjectListIterator(*this, objects.size()); }

private:
    std::vector<std::unique_ptr<AppletGeometryObject>> objects;
    std::unordered_map<const gobject*, AppletGeometryObject*> firstByKey;
};

// The expression with every variable but kept replaced by a floating-point
// constant of its value, inside the definitions of intermediate variables
// too. The walk changes what it walks, so it walks a private copy: the
// expression given, which a document may share, keeps its variables.
SymScalar FrozenExcept(const SymScalar& expression, const SymScalar& kept);
