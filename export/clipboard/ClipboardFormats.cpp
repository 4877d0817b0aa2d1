#include "export/clipboard/ClipboardFormats.h"

namespace tqDataObjectFactory
{
namespace
{
wxDataFormat NamedFormat(const wxString& name)
{
    wxDataFormat format;
    format.SetId(name);
    return format;
}
} // namespace

wxDataFormat MakeXmlDataFormat()
{
    return NamedFormat("XML");
}

wxDataFormat MakeSymExpressionDataFormat()
{
    return NamedFormat("SymExpression");
}
} // namespace tqDataObjectFactory
