#pragma once

#include "algebra/numbers/ZRReal.h"
#include "document/results/tqSymbolicResult.h"

#include <wx/string.h>

// The part of an item that carries two symbolic results in a row (the
// velocity and the acceleration of one measurement).
class tqItemTwoSymbolicResults
{
public:
    tqItemTwoSymbolicResults(const std::shared_ptr<tqSymbolicResult::Manager>& manager,
                             const std::shared_ptr<tqBackgroundEvaluate::Handler>& handler,
                             const tqResultDisplayOptions& firstOptions, const tqResultDisplayOptions& secondOptions);
    virtual ~tqItemTwoSymbolicResults() = default;

    virtual tqResult GetResult() = 0;
    virtual ZRReal GetNumericValue() const;
    // True: the item carries two results.
    virtual bool HasTwoResults() const;

    // Renames the first result (which 0) or the second; false when the name
    // is taken.
    bool SetResultName(int which, const wxString& text);
    // The texts of both names, as documents store them.
    void GetResultNames(wxString& first, wxString& second) const;

    tqSymbolicResult& First() { return first; }
    tqSymbolicResult& Second() { return second; }

private:
    tqSymbolicResult first;
    tqSymbolicResult second;
};
