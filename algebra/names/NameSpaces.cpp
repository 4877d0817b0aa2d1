#include "algebra/names/NameSpaces.h"

#include "algebra/expr/LookupMaps.h"

#include <algorithm>
#include <utility>

void NameSpace::Remove(const ZRName&, const NameGenerator*) {}

bool NameSpace::Contains(const ZRName&) const
{
    return false;
}

bool NameSpace::ContainsText(const ZRName& name, const std::wstring&) const
{
    return Contains(name);
}

void NameSpace::Add(const ZRName&, const NameGenerator*) {}

bool NameSpace::AddReference(const ZRName&, const NameGenerator*)
{
    return false;
}

void NameSpace::ClearIfOwner(const NameGenerator*) {}

void NameSpace::Clear() {}

SimpleNameSpace::SimpleNameSpace(const NameGenerator* owner) : owner(owner) {}

bool SimpleNameSpace::Holds(const std::wstring& text) const
{
    return entries.contains(text);
}

void SimpleNameSpace::Append(const std::wstring& text)
{
    texts.push_back(text);
    ++entries[text];
}

void SimpleNameSpace::Erase(const std::wstring& text)
{
    const auto count = entries.find(text);
    if (count == entries.end())
        return;
    if (--count->second == 0)
        entries.erase(count);
    texts.erase(std::find(texts.begin(), texts.end(), text));
}

void SimpleNameSpace::Remove(const ZRName& name, const NameGenerator* caller)
{
    if (IsOwner(caller))
        Erase(name.Text());
}

bool SimpleNameSpace::Contains(const ZRName& name) const
{
    return Holds(name.Text());
}

bool SimpleNameSpace::ContainsText(const ZRName&, const std::wstring& text) const
{
    return Holds(text);
}

void SimpleNameSpace::Add(const ZRName& name, const NameGenerator* caller)
{
    // An array hands every addition to each of its members, of which one
    // owns the name: the others answer before the text is made.
    if (!IsOwner(caller))
        return;
    const std::wstring text = name.Text();
    if (!Holds(text))
        Append(text);
}

void SimpleNameSpace::ClearIfOwner(const NameGenerator* caller)
{
    if (IsOwner(caller))
        SimpleNameSpace::Clear();
}

void SimpleNameSpace::Clear()
{
    texts.clear();
    entries.clear();
}

ReferenceCountedNameSpace::ReferenceCountedNameSpace(const NameGenerator* owner) : SimpleNameSpace(owner) {}

void ReferenceCountedNameSpace::Remove(const ZRName& name, const NameGenerator* caller)
{
    if (!IsOwner(caller))
        return;
    const std::wstring text = name.Text();
    if (--counts[text] == 0)
        Erase(text);
}

void ReferenceCountedNameSpace::Add(const ZRName& name, const NameGenerator* caller)
{
    if (!IsOwner(caller))
        return;
    const std::wstring text = name.Text();
    if (Holds(text))
        return;
    Append(text);
    counts[text] = 1;
}

bool ReferenceCountedNameSpace::AddReference(const ZRName& name, const NameGenerator* caller)
{
    if (!IsOwner(caller))
        return false;
    const std::wstring text = name.Text();
    if (Holds(text))
    {
        ++counts[text];
        return true;
    }
    Append(text);
    counts[text] = 1;
    return true;
}

int32_t ReferenceCountedNameSpace::ReferenceCount(const std::wstring& text) const
{
    const auto entry = counts.find(text);
    return entry == counts.end() ? 0 : entry->second;
}

NameSpaceArray::NameSpaceArray(int32_t capacity) : capacity(capacity) {}

std::unique_ptr<NameSpace> NameSpaceArray::Push(std::unique_ptr<NameSpace> space)
{
    if (space && Count() < capacity)
        members.push_back(std::move(space));
    return space;
}

void NameSpaceArray::Remove(const ZRName& name, const NameGenerator* owner)
{
    for (const auto& member : members)
        member->Remove(name, owner);
}

bool NameSpaceArray::Contains(const ZRName& name) const
{
    return ContainsText(name, name.Text());
}

bool NameSpaceArray::ContainsText(const ZRName& name, const std::wstring& text) const
{
    return std::any_of(members.begin(), members.end(), [&name, &text](const std::unique_ptr<NameSpace>& member)
                       { return member->ContainsText(name, text); });
}

void NameSpaceArray::Add(const ZRName& name, const NameGenerator* owner)
{
    for (const auto& member : members)
        member->Add(name, owner);
}

bool NameSpaceArray::AddReference(const ZRName& name, const NameGenerator* owner)
{
    bool counted = false;
    for (const auto& member : members)
        counted = member->AddReference(name, owner) || counted;
    return counted;
}

void NameSpaceArray::ClearIfOwner(const NameGenerator* owner)
{
    for (const auto& member : members)
        member->ClearIfOwner(owner);
}

void NameSpaceArray::Clear()
{
    for (const auto& member : members)
        member->Clear();
}

SymScalarLookupMapNameSpace::SymScalarLookupMapNameSpace(const SymScalarLookupMap& map) : map(&map) {}

bool SymScalarLookupMapNameSpace::Contains(const ZRName& name) const
{
    return ContainsText(name, name.Text());
}

bool SymScalarLookupMapNameSpace::ContainsText(const ZRName&, const std::wstring& text) const
{
    bool found = false;
    map->Lookup(text, found);
    return found;
}

SymFunctionLookupMapNameSpace::SymFunctionLookupMapNameSpace(const SymFunctionLookupMap& map) : map(&map) {}

bool SymFunctionLookupMapNameSpace::Contains(const ZRName& name) const
{
    return ContainsText(name, name.Text());
}

bool SymFunctionLookupMapNameSpace::ContainsText(const ZRName&, const std::wstring& text) const
{
    bool found = false;
    map->Lookup(text, found);
    return found;
}
