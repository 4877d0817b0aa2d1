#include "export/applet/objects/AppletGeometryObjectList.h"

#include "algebra/base/WideString.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/simplify/RewritingFunctionals.h"
#include "export/applet/objects/AppletGeometryPoint.h"

AppletGeometryObject* AppletGeometryObjectListIterator::First()
{
    position = 0;
    return list->At(position);
}

AppletGeometryObject* AppletGeometryObjectListIterator::Next()
{
    if (position < list->Count())
        ++position;
    return list->At(position);
}

AppletGeometryObject& AppletGeometryObjectListIterator::operator*() const
{
    return *list->At(position);
}

AppletGeometryObjectList::AppletGeometryObjectList() = default;

AppletGeometryObjectList::~AppletGeometryObjectList()
{
    DeleteAll();
}

void AppletGeometryObjectList::Add(AppletGeometryObject* object)
{
    if (!object)
        return;
    WideStringPrintf(object->name, L"JGOB%ld", static_cast<long>(objects.size()));
    objects.emplace_back(object);
    if (object->key)
        firstByKey.emplace(object->key, object);
}

void AppletGeometryObjectList::WriteJavaBounds(const std::wstring& prefix, CodeWriter& out) const
{
    for (const AppletGeometryObject& object : *this)
        object.WriteJavaBounds(prefix, out);
}

void AppletGeometryObjectList::WriteJavaDraw(const std::wstring& prefix, CodeWriter& out) const
{
    for (const AppletGeometryObject& object : *this)
        object.WriteJavaDraw(prefix, out);
}

void AppletGeometryObjectList::WriteJavaDeclarations(CodeWriter& out) const
{
    for (const AppletGeometryObject& object : *this)
        object.WriteJavaDeclaration(out);
}

void AppletGeometryObjectList::WriteJavaCompute(CodeWriter& out) const
{
    for (const AppletGeometryObject& object : *this)
        object.WriteJavaCompute(out);
}

void AppletGeometryObjectList::WriteJavaScriptDeclarations(CodeWriter& out) const
{
    for (const AppletGeometryObject& object : *this)
    {
        out.AppendLine(L"// Declare " + object.name);
        object.WriteJavaScriptDeclaration(out);
    }
}

void AppletGeometryObjectList::WriteJavaScriptCompute(CodeWriter& out) const
{
    for (const AppletGeometryObject& object : *this)
        if (!object.isStatic)
        {
            out.AppendLine(L"// Compute " + object.name);
            object.WriteJavaScriptCompute(out);
        }
}

void AppletGeometryObjectList::WriteJavaScriptBounds(CodeWriter& out) const
{
    for (const AppletGeometryObject& object : *this)
        if (!object.isStatic)
        {
            out.AppendLine(L"// Bounds " + object.name);
            object.WriteJavaScriptBounds(out);
        }
    for (const AppletGeometryObject& object : *this)
        if (!object.isStatic)
        {
            out.AppendLine(L"// ILine Bounds " + object.name);
            object.WriteJavaScriptInfiniteLineBounds(out);
        }
}

void AppletGeometryObjectList::UpdateStaticFlags(const SymScalarList& variables)
{
    for (AppletGeometryObject& object : *this)
        object.UpdateStaticFlag(variables);
}

// Axes and other kinds write no entry, so the object told it is last is the
// last one that writes one: a comma before the list's closing brace would
// leave the notebook unreadable.
void AppletGeometryObjectList::WriteMathematicaDraw(CodeWriter& out) const
{
    std::vector<std::wstring> entries;
    size_t last = objects.size();
    for (size_t i = 0; i < objects.size(); ++i)
    {
        CodeWriter entry;
        entry.indentUnit = out.indentUnit;
        entry.indentLevel = out.indentLevel;
        objects[i]->WriteMathematicaDraw(entry, false);
        if (!entry.text.empty())
            last = i;
        entries.push_back(entry.text);
    }
    if (last < objects.size())
    {
        CodeWriter entry;
        entry.indentUnit = out.indentUnit;
        entry.indentLevel = out.indentLevel;
        objects[last]->WriteMathematicaDraw(entry, true);
        entries[last] = entry.text;
    }
    for (const std::wstring& entry : entries)
        out.text += entry;
}

void AppletGeometryObjectList::WriteMathematicaEpilogue(CodeWriter& out) const
{
    for (const AppletGeometryObject& object : *this)
        object.WriteMathematicaEpilogue(out);
}

void AppletGeometryObjectList::WriteMathematicaInit(CodeWriter& out) const
{
    for (const AppletGeometryObject& object : *this)
        object.WriteMathematicaInit(out);
}

void AppletGeometryObjectList::WriteMathematicaVariables(CodeWriter& out) const
{
    for (const AppletGeometryObject& object : *this)
        object.WriteMathematicaVariables(out);
}

void AppletGeometryObjectList::AddIntermediateVariables(SymScalarList& list) const
{
    for (const AppletGeometryObject& object : *this)
        object.AddIntermediateVariables(list);
}

AppletGeometryObject* AppletGeometryObjectList::FindByKey(const gobject* key) const
{
    if (!key)
        return nullptr;
    const auto found = firstByKey.find(key);
    return found == firstByKey.end() ? nullptr : found->second;
}

void AppletGeometryObjectList::FlagHandlePoints(const std::vector<const gobject*>& keys) const
{
    for (const gobject* key : keys)
        if (auto* point = dynamic_cast<AppletGeometryPoint*>(FindByKey(key)))
            point->draggable = true;
}

void AppletGeometryObjectList::DeleteAll()
{
    firstByKey.clear();
    objects.clear();
}

SymScalar FrozenExcept(const SymScalar& expression, const SymScalar& kept)
{
    SymScalar frozen = expression;
    frozen.Unshare();
    ZRReplaceVariablesExceptFunctional numbers(kept);
    numbers.Walk(frozen);
    return frozen;
}
