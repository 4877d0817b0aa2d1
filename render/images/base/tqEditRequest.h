#pragma once

#include "document/items/tqItem.h"

#include <cstdint>
#include <memory>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class tqZoom;

// The description of one in-place edit that a target hands the view: which
// item, which of its values, where the editor opens, what it starts with and
// how the typed text is read. The target that made it and the edit mode share
// it; it holds the item weakly, so it outlives a deleted item harmlessly.
class tqEditRequest
{
public:
    // The kinds the first operation answers.
    static constexpr int Symbolic = 2;
    static constexpr int Label = 3;
    static constexpr int Expression = 4;
    static constexpr int Annotation = 5;
    static constexpr int OutputName = 6;

    tqEditRequest() = default;
    explicit tqEditRequest(const tqItemWeakPtr& item) : item(item) {}
    virtual ~tqEditRequest() = default;

    virtual int GetKind() const = 0;
    // The editor's font: the item's text font at the view's size scale, or
    // the toolkit's normal font once the item is gone.
    virtual wxFont MakeEditFont(tqZoom* zoom) const;

    void SetItem(const tqItemWeakPtr& edited) { item = edited; }
    void SetText(const wxString& initial) { text = initial; }

    tqItemWeakPtr item;
    // Which of the item's values the edit sets; -1 is the item's own value.
    int valueIndex = -1;
    // The editor's rectangle in device pixels: the bounds of the sub-part
    // whose target made the request, so the editor opens over the drawn text.
    wxRect textBox{0, 0, 0, 0};
    wxString text;
    int reserved = 0;
    // The typed text is read as a vector ("x,y" pairs, parametric equations).
    uint8_t vectorValue = 0;
    // The typed value is an angle, read in the document's angle mode.
    uint8_t angleValue = 0;
};

// A symbolic value of a constraint or measure (equations, masses, moments too).
class tqEditRequestSymbolic : public tqEditRequest
{
public:
    using tqEditRequest::tqEditRequest;
    int GetKind() const override { return Symbolic; }
};

// A symbolic edit of the item's value text, over the text's box when known.
inline std::shared_ptr<tqEditRequestSymbolic> MakeSymbolicRequest(const tqItemWeakPtr& item, const wxRect* bounds,
                                                                  const wxString& text)
{
    auto request = std::make_shared<tqEditRequestSymbolic>(item);
    if (bounds)
        request->textBox = *bounds;
    request->SetText(text);
    return request;
}

// The text of a label.
class tqEditRequestLabel : public tqEditRequest
{
public:
    using tqEditRequest::tqEditRequest;
    int GetKind() const override { return Label; }
};

// The input of a named expression.
class tqEditRequestExpression : public tqEditRequest
{
public:
    using tqEditRequest::tqEditRequest;
    int GetKind() const override { return Expression; }
};

// An annotation's expression text.
class tqEditRequestAnnotation : public tqEditRequest
{
public:
    using tqEditRequest::tqEditRequest;
    int GetKind() const override { return Annotation; }
};

// The output name of a measure or expression.
class tqEditRequestOutputName : public tqEditRequest
{
public:
    using tqEditRequest::tqEditRequest;
    int GetKind() const override { return OutputName; }
};
