#pragma once

#include "algebra/base/RefCountObject.h"
#include "export/clipboard/ClipboardFormats.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/print/LayoutOptions.h"
#include "document/items/tqItemVisitor.h"
#include "document/results/tqResult.h"
#include "render/formula/DrawAttributes.h"

#include <functional>
#include <string>
#include <vector>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class tqDoc;
class tqExportView;
class tqSpringDamperActuator;

// The clipboard formats of the program and the data objects every clipboard
// action is built from. Every New… operation answers a new object, or null;
// the caller owns it until a composite's Add or the clipboard's SetData
// takes it, and deletes it when it cannot hand it on.
//
// On this platform Unicode text is the toolkit's text object, the bitmap
// its bitmap object ("image/png" and the other image targets), and the
// vector picture a tqVectorPictureDataObject ("image/svg+xml").
namespace tqDataObjectFactory
{
// The selection of the document as a fragment; the object holds no data
// when writing fails.
wxCustomDataObject* NewXmlFragmentDataObject(tqDoc& document);
// The expression's blob; no data when the expression gives none.
wxCustomDataObject* NewSymExpressionDataObject(SymExpression& expression);
// The expression read back from a "SymExpression" object; empty for any
// other format or bytes that do not read.
SymExpression SymExpressionFromDataObject(const wxCustomDataObject& data);

wxTextDataObject* NewTextDataObject(const wxString& text);
// Null for empty text.
wxTextDataObject* NewTextDataObjectIfNotEmpty(const wxString& text);
// The text of the one selected item: a label's text, a table box's cells
// (tab between cells, line feed between rows, none after the last); null
// for any other item, no single selection or empty text.
wxTextDataObject* NewItemTextDataObject(tqDoc& document);

// The codes of the copy-as texts.
enum TextCode
{
    MathMLBoth = 0,
    MathMLContent = 1,
    MathMLPresentation = 2,
    TeXMath = 3,
    TeXInline = 4,
    TeXDisplay = 5,
    MathematicaInput = 6,
    MapleInput = 7,
    DeriveInput = 8,
    MuPADInput = 9,
    MaximaInput = 10,
    NSpireInput = 11,
    PlainText = 12,
    CStatement = 13,
    CppStatement = 14,
    JavaStatement = 15,
    JavaScriptStatement = 16,
    ActionScriptStatement = 17,
    CSharpStatement = 18,
    VBAStatement = 19,
    VBStatement = 20,
    LastTextCode = 20
};

// The layouts of the clipboard's formulas: intermediate definitions shown,
// no rewriting to degrees, 7 significant digits; the pictures' layouts
// also write the values of variables, the texts' do not.
LayoutOptions ClipboardLayoutOptions(bool pictures);

// The value's text in one text code, with the clipboard's layouts; a
// program statement assigns it to the name. Empty for an unknown code.
std::wstring PrintValueInCode(const SymExpressionObject& value, int code, const ZRName& name);

// Writes the result of the first selected item that has a complete one, in
// the priority order of the walk, as text of one code.
class MathMLVisitor : public tqItemVisitor
{
public:
    explicit MathMLVisitor(int code) : code(code) {}

    std::wstring GetText() const { return text; }

    // Writes the result's form that the code asks for, when nothing was
    // written yet, the item still exists and is selected and the result is
    // complete.
    void WriteResult(const tqItemWeakPtr& self, const tqResult& result);
    // An annotation's label: written as a result when its text parses,
    // else by the code's wrapping of the text.
    void WriteAnnotation(const tqItemWeakPtr& self, const RefCountPtr& layout);
    // The value of the part last edited in place.
    void WriteSpringDamperActuator(tqSpringDamperActuator& item, const tqItemWeakPtr& self);

    void Visit(tqAngleConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqAngleMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqAppliedForce& item, const tqItemWeakPtr& self) override;
    void Visit(tqAppliedTorque& item, const tqItemWeakPtr& self) override;
    void Visit(tqArcDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqAreaMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;
    void Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqMass& item, const tqItemWeakPtr& self) override;
    void Visit(tqMoment& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPinReactionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPointProportional& item, const tqItemWeakPtr& self) override;
    void Visit(tqReactionForceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqResultantAcceleration& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientConstraint& item, const tqItemWeakPtr& self) override;

    void Visit(tqAngleAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqArcDistanceAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqExpressionAnnotation& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientAnnotation& item, const tqItemWeakPtr& self) override;

    void Visit(tqSpringDamperActuatorLinear& item, const tqItemWeakPtr& self) override;
    void Visit(tqSpringDamperActuatorRotational& item, const tqItemWeakPtr& self) override;
    void Visit(tqVelocityAcceleration& item, const tqItemWeakPtr& self) override;
    void Visit(tqVelocityAccelerationMeasure& item, const tqItemWeakPtr& self) override;

private:
    template <class Item> void WriteCurrentResult(Item& item, const tqItemWeakPtr& self);
    template <class Item> void WriteLabel(Item& item, const tqItemWeakPtr& self);

    std::wstring text;
    const int code;
};

// The text of the first selected complete result in the code's form; null
// for no document or no text.
wxTextDataObject* NewCopyAsTextDataObject(tqDoc* document, int code);

// Formula pictures: the formula layouts of the one selected item (its
// result expressions, or an annotation's label), drawn one below the
// other from the left edge in the text font and colour of the expression
// category.
void CollectSelectedItemFormulas(tqDoc& document, std::vector<RefCountPtr>& formulas);
// The text font and colour of the expression category's defaults, with
// which the pictures draw every formula.
DrawAttributes FormulaPictureAttributes();
// The vector picture holds nothing but the formulas; the bitmap is one
// pixel wider and higher than they are together, on white. Null for an
// empty list or a device that cannot be made.
wxCustomDataObject* RenderSelectionToMetafile(const std::vector<RefCountPtr>& formulas);
wxBitmapDataObject* RenderSelectionToBitmap(const std::vector<RefCountPtr>& formulas);
wxCustomDataObject* NewSelectionMetafileDataObject(tqDoc& document);
wxBitmapDataObject* NewSelectionBitmapDataObject(tqDoc& document);
// The vector picture of one expression's formula.
wxCustomDataObject* NewExpressionMetafileDataObject(const SymExpression& expression);

// The rectangle of the drawing a Copy pictures for the selection's bounds
// in canvas pixels: enlarged 1.1 times about its centre.
wxRect EnlargedSelectionRect(const wxRect& bounds);

// The clipboard actions. Each opens the clipboard first and leaves it as it
// was when it cannot be opened.
//
// Copy: the fragment (of every item when none is selected, leaving the
// selection and the modified flag as they were), the text of one selected
// item, its formula pictures, and the view's drawing when a formula picture
// is missing. False when the clipboard did not take it.
bool CopySelection(tqDoc& document, tqExportView& view, wxClipboard& clipboard = *wxTheClipboard);
// Cut: the fragment alone, then the selected items go as one step "Cut";
// the mode's transient state is reset afterwards. When the clipboard cannot
// be opened or refuses the data, nothing is removed and no step recorded.
bool CutSelection(tqDoc& document, tqExportView& view, const std::function<void()>& resetMode,
                  wxClipboard& clipboard = *wxTheClipboard);
// Copy as text of one code: the text alone. Without a text the clipboard is
// left as it was and the answer is false.
bool CopyAsText(tqDoc* document, int code, wxClipboard& clipboard = *wxTheClipboard);
// The copy of the in-place formula editor: "SymExpression" when the
// selection parsed, its MathML as text behind an XML declaration naming
// UTF-8 (the encoding other programs receive it in) when it has some, and
// the vector picture of the expression.
wxDataObjectComposite* NewFormulaEditorCopyDataObject(SymExpression& expression, const wxString& mathML);
} // namespace tqDataObjectFactory
