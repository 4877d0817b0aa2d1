#pragma once

#include <wx/string.h>

class SymExpression;
class SymScalar;

// One test of a value the user typed, kept on the stack for one check: it
// remembers whether the last check passed and, when it did not, says why in
// a message box.
class Validator
{
public:
    virtual ~Validator() = default;

    // Runs the test, stores the validity and answers it.
    virtual bool Check(const SymExpression& typed) = 0;
    virtual bool IsValid() const;
    // The translated text that tells the user why the value was refused.
    virtual wxString GetMessage() const = 0;
    // 0 when valid; otherwise shows the message in an error box with OK and
    // Cancel and answers 1 for OK (keep editing) or 2 for Cancel (give up).
    virtual int Report() const;
    // 0 when the check passes, else the answer of Report.
    virtual int CheckAndReport(const SymExpression& typed);

protected:
    // Stores the validity and answers it.
    bool SetValid(bool passes);

    // The scalar the expression holds, or null for a vector, a point or an
    // empty value.
    static const SymScalar* TypedScalar(const SymExpression& typed);
    // The scalar when it holds no variable (numbers and operations on them
    // only), else null.
    static const SymScalar* TypedNumericConstant(const SymExpression& typed);

private:
    bool valid = false;
};
