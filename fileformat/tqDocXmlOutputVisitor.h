#pragma once

#include "document/items/tqItemVisitor.h"
#include "numeric/s_vector.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include <wx/colour.h>
#include <wx/font.h>

class gobject;
class tqAttachedItem;
class tqDoc;
class tqResultDisplayOptions;
class tqValueObjectPtr;
struct tqResult;
struct tqTransformEntry;
class wxXmlOutputStream;

// The item writer of the document format: walks a document's items once
// per item group, each group opened by a banner comment, and writes every
// included item as one element of its group. The first walk (group 0)
// writes nothing: it decides which items are included, which in
// selection-only mode (the clipboard) is the selection and what it needs.
//
// Ids come from a counter of this writer, in the order the items are first
// met, so that equal documents write equal ids and every id of one text is
// distinct. Deciding the inclusion never changes the document's selection.
class tqMechanicsInput;
class tqSpringDamperActuator;

class tqDocXmlOutputVisitor : public tqItemVisitor
{
public:
    // The item groups in writing order; group 0 writes nothing.
    enum Group : int32_t
    {
        InclusionGroup = 0,
        PointsGroup = 1,
        LinesGroup = 2,
        FunctionsGroup = 3,
        LociGroup = 4,
        ArcsGroup = 5,
        PolylineCollectionsGroup = 6,
        PolygonsGroup = 7,
        EnvelopeGroup = 8,
        ConstraintsGroup = 9,
        MechanicsInputsGroup = 10,
        AnnotationGroup = 11,
        TransformationsGroup = 12,
        MeasurementsGroup = 13,
        MechanicsOutputsGroup = 14,
        ExpressionsGroup = 15,
        LabelsGroup = 16,
        PlotsAndTablesGroup = 17,
        GroupCount = 18,
        // Between group 0 and the writing groups: every visit asks
        // WritesInGroup about its groups and writes nothing.
        SortingPass = -1
    };

    // The document may be null (then every index is -1 and no item has a
    // draw index); neither it nor the stream is owned. fullContent asks for
    // the image data of pictures; selectionOnly writes the selection and
    // what it depends on.
    tqDocXmlOutputVisitor(tqDoc* document, wxXmlOutputStream& stream, bool fullContent, bool selectionOnly);
    ~tqDocXmlOutputVisitor() override;

    // The walk: for each group, the banner, then the document's items.
    bool NextGroup();
    void WriteGroupBanner();
    int32_t GetCurrentGroup() const { return currentGroup; }
    // The group's banner title; empty for group 0 and outside the groups.
    static std::wstring GroupName(int32_t group);
    // Writes the banners and, for every group from 0 to 17, visits the
    // document's items that write in it, in priority order.
    void WriteItems();

    // Selects or deselects the function-equation constraints that
    // selection-only mode writes because of their function, around the
    // writing of the variables.
    void SelectTakenAlongItems(bool select);

    // Item references: 0, -1 and -1 for an empty or expired reference.
    uint32_t GetItemId(const tqItemWeakPtr& item);
    int32_t GetItemIndex(const tqItemWeakPtr& item) const;
    int32_t GetDrawIndex(const tqItemWeakPtr& item) const;
    // The inclusion decided in group 0; an item not decided is entered as
    // not included.
    bool IsItemIncluded(const tqItemWeakPtr& item);

    // Attribute and element writers shared by every element.
    void WriteAttribute(const std::wstring& name, int32_t value);
    // "<prefix>_is_valid" and "<prefix>_id" of a result. The id of a complete
    // result is written -1: its value is in the file, and the id numbers the
    // evaluations of one run, so a reopened value could not write it again.
    // An unfinished result's id lets an undo step find it once it completes.
    void WriteResultValidity(bool complete, int32_t index, const std::wstring& prefix);
    void WriteResultValidity(const tqResult& result, const std::wstring& prefix);
    // The shortest text that reads back exactly; "inf", "-inf" and "nan" for
    // the other kinds, which the reader reads back as those kinds.
    void WriteRealAttribute(const std::wstring& name, ZRReal value);
    void WriteColour(const wxColour& colour, const std::wstring& name);
    // The six attributes prefix + "size", "family", "style", "weight",
    // "underline", "name".
    void WriteFont(const wxFont& font, const std::wstring& prefix);
    // "attach_mode" for modes 0 and 1; nothing for any other mode.
    void WriteAttachMode(const tqAttachedItem& item);
    // "attach_mode", then the item's displayed position in its own mode,
    // which the element writes as "x" and "y".
    s_point WriteAttachment(tqAttachedItem& item);
    // One "parent" element per parent, with its id (0 when expired).
    void WriteParents(const tqAttachedItem& item);
    // One "symscalar" element with the value's content MathML in a CDATA
    // section; nothing for an empty value.
    void WriteSymScalar(const std::wstring& name, const SymExpression& value, bool evaluate);
    // The value's two forms as "symscalar" elements named name and name +
    // "_in_degrees", each only when not empty; false, and nothing written,
    // without a value.
    bool WriteValueObject(const std::wstring& name, const tqValueObjectPtr& value, bool evaluate);
    // One "annotation" element with the layout's presentation MathML;
    // nothing without a layout.
    void WriteAnnotation(const std::wstring& name, const RefCountPtr& layout);
    void WriteResultSettings(const tqResultDisplayOptions& options);

    // The property blocks of a record for the item's category, and the
    // axis block (see tqDocXmlOutputVisitorProperties.cpp).
    void WriteDisplayProperties(const tqDisplayProperties& properties, int category);
    void WriteAxisProperties(const tqDisplayProperties& properties, int category);
    // Whether a property of the mask is written: set in the record, or,
    // under the force switch, applicable to the category.
    static bool IsPropertyWritten(const tqDisplayProperties& properties, int category, tqPropertyMask mask);

    wxXmlOutputStream& GetStream() { return stream; }
    tqDoc* GetDocument() const { return document; }
    bool IsFullContent() const { return fullContent; }
    bool IsSelectionOnly() const { return selectionOnly; }

    // The visits: in group 0 they decide the inclusion, in the item's own
    // group they write its element.
    void Visit(tqPoint& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineSegment& item, const tqItemWeakPtr& self) override;
    void Visit(tqVector& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineInfinite& item, const tqItemWeakPtr& self) override;
    void Visit(tqLineAxis& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircle& item, const tqItemWeakPtr& self) override;
    void Visit(tqConic& item, const tqItemWeakPtr& self) override;
    void Visit(tqArc& item, const tqItemWeakPtr& self) override;
    void Visit(tqLocus& item, const tqItemWeakPtr& self) override;
    void VisitMath2d(tqItem& item, const tqItemWeakPtr& self) override;

    // Items that hang on parents: included only with every parent selected.
    void Visit(tqAngleAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqAngleConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqAngleMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqAppliedForce& item, const tqItemWeakPtr& self) override;
    void Visit(tqAppliedTorque& item, const tqItemWeakPtr& self) override;
    void Visit(tqArcDistanceAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqAreaMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCurveApproximation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqMass& item, const tqItemWeakPtr& self) override;
    void Visit(tqMoment& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPinReactionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqReactionForceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqResultantAcceleration& item, const tqItemWeakPtr& self) override;
    void Visit(tqSpringDamperActuatorLinear& item, const tqItemWeakPtr& self) override;
    void Visit(tqSpringDamperActuatorRotational& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqVelocityAcceleration& item, const tqItemWeakPtr& self) override;
    void Visit(tqVelocityAccelerationMeasure& item, const tqItemWeakPtr& self) override;

    // Items whose inclusion is the base decision alone.
    void Visit(tqEnvelope& item, const tqItemWeakPtr& self) override;
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;
    void Visit(tqExpressionAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqCartesianFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqPolarFunction& item, const tqItemWeakPtr& self) override;
    void Visit(tqParametricCurve& item, const tqItemWeakPtr& self) override;

    // Plot and table boxes: the base decision, their elements in the last
    // group (tqDocXmlOutputVisitorPlotTable.cpp).
    void Visit(tqPlotBox& item, const tqItemWeakPtr& self) override;
    void Visit(tqTableBox& item, const tqItemWeakPtr& self) override;

    // Included when selected, or when its one parent (its function) is;
    // then it is taken along for the variables.
    void Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self) override;

    // The relation elements (DocXmlRelationElements.cpp). Incidences and
    // tangencies need both their objects selected, perpendiculars both
    // lines, midpoints and bisectors are included exactly with their three
    // objects; groups and marks take the base decision;
    // a proportional point needs every parent.
    void Visit(tqIncidence& item, const tqItemWeakPtr& self) override;
    void Visit(tqTangency& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerpendicularConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerpendicularAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqMidpointConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerpendicularBisectorConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqAngleBisectorConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCongruenceConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqParallelConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCongruenceAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqParallelAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqPointProportional& item, const tqItemWeakPtr& self) override;
    // The polygon and n-gon elements (DocXmlPolygonElements.cpp). A polygon
    // brings its vertex points; an n-gon needs every parent.
    void Visit(tqPolygon& item, const tqItemWeakPtr& self) override;
    void Visit(tqNgon& item, const tqItemWeakPtr& self) override;

    // The transformation elements (DocXmlTransformElements.cpp), in the
    // transformations group, each with its sources and images.
    void Visit(tqRotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDilation& item, const tqItemWeakPtr& self) override;
    void Visit(tqReflection& item, const tqItemWeakPtr& self) override;
    void Visit(tqTranslation& item, const tqItemWeakPtr& self) override;
    void WriteTransformedChildren(const std::vector<tqTransformEntry>& sources,
                                  const std::vector<tqTransformEntry>& images);

    // The box and label elements (DocXmlBoxElements.cpp), in the labels
    // group: text boxes with their text, pictures with their image (its
    // data only with full content), and the placement of name labels. A
    // label is included with every parent.
    void Visit(tqText& item, const tqItemWeakPtr& self) override;
    void Visit(tqPicture& item, const tqItemWeakPtr& self) override;
    void Visit(tqLabel& item, const tqItemWeakPtr& self) override;

protected:
    // The elements of points, lines, vectors, circles, conics and arcs, each
    // written in the item's own group when it is included
    // (tqDocXmlOutputVisitorGeometry.cpp).
    // A segment or vector included in group 0 brings both end points.
    void DecideWithEndPoints(tqLineSegment& item, const tqItemWeakPtr& self);
    void WriteElement(tqPoint& item, const tqItemWeakPtr& self);
    void WriteElement(tqLineSegment& item, const tqItemWeakPtr& self);
    void WriteElement(tqVector& item, const tqItemWeakPtr& self);
    void WriteElement(tqLineInfinite& item, const tqItemWeakPtr& self);
    void WriteElement(tqLineAxis& item, const tqItemWeakPtr& self);
    void WriteElement(tqCircle& item, const tqItemWeakPtr& self);
    void WriteElement(tqConic& item, const tqItemWeakPtr& self);
    void WriteElement(tqArc& item, const tqItemWeakPtr& self);
    // The id of the item owning the engine object, as a reference
    // attribute; nothing without an object, 0 when no item owns it.
    void WriteObjectReference(const std::wstring& name, const gobject* object);

    // Inclusion in group 0. SetIncluded keeps an entry already made unless
    // forced, and answers the entry then in the table.
    bool SetIncluded(const tqItemWeakPtr& item, bool included, bool force);
    // Included unless selection-only mode is on, the document has a
    // selection and the item is not selected; entered without force.
    bool DecideBase(const tqItemWeakPtr& item);
    // Included by force, with the label of the item (its point's label).
    void PullIn(const tqItemWeakPtr& item);
    void PullInObject(const gobject* object);
    // The base decision, then, in selection-only mode, only with every
    // parent present and selected; a label its point pulled in stays.
    void DecideAttached(const tqItemWeakPtr& self);

    // Whether the item's element is written now: the current group is the
    // item's and the item is included. In the sorting pass it notes the
    // group and answers false; a visit therefore asks it before it writes
    // or numbers anything outside group 0.
    bool WritesInGroup(const tqItemWeakPtr& self, int32_t group);

    // The mechanics elements (DocXmlMechanicsElements.cpp): a force, torque,
    // mass or moment; a spring-damper-actuator of either kind; a mechanics
    // measure with its results and their names.
    void WriteMechanicsInput(tqMechanicsInput& item, const tqItemWeakPtr& self, const std::wstring& element);
    void WriteSpringDamperActuator(tqSpringDamperActuator& item, const tqItemWeakPtr& self);
    void WriteMechanicsMeasure(tqAttachedItem& item, const tqItemWeakPtr& self, const std::wstring& element,
                               int32_t group, const std::vector<std::pair<std::wstring, tqResult>>& results);

    // The quantity elements (DocXmlQuantityElements.cpp). OpenQuantity
    // decides the inclusion in group 0 and, in the element's group for an
    // included item, opens the element with its id; WriteQuantityPlace
    // writes the attach mode, label place and draw index; CloseQuantity the
    // parents, the value (the layout of an annotation, the constant of a
    // constraint, a measure's complete result), the property blocks and a
    // measure's result settings.
    bool OpenQuantity(tqAttachedItem& item, const tqItemWeakPtr& self, const std::wstring& element,
                      int32_t group);
    void WriteQuantityPlace(tqAttachedItem& item, const tqItemWeakPtr& self);
    void WriteMeasureResultAttributes(tqAttachedItem& item, const tqResult& result);
    void CloseQuantity(tqAttachedItem& item, const tqValueObjectPtr& value, const RefCountPtr& layout,
                       const tqResult* result);
    void WriteIndexedQuantity(tqAttachedItem& item, const tqItemWeakPtr& self, const std::wstring& element,
                              int32_t group, const tqValueObjectPtr& value, const RefCountPtr& layout);
    void WriteQuantityMeasure(tqAttachedItem& item, class tqItemSymbolicResult& named,
                              const tqItemWeakPtr& self, const std::wstring& element);
    // An angle item's label place as its attachment keeps it (the angle
    // from the bisector and the radius), so that reading gives it back
    // exactly whatever the label's clearance when it was written.
    void WriteAngleLabelPlace(class tqAngle& item);

    // The coordinate, direction, vector-coefficient, area and perimeter
    // elements (DocXmlCoordinateElements.cpp). A measure whose validity,
    // result id and value are written only in symbolic mode; a direction
    // element's label slide and kind.
    void WriteSymbolicOnlyMeasure(tqAttachedItem& item, class tqItemSymbolicResult& named,
                                  const tqItemWeakPtr& self, const std::wstring& element);
    void WriteDirectionAttributes(class tqDirection& item);

    // The equation and function elements (DocXmlEquationElements.cpp): a
    // function's element, and the "function_generic" of one of its parts
    // when that part is an application of a user function.
    void WriteFunction(class tqFunction& item, const tqItemWeakPtr& self);
    void WriteGenericFunctionPart(const std::wstring& part, const SymScalar& expression);

private:
    // The shared parts of the relation elements.
    void OpenRelationElement(const std::wstring& element, const tqItemWeakPtr& self, bool withDrawIndex);
    void CloseRelationElement(tqItem& item);
    void DecideRelation(const tqItemWeakPtr& self, std::initializer_list<RefCountPtr> objects);
    void DecideThreeObjects(const tqItemWeakPtr& self, std::initializer_list<RefCountPtr> objects);
    void WritePerpendicular(const std::wstring& element, int32_t group, class tqPerpendicular& item,
                            const tqItemWeakPtr& self);
    void WriteGroup(const std::wstring& element, class tqMultiConstraintBase& item,
                    const tqItemWeakPtr& self);
    void WriteMark(const std::wstring& element, class tqMarkAnnotation& item, const tqItemWeakPtr& self);
    void WriteCentralTransform(const std::wstring& element, class tqTransform& item, const tqItemWeakPtr& self,
                               const tqResult& amount);
    void WriteLinearTransform(const std::wstring& element, const std::wstring& reference, class tqTransform& item,
                              const tqItemWeakPtr& self);

    // The label of each labelled item, the first in priority order; built
    // on first use.
    tqItemWeakPtr LabelOf(const tqItemWeakPtr& item);
    const tqItem* Key(const tqItemWeakPtr& item) const;

    tqDoc* document;
    wxXmlOutputStream& stream;
    bool fullContent;
    bool selectionOnly;
    int32_t currentGroup = InclusionGroup;
    // The groups the visit of the sorting pass asked about, one bit each.
    uint32_t groupsAsked = 0;
    // Whether the document had a selection when the writer was made.
    bool hasSelection = false;
    // What the writer knows of one item: its id (0 until the item is first
    // met), its draw index, its inclusion and whether a written item needs it.
    struct ItemEntry
    {
        enum Inclusion : int8_t
        {
            Undecided,
            Excluded,
            Included
        };
        uint32_t id = 0;
        int32_t drawIndex = -1;
        Inclusion included = Undecided;
        bool pulledIn = false;
    };
    // The item's entry, or null when it has none.
    ItemEntry* FindEntry(const tqItem* key) const;
    // The item's entry, made and given an id when it has none; null for an
    // empty or expired reference.
    ItemEntry* NumberedEntry(const tqItemWeakPtr& item);
    // The entry of the item (not null), made when it has none.
    ItemEntry& AddEntry(const tqItem* key);
    // The place of the item's slot, or of the empty slot where it goes.
    size_t SlotOf(const tqItem* key) const;
    // Room for count entries with the table at most half full; the entries
    // made so far keep their values.
    void Reserve(size_t count);

    // The entries in one table addressed by the item's address, the next
    // free slot taking a collision: a node of its own for each item was
    // made and dropped at every writing, and looked up all over memory.
    struct Slot
    {
        const tqItem* key = nullptr;
        ItemEntry entry;
    };
    mutable std::vector<Slot> slots;
    size_t used = 0;
    int shift = 64;
    mutable const tqItem* cachedKey = nullptr;
    mutable ItemEntry* cachedEntry = nullptr;
    uint32_t lastId = 0;
    std::vector<tqItemWeakPtr> takenAlong;
    bool labelsBuilt = false;
    std::unordered_map<const tqItem*, tqItemWeakPtr> labels;
};

// The writer of the category defaults: without a document, it writes the
// property blocks of the records the "settings" elements carry.
class SaveSettingsVisitor : public tqDocXmlOutputVisitor
{
public:
    explicit SaveSettingsVisitor(wxXmlOutputStream& stream);
};
