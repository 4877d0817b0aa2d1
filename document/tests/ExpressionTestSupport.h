#pragma once

// Plain-text formula layouts for the tests of expression items, which the
// document library reads only through the algebra's layout factory, and a
// document over the real engine facade with named expressions.

#include "algebra/print/FormulaLayoutFactory.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocParts.h"
#include "document/items/expressions/tqExpression.h"
#include "document/tests/DocTestSupport.h"

#include <memory>
#include <string>

// A text leaf: the whole layout is its text.
class TextLayout : public RefCountObject
{
public:
    explicit TextLayout(std::wstring text) : text(std::move(text)) {}
    std::wstring text;
};

class TextLayoutFactory : public FormulaLayoutFactory
{
public:
    RefCountPtr NewMUIString(const std::wstring& text) const override
    {
        return RefCountPtr(new TextLayout(text));
    }
    std::wstring LinearText(const RefCountPtr& layout) const override
    {
        const auto* leaf = dynamic_cast<const TextLayout*>(layout.Get());
        return leaf != nullptr ? leaf->text : std::wstring();
    }
};

// Installs the text factory for the scope, and puts back the one before.
class TextLayoutScope
{
public:
    TextLayoutScope() : previous(FormulaLayoutFactory::Installed())
    {
        FormulaLayoutFactory::Install(&factory);
    }
    ~TextLayoutScope() { FormulaLayoutFactory::Install(previous); }
    TextLayoutScope(const TextLayoutScope&) = delete;
    TextLayoutScope& operator=(const TextLayoutScope&) = delete;

private:
    TextLayoutFactory factory;
    const FormulaLayoutFactory* previous;
};

inline RefCountPtr Layout(const std::wstring& text)
{
    return RefCountPtr(new TextLayout(text));
}

// An expression of the layout asking for the name, added to the document
// without an edit step.
inline std::shared_ptr<tqExpression> AddNamedExpression(tqDoc& document, const RefCountPtr& layout,
                                                        const std::wstring& name, int valueMode = 0)
{
    tqExpressionRecord record;
    record.labelLayout = layout;
    record.manager = document.GetResultManager();
    record.handler = document.GetBackgroundHandler();
    record.options.SetRequestedName(ZRName::FromText(name));
    record.valueMode = valueMode;
    auto expression = std::make_shared<tqExpression>(record);
    document.AddItem(expression);
    return expression;
}

// Named expressions in a document, added without an edit step.
class ExpressionFigure
{
public:
    // The expression typed as text, asking for the name.
    std::shared_ptr<tqExpression> Add(const std::wstring& name, const std::wstring& text, int valueMode = 0)
    {
        return AddNamedExpression(*document.Get(), Layout(text), name, valueMode);
    }

    // The text of the input the last compilation made.
    static std::wstring InputText(tqExpression& expression)
    {
        const tqValueObjectPtr input = expression.SymbolicResult().Evaluation().GetInput();
        return input.HasValue() ? input.GetExpression(0).Print(15) : std::wstring();
    }

    TextLayoutScope layouts;
    TestDocument document;
    EngineFacade& facade = *document->GetEngine();
};
