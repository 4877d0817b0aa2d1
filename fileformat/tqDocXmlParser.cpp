#include "fileformat/tqDocXmlParser.h"

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqAttachedItem.h"
#include "document/variables/SymFunctionArray.h"
#include "document/variables/SymVariableArray.h"
#include "fileformat/DocXmlBoxElements.h"
#include "fileformat/DocXmlCommonHandlers.h"
#include "fileformat/DocXmlCoordinateElements.h"
#include "fileformat/DocXmlCurveHandlers.h"
#include "fileformat/DocXmlDocumentHandlers.h"
#include "fileformat/DocXmlEquationElements.h"
#include "fileformat/DocXmlExpressionElements.h"
#include "fileformat/DocXmlGeometryHandlers.h"
#include "fileformat/DocXmlMechanicsElements.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/DocXmlPlotTableElements.h"
#include "fileformat/DocXmlPolygonElements.h"
#include "fileformat/DocXmlPropertyHandlers.h"
#include "fileformat/DocXmlReals.h"
#include "fileformat/DocXmlQuantityElements.h"
#include "fileformat/DocXmlRelationElements.h"
#include "fileformat/DocXmlTransformElements.h"
#include "fileformat/DocXmlValues.h"
#include "xml/XmlSafety.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject.h"

#include <algorithm>
#include <cwctype>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace
{
const std::wstring DocumentElement = L"document";

// The attributes whose length the reader caps.
const std::vector<std::wstring>& NameAttributes()
{
    static const std::vector<std::wstring> names = {L"name", L"Name"};
    return names;
}

// Why a name of the attributes is refused; empty when none is.
std::string NameRefusal(const tqXMLAttributeTable& attributes)
{
    // Most elements of the quick pass's tables carry no name.
    if (attributes.empty())
        return std::string();
    for (const std::wstring& attribute : NameAttributes())
    {
        const auto found = attributes.find(attribute);
        if (found != attributes.end() && found->second.size() > tqDocXmlParser::MaxNameLength)
            return "The text holds a name longer than " + std::to_string(tqDocXmlParser::MaxNameLength) +
                   " characters.";
    }
    return std::string();
}

void CheckNames(const tqXMLAttributeTable& attributes)
{
    const std::string refusal = NameRefusal(attributes);
    if (!refusal.empty())
        throw XmlInputRefused(refusal);
}

std::string TooManyItems()
{
    return "The text holds more than " + std::to_string(tqDocXmlParser::MaxItems) + " items.";
}

// One quick pass over a text, building nothing, that refuses it when its
// documents hold far more item elements than the reader takes or a name
// longer than it takes: a text of hundreds of thousands of points is refused
// before the first of them is built. Every element directly inside a
// document counts; the exact cap stays with the reading.
class ItemElementCount : public tqXMLParser
{
public:
    ItemElementCount()
    {
        SetTextGathered(false);
        SetAttributesRead(NameAttributes());
        // Handlers for the reader's names only: every element the caps
        // see is one of them.
        const auto handler = std::make_shared<tqXMLHandler>();
        for (const std::wstring& name : tqDocXmlParser::ElementNames())
            RegisterHandler(name, handler);
        RegisterHandler(DocumentElement, handler);
    }

protected:
    void CheckElement(const std::wstring& name, const tqXMLAttributeTable& attributes) override
    {
        const std::string refusal = caps.OpenReaderElement(name, attributes);
        if (!refusal.empty())
            throw XmlInputRefused(refusal);
    }
    void ElementEnded(const std::wstring&) override { caps.CloseReaderElement(); }

private:
    tqDocXmlParser::CapsCheck caps;
};

// The slack covers the settings and other blocks a document holds beside
// its items.
constexpr size_t QuickPassItemLimit = tqDocXmlParser::MaxItems + 1000;

// The names the reader has a handler for, the document's own among them.
bool IsReaderName(const std::wstring& name)
{
    static const std::unordered_set<std::wstring> names = []
    {
        std::unordered_set<std::wstring> all(tqDocXmlParser::ElementNames().begin(),
                                             tqDocXmlParser::ElementNames().end());
        all.insert(DocumentElement);
        return all;
    }();
    return names.count(name) != 0;
}
} // namespace

std::string tqDocXmlParser::CapsCheck::Open(const std::wstring& name, const tqXMLAttributeTable& attributes)
{
    return IsReaderName(name) ? OpenReaderElement(name, attributes) : std::string();
}

std::string tqDocXmlParser::CapsCheck::OpenReaderElement(const std::wstring& name,
                                                         const tqXMLAttributeTable& attributes)
{
    std::string refusal = NameRefusal(attributes);
    if (refusal.empty() && !open.empty() && open.back() && ++items > QuickPassItemLimit)
        refusal = TooManyItems();
    open.push_back(name == DocumentElement);
    if (!refusal.empty())
        passed = false;
    return refusal;
}

void tqDocXmlParser::CapsCheck::Close(const std::wstring& name)
{
    if (IsReaderName(name))
        CloseReaderElement();
}

void tqDocXmlParser::CapsCheck::CloseReaderElement()
{
    if (!open.empty())
        open.pop_back();
}

const std::vector<std::wstring>& tqDocXmlParser::ElementNames()
{
    static const std::vector<std::wstring> names = {
        // Common sub-elements.
        L"annotation", L"child", L"parent", L"result_settings", L"symscalar",
        // Document-level elements.
        L"applet_input", L"applet_output", L"applet_settings", L"document_footer", L"document_header",
        L"function_variable", L"function_variable_component", L"html_outputs", L"html_settings",
        L"page_settings", L"settings", L"variable", L"variables",
        // Display-property blocks.
        L"arrow_properties", L"axis_properties", L"envelope_properties", L"fill_properties",
        L"line_properties", L"math_properties", L"misc_properties", L"plot_layer_properties",
        L"plot_properties", L"point_properties", L"table_properties", L"text_properties",
        L"visible_properties",
        // Points, lines, vectors, circles, conics and arcs.
        L"arc", L"circle", L"conic", L"line_axis", L"line_infinite", L"line_segment", L"point", L"vector",
        // Polygons and n-gons.
        L"ngon", L"ngon_item", L"polygon", L"polygon_segment",
        // Functions, loci, envelopes and curve approximations.
        L"curve_approximation", L"curve_approximation_item", L"envelope", L"envelope_item", L"function",
        L"function_equation_constraint", L"function_generic", L"locus",
        // Texts, labels, pictures and expressions.
        L"expression", L"expression_annotation", L"label", L"picture", L"text",
        // Angles, distances, arc distances and radii.
        L"angle_annotation", L"angle_constraint", L"angle_measure", L"arc_distance_annotation",
        L"arc_distance_measure", L"distance_annotation", L"distance_constraint", L"distance_measure",
        L"radius_annotation", L"radius_constraint", L"radius_measure",
        // Coordinates, directions, vector coefficients, areas, perimeters and
        // equations.
        L"area_measure", L"coordinate_annotation", L"coordinate_constraint", L"coordinate_measure",
        L"direction_annotation", L"direction_constraint", L"direction_measure", L"equation_constraint",
        L"equation_measure", L"perimeter_measure", L"vector_annotation", L"vector_constraint",
        L"vector_measure",
        // Relational constraints.
        L"angle_bisector_constraint", L"congruence_annotation", L"congruence_constraint", L"incidence",
        L"midpoint_constraint", L"parallel_annotation", L"parallel_constraint", L"perpendicular",
        L"perpendicular_annotation", L"perpendicular_bisector_constraint", L"point_proportional_constraint",
        L"tangency",
        // Transformations.
        L"dilation", L"reflection", L"rotation", L"transformed_child", L"translation",
        // Mechanics.
        L"applied_force", L"applied_torque", L"mass", L"moment", L"pin_reaction_measure",
        L"reaction_force_measure", L"resultant_acceleration", L"spring_damper_actuator",
        L"velocity_acceleration", L"velocity_acceleration_measure",
        // Plots and tables.
        L"plot", L"plot_layer", L"table", L"table_column", L"table_row"};
    return names;
}

tqDocXmlParser::tqDocXmlParser(tqDoc* document, bool merge) : document(document), merge(merge)
{
    startedEmpty =
        document == nullptr || document->GetItemSet() == nullptr || document->GetItemSet()->Size() == 0;
    RegisterHandlers();
}

tqDocXmlParser::~tqDocXmlParser()
{
    ClearSubElementLists();
}

void tqDocXmlParser::RegisterHandlers()
{
    // Every name first gets a handler that does nothing, so that its element
    // is passed over while its children are read; the elements read today
    // then get their own.
    for (const std::wstring& name : ElementNames())
        RegisterHandler(name, std::make_shared<tqDocXmlHandler>(this));

    RegisterHandler(DocXmlName::SymScalar, std::make_shared<DXH_SymExpression>(this));
    RegisterHandler(DocXmlName::Annotation, std::make_shared<DXH_Annotation>(this));
    RegisterHandler(DocXmlName::ResultSettings, std::make_shared<DXH_ResultSettings>(this));
    RegisterHandler(DocXmlName::Parent, std::make_shared<DXH_Parent>(this));
    RegisterHandler(DocXmlName::Child, std::make_shared<DXH_Child>(this));
    RegisterHandler(DocXmlName::Settings, std::make_shared<DXH_Settings>(this));

    RegisterHandler(DocXmlName::FillProperties, std::make_shared<DXH_FillProperties>(this));
    RegisterHandler(DocXmlName::LineProperties, std::make_shared<DXH_LineProperties>(this));
    RegisterHandler(DocXmlName::ArrowProperties, std::make_shared<DXH_ArrowProperties>(this));
    RegisterHandler(DocXmlName::PointProperties, std::make_shared<DXH_PointProperties>(this));
    RegisterHandler(DocXmlName::TextProperties, std::make_shared<DXH_TextProperties>(this));
    RegisterHandler(DocXmlName::VisibleProperties, std::make_shared<DXH_VisibleProperties>(this));
    RegisterHandler(DocXmlName::MiscProperties, std::make_shared<DXH_MiscProperties>(this));
    RegisterHandler(DocXmlName::EnvelopeProperties, std::make_shared<DXH_EnvelopeProperties>(this));
    RegisterHandler(DocXmlName::MathProperties, std::make_shared<DXH_MathProperties>(this));
    RegisterHandler(DocXmlName::AxisProperties, std::make_shared<DXH_AxisProperties>(this));
    RegisterHandler(DocXmlName::PlotProperties, std::make_shared<DXH_PlotProperties>(this));
    RegisterHandler(DocXmlName::PlotLayerProperties, std::make_shared<DXH_PlotLayerProperties>(this));
    RegisterHandler(DocXmlName::TableProperties, std::make_shared<DXH_TableProperties>(this));

    RegisterRelationHandlers(*this);
    RegisterPolygonHandlers(*this);
    RegisterMechanicsHandlers(*this);
    RegisterQuantityHandlers(*this);
    RegisterCurveHandlers(*this);
    RegisterGeometryHandlers(*this);
    RegisterDocumentHandlers(*this);
    RegisterTransformHandlers(*this);
    RegisterCoordinateHandlers(*this);
    RegisterEquationHandlers(*this);
    RegisterExpressionHandlers(*this);
    RegisterBoxHandlers(*this);
    RegisterPlotTableHandlers(*this);
}

bool tqDocXmlParser::ParseBuffer(const void* buffer, size_t length)
{
    if (document == nullptr)
        return false;
    engineFunctionNames.clear();
    engineVariableNames.clear();
    if (document->ExistingEngine() != nullptr)
    {
        SymFunctionArray functions;
        document->GetEngineFunctions(functions);
        for (int32_t i = 0; i < functions.Count(); ++i)
            engineFunctionNames.push_back(functions.NameAt(i).Text());
        SymVariableArray variables;
        document->GetEngineVariables(variables);
        for (int32_t i = 0; i < variables.Count(); ++i)
            engineVariableNames.push_back(variables.NameAt(i).Text());
    }
    // A snapshot of this very document is a text the program wrote from a
    // figure it held: it needs no quick pass, and the reading's own caps
    // still hold for it.
    if (!resultIdsHonoured && !capsChecked)
    {
        ItemElementCount count;
        count.SetUnitsGiven(UnitsGiven());
        if (!count.ParseMemory(buffer, length) && !count.Refusal().empty())
        {
            SetRefusal(count.Refusal());
            return false;
        }
    }
    StartReading();
    if (!ParseMemory(buffer, length))
        return false;
    ApplyIndices();
    ApplyItemOrder();
    ApplyDrawOrder();
    RunFinishingSteps();
    return true;
}

bool tqDocXmlParser::ParseDocumentFile(const std::wstring& path)
{
    if (document == nullptr)
        return false;
    ItemElementCount count;
    if (!count.ParseFile(path) && !count.Refusal().empty())
    {
        SetRefusal(count.Refusal());
        return false;
    }
    StartReading();
    if (!ParseFile(path))
        return false;
    ApplyIndices();
    ApplyItemOrder();
    ApplyDrawOrder();
    RunFinishingSteps();
    return true;
}

void tqDocXmlParser::StartReading()
{
    indexes.clear();
    finishingSteps.clear();
    registeredItems = 0;
}

void tqDocXmlParser::CheckElement(const std::wstring&, const tqXMLAttributeTable& attributes)
{
    CheckNames(attributes);
}

void tqDocXmlParser::RunFinishingSteps()
{
    std::vector<std::function<void()>> steps;
    steps.swap(finishingSteps);
    for (const std::function<void()>& step : steps)
        step();
}

void tqDocXmlParser::RegisterItem(const std::wstring& key, const tqItemPtr& item, int32_t index)
{
    if (++registeredItems > MaxItems)
        throw XmlInputRefused(TooManyItems());
    ids[key] = item;
    if (item)
        indexes.push_back(WrittenIndex{item.get(), item, index});
    currentItem = item;
    currentProperties.ClearAll();
    resultSettingsRead = false;
}

tqItemWeakPtr tqDocXmlParser::FindItem(const std::wstring& id) const
{
    const auto entry = ids.find(id);
    return entry == ids.end() ? tqItemWeakPtr() : entry->second;
}

void tqDocXmlParser::SetItemDrawIndex(int32_t drawIndex, const tqItemWeakPtr& item)
{
    const tqItemPtr held = item.lock();
    if (!held)
        return;
    const int32_t key = drawIndex == -1 ? -held->GetDefaultDrawRank() : drawIndex;
    drawIndexesGiven.emplace_back(key, held);
}

const std::map<int32_t, tqItemPtr>& tqDocXmlParser::GetDrawOrderTable() const
{
    for (; drawIndexesTabled < drawIndexesGiven.size(); ++drawIndexesTabled)
    {
        const auto& [key, item] = drawIndexesGiven[drawIndexesTabled];
        drawOrder[key] = item;
        drawIndexes[item] = key;
    }
    return drawOrder;
}

const std::map<tqItemPtr, int32_t>& tqDocXmlParser::GetDrawIndexTable() const
{
    GetDrawOrderTable();
    return drawIndexes;
}

void tqDocXmlParser::SetCurrentItemDrawIndex(int32_t drawIndex)
{
    if (!currentItem.expired())
        SetItemDrawIndex(drawIndex, currentItem);
}

void tqDocXmlParser::AddSubElementValue(const std::wstring& key, const std::wstring& value)
{
    subElementValues[key].push_back(value);
}

void tqDocXmlParser::ClearSubElementValues(const std::wstring& key)
{
    const auto list = subElementValues.find(key);
    if (list != subElementValues.end())
        list->second.clear();
}

size_t tqDocXmlParser::GetSubElementCount(const std::wstring& key) const
{
    const auto list = subElementValues.find(key);
    return list == subElementValues.end() ? 0 : list->second.size();
}

std::wstring tqDocXmlParser::GetSubElementValue(const std::wstring& key, size_t position) const
{
    const auto list = subElementValues.find(key);
    if (list == subElementValues.end() || position >= list->second.size())
        return std::wstring();
    return list->second[position];
}

void tqDocXmlParser::ClearSubElementLists()
{
    // Every label and relation element starts so: the lists are emptied,
    // their keys and room kept for the next element.
    for (auto& [key, values] : subElementValues)
        values.clear();
}

std::wstring tqDocXmlParser::GetParentId(size_t position) const
{
    return GetSubElementValue(DocXmlName::Parent, position);
}

tqItemWeakPtr tqDocXmlParser::FindSingleParentLabel()
{
    if (document == nullptr || GetSubElementCount(DocXmlName::Parent) != 1)
        return tqItemWeakPtr();
    const tqItemPtr parent = FindItem(GetParentId(0)).lock();
    if (!parent)
        return tqItemWeakPtr();
    const std::vector<tqItemPtr> labels = document->FindLabelsForPoint(parent);
    const size_t placed = labelsPlaced[parent.get()]++;
    if (placed < labels.size())
        return labels[placed];
    if (labels.empty())
        return tqItemWeakPtr();
    return document->AddPointLabel(parent, tqItemWeakPtr());
}

SymExpression tqDocXmlParser::GetSymExpression(const std::wstring& name) const
{
    const auto value = symExpressions.find(name);
    return value == symExpressions.end() ? SymExpression() : value->second;
}

std::pair<SymExpression, SymExpression>
tqDocXmlParser::GetSymExpressionWithDegrees(const std::wstring& name) const
{
    return {GetSymExpression(name), GetSymExpression(name + DocXmlName::InDegreesSuffix)};
}

void tqDocXmlParser::SetSymExpression(const std::wstring& name, const SymExpression& value)
{
    symExpressions[name] = value;
}

void tqDocXmlParser::ClearSymExpressions()
{
    symExpressions.clear();
}

bool tqDocXmlParser::GetAnnotation(const std::wstring& name, RefCountPtr& layout, int32_t& angleMode) const
{
    const auto stored = annotationLayouts.find(name);
    if (stored == annotationLayouts.end())
        return false;
    layout = stored->second;
    const auto mode = annotationAngleModes.find(name);
    if (mode != annotationAngleModes.end())
        angleMode = mode->second;
    return true;
}

void tqDocXmlParser::SetAnnotation(const std::wstring& name, const RefCountPtr& layout)
{
    annotationLayouts[name] = layout;
}

void tqDocXmlParser::SetAnnotationAngleMode(const std::wstring& name, int32_t angleMode)
{
    annotationAngleModes[name] = angleMode;
}

void tqDocXmlParser::ForgetAnnotation(const std::wstring& name)
{
    annotationLayouts.erase(name);
    annotationAngleModes.erase(name);
}

void tqDocXmlParser::SetCategoryDefaults(uint32_t category, const tqDisplayProperties& properties)
{
    if (category < categoryDefaults.size())
        categoryDefaults[category] = properties;
}

tqDisplayProperties tqDocXmlParser::GetCategoryDefaults(uint32_t category) const
{
    return category < categoryDefaults.size() ? categoryDefaults[category] : tqDisplayProperties();
}

void tqDocXmlParser::SetResultSettings(const tqResultDisplayOptions& options)
{
    resultSettings = options;
    resultSettingsRead = true;
}

bool tqDocXmlParser::IsEngineVariableName(const std::wstring& name) const
{
    return std::find(engineVariableNames.begin(), engineVariableNames.end(), name) !=
           engineVariableNames.end();
}

bool tqDocXmlParser::IsEngineFunctionName(const std::wstring& name) const
{
    return std::find(engineFunctionNames.begin(), engineFunctionNames.end(), name) !=
           engineFunctionNames.end();
}

void tqDocXmlParser::AddPolygonSegment(const tqItemWeakPtr& first, const tqItemWeakPtr& second,
                                       const tqItemWeakPtr& side, const std::wstring& type)
{
    int32_t kind = PolygonSegment::Straight;
    if (type == L"curve" || type == L"arc")
        kind = PolygonSegment::Curved;
    else if (type == L"ngon")
        kind = PolygonSegment::NgonSide;
    polygonSegments.push_back(PolygonSegment{first, second, side, kind});
}

void tqDocXmlParser::ApplyIndices()
{
    if (document == nullptr || document->ExistingEngine() == nullptr)
        return;
    constraint_engine& engine = document->ExistingEngine()->Engine();
    const std::vector<gobject*> current = engine.objects().live();
    const size_t count = current.size();
    // Each present object's first place in the list, and whether it has
    // taken its written position. The places are looked up in the list's
    // entries sorted by object: one block, where a hash table made a node
    // for each of thousands of objects.
    std::vector<std::pair<const gobject*, size_t>> present(count);
    for (size_t position = 0; position < count; ++position)
        present[position] = {current[position], position};
    std::sort(present.begin(), present.end(),
              [](const auto& a, const auto& b)
              { return std::less<const gobject*>()(a.first, b.first) || (a.first == b.first && a.second < b.second); });
    // The first place of the object, or count when it is not in the list.
    const auto firstPlace = [&present, count](const gobject* object)
    {
        const auto found = std::lower_bound(present.begin(), present.end(), object,
                                            [](const auto& entry, const gobject* wanted)
                                            { return std::less<const gobject*>()(entry.first, wanted); });
        return found != present.end() && found->first == object ? found->second : count;
    };
    std::vector<bool> placed(count, false);
    // The order wanted: every written object at its written position (the
    // first claim of a position wins; positions past the list are left
    // out), and the objects no element places (the edges that come with
    // items) in the free positions, in the order they have now. Moving
    // objects one by one to their written positions would push objects
    // placed before them aside.
    std::vector<gobject*> wanted(count, nullptr);
    // Each item's last registration, the items taken in the order of their
    // addresses, in which they always claimed their positions: of two items
    // written at one position the first so taken gets it.
    std::vector<std::pair<const tqItem*, size_t>> registrations;
    registrations.reserve(indexes.size());
    for (size_t position = 0; position < indexes.size(); ++position)
        registrations.emplace_back(indexes[position].key, position);
    std::sort(registrations.begin(), registrations.end(),
              [](const auto& a, const auto& b)
              { return std::less<const tqItem*>()(a.first, b.first) || (a.first == b.first && a.second < b.second); });
    std::vector<std::pair<int32_t, tqItemPtr>> written;
    for (size_t i = 0; i < registrations.size(); ++i)
    {
        if (i + 1 < registrations.size() && registrations[i + 1].first == registrations[i].first)
            continue;
        const WrittenIndex& entry = indexes[registrations[i].second];
        if (entry.index >= 0)
            if (tqItemPtr item = entry.item.lock())
                written.emplace_back(entry.index, std::move(item));
    }
    std::stable_sort(written.begin(), written.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, item] : written)
    {
        // The remembered cast: a cast per object walked the class graph.
        gobject* const object = gobject_ptr_object(item->GetEngineObject());
        if (object == nullptr || static_cast<size_t>(index) >= count || wanted[static_cast<size_t>(index)] != nullptr)
            continue;
        const size_t place = firstPlace(object);
        if (place == count || placed[place])
            continue;
        wanted[static_cast<size_t>(index)] = object;
        placed[place] = true;
    }
    size_t free = 0;
    for (gobject* object : current)
    {
        if (placed[firstPlace(object)])
            continue;
        while (wanted[free] != nullptr)
            ++free;
        wanted[free] = object;
    }
    // All at once: a figure of thousands of objects read in reverse would
    // otherwise walk the list once per object.
    if (wanted != current)
        engine.reorder_objects(wanted);
}

void tqDocXmlParser::ApplyItemOrder()
{
    if (document == nullptr)
        return;
    // The writer numbers the items in the order the document walks them, so
    // the written ids give that order back, whatever order the reading made
    // the items in (a transformation is read after the images it made).
    std::vector<std::pair<uint64_t, tqItemPtr>> written;
    written.reserve(ids.size());
    for (const auto& [key, item] : ids)
    {
        // Nineteen digits at most, which any 64-bit number holds.
        if (key.empty() || key.size() > 19 ||
            !std::all_of(key.begin(), key.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
            continue;
        if (tqItemPtr held = item.lock())
        {
            uint64_t number = 0;
            for (const wchar_t digit : key)
                number = number * 10 + static_cast<uint64_t>(digit - L'0');
            written.emplace_back(number, std::move(held));
        }
    }
    std::sort(written.begin(), written.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<tqItemPtr> order;
    order.reserve(written.size());
    for (auto& entry : written)
        order.push_back(std::move(entry.second));
    document->RestoreItemOrder(order);
}

void tqDocXmlParser::ApplyDrawOrder()
{
    if (document == nullptr || document->GetItemSet() == nullptr)
        return;
    if (!startedEmpty)
    {
        // Read into a figure that has its own order: the new items are
        // ordered among themselves.
        document->GetItemSet()->SortDrawOrder(GetDrawIndexTable());
        return;
    }
    // Every item written with a rank inside the list takes that place; the
    // others (items no element writes, and ranks the list cannot hold)
    // fill the free places in their present order.
    // The present order: each item once, at the place of its last entry.
    // The items are found in the list's entries sorted by item: one block,
    // where a hash table made a node for each of thousands of items.
    const std::list<tqItemPtr>& entries = document->GetItemSet()->GetDrawOrder().Entries();
    struct Listed
    {
        const tqItem* item;
        // The place of the item's last entry in the list, and its place in
        // the present order.
        size_t entry;
        size_t position;
        const tqItemPtr* held;
    };
    std::vector<Listed> listed;
    listed.reserve(entries.size());
    size_t place = 0;
    for (const tqItemPtr& entry : entries)
    {
        if (entry)
            listed.push_back(Listed{entry.get(), place, 0, &entry});
        ++place;
    }
    const auto byItem = [](const Listed& a, const Listed& b) { return std::less<const tqItem*>()(a.item, b.item); };
    std::sort(listed.begin(), listed.end(),
              [&byItem](const Listed& a, const Listed& b)
              { return byItem(a, b) || (a.item == b.item && a.entry > b.entry); });
    listed.erase(std::unique(listed.begin(), listed.end(),
                             [](const Listed& a, const Listed& b) { return a.item == b.item; }),
                 listed.end());
    const size_t count = listed.size();
    // The items in the order of their last entries: each list place that
    // is an item's last entry names it.
    constexpr size_t NoItem = static_cast<size_t>(-1);
    std::vector<size_t> lastEntryOf(entries.size(), NoItem);
    for (size_t i = 0; i < count; ++i)
        lastEntryOf[listed[i].entry] = i;
    std::vector<tqItemPtr> present;
    present.reserve(count);
    for (const size_t i : lastEntryOf)
        if (i != NoItem)
        {
            listed[i].position = present.size();
            present.push_back(*listed[i].held);
        }
    // The item each rank was given last, by rank.
    std::vector<std::pair<int32_t, size_t>> givenRanks;
    givenRanks.reserve(drawIndexesGiven.size());
    for (size_t given = 0; given < drawIndexesGiven.size(); ++given)
        givenRanks.emplace_back(drawIndexesGiven[given].first, given);
    std::sort(givenRanks.begin(), givenRanks.end());
    std::vector<tqItemPtr> wanted(count);
    // Whether the item at each place of the present order has taken its
    // written rank.
    std::vector<bool> placed(count, false);
    for (size_t i = 0; i < givenRanks.size(); ++i)
    {
        if (i + 1 < givenRanks.size() && givenRanks[i + 1].first == givenRanks[i].first)
            continue;
        const int32_t rank = givenRanks[i].first;
        const tqItemPtr& item = drawIndexesGiven[givenRanks[i].second].second;
        if (rank < 0 || static_cast<size_t>(rank) >= count || wanted[static_cast<size_t>(rank)])
            continue;
        const Listed wantedItem{item.get(), 0, 0, nullptr};
        const auto found = std::lower_bound(listed.begin(), listed.end(), wantedItem, byItem);
        if (found == listed.end() || found->item != item.get() || placed[found->position])
            continue;
        wanted[static_cast<size_t>(rank)] = item;
        placed[found->position] = true;
    }
    size_t free = 0;
    for (size_t position = 0; position < count; ++position)
    {
        if (placed[position])
            continue;
        while (wanted[free])
            ++free;
        wanted[free] = present[position];
    }
    // A list of one entry per item, as a reading makes it, takes the order
    // as it is; entries an item holds twice, or empty ones, are sorted into
    // it.
    if (entries.size() == count)
    {
        document->GetItemSet()->ArrangeDrawOrder(wanted);
        return;
    }
    tqDocDrawOrderList::RankMap ranks;
    for (size_t position = 0; position < count; ++position)
        ranks[wanted[position]] = static_cast<int32_t>(position);
    document->GetItemSet()->SortDrawOrder(ranks);
}

// The handler base.

void tqDocXmlParser::tqDocXmlHandler::Reset()
{
    state = -1;
}

int32_t tqDocXmlParser::tqDocXmlHandler::ParseInt(const std::wstring& text)
{
    int32_t value = -1;
    return ParseDecimal(text, value) ? value : -1;
}

wxColour tqDocXmlParser::tqDocXmlHandler::ParseColour(const std::wstring& text)
{
    uint32_t value = 0;
    size_t position = 0;
    for (; position < text.size() && position < 8; ++position)
    {
        const wchar_t c = text[position];
        int digit = -1;
        if (c >= L'0' && c <= L'9')
            digit = c - L'0';
        else if (c >= L'a' && c <= L'f')
            digit = c - L'a' + 10;
        else if (c >= L'A' && c <= L'F')
            digit = c - L'A' + 10;
        if (digit < 0)
            break;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    if (position == 0 || position != text.size())
        value = 0;
    return wxColour((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff, 255);
}

ZRReal tqDocXmlParser::tqDocXmlHandler::ParseReal(const std::wstring& text)
{
    ZRReal value = 0;
    ParseRealText(text, value);
    return value;
}

s_point tqDocXmlParser::tqDocXmlHandler::ParsePoint(const std::wstring& x, const std::wstring& y)
{
    return s_point(ParseReal(x), ParseReal(y));
}

wxFont tqDocXmlParser::tqDocXmlHandler::ParseFont(const std::wstring& size, const std::wstring& family,
                                                  const std::wstring& style, const std::wstring& weight,
                                                  const std::wstring& underline, const std::wstring& name)
{
    int32_t pointSize = 0;
    if (!ParseDecimal(size, pointSize) || pointSize < 0)
        pointSize = 0;
    // Sizes beyond any screen's are read as the largest the toolkit draws
    // sensibly.
    pointSize = std::min<int32_t>(pointSize, 1000);
    int32_t familyCode = ParseInt(family);
    if (familyCode < wxFONTFAMILY_DEFAULT || familyCode > wxFONTFAMILY_TELETYPE)
        familyCode = wxFONTFAMILY_DEFAULT;
    int32_t styleCode = ParseInt(style);
    if (styleCode != wxFONTSTYLE_ITALIC && styleCode != wxFONTSTYLE_SLANT)
        styleCode = wxFONTSTYLE_NORMAL;
    int32_t underlineCode = 0;
    const bool underlined = ParseDecimal(underline, underlineCode) && underlineCode != 0;
    wxFontInfo info(pointSize);
    info.Family(static_cast<wxFontFamily>(familyCode))
        .Style(static_cast<wxFontStyle>(styleCode))
        .Weight(ToolkitFontWeight(ParseInt(weight)))
        .Underlined(underlined)
        .FaceName(name);
    return wxFont(info);
}

wxFont tqDocXmlParser::tqDocXmlHandler::ParseFont(tqXMLAttributeTable& attributes, const std::wstring& prefix)
{
    return ParseFont(attributes[prefix + DocXmlName::Size], attributes[prefix + DocXmlName::Family],
                     attributes[prefix + DocXmlName::Style], attributes[prefix + DocXmlName::Weight],
                     attributes[prefix + DocXmlName::Underline], attributes[prefix + DocXmlName::Name]);
}

int32_t tqDocXmlParser::tqDocXmlHandler::ReadAttachMode(tqXMLAttributeTable& attributes)
{
    const std::wstring& text = attributes[DocXmlName::AttachMode];
    return text.empty() || text == DocXmlName::ConstantClearance ? tqAttachedItem::ConstantClearance
                                                                 : tqAttachedItem::ConstantDistance;
}

void tqDocXmlParser::tqDocXmlHandler::ApplyAttachMode(const tqItemWeakPtr& item)
{
    tqItemCast<tqAttachedItem> attached(item);
    if (state != -1 && attached)
        attached->SetAttachMode(state, false);
}

bool tqDocXmlParser::tqDocXmlHandler::ApplyPosition(const tqItemWeakPtr& item, const s_point& position)
{
    tqItemCast<tqAttachedItem> attached(item);
    if (!attached)
        return false;
    attached->SetAttachPoint(position, 0);
    return true;
}

bool tqDocXmlParser::tqDocXmlHandler::ApplyProperties(const tqItemWeakPtr& item,
                                                      const tqDisplayProperties& properties)
{
    const tqItemPtr held = item.lock();
    if (!held)
        return false;
    held->SetDisplayProperties(properties);
    return true;
}

bool tqDocXmlParser::tqDocXmlHandler::ApplyResultSettings(const tqItemWeakPtr& item)
{
    const tqItemPtr held = item.lock();
    if (parser == nullptr || !parser->HasResultSettings() || !held)
        return false;
    return held->SetResultDisplayOptions(parser->GetResultSettings());
}

tqDoc* tqDocXmlParser::tqDocXmlHandler::ExactParents(size_t count, std::vector<tqItemWeakPtr>& parents) const
{
    if (parser == nullptr || parser->GetDocument() == nullptr ||
        parser->GetSubElementCount(DocXmlName::Parent) != count)
        return nullptr;
    for (size_t i = 0; i < count; ++i)
        parents.push_back(parser->FindItem(parser->GetParentId(i)));
    return parser->GetDocument();
}
