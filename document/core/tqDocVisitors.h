#pragma once

#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLineCacheItem.h"

#include <wx/string.h>

// The document-wide visitors: each has one job, which the document runs over
// all its items in priority order during recalculation and in a few edit
// operations. An item class takes part through the tqItem operation its
// visitor calls; every other item is left alone.

// Loci take their new parametric form from the engine.
class tqDoc::UpdateLocusParametricVisitor : public tqItemVisitor
{
public:
    explicit UpdateLocusParametricVisitor(tqDoc* document) : document(document) {}
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

private:
    tqDoc* document;
};

// Equation measures take their numeric equations from the engine.
class tqDoc::UpdateRealEquationsVisitor : public tqItemVisitor
{
public:
    explicit UpdateRealEquationsVisitor(tqDoc* document) : document(document) {}
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

private:
    tqDoc* document;
};

// Arcs and function items drop their sampled curves: all of them, or with
// onlyChanged set those whose inputs changed since the last such visit.
class tqDoc::InvalidateCurveCacheVisitor : public tqItemVisitor
{
public:
    explicit InvalidateCurveCacheVisitor(bool onlyChanged = false);
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

private:
    bool onlyChanged;
    tqLineCacheInputs documentInputs;
};

// Expression items declare their results outdated and compile again.
class tqDoc::InvalidateExpressionsVisitor : public tqItemVisitor
{
public:
    explicit InvalidateExpressionsVisitor(tqDoc* document) : document(document) {}
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

protected:
    // Only the expressions computed numerically.
    InvalidateExpressionsVisitor(tqDoc* document, bool numericOnly)
        : document(document), numericOnly(numericOnly)
    {
    }

private:
    tqDoc* document;
    bool numericOnly = false;
};

// The same for the expressions computed numerically, whose values follow the
// document's variables.
class tqDoc::InvalidateNumericExpressionsVisitor : public tqDoc::InvalidateExpressionsVisitor
{
public:
    explicit InvalidateNumericExpressionsVisitor(tqDoc* document)
        : InvalidateExpressionsVisitor(document, true)
    {
    }
};

// Measures re-check themselves against new variable values; Changed tells
// whether any of them changed.
class tqDoc::OnVariableValueChangedVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
    bool Changed() const { return changed; }

private:
    bool changed = false;
};

// Brings the symbolic results of measures (kinds MeasurementResults) and
// expression items (ExpressionResults) up to date.
class tqDoc::UpdateSymbolicResultsVisitor : public tqItemVisitor
{
public:
    // Restart where needed.
    static constexpr int RestartWhereNeeded = 0;
    // Declare every visited result outdated first, so that all restart.
    static constexpr int RestartAll = 1;
    // Only report whether a result needs a restart.
    static constexpr int ReportOnly = 2;

    // RestartAll for a restart, else RestartWhereNeeded.
    static int ModeFor(bool restart) { return restart ? RestartAll : RestartWhereNeeded; }

    UpdateSymbolicResultsVisitor(tqDoc* document, int mode, int kinds)
        : document(document), mode(mode), kinds(kinds)
    {
    }
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
    // A visited item needed, or was made to need, a restart.
    bool Found() const { return found; }

private:
    tqDoc* document;
    int mode;
    int kinds;
    bool found = false;
};

// Hands the content to the annotation part of the visited item.
class tqDoc::SetItemAnnotationVisitor : public tqItemVisitor
{
public:
    SetItemAnnotationVisitor(tqDoc* document, bool value, const RefCountPtr& content)
        : document(document), value(value), content(content)
    {
    }
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
    bool Changed() const { return changed; }

private:
    tqDoc* document;
    bool value;
    bool changed = false;
    RefCountPtr content;
};

// Applies typed text to an item. A label renames the engine object it
// labels; a name that another engine object holds is refused, so that no two
// objects share a name in results and generated code.
class tqDoc::SetItemTextVisitor : public tqItemVisitor
{
public:
    SetItemTextVisitor(tqDoc* document, const wxString& text, bool updateViews)
        : document(document), text(text), updateViews(updateViews)
    {
    }
    void Visit(tqLabel& item, const tqItemWeakPtr& self) override;
    // An annotation takes the text as its content; any other item takes
    // the text, parsed in the current angle mode, as its new value.
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
    bool Result() const { return result; }

private:
    tqDoc* document;
    wxString text;
    bool updateViews;
    bool result = false;
};

// Envelopes tell their listeners that they have to be computed anew; with
// skipVisible set, the visible ones are skipped (the hide/show mode
// refreshes only the hidden ones).
class EnvelopeInvalidatorVisitor : public tqItemVisitor
{
public:
    explicit EnvelopeInvalidatorVisitor(bool skipVisible) : skipVisible(skipVisible) {}
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

private:
    bool skipVisible;
};

// Plot and table boxes follow the renaming of a result they show.
class UpdatePlotAndTableResultNameVisitor : public tqItemVisitor
{
public:
    UpdatePlotAndTableResultNameVisitor(const wxString& oldName, const wxString& newName)
        : oldName(oldName), newName(newName)
    {
    }
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;

private:
    wxString oldName;
    wxString newName;
};
