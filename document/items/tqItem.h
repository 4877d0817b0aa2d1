#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/names/ZRName.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/results/tqResult.h"
#include "numeric/s_vector.h"

#include <cstdint>
#include <memory>
#include <vector>
#include <wx/string.h>

class EngineFacade;
class tqDoc;
class tqItem;
class tqItemVisitor;
class tqResultDisplayOptions;

using tqItemPtr = std::shared_ptr<tqItem>;
using tqItemWeakPtr = std::weak_ptr<tqItem>;

// The base of every object a document holds: geometric objects,
// constraints, measures, annotations, expressions, mechanics objects,
// boxes, labels and transformations. It keeps what every item has (a
// highlight category, its display record, a cached anchor and two flags)
// and declares the operations through which the document, the views, the
// writers and the edit operations treat all items alike. Items live in
// shared pointers owned by the document; other items refer to them weakly.
//
// An item stands for at most one engine object, held by the class that
// stands for it as a counted handle and answered by GetEngineObject.
class tqItem
{
public:
    // The kind codes (pick priorities) that the base and the maps rely on.
    static constexpr int PointKind = 1;
    static constexpr int ConstraintKind = 7;
    static constexpr int AnnotationKind = 8;
    static constexpr int MeasureKind = 9;
    static constexpr int OtherKind = 99;

    // Finds the item that stands for an engine object.
    class ItemLookup
    {
    public:
        virtual ~ItemLookup() = default;
        // The item standing for the object; empty when there is none.
        virtual tqItemWeakPtr Find(const RefCountPtr& engineObject) = 0;
    };

    // Highlight -1, a record owning nothing, anchor (0, 0) not set, not
    // force-shown; a new creation serial.
    tqItem();
    // Copies the five fields; the copy is a new item with a serial of its own.
    tqItem(const tqItem& other);
    tqItem& operator=(const tqItem& other);
    virtual ~tqItem();

    // Visiting: calls the visitor's operation for the item's class with the
    // item and the weak reference to itself.
    virtual void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) = 0;

    // Display properties.
    virtual void SetDisplayProperties(const tqDisplayProperties& properties);
    // Stores some of the record as the style the next item of the class
    // starts with; nothing here.
    virtual void RememberStyle(const tqDisplayProperties& properties);
    virtual const tqDisplayProperties& GetDisplayProperties() const;
    // The display category (0 to 34) whose defaults the record falls back on.
    virtual int GetCategory() const = 0;
    virtual int GetMenuFlags() const;
    // The properties the item adds to and keeps of its category's ones:
    // none added, all 40 kept.
    virtual void GetPropertyMasks(tqPropertyMask& added, tqPropertyMask& kept) const;

    // Dragging; count is the number of items dragged together.
    virtual void Move(const s_vector& displacement, int count);
    virtual void MoveFromTo(const s_point& from, const s_point& to, int count);
    virtual void MoveBox(const s_vector& displacement, int count);
    virtual void MoveBoxFromTo(const s_point& from, const s_point& to, int count);
    virtual void OnNotify(int count);

    // Classification.
    // The pick priority, lower preferred; the priority walk visits higher
    // kinds first.
    virtual int GetKind() const;
    virtual int GetSecondaryKind() const;
    // The place the item takes in the draw order when a document text gives
    // it none: its kind.
    virtual int32_t GetDefaultDrawRank() const;

    // Selection and visibility.
    // Bit 10 of the engine object's state; false without an engine object.
    virtual bool IsSelected() const;
    virtual void GetParents(std::vector<tqItemWeakPtr>& parents, int viewFlag) const;
    virtual bool IsAutoHidden() const;
    virtual bool IsShown(int viewFlag, bool force) const;
    virtual bool ShownWithAnyParent() const;
    virtual bool HasLostParent() const;
    // Sets or clears bit 10 of the engine object's state; answers false.
    virtual bool SetSelected(bool selected);

    // The engine object.
    // Takes a handle of a fitting engine kind; the base takes none.
    virtual bool SetEngineObject(const RefCountPtr& engineObject);
    // The counted handle of the item's engine object; empty here.
    virtual RefCountPtr GetEngineObject() const;

    // Positions.
    virtual bool GetPosition(s_point& position) const;
    // The position GetPosition gives, (0, 0) for an item without one.
    s_point Position() const;
    virtual bool GetEllipseFrame(s_point& centre, s_vector& firstAxis, s_vector& secondAxis) const;
    virtual bool GetAnchor(s_point& anchor) const;

    // Results.
    virtual bool GetResultNameAt(ZRName& name, int index) const;
    virtual bool GetResultName(ZRName& name) const;
    virtual bool SetResultNameAt(const ZRName& name, int index);
    virtual bool SetResultName(const ZRName& name);
    virtual int GetResultCount() const;
    virtual ZRName ResultName(int index) const;
    virtual ZRName ResultVariableName(int index) const;
    // The result at the index; an empty, stopped result here.
    virtual tqResult GetResultAt(int index);
    // The result at the index as the item shows it; GetResultAt here.
    virtual tqResult GetShownResultAt(int index);
    // The number of results the item shows as formulas, and form 0 of the
    // value of each, whatever the state of its evaluation (its input while
    // the first evaluation runs); none here, and an empty holder for an
    // index out of range.
    virtual int GetResultExpressionCount() const;
    virtual SymExpression GetResultExpression(int index);
    // The options the item's result is shown with; false for an item
    // without a result.
    virtual bool GetResultDisplayOptions(tqResultDisplayOptions& options);
    virtual bool SetResultDisplayOptions(const tqResultDisplayOptions& options);

    // Conversions between constraint and measure, symbolic and real.
    virtual bool CanConvertToConstraint() const;
    // 0 symbolic, 1 real.
    virtual int GetCalculationMode() const;
    virtual wxString GetTypeName() const = 0;
    // 0 not a constraint, 1 relational, 2 with a value.
    virtual int GetConstraintKind() const;
    virtual bool IsAnnotation() const;
    virtual bool IsMeasure() const;
    virtual bool CanConvertToMeasurement() const;
    virtual bool CanConvertToReal() const;
    virtual bool CanConvertToSymbolic() const;

    // Style and values.
    virtual void CopyStyleFrom(const tqItemPtr& other);
    virtual int GetValueCount() const;
    // The expression of the item's value; an empty holder here.
    virtual SymExpression GetValueExpression(int index) const;
    virtual bool IsEquivalent(const tqItemWeakPtr& other) const;

    // The document's refresh walks: what an item does when the figure was
    // solved again, when variables changed, or when the document brings its
    // results up to date. The item classes that take part override these;
    // every other item has nothing to do.
    //
    // The symbolic pass that brings the item's result up to date: measures
    // first, expression items (which may refer to measures) second.
    static constexpr int MeasurementResults = 1;
    static constexpr int ExpressionResults = 2;
    // MeasurementResults for an item that carries symbolic results
    // (tqItemSymbolicResult or tqItemTwoSymbolicResults), 0 for any other;
    // expression items answer ExpressionResults.
    virtual int GetSymbolicResultKind() const;
    // Whether the item's exact value has to be built, or its evaluation
    // started, anew; false here.
    virtual bool NeedsSymbolicUpdate();
    // A measure rebuilds its exact value with the facade and restarts its
    // evaluation when it needs one; true when a new exact expression was
    // made. False here.
    virtual bool UpdateSymbolicResult(EngineFacade& facade);
    // An expression item substitutes the results it refers to and restarts
    // its evaluation when it needs one; true when a new input was made.
    // False here.
    virtual bool Compile(tqDoc& document, EngineFacade& facade);
    // An expression item whose value is computed numerically, because it
    // refers to a numeric result; false here.
    virtual bool IsNumericExpression() const;
    // A locus takes its new parametric form from the engine.
    virtual void UpdateFromEngine(EngineFacade& facade);
    // An equation measure in real mode takes its numeric equation from the
    // engine.
    virtual void UpdateRealResult(EngineFacade& facade);
    // A measure re-checks itself against new variable values; true when
    // that changed what it measures (an angle whose lines turned over).
    virtual bool OnVariableValueChanged();
    // An envelope tells its listeners that it has to be computed anew.
    virtual void InvalidateEnvelope();
    // A plot or table box follows the renaming of a result it shows.
    virtual void RenameResult(const wxString& oldName, const wxString& newName);
    // An annotation or expression takes the content (a formula layout) as
    // its label; false, changing nothing, for an item without one.
    virtual bool SetAnnotationContent(const RefCountPtr& content);

    // The stored anchor whatever its flag says: (0, 0) when none was stored.
    s_point GetStoredAnchor() const { return anchor; }
    void SetStoredAnchor(const s_point& point);
    // Where the user selected the item (a click, the centre of a marquee);
    // circles, conics and functions answer it as the point they were
    // picked by.
    void SetSelectionPoint(const s_point& point) { SetStoredAnchor(point); }
    bool IsAnchorSet() const { return anchorSet; }

    int GetHighlightCategory() const { return highlightCategory; }
    void SetHighlightCategory(int category) { highlightCategory = category; }
    bool IsForceShown() const { return forceShown; }
    void SetForceShown(bool shown) { forceShown = shown; }

    // The order in which items were made, earliest lowest; it orders items
    // of one kind in the priority walk, the same way in every run.
    uint64_t GetCreationSerial() const { return creationSerial; }

protected:
    friend class tqItemPriorityMap;

    // The record that subclasses change in place.
    tqDisplayProperties& DisplayProperties() { return displayProperties; }

private:
    bool AllParentsShown(const std::vector<tqItemWeakPtr>& parents, int viewFlag, bool force) const;
    bool AnyParentShown(const std::vector<tqItemWeakPtr>& parents, int viewFlag, bool force) const;

    int highlightCategory = -1;
    tqDisplayProperties displayProperties;
    s_point anchor{0, 0};
    bool anchorSet = false;
    bool forceShown = false;
    uint64_t creationSerial;
};
