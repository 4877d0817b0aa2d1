#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/expr/SymExpression.h"
#include "document/items/tqItem.h"
#include "document/properties/CategoryDefaults.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/results/tqResultDisplayOptions.h"
#include "xml/tqXMLParser.h"
#include "numeric/s_vector.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include <wx/colour.h>
#include <wx/font.h>

class tqDoc;

// The document reader: one handler per element name of the document format,
// and the state through which the handlers of one reading cooperate: the
// items found by the ids written in the text, the values that sub-elements
// hand to their enclosing item element, the display properties, result
// settings, symbolic values and formula layouts gathered for the item being
// read, and the engine order and draw order handed to the document once the
// whole text has been read. A reader serves one reading and is dropped.
class tqDocXmlParser : public tqXMLParser
{
public:
    class tqDocXmlHandler;

    // One side of the polygon being read: its two end points, the object it
    // runs along, and its kind.
    struct PolygonSegment
    {
        static constexpr int32_t Straight = 0;
        static constexpr int32_t Curved = 1;
        static constexpr int32_t NgonSide = 2;

        tqItemWeakPtr first;
        tqItemWeakPtr second;
        tqItemWeakPtr side;
        int32_t kind = Straight;
    };

    // The element names the reader registers a handler for; those whose
    // elements are not read yet have a handler that does nothing.
    static const std::vector<std::wstring>& ElementNames();

    // The largest text the reader takes: a text with more item elements, or
    // with a longer name (a "name" or "Name" attribute), is refused as a
    // whole before the reader spends minutes on it. Both lie far beyond any
    // figure drawn by hand or by the program's tools.
    static constexpr size_t MaxItems = 100000;
    static constexpr size_t MaxNameLength = 1000;

    // The quick pass's caps, checked one element at a time for a parse that
    // reads the same text for another purpose: Open and Close see every
    // element that parse has a handler for (among them all the reader's
    // names), in order. Open answers the reason the quick pass refuses the
    // text for when the element takes it past a cap, else empty text.
    class CapsCheck
    {
    public:
        std::string Open(const std::wstring& name, const tqXMLAttributeTable& attributes);
        void Close(const std::wstring& name);
        // The same for a parse that has a handler for the reader's names
        // only, which need not be told from others.
        std::string OpenReaderElement(const std::wstring& name, const tqXMLAttributeTable& attributes);
        void CloseReaderElement();
        // No element so far took the text past a cap.
        bool Passed() const { return passed; }

    private:
        // For each open element of the reader's names, whether it is a
        // document, whose elements are the items counted.
        std::vector<bool> open;
        size_t items = 0;
        bool passed = true;
    };

    // The document is not owned; merge is set when a fragment is read into
    // a figure that already holds engine objects.
    tqDocXmlParser(tqDoc* document, bool merge);
    ~tqDocXmlParser() override;

    // Reads a whole document text in memory (or in a file) into the
    // document; false without a document or for text that does not parse.
    // Only a successful reading hands the engine order and draw order to the
    // document.
    bool ParseBuffer(const void* buffer, size_t length);
    bool ParseDocumentFile(const std::wstring& path);

    tqDoc* GetDocument() const { return document; }
    bool IsMerging() const { return merge; }
    // Whether a "value_id" may name a result stored in the document: only
    // while a snapshot of the same document is restored; off by default.
    // Such a snapshot is read without the quick counting pass of
    // ParseBuffer.
    void SetResultIdsHonoured(bool honoured) { resultIdsHonoured = honoured; }
    // The text ParseBuffer reads was found within the caps by a CapsCheck
    // of an earlier parse of the same bytes: it needs no quick pass.
    void SetCapsChecked(bool checked) { capsChecked = checked; }
    bool AreResultIdsHonoured() const { return resultIdsHonoured; }
    // The folder inside which a picture's image file may be read: the
    // folder of the document file the user opened. Empty, as for snapshots,
    // pastes and texts from elsewhere, no image file is ever read.
    void SetPictureFolder(const std::wstring& folder) { pictureFolder = folder; }
    const std::wstring& GetPictureFolder() const { return pictureFolder; }

    // Items by id. RegisterItem makes the item the current one (none for an
    // empty reference, as at the start of an element that creates its item
    // at its end) and starts a fresh set of owned display properties and
    // result settings for it. Every item element registers once, so that
    // the registration past MaxItems refuses the text.
    void RegisterItem(const std::wstring& key, const tqItemPtr& item, int32_t index);
    // The item registered under exactly that text so far; empty otherwise.
    tqItemWeakPtr FindItem(const std::wstring& id) const;
    tqItemWeakPtr GetCurrentItem() const { return currentItem; }

    // Draw order: -1 stands for the item's default rank; an item already
    // gone is ignored, as is the current item's index while there is none.
    void SetItemDrawIndex(int32_t drawIndex, const tqItemWeakPtr& item);
    void SetCurrentItemDrawIndex(int32_t drawIndex);
    // The item each draw index was given to last, and the draw index each
    // item was given last.
    const std::map<int32_t, tqItemPtr>& GetDrawOrderTable() const;
    const std::map<tqItemPtr, int32_t>& GetDrawIndexTable() const;

    // The values sub-elements hand to their enclosing element, by key.
    void AddSubElementValue(const std::wstring& key, const std::wstring& value);
    void ClearSubElementValues(const std::wstring& key);
    size_t GetSubElementCount(const std::wstring& key) const;
    // Empty text past the end.
    std::wstring GetSubElementValue(const std::wstring& key, size_t position) const;
    void ClearSubElementLists();
    std::wstring GetParentId(size_t position) const;
    // With exactly one parent id and a document: the parent's label that the
    // element places. The elements of one parent take its labels in order;
    // a parent that has a label gets a new one for each element past its
    // labels, so that every label written comes back.
    tqItemWeakPtr FindSingleParentLabel();

    // Symbolic values by their "name".
    SymExpression GetSymExpression(const std::wstring& name) const;
    // The value of the name and that of the name + "_in_degrees".
    std::pair<SymExpression, SymExpression> GetSymExpressionWithDegrees(const std::wstring& name) const;
    void SetSymExpression(const std::wstring& name, const SymExpression& value);
    void ClearSymExpressions();

    // Formula layouts of "annotation" elements by their "name", with their
    // angle modes. GetAnnotation answers false and changes nothing when no
    // annotation of the name was read.
    bool GetAnnotation(const std::wstring& name, RefCountPtr& layout, int32_t& angleMode) const;
    void SetAnnotation(const std::wstring& name, const RefCountPtr& layout);
    void SetAnnotationAngleMode(const std::wstring& name, int32_t angleMode);
    void ForgetAnnotation(const std::wstring& name);

    // The display properties gathered for the item being read.
    tqDisplayProperties GetCurrentProperties() const { return currentProperties; }
    void SetCurrentProperties(const tqDisplayProperties& properties) { currentProperties = properties; }
    // Categories 0 to CategoryCount - 1; any other is ignored, and answers
    // a fresh record.
    void SetCategoryDefaults(uint32_t category, const tqDisplayProperties& properties);
    tqDisplayProperties GetCategoryDefaults(uint32_t category) const;

    // Result settings; they apply to the current item only when an element
    // gave them since its registration.
    tqResultDisplayOptions GetResultSettings() const { return resultSettings; }
    void SetResultSettings(const tqResultDisplayOptions& options);
    bool HasResultSettings() const { return resultSettingsRead; }

    // Whether the engine knew the name when the reading of a buffer began.
    bool IsEngineVariableName(const std::wstring& name) const;
    bool IsEngineFunctionName(const std::wstring& name) const;

    // Sides of the polygon being read; "curve" and "arc" are curved, "ngon"
    // a side of an n-gon, anything else straight.
    void AddPolygonSegment(const tqItemWeakPtr& first, const tqItemWeakPtr& second, const tqItemWeakPtr& side,
                           const std::wstring& type);
    const std::vector<PolygonSegment>& GetPolygonSegments() const { return polygonSegments; }
    void ClearPolygonSegments() { polygonSegments.clear(); }

    // Steps that need the whole text read (a document's variables come
    // after its items): run in order after a successful reading, then
    // dropped.
    void AddFinishingStep(std::function<void()> step) { finishingSteps.push_back(std::move(step)); }

    // Put the engine objects at their written positions (an index past the
    // engine's object list is left out), and give the document the draw
    // order read. The objects and items the text does not place (edges, and
    // items no element writes) keep their order in the places left free.
    void ApplyIndices();
    // Walks the items read in the order of their written ids.
    void ApplyItemOrder();
    void ApplyDrawOrder();

protected:
    // Refuses a name longer than MaxNameLength.
    void CheckElement(const std::wstring& name, const tqXMLAttributeTable& attributes) override;

private:
    // Registers the handlers of every element name.
    void RegisterHandlers();
    // The state of one reading, emptied before each.
    void StartReading();
    void RunFinishingSteps();

    tqDoc* document;
    std::unordered_map<std::wstring, tqItemWeakPtr> ids;
    size_t registeredItems = 0;
    // Every draw index given, in order. Most readings only hand the order
    // to a document that had none, which needs no table: the tables are
    // made from these when asked, a node per item costing more than the
    // reading of a point's element.
    std::vector<std::pair<int32_t, tqItemPtr>> drawIndexesGiven;
    mutable std::map<int32_t, tqItemPtr> drawOrder;
    mutable std::map<tqItemPtr, int32_t> drawIndexes;
    // How many of the draw indexes given the tables hold.
    mutable size_t drawIndexesTabled = 0;
    tqItemWeakPtr currentItem;
    tqDisplayProperties currentProperties;
    std::array<tqDisplayProperties, CategoryCount> categoryDefaults;
    tqResultDisplayOptions resultSettings;
    bool resultSettingsRead = false;
    // The written "index" of every registered item, in the order of their
    // registrations; an item's last one counts.
    struct WrittenIndex
    {
        const tqItem* key;
        tqItemWeakPtr item;
        int32_t index;
    };
    std::vector<WrittenIndex> indexes;
    std::unordered_map<std::wstring, SymExpression> symExpressions;
    std::unordered_map<std::wstring, RefCountPtr> annotationLayouts;
    std::unordered_map<std::wstring, int32_t> annotationAngleModes;
    std::map<std::wstring, std::vector<std::wstring>> subElementValues;
    bool merge;
    // Whether the document held no items when the reader was made: only
    // then is the draw order read the whole order.
    bool startedEmpty = true;
    bool resultIdsHonoured = false;
    bool capsChecked = false;
    std::wstring pictureFolder;
    std::vector<std::wstring> engineVariableNames;
    std::vector<std::wstring> engineFunctionNames;
    std::vector<PolygonSegment> polygonSegments;
    std::vector<std::function<void()>> finishingSteps;
    // How many label elements each parent had so far.
    std::unordered_map<const tqItem*, size_t> labelsPlaced;
};

// The base of every element handler of the document reader, with the
// readers of attribute texts and the finishing steps that every item
// element shares. A handler does nothing without a reader.
class tqDocXmlParser::tqDocXmlHandler : public tqXMLHandler
{
public:
    explicit tqDocXmlHandler(tqDocXmlParser* parser) : parser(parser) {}

    // Forgets the attach mode read for the previous element.
    void Reset() override;

    // A decimal integer (see ParseDecimal); -1 for the empty text and for
    // anything else that is not one.
    static int32_t ParseInt(const std::wstring& text);
    // The hexadecimal number rrggbb, alpha 255; black when it is not one.
    static wxColour ParseColour(const std::wstring& text);
    // Each text a decimal real, the whole text; the writer's "inf",
    // "-inf" and "nan" give the infinite and indeterminate kinds. 0 when it
    // is not one.
    static s_point ParsePoint(const std::wstring& x, const std::wstring& y);
    static ZRReal ParseReal(const std::wstring& text);
    // The file's numeric font codes; size 0 when malformed, unknown
    // family and style codes as the defaults.
    static wxFont ParseFont(const std::wstring& size, const std::wstring& family, const std::wstring& style,
                            const std::wstring& weight, const std::wstring& underline,
                            const std::wstring& name);
    // The font of the six attributes prefix + "size" ... prefix + "name".
    static wxFont ParseFont(tqXMLAttributeTable& attributes, const std::wstring& prefix);
    // "attach_mode": absent, empty or exactly "constant_clearance" give 1,
    // every other text 0.
    static int32_t ReadAttachMode(tqXMLAttributeTable& attributes);

    // The finishing steps of an item element.
    void ApplyAttachMode(const tqItemWeakPtr& item);
    static bool ApplyPosition(const tqItemWeakPtr& item, const s_point& position);
    static bool ApplyProperties(const tqItemWeakPtr& item, const tqDisplayProperties& properties);
    bool ApplyResultSettings(const tqItemWeakPtr& item);

protected:
    // The items the element's "parent" children name, appended in order,
    // and the document, when the element has exactly count of them; null
    // (nothing appended) otherwise.
    tqDoc* ExactParents(size_t count, std::vector<tqItemWeakPtr>& parents) const;

    int32_t state = -1;
    tqDocXmlParser* parser;
    int32_t drawIndex = -1;
};

// An item reached through its weak reference as one concrete class: the
// reference, the locked item (empty when gone) and the item as that class
// (null when it is gone or of another class).
template <class Item> struct tqItemCast
{
    explicit tqItemCast(const tqItemWeakPtr& reference)
        : reference(reference), held(reference.lock()), item(dynamic_cast<Item*>(held.get()))
    {
    }

    explicit operator bool() const { return item != nullptr; }
    Item* operator->() const { return item; }

    tqItemWeakPtr reference;
    tqItemPtr held;
    Item* item;
};
