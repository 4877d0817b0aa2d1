#pragma once

#include "algebra/print/FormulaLayoutFactory.h"

#include <string>
#include <utility>

// A text leaf of a formula layout, as the layout library would make it, for
// tests that need layouts without that library.
class TextLeaf : public RefCountObject
{
public:
    explicit TextLeaf(std::wstring text) : text(std::move(text)) {}

    std::wstring text;
};

// Makes text leaves; the one-line text of a leaf is its text, of anything
// else empty.
class TextLeafFactory : public FormulaLayoutFactory
{
public:
    RefCountPtr NewMUIString(const std::wstring& text) const override
    {
        return RefCountPtr(new TextLeaf(text));
    }
    std::wstring LinearText(const RefCountPtr& layout) const override
    {
        const auto* leaf = dynamic_cast<const TextLeaf*>(layout.Get());
        return leaf != nullptr ? leaf->text : std::wstring();
    }
};
