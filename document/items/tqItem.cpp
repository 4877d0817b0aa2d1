#include "document/items/tqItem.h"

#include "document/items/EngineObjectQueries.h"
#include "document/results/tqItemSymbolicResult.h"
#include "document/results/tqItemTwoSymbolicResults.h"

#include <atomic>

namespace
{
// Items may be made on any thread (a reader on a worker, say), so the
// serials come from an atomic counter.
std::atomic<uint64_t> nextCreationSerial{1};

uint64_t NewCreationSerial()
{
    return nextCreationSerial.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

tqItem::tqItem() : creationSerial(NewCreationSerial()) {}

tqItem::tqItem(const tqItem& other)
    : highlightCategory(other.highlightCategory), displayProperties(other.displayProperties),
      anchor(other.anchor), anchorSet(other.anchorSet), forceShown(other.forceShown),
      creationSerial(NewCreationSerial())
{
}

tqItem& tqItem::operator=(const tqItem& other)
{
    highlightCategory = other.highlightCategory;
    displayProperties = other.displayProperties;
    anchor = other.anchor;
    anchorSet = other.anchorSet;
    forceShown = other.forceShown;
    return *this;
}

tqItem::~tqItem() = default;

void tqItem::SetDisplayProperties(const tqDisplayProperties& properties)
{
    displayProperties = properties;
}

void tqItem::RememberStyle(const tqDisplayProperties&) {}

const tqDisplayProperties& tqItem::GetDisplayProperties() const
{
    return displayProperties;
}

int tqItem::GetMenuFlags() const
{
    return 0;
}

void tqItem::GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const
{
    added = 0;
    kept = AllPropertyBits;
}

void tqItem::Move(const s_vector&, int) {}

void tqItem::MoveFromTo(const s_point& from, const s_point& to, int count)
{
    Move(s_vector_sub(to, from), count);
}

void tqItem::MoveBox(const s_vector&, int) {}

void tqItem::MoveBoxFromTo(const s_point& from, const s_point& to, int count)
{
    MoveBox(s_vector_sub(to, from), count);
}

void tqItem::OnNotify(int) {}

int tqItem::GetKind() const
{
    return OtherKind;
}

int tqItem::GetSecondaryKind() const
{
    return GetKind();
}

bool tqItem::IsSelected() const
{
    return gobject_ptr_test_flag_bit10(GetEngineObject());
}

void tqItem::GetParents(std::vector<tqItemWeakPtr>& parents, int) const
{
    parents.clear();
}

bool tqItem::IsAutoHidden() const
{
    return false;
}

bool tqItem::IsShown(int viewFlag, bool force) const
{
    if (!displayProperties.GetVisible(GetCategory()) && !force)
        return false;
    const RefCountPtr engineObject = GetEngineObject();
    if (engineObject && !gobject_ptr_is_defined(engineObject))
        return false;
    std::vector<tqItemWeakPtr> parents;
    GetParents(parents, viewFlag);
    const bool shown = ShownWithAnyParent() ? AnyParentShown(parents, viewFlag, force)
                                            : AllParentsShown(parents, viewFlag, force);
    if (!shown || !IsAutoHidden() || forceShown || IsSelected())
        return shown;
    // An auto-hidden item shows only beside a selected parent.
    for (const tqItemWeakPtr& parent : parents)
    {
        const tqItemPtr item = parent.lock();
        if (item && item->IsSelected())
            return true;
    }
    return false;
}

bool tqItem::AllParentsShown(const std::vector<tqItemWeakPtr>& parents, int viewFlag, bool force) const
{
    for (const tqItemWeakPtr& parent : parents)
    {
        const tqItemPtr item = parent.lock();
        if (!item || !item->IsShown(viewFlag, force))
            return false;
    }
    return true;
}

bool tqItem::AnyParentShown(const std::vector<tqItemWeakPtr>& parents, int viewFlag, bool force) const
{
    for (const tqItemWeakPtr& parent : parents)
    {
        const tqItemPtr item = parent.lock();
        if (item && item->IsShown(viewFlag, force))
            return true;
    }
    return false;
}

bool tqItem::ShownWithAnyParent() const
{
    return false;
}

bool tqItem::HasLostParent() const
{
    return false;
}

bool tqItem::SetSelected(bool selected)
{
    const RefCountPtr engineObject = GetEngineObject();
    if (!engineObject)
        return false;
    gobject_ptr_set_selected(engineObject, selected);
    highlightCategory = -1;
    return false;
}

bool tqItem::SetEngineObject(const RefCountPtr&)
{
    return false;
}

RefCountPtr tqItem::GetEngineObject() const
{
    return RefCountPtr();
}

bool tqItem::GetPosition(s_point&) const
{
    return false;
}

s_point tqItem::Position() const
{
    s_point position(0, 0);
    GetPosition(position);
    return position;
}

bool tqItem::GetEllipseFrame(s_point&, s_vector&, s_vector&) const
{
    return false;
}

bool tqItem::GetAnchor(s_point&) const
{
    return false;
}

bool tqItem::GetResultNameAt(ZRName& name, int) const
{
    return GetResultName(name);
}

bool tqItem::GetResultName(ZRName&) const
{
    return false;
}

bool tqItem::SetResultNameAt(const ZRName& name, int)
{
    return SetResultName(name);
}

bool tqItem::SetResultName(const ZRName&)
{
    return false;
}

int tqItem::GetResultCount() const
{
    return 0;
}

ZRName tqItem::ResultName(int) const
{
    return ZRName();
}

ZRName tqItem::ResultVariableName(int index) const
{
    return ResultName(index);
}

int tqItem::GetResultExpressionCount() const
{
    return 0;
}

SymExpression tqItem::GetResultExpression(int)
{
    return SymExpression();
}

tqResult tqItem::GetResultAt(int)
{
    return tqResult();
}

tqResult tqItem::GetShownResultAt(int index)
{
    return GetResultAt(index);
}

bool tqItem::GetResultDisplayOptions(tqResultDisplayOptions&)
{
    return false;
}

bool tqItem::SetResultDisplayOptions(const tqResultDisplayOptions&)
{
    return false;
}

bool tqItem::CanConvertToConstraint() const
{
    return GetCalculationMode() == 0 && GetResultCount() >= 1;
}

int tqItem::GetCalculationMode() const
{
    return 0;
}

int tqItem::GetConstraintKind() const
{
    return 0;
}

bool tqItem::IsAnnotation() const
{
    return GetKind() == AnnotationKind;
}

bool tqItem::IsMeasure() const
{
    return GetKind() == MeasureKind;
}

bool tqItem::CanConvertToMeasurement() const
{
    return GetConstraintKind() == 2;
}

bool tqItem::CanConvertToReal() const
{
    return tqItem::CanConvertToConstraint();
}

bool tqItem::CanConvertToSymbolic() const
{
    return GetCalculationMode() == 1 && GetResultCount() > 0;
}

void tqItem::CopyStyleFrom(const tqItemPtr& other)
{
    if (other)
        SetDisplayProperties(other->GetDisplayProperties());
}

int tqItem::GetValueCount() const
{
    return 0;
}

SymExpression tqItem::GetValueExpression(int) const
{
    return SymExpression();
}

bool tqItem::IsEquivalent(const tqItemWeakPtr&) const
{
    return false;
}

int tqItem::GetSymbolicResultKind() const
{
    const bool carriesResults = dynamic_cast<const tqItemSymbolicResult*>(this) != nullptr ||
                                dynamic_cast<const tqItemTwoSymbolicResults*>(this) != nullptr;
    return carriesResults ? MeasurementResults : 0;
}

bool tqItem::NeedsSymbolicUpdate()
{
    return false;
}

bool tqItem::UpdateSymbolicResult(EngineFacade&)
{
    return false;
}

bool tqItem::Compile(tqDoc&, EngineFacade&)
{
    return false;
}

bool tqItem::IsNumericExpression() const
{
    return false;
}

void tqItem::UpdateFromEngine(EngineFacade&) {}

void tqItem::UpdateRealResult(EngineFacade&) {}

bool tqItem::OnVariableValueChanged()
{
    return false;
}

void tqItem::InvalidateEnvelope() {}

void tqItem::RenameResult(const wxString&, const wxString&) {}

bool tqItem::SetAnnotationContent(const RefCountPtr&)
{
    return false;
}

void tqItem::SetStoredAnchor(const s_point& point)
{
    anchor = point;
    anchorSet = true;
}

int32_t tqItem::GetDefaultDrawRank() const
{
    return GetKind();
}
