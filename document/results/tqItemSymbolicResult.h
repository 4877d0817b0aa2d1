#pragma once

#include "algebra/numbers/ZRReal.h"
#include "document/results/tqSymbolicResult.h"

#include <wx/string.h>

// The part of a measurement or expression item that carries its symbolic
// result; items reach it by conversion.
class tqItemSymbolicResult
{
public:
    tqItemSymbolicResult(std::shared_ptr<tqSymbolicResult::Manager> manager,
                         std::shared_ptr<tqBackgroundEvaluate::Handler> handler,
                         const tqResultDisplayOptions& options);
    virtual ~tqItemSymbolicResult() = default;

    // What there is to show, after the item refreshed what it needs.
    virtual tqResult GetResult() = 0;
    // The item's current numeric value; finite 0 unless the item knows one.
    virtual ZRReal GetNumericValue() const;
    // Whether the item carries two symbolic results.
    virtual bool HasTwoResults() const;
    // Whether the result is an extent (an area, a perimeter, an arc length)
    // rather than a distance, radius, angle, coordinate or direction.
    virtual bool IsExtentResult() const { return false; }

    // The result's name as text, as documents store it.
    wxString GetResultName() const;
    // Renames the result; false when the name is taken.
    bool SetResultName(const wxString& text);

    // The steps every quantity measure shares, in its value mode (0
    // symbolic, 1 real).
    // Real mode: the numeric value as a complete result; symbolic mode: the
    // evaluation's current result. Named, with the options and their
    // too-big flag.
    tqResult ResultInMode(int valueMode, const ZRReal& numeric);
    // Symbolic mode, and a restart requested or the evaluation neither
    // calculating nor complete.
    bool NeedsEvaluationInMode(int valueMode);
    // An evaluation is needed, or no input is held yet (a real measure keeps
    // the exact input for a later switch to symbolic).
    bool NeedsUpdateInMode(int valueMode);
    // Starts evaluating the new exact value and clears the restart request;
    // without start only keeps it as the input, the result staying.
    void TakeExactValue(const tqValueObjectPtr& value, bool start);
    // An exact result known at creation: complete at once, no restart.
    void SetKnownResult(const SymExpression& exact, int form);

    tqSymbolicResult& SymbolicResult() { return symbolicResult; }
    const tqSymbolicResult& SymbolicResult() const { return symbolicResult; }
    // Set at construction and when a restart is forced; the item clears it
    // when it restarts its evaluation.
    bool IsRestartRequested() const { return restartRequested; }
    void SetRestartRequested(bool requested) { restartRequested = requested; }
    // Whether the item's numeric value moved since the last time it was
    // asked, the value noted for the next time. The document asks after
    // every solve, so a move means the figure under the result changed. The
    // first time only notes the value.
    bool NumericValueMoved();

private:
    tqSymbolicResult symbolicResult;
    bool restartRequested = true;
    bool numericNoted = false;
    double notedNumeric = 0;
};
