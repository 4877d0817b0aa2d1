#include "mathlayout/MathMLTextEntry.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/SymExpressionObject.h"
#include "xml/tqXMLDOM.h"
#include "mathlayout/CharacterEntityTable.h"
#include "mathlayout/SymScalarVisitor.h"
#include "mathlayout/ZRMuiObjectVisitor.h"

#include <algorithm>

namespace
{
// The text without control characters and with its character references
// numeric.
std::wstring PreparedText(const std::wstring& text)
{
    std::wstring prepared = text;
    std::erase_if(prepared, [](wchar_t c) { return c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f'; });
    ReplaceCharacterEntities(prepared);
    return prepared;
}
} // namespace

bool MathMLToMUIObject(RefCountPtr& layout, const std::wstring& text)
{
    try
    {
        tqXMLDOM dom;
        if (!dom.Parse(PreparedText(text)))
            return false;
        ZRMuiObjectVisitor visitor;
        if (!dom.Accept(visitor) || visitor.Failed() || !visitor.GetResult())
            return false;
        layout = visitor.GetResult();
        return true;
    }
    catch (...)
    {
        // Running out of memory, or a layout that could not be built.
        return false;
    }
}

bool MathMLToSymExpression(SymExpression& value, const std::wstring& text, bool perform)
{
    try
    {
        std::wstring prepared = PreparedText(text);
        if (prepared.find(L"<?xml") == std::wstring::npos)
            prepared = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + prepared;
        tqXMLDOM dom;
        if (!dom.Parse(prepared))
            return false;
        SymScalarVisitor visitor;
        SymExpression read;
        if (!dom.Accept(visitor) || !visitor.GetResult(read) || read.IsEmpty())
            return false;
        if (perform)
        {
            // An operation whose result would be too large stays pending, as
            // in typed input.
            try
            {
                read = read.Object()->PerformedExpression();
            }
            catch (const AlgebraException&)
            {
            }
        }
        value = std::move(read);
        return true;
    }
    catch (...)
    {
        // Running out of memory, or a value the engine refused to build.
        return false;
    }
}
