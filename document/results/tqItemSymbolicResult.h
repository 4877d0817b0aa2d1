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

    // The result's name as text, as documents store it.
    wxString GetResultName() const;
    // Renames the result; false when the name is taken.
    bool SetResultName(const wxString& text);

    tqSymbolicResult& SymbolicResult() { return symbolicResult; }
    // Set at construction and when a restart is forced; the item clears it
    // when it restarts its evaluation.
    bool IsRestartRequested() const { return restartRequested; }
    void SetRestartRequested(bool requested) { restartRequested = requested; }

private:
    tqSymbolicResult symbolicResult;
    bool restartRequested = true;
};
