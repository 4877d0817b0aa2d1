#pragma once

#include <wx/docview.h>

#include <cstddef>

class SymVariableArray;
class wxInputStream;
class wxXmlOutputStream;

// The program's view base: the toolkit's view with the view state that
// documents keep in their files and the assignment of free variables.
class tqView : public wxView
{
public:
    // Read the view state from a block of XML data or from another source.
    virtual bool ReadViewState(const void* data, size_t length);
    virtual bool ReadViewStateFrom(wxInputStream& source);
    virtual bool WriteViewState(wxXmlOutputStream& writer, bool full);
    // Asks the user for a value of each variable and stores it; false when
    // the view cannot ask.
    virtual bool AssignVariables(SymVariableArray& variables);
};
