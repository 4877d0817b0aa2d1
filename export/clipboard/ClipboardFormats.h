#pragma once

#include <wx/dataobj.h>

// The program's custom clipboard formats, registered by name: a document
// fragment as UTF-16LE XML ("XML"), and one expression in the program's own
// serialised form ("SymExpression"). The figure stores keep figures' document
// data in the first. Needs only the toolkit, so readers of such data build
// without the rest of the clipboard.
namespace tqDataObjectFactory
{
wxDataFormat MakeXmlDataFormat();
wxDataFormat MakeSymExpressionDataFormat();
} // namespace tqDataObjectFactory
