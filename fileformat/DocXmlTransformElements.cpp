#include "fileformat/DocXmlTransformElements.h"

#include "algebra/scalar/SymScalar.h"
#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqTransform.h"
#include "document/results/tqValueObjectPtr.h"
#include "fileformat/DocXmlNames.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "xml/wxXmlOutputStream.h"
#include "geometry/engine/EngineFacade.h"

namespace
{
constexpr int RotationKind = 0;
constexpr int DilationKind = 1;
constexpr int TranslationKind = 2;
constexpr int ReflectionKind = 3;

const std::wstring RotationElement = L"rotation";
const std::wstring DilationElement = L"dilation";
const std::wstring ReflectionElement = L"reflection";
const std::wstring TranslationElement = L"translation";
const std::wstring ChildElement = L"transformed_child";
const std::wstring PointAttribute = L"point";
const std::wstring LineAttribute = L"line";
const std::wstring VectorAttribute = L"vector";
const std::wstring ExplicitAttribute = L"explicit_transform";
const std::wstring SourceType = L"source";
const std::wstring TransformedType = L"transformed";

const std::wstring& ReferenceAttribute(int kind)
{
    if (kind == ReflectionKind)
        return LineAttribute;
    if (kind == TranslationKind)
        return VectorAttribute;
    return PointAttribute;
}

// Whether the defining item's engine object is of the kind the
// transformation is defined by.
bool DefinedBy(int kind, const RefCountPtr& object)
{
    switch (kind)
    {
    case RotationKind:
    case DilationKind:
        return gobject_ptr_as_gpoint(object) != nullptr;
    case ReflectionKind:
        return gobject_ptr_as_linear(object) != nullptr;
    case TranslationKind:
        return gobject_ptr_as_gvector(object) != nullptr;
    default:
        return false;
    }
}

// A pair up to the shorter list with both items present and both flags set.
bool HasExplicitPair(const std::vector<tqTransformEntry>& sources,
                     const std::vector<tqTransformEntry>& images)
{
    for (size_t i = 0; i < sources.size() && i < images.size(); ++i)
        if (sources[i].flag && images[i].flag && !sources[i].item.expired() && !images[i].item.expired())
            return true;
    return false;
}
} // namespace

// ------------------------------------------------------------------ reading

void DXH_TransformChild::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    const std::wstring type = attributes[DocXmlName::Type];
    parser->AddSubElementValue(ChildElement + type + DocXmlName::Id, attributes[DocXmlName::Id]);
    parser->AddSubElementValue(ChildElement + type + ExplicitAttribute, attributes[ExplicitAttribute]);
}

bool DXH_Transform::ReadTransformLists(std::vector<tqTransformEntry>& sources,
                                       std::vector<tqTransformEntry>& images) const
{
    sources.clear();
    images.clear();
    const auto read = [&](const std::wstring& type, std::vector<tqTransformEntry>& into)
    {
        const std::wstring ids = ChildElement + type + DocXmlName::Id;
        const std::wstring flags = ChildElement + type + ExplicitAttribute;
        const size_t count = parser->GetSubElementCount(ids);
        const size_t flagCount = parser->GetSubElementCount(flags);
        for (size_t i = 0; i < count; ++i)
            into.push_back({parser->FindItem(parser->GetSubElementValue(ids, i)),
                            i < flagCount && parser->GetSubElementValue(flags, i) == L"1"});
    };
    if (parser == nullptr || parser->GetSubElementCount(ChildElement + SourceType + DocXmlName::Id) == 0 ||
        parser->GetSubElementCount(ChildElement + TransformedType + DocXmlName::Id) == 0)
        return false;
    read(SourceType, sources);
    read(TransformedType, images);
    return true;
}

void DXH_Transform::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    if (parser == nullptr)
        return;
    id = attributes[DocXmlName::Id];
    // The engine position and the draw place written are given back, so
    // that a reopened transformation writes them again.
    index = ParseInt(attributes[DocXmlName::Index]);
    drawIndexWritten = !attributes[DocXmlName::DrawIndex].empty();
    drawIndex = ParseInt(attributes[DocXmlName::DrawIndex]);
    referenceId = attributes[ReferenceAttribute(kind)];
    if (kind == RotationKind || kind == DilationKind)
        position = ParsePoint(attributes[DocXmlName::X], attributes[DocXmlName::Y]);
    state = ReadAttachMode(attributes);
    parser->RegisterItem(std::wstring(), tqItemPtr(), -1);
    parser->ClearSubElementLists();
    if (kind == RotationKind || kind == DilationKind)
        parser->ClearSymExpressions();
}

void DXH_Transform::EndElement(const std::wstring&, std::wstring)
{
    if (parser == nullptr || parser->GetDocument() == nullptr)
        return;
    tqDoc& document = *parser->GetDocument();
    std::vector<tqTransformEntry> sources;
    std::vector<tqTransformEntry> images;
    // A transformation without an explicit complete pair, or whose defining
    // item is missing or of another kind, is skipped: no item would own its
    // engine object.
    if (!ReadTransformLists(sources, images) || !HasExplicitPair(sources, images))
        return;
    document.DeselectAll();
    const tqItemPtr reference = parser->FindItem(referenceId).lock();
    const RefCountPtr object = reference ? reference->GetEngineObject() : RefCountPtr();
    if (!DefinedBy(kind, object))
        return;
    EngineFacade* facade = document.GetEngine();
    std::shared_ptr<tqTransform> item;
    if (kind == RotationKind || kind == DilationKind)
    {
        const auto [value, inDegrees] = parser->GetSymExpressionWithDegrees(DocXmlName::Value);
        const auto* scalar = dynamic_cast<const SymScalar*>(value.Object());
        const SymScalar amount = scalar != nullptr ? *scalar : SymScalar();
        const tqValueObjectPtr given = value.IsEmpty() ? tqValueObjectPtr() : tqValueObjectPtr(value, 0);
        const RefCountPtr handle = kind == RotationKind ? facade->CreateRotation(object, amount)
                                                        : facade->CreateDilation(object, amount);
        if (!handle)
            return;
        if (kind == RotationKind)
            item = std::make_shared<tqRotation>(handle, reference, given);
        else
            item = std::make_shared<tqDilation>(handle, reference, given);
    }
    else
    {
        const RefCountPtr handle =
            kind == ReflectionKind ? facade->CreateReflection(object) : facade->CreateTranslation(object);
        if (!handle)
            return;
        if (kind == ReflectionKind)
            item = std::make_shared<tqReflection>(handle, reference);
        else
            item = std::make_shared<tqTranslation>(handle, reference);
    }
    item->GetSourceItems() = sources;
    item->GetImageItems() = images;
    const RefCountPtr handle = item->GetEngineObject();
    if (!document.AddTransformation(item, handle, sources, images))
    {
        // Nothing was bound after all: the engine object goes again.
        facade->RemoveObject(handle, nullptr, false);
        return;
    }
    document.DeselectAll();
    ApplyProperties(item, parser->GetCurrentProperties());
    parser->RegisterItem(id, item, index);
    if (drawIndexWritten)
        parser->SetCurrentItemDrawIndex(drawIndex);
    if (kind == RotationKind || kind == DilationKind)
        ApplyPosition(item, position);
    ApplyAttachMode(item);
}

void RegisterTransformHandlers(tqDocXmlParser& parser)
{
    parser.RegisterHandler(RotationElement, std::make_shared<DXH_Transform>(&parser, RotationKind));
    parser.RegisterHandler(DilationElement, std::make_shared<DXH_Transform>(&parser, DilationKind));
    parser.RegisterHandler(ReflectionElement, std::make_shared<DXH_Transform>(&parser, ReflectionKind));
    parser.RegisterHandler(TranslationElement, std::make_shared<DXH_Transform>(&parser, TranslationKind));
    parser.RegisterHandler(ChildElement, std::make_shared<DXH_TransformChild>(&parser));
}

// ------------------------------------------------------------------ writing

void tqDocXmlOutputVisitor::WriteTransformedChildren(const std::vector<tqTransformEntry>& sources,
                                                     const std::vector<tqTransformEntry>& images)
{
    for (const auto& [list, type] : {std::pair{&sources, &SourceType}, std::pair{&images, &TransformedType}})
        for (const tqTransformEntry& entry : *list)
        {
            stream.StartElement(ChildElement);
            stream.WriteUnsignedAttribute(DocXmlName::Id, entry.item.expired() ? 0 : GetItemId(entry.item));
            stream.WriteAttribute(DocXmlName::Type, *type);
            WriteAttribute(ExplicitAttribute, entry.flag ? 1 : 0);
            stream.EndElement();
        }
}

void tqDocXmlOutputVisitor::WriteCentralTransform(const std::wstring& element, tqTransform& item,
                                                  const tqItemWeakPtr& self, const tqResult& amount)
{
    if (currentGroup == InclusionGroup)
        DecideAttached(self);
    if (!WritesInGroup(self, TransformationsGroup))
        return;
    stream.StartElement(element);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    stream.WriteUnsignedAttribute(PointAttribute, GetItemId(item.GetParent(0)));
    const s_point position = WriteAttachment(item);
    WriteRealAttribute(DocXmlName::X, position.x);
    WriteRealAttribute(DocXmlName::Y, position.y);
    WriteAttribute(DocXmlName::DrawIndex, GetDrawIndex(self));
    const int32_t type = item.GetCalculationMode();
    WriteAttribute(DocXmlName::Type, type);
    // The amount is the user's value: written whatever state a background
    // result of it is in.
    const SymExpression value = amount.value.GetExpression(0);
    if (type == 0)
    {
        WriteResultValidity(!value.IsEmpty(), amount.index, DocXmlName::Value);
    }
    WriteTransformedChildren(item.GetSourceItems(), item.GetImageItems());
    WriteParents(item);
    if (type == 0 && !value.IsEmpty())
        WriteSymScalar(DocXmlName::Value, value, false);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::WriteLinearTransform(const std::wstring& element, const std::wstring& reference,
                                                 tqTransform& item, const tqItemWeakPtr& self)
{
    if (currentGroup == InclusionGroup)
        DecideAttached(self);
    if (!WritesInGroup(self, TransformationsGroup))
        return;
    stream.StartElement(element);
    stream.WriteUnsignedAttribute(DocXmlName::Id, GetItemId(self));
    WriteAttribute(DocXmlName::Index, GetItemIndex(self));
    stream.WriteUnsignedAttribute(reference, GetItemId(item.GetParent(0)));
    WriteAttachMode(item);
    WriteTransformedChildren(item.GetSourceItems(), item.GetImageItems());
    WriteParents(item);
    WriteDisplayProperties(item.GetDisplayProperties(), item.GetCategory());
    stream.EndElement();
}

void tqDocXmlOutputVisitor::Visit(tqRotation& item, const tqItemWeakPtr& self)
{
    WriteCentralTransform(RotationElement, item, self, item.GetAngleValue());
}

void tqDocXmlOutputVisitor::Visit(tqDilation& item, const tqItemWeakPtr& self)
{
    WriteCentralTransform(DilationElement, item, self, item.GetFactorValue());
}

void tqDocXmlOutputVisitor::Visit(tqReflection& item, const tqItemWeakPtr& self)
{
    WriteLinearTransform(ReflectionElement, LineAttribute, item, self);
}

void tqDocXmlOutputVisitor::Visit(tqTranslation& item, const tqItemWeakPtr& self)
{
    WriteLinearTransform(TranslationElement, VectorAttribute, item, self);
}
