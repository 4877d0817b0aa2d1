#include "fileformat/tqDocXmlOutputVisitor.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqArc.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"
#include "document/items/tqVector.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqResultDisplayOptions.h"
#include "document/results/tqValueObjectPtr.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlValues.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gpolygon_segment.h"
#include "mathlayout/layout/MUIObject.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <list>

namespace
{
// The declaration in front of every MathML text in a CDATA section.
const std::wstring MathMLDeclaration = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>";

// The labels of a document's items, the first label of each item in
// priority order, as the document finds a point's label.
class LabelCollector : public tqItemVisitor
{
public:
    explicit LabelCollector(std::unordered_map<const tqItem*, tqItemWeakPtr>& labels) : labels(labels) {}

    void Visit(tqLabel& label, const tqItemWeakPtr& self) override
    {
        if (const tqItemPtr point = label.GetParent(0).lock())
            labels.try_emplace(point.get(), self);
    }

private:
    std::unordered_map<const tqItem*, tqItemWeakPtr>& labels;
};

// The items of a walk, in its order, each with the reference its visits
// receive.
class ItemCollector : public tqItemVisitor
{
public:
    explicit ItemCollector(std::vector<std::pair<tqItemPtr, tqItemWeakPtr>>& items) : items(items) {}

    void VisitItem(tqItem&, const tqItemWeakPtr& self) override
    {
        if (tqItemPtr item = self.lock())
            items.emplace_back(std::move(item), self);
    }

private:
    std::vector<std::pair<tqItemPtr, tqItemWeakPtr>>& items;
};
} // namespace

tqDocXmlOutputVisitor::tqDocXmlOutputVisitor(tqDoc* document, wxXmlOutputStream& stream, bool fullContent,
                                             bool selectionOnly)
    : document(document), stream(stream), fullContent(fullContent), selectionOnly(selectionOnly)
{
    if (document == nullptr)
        return;
    // Each item's draw index is its last place in the draw order, read off
    // the order itself.
    if (const tqDoc::ItemSet* items = document->GetItemSet())
    {
        const std::list<tqItemPtr>& order = items->GetDrawOrder().Entries();
        Reserve(order.size());
        int32_t rank = 0;
        for (const tqItemPtr& item : order)
        {
            if (item)
                AddEntry(item.get()).drawIndex = rank;
            ++rank;
        }
    }
    hasSelection = selectionOnly && document->GetSelectionCount() > 0;
}

tqDocXmlOutputVisitor::~tqDocXmlOutputVisitor() = default;

bool tqDocXmlOutputVisitor::NextGroup()
{
    ++currentGroup;
    return currentGroup < GroupCount;
}

std::wstring tqDocXmlOutputVisitor::GroupName(int32_t group)
{
    static const wchar_t* const names[GroupCount] = {L"",
                                                     L"points",
                                                     L"lines",
                                                     L"functions",
                                                     L"loci",
                                                     L"arcs",
                                                     L"polyline collections",
                                                     L"polygons",
                                                     L"envelope",
                                                     L"constraints",
                                                     L"mechanics inputs",
                                                     L"annotation",
                                                     L"transformations",
                                                     L"measurements",
                                                     L"mechanics outputs",
                                                     L"expressions",
                                                     L"labels",
                                                     L"plots and tables"};
    if (group <= InclusionGroup || group >= GroupCount)
        return std::wstring();
    return names[group];
}

void tqDocXmlOutputVisitor::WriteGroupBanner()
{
    const std::wstring name = GroupName(currentGroup);
    if (!name.empty())
        stream.WriteBanner(name, L"*", 3);
}

void tqDocXmlOutputVisitor::WriteItems()
{
    // The first walk decides and lets go of the items that lost a parent;
    // writing changes no item, so the groups write from the items that walk
    // left, taken once. One more visit of each tells the groups it writes
    // in, so that every group visits its own items only: a visit of every
    // item in each group reached far more memory than the writing itself.
    WriteGroupBanner();
    if (document != nullptr)
        document->VisitItems(*this, tqDoc::PriorityOrder);
    std::vector<std::pair<tqItemPtr, tqItemWeakPtr>> items;
    if (document != nullptr)
    {
        ItemCollector collector(items);
        document->VisitItems(collector, tqDoc::PriorityOrder);
    }
    std::vector<std::vector<const std::pair<tqItemPtr, tqItemWeakPtr>*>> grouped(GroupCount);
    currentGroup = SortingPass;
    for (const auto& entry : items)
    {
        groupsAsked = 0;
        entry.first->Accept(*this, entry.second);
        for (int32_t group = InclusionGroup + 1; group < GroupCount; ++group)
            if (groupsAsked & (uint32_t(1) << group))
                grouped[static_cast<size_t>(group)].push_back(&entry);
    }
    currentGroup = InclusionGroup;
    while (NextGroup())
    {
        WriteGroupBanner();
        for (const auto* entry : grouped[static_cast<size_t>(currentGroup)])
            entry->first->Accept(*this, entry->second);
    }
}

void tqDocXmlOutputVisitor::SelectTakenAlongItems(bool select)
{
    for (const tqItemWeakPtr& reference : takenAlong)
        if (const tqItemPtr item = reference.lock())
            item->SetSelected(select);
}

const tqItem* tqDocXmlOutputVisitor::Key(const tqItemWeakPtr& item) const
{
    const tqItemPtr held = item.lock();
    return held.get();
}

size_t tqDocXmlOutputVisitor::SlotOf(const tqItem* key) const
{
    // The address's bits above the alignment, spread by Fibonacci hashing.
    const uint64_t spread = (reinterpret_cast<uintptr_t>(key) >> 4) * UINT64_C(0x9E3779B97F4A7C15);
    const size_t mask = slots.size() - 1;
    size_t at = static_cast<size_t>(spread >> shift);
    while (slots[at].key != nullptr && slots[at].key != key)
        at = (at + 1) & mask;
    return at;
}

void tqDocXmlOutputVisitor::Reserve(size_t count)
{
    size_t size = 16;
    int bits = 4;
    while (size < 2 * count + 2)
    {
        size *= 2;
        ++bits;
    }
    if (size <= slots.size())
        return;
    std::vector<Slot> old(size);
    old.swap(slots);
    shift = 64 - bits;
    for (const Slot& slot : old)
        if (slot.key != nullptr)
            slots[SlotOf(slot.key)] = slot;
    // The entry kept for the last key moved with the table.
    cachedKey = nullptr;
    cachedEntry = nullptr;
}

tqDocXmlOutputVisitor::ItemEntry& tqDocXmlOutputVisitor::AddEntry(const tqItem* key)
{
    if (2 * (used + 1) + 2 > slots.size())
        Reserve(std::max(used + 1, slots.size()));
    Slot& slot = slots[SlotOf(key)];
    if (slot.key == nullptr)
    {
        slot.key = key;
        ++used;
    }
    return slot.entry;
}

tqDocXmlOutputVisitor::ItemEntry* tqDocXmlOutputVisitor::FindEntry(const tqItem* key) const
{
    // An item's element asks for its own entry several times in a row.
    if (key != cachedKey)
    {
        if (slots.empty())
            return nullptr;
        Slot& slot = slots[SlotOf(key)];
        if (slot.key == nullptr)
            return nullptr;
        cachedKey = key;
        cachedEntry = &slot.entry;
    }
    return cachedEntry;
}

tqDocXmlOutputVisitor::ItemEntry* tqDocXmlOutputVisitor::NumberedEntry(const tqItemWeakPtr& item)
{
    const tqItem* key = Key(item);
    if (key == nullptr)
        return nullptr;
    ItemEntry* entry = FindEntry(key);
    if (entry == nullptr)
    {
        entry = &AddEntry(key);
        cachedKey = key;
        cachedEntry = entry;
    }
    if (entry->id == 0)
        entry->id = ++lastId;
    return entry;
}

uint32_t tqDocXmlOutputVisitor::GetItemId(const tqItemWeakPtr& item)
{
    const ItemEntry* entry = NumberedEntry(item);
    return entry == nullptr ? 0 : entry->id;
}

int32_t tqDocXmlOutputVisitor::GetItemIndex(const tqItemWeakPtr& item) const
{
    const tqItemPtr held = item.lock();
    if (document == nullptr || !held || document->ExistingEngine() == nullptr)
        return -1;
    const RefCountPtr object = held->GetEngineObject();
    if (!object)
        return -1;
    return document->ExistingEngine()->IndexOfObject(object);
}

int32_t tqDocXmlOutputVisitor::GetDrawIndex(const tqItemWeakPtr& item) const
{
    const tqItem* key = Key(item);
    const ItemEntry* entry = key == nullptr ? nullptr : FindEntry(key);
    return entry == nullptr ? -1 : entry->drawIndex;
}

bool tqDocXmlOutputVisitor::IsItemIncluded(const tqItemWeakPtr& item)
{
    ItemEntry* entry = NumberedEntry(item);
    if (entry == nullptr)
        return false;
    if (entry->included == ItemEntry::Undecided)
        entry->included = ItemEntry::Excluded;
    return entry->included == ItemEntry::Included;
}

bool tqDocXmlOutputVisitor::SetIncluded(const tqItemWeakPtr& item, bool included, bool force)
{
    ItemEntry* entry = NumberedEntry(item);
    if (entry == nullptr)
        return false;
    if (entry->included == ItemEntry::Undecided || force)
        entry->included = included ? ItemEntry::Included : ItemEntry::Excluded;
    return entry->included == ItemEntry::Included;
}

bool tqDocXmlOutputVisitor::DecideBase(const tqItemWeakPtr& item)
{
    const tqItemPtr held = item.lock();
    const bool included = !hasSelection || (held && held->IsSelected());
    return SetIncluded(item, included, false);
}

tqItemWeakPtr tqDocXmlOutputVisitor::LabelOf(const tqItemWeakPtr& item)
{
    if (!labelsBuilt && document != nullptr)
    {
        LabelCollector collector(labels);
        document->VisitItems(collector, tqDoc::PriorityOrder);
    }
    labelsBuilt = true;
    const auto label = labels.find(Key(item));
    return label == labels.end() ? tqItemWeakPtr() : label->second;
}

void tqDocXmlOutputVisitor::PullIn(const tqItemWeakPtr& item)
{
    if (GetItemId(item) == 0)
        return;
    SetIncluded(item, true, true);
    NumberedEntry(item)->pulledIn = true;
    // Only a selection pulls labels in: with nothing selected an item that
    // hangs on parents is never written.
    if (!hasSelection)
        return;
    const tqItemWeakPtr label = LabelOf(item);
    if (GetItemId(label) == 0)
        return;
    SetIncluded(label, true, true);
    NumberedEntry(label)->pulledIn = true;
}

void tqDocXmlOutputVisitor::PullInObject(const gobject* object)
{
    if (object == nullptr || document == nullptr)
        return;
    PullIn(document->FindItemForGObject(RefCountPtr(const_cast<gobject*>(object)), false));
}

void tqDocXmlOutputVisitor::DecideAttached(const tqItemWeakPtr& self)
{
    const ItemEntry* entry = NumberedEntry(self);
    if (entry != nullptr && entry->pulledIn)
        return;
    bool included = DecideBase(self);
    if (!included || !selectionOnly)
        return;
    const auto attached = std::dynamic_pointer_cast<tqAttachedItem>(self.lock());
    if (attached)
        for (int index = 0; index < attached->GetParentCount(); ++index)
        {
            const tqItemPtr parent = attached->GetParent(index).lock();
            if (!parent || !parent->IsSelected())
                included = false;
        }
    SetIncluded(self, included, true);
}

bool tqDocXmlOutputVisitor::WritesInGroup(const tqItemWeakPtr& self, int32_t group)
{
    if (currentGroup == SortingPass)
    {
        groupsAsked |= uint32_t(1) << group;
        return false;
    }
    return currentGroup == group && IsItemIncluded(self);
}

void tqDocXmlOutputVisitor::WriteAttribute(const std::wstring& name, int32_t value)
{
    stream.WriteLongAttribute(name, value);
}

void tqDocXmlOutputVisitor::WriteResultValidity(bool complete, int32_t index, const std::wstring& prefix)
{
    WriteAttribute(prefix + L"_is_valid", complete ? 1 : 0);
    WriteAttribute(prefix + L"_id", complete ? -1 : index);
}

void tqDocXmlOutputVisitor::WriteResultValidity(const tqResult& result, const std::wstring& prefix)
{
    WriteResultValidity(result.state == ResultComplete, result.index, prefix);
}

void tqDocXmlOutputVisitor::WriteRealAttribute(const std::wstring& name, ZRReal value)
{
    switch (value.GetKind())
    {
    case ZRReal::PlusInfinity:
        stream.WriteDoubleAttribute(name, std::numeric_limits<double>::infinity());
        break;
    case ZRReal::MinusInfinity:
        stream.WriteDoubleAttribute(name, -std::numeric_limits<double>::infinity());
        break;
    case ZRReal::Indeterminate:
        stream.WriteDoubleAttribute(name, std::numeric_limits<double>::quiet_NaN());
        break;
    default:
        stream.WriteDoubleAttribute(name, value.Value());
        break;
    }
}

void tqDocXmlOutputVisitor::WriteColour(const wxColour& colour, const std::wstring& name)
{
    stream.WriteAttribute(name, ColourText(colour));
}

void tqDocXmlOutputVisitor::WriteFont(const wxFont& font, const std::wstring& prefix)
{
    const bool ok = font.IsOk();
    stream.WriteLongAttribute(prefix + DocXmlName::Size, ok ? font.GetPointSize() : 0);
    stream.WriteLongAttribute(prefix + DocXmlName::Family, ok ? font.GetFamily() : wxFONTFAMILY_DEFAULT);
    stream.WriteLongAttribute(prefix + DocXmlName::Style, ok ? font.GetStyle() : wxFONTSTYLE_NORMAL);
    stream.WriteLongAttribute(prefix + DocXmlName::Weight, FileFontWeight(font));
    stream.WriteLongAttribute(prefix + DocXmlName::Underline, ok && font.GetUnderlined() ? 1 : 0);
    stream.WriteAttribute(prefix + DocXmlName::Name, ok ? font.GetFaceName().ToStdWstring() : std::wstring());
}

void tqDocXmlOutputVisitor::WriteAttachMode(const tqAttachedItem& item)
{
    switch (item.GetAttachMode())
    {
    case tqAttachedItem::ConstantDistance:
        stream.WriteAttribute(DocXmlName::AttachMode, DocXmlName::ConstantDistance);
        break;
    case tqAttachedItem::ConstantClearance:
        stream.WriteAttribute(DocXmlName::AttachMode, DocXmlName::ConstantClearance);
        break;
    default:
        break;
    }
}

s_point tqDocXmlOutputVisitor::WriteAttachment(tqAttachedItem& item)
{
    WriteAttachMode(item);
    return item.GetAttachPoint(0);
}

void tqDocXmlOutputVisitor::WriteParents(const tqAttachedItem& item)
{
    for (int index = 0; index < item.GetParentCount(); ++index)
    {
        stream.StartElement(DocXmlName::Parent);
        stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(item.GetParent(index)));
        stream.EndElement();
    }
}

void tqDocXmlOutputVisitor::WriteSymScalar(const std::wstring& name, const SymExpression& value,
                                           bool evaluate)
{
    if (value.IsEmpty())
        return;
    LayoutOptions options;
    options.showDefinitions = 1;
    options.degrees = 0;
    options.digits = 15;
    options.writeVariableValues = 1;
    stream.StartElement(DocXmlName::SymScalar);
    stream.WriteAttribute(DocXmlName::Name, name);
    stream.WriteLongAttribute(DocXmlName::Evaluate, evaluate ? 1 : 0);
    stream.WriteCData(MathMLDeclaration + value.Object()->ToMathML(false, true, options));
    stream.EndElement();
}

bool tqDocXmlOutputVisitor::WriteValueObject(const std::wstring& name, const tqValueObjectPtr& value,
                                             bool evaluate)
{
    if (!value.HasValue())
        return false;
    SymExpression radians;
    SymExpression degrees;
    value.GetBoth(radians, degrees);
    WriteSymScalar(name, radians, evaluate);
    WriteSymScalar(name + DocXmlName::InDegreesSuffix, degrees, evaluate);
    return true;
}

void tqDocXmlOutputVisitor::WriteAnnotation(const std::wstring& name, const RefCountPtr& layout)
{
    const MUIObject* object = AsMUIObject(layout);
    if (object == nullptr)
        return;
    stream.StartElement(DocXmlName::Annotation);
    stream.WriteAttribute(DocXmlName::Name, name);
    stream.WriteLongAttribute(DocXmlName::AngleMode, GetCurrentAngleMode());
    stream.WriteCData(MathMLDeclaration + L"<math>" + object->ToMathML() + L"</math>");
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteResultSettings(const tqResultDisplayOptions& options)
{
    stream.StartElement(DocXmlName::ResultSettings);
    for (const auto& [name, option] : ResultSettingsAttributes())
        stream.WriteLongAttribute(*name, options.Get(option) ? 1 : 0);
    stream.EndElement();
}

// The visits of the items the document holds today. Each decides in group
// 0; the element writers of the item kinds fill in their own groups.

void tqDocXmlOutputVisitor::Visit(tqPoint& item, const tqItemWeakPtr& self)
{
    if (currentGroup != InclusionGroup)
    {
        WriteElement(item, self);
        return;
    }
    DecideBase(self);
    // A selected point brings its label whatever the label's own selection.
    if (hasSelection && item.IsSelected())
        PullIn(self);
}

void tqDocXmlOutputVisitor::DecideWithEndPoints(tqLineSegment& item, const tqItemWeakPtr& self)
{
    if (DecideBase(self) && hasSelection)
    {
        PullInObject(item.GetFirstPoint());
        PullInObject(item.GetSecondPoint());
    }
}

void tqDocXmlOutputVisitor::Visit(tqLineSegment& item, const tqItemWeakPtr& self)
{
    if (currentGroup != InclusionGroup)
        WriteElement(item, self);
    else
        DecideWithEndPoints(item, self);
}

void tqDocXmlOutputVisitor::Visit(tqVector& item, const tqItemWeakPtr& self)
{
    if (currentGroup != InclusionGroup)
        WriteElement(item, self);
    else
        DecideWithEndPoints(item, self);
}

void tqDocXmlOutputVisitor::Visit(tqCircle& item, const tqItemWeakPtr& self)
{
    if (currentGroup != InclusionGroup)
    {
        WriteElement(item, self);
        return;
    }
    if (DecideBase(self) && hasSelection && item.GetCenterObject() != nullptr &&
        item.GetRadiusPointObject() != nullptr)
    {
        PullInObject(item.GetCenterObject());
        PullInObject(item.GetRadiusPointObject());
    }
}

void tqDocXmlOutputVisitor::Visit(tqConic& item, const tqItemWeakPtr& self)
{
    if (currentGroup != InclusionGroup)
    {
        WriteElement(item, self);
        return;
    }
    if (!DecideBase(self) || !hasSelection)
        return;
    // A parabola is defined by its vertex and focus, every other conic by
    // its two foci and a point on the curve.
    PullInObject(item.GetFocus0());
    PullInObject(item.GetFocus1());
    if (item.GetConicKind() != 2)
        PullInObject(item.GetPerimeterPoint());
}

void tqDocXmlOutputVisitor::VisitMath2d(tqItem& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideBase(self);
    if (!WritesInGroup(self, LabelsGroup))
        return;
    stream.StartElement(DocXmlName::Math2d);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

// The items whose inclusion is the base decision alone.
#define QUORRIN_BASE_DECISION_VISIT(Class)                                                                   \
    void tqDocXmlOutputVisitor::Visit(Class&, const tqItemWeakPtr& self)                                     \
    {                                                                                                        \
        if (currentGroup == InclusionGroup)                                                                  \
            DecideBase(self);                                                                                \
    }

QUORRIN_BASE_DECISION_VISIT(tqFunction)

#undef QUORRIN_BASE_DECISION_VISIT

// The items whose inclusion is the base decision and whose element is
// written in their group.
#define QUORRIN_BASE_DECISION_WRITING_VISIT(Class)                                                           \
    void tqDocXmlOutputVisitor::Visit(Class& item, const tqItemWeakPtr& self)                                \
    {                                                                                                        \
        if (currentGroup == InclusionGroup)                                                                  \
            DecideBase(self);                                                                                \
        else                                                                                                 \
            WriteElement(item, self);                                                                        \
    }

QUORRIN_BASE_DECISION_WRITING_VISIT(tqLineInfinite)
QUORRIN_BASE_DECISION_WRITING_VISIT(tqLineAxis)
QUORRIN_BASE_DECISION_WRITING_VISIT(tqArc)

#undef QUORRIN_BASE_DECISION_WRITING_VISIT

SaveSettingsVisitor::SaveSettingsVisitor(wxXmlOutputStream& stream)
    : tqDocXmlOutputVisitor(nullptr, stream, false, false)
{
}
