#pragma once

// One input of the document reader's fuzz target as the document files
// take it: any bytes, read as a compressed file and as a plain file into a
// new document and pasted as a fragment into a small document, must be
// either read or refused soundly: a refused file leaves the document empty,
// a refused fragment leaves the receiving document as it was. The views'
// state that an opening's angle-mode reading keeps sets a view exactly as a
// reading of the views' state from the same bytes does. Read as an opened
// file's text in one pass, the bytes end as the two passes end them, and
// a text the angle-mode scan finds stating no other mode states none.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "fileformat/tests/FakeDrawView.h"
#include "fileformat/tqDocIO.h"
#include "fileformat/tqDocIOAngleMode.h"
#include "fileformat/tqDrawViewXmlParser.h"
#include "numeric/s_vector.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Whether the two views hold the same state.
inline bool SameViewState(FakeView& a, FakeView& b)
{
    const auto same = [](ZRReal x, ZRReal y)
    { return x.GetKind() == y.GetKind() && (x.Value() == y.Value() || (x.Value() != x.Value() && y.Value() != y.Value())); };
    return same(a.origin.x, b.origin.x) && same(a.origin.y, b.origin.y) && same(a.scale, b.scale) &&
           same(a.pan.x, b.pan.x) && same(a.pan.y, b.pan.y) && same(a.zoom, b.zoom) &&
           a.axes.GetVisible(DC_AXES) == b.axes.GetVisible(DC_AXES) &&
           a.grid.GetVisible(DC_MAJOR_GRID) == b.grid.GetVisible(DC_MAJOR_GRID) && a.prepared == b.prepared;
}

// The views' state kept by the angle-mode reading, replayed, against the
// state read from the bytes themselves.
inline bool KeepsViewStateSoundly(const uint8_t* data, size_t size)
{
    tqViewStateRecord record;
    AngleModeXmlParser angleMode;
    angleMode.KeepViewState(record);
    FakeView parsed;
    const bool read = parsed.RestoreViewState(data, size);
    if (angleMode.ParseMemory(data, size) != read)
        return false;
    if (!read)
        return true;
    FakeView replayed;
    return replayed.RestoreViewState(record) && SameViewState(parsed, replayed);
}

// The scan never answers that the text states no other angle mode than
// one the parse finds it stating; the one pass over the text reads or
// refuses it as the angle-mode parse and the reading after it do.
inline bool OpensInOnePassSoundly(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> text(data, data + size);
    AngleModeXmlParser parser;
    const bool parsed = parser.ParseMemory(data, size);
    for (const int mode : {0, 1})
        if (!MayStateOtherAngleMode(text, mode) && parsed && parser.found && (parser.degrees ? 1 : 0) != mode)
            return false;
    const std::wstring path = L"opened.qrn";
    auto* once = new tqDoc();
    auto* twice = new tqDoc();
    const bool readOnce = tqDocIO::ReadOpenedText(*once, path, text);
    bool inEffect = true;
    tqViewStateRecord views;
    bool withinCaps = false;
    const bool readTwice = ReadTextAngleMode(*twice, text, inEffect, &views, &withinCaps) &&
                           tqDocIO::ReadDocumentText(*twice, path, &text, true, &views, withinCaps);
    const bool sound = readOnce == readTwice && once->GetReadRefusal() == twice->GetReadRefusal() &&
                       once->GetTitle() == twice->GetTitle() &&
                       once->GetItemSet()->Size() == twice->GetItemSet()->Size() &&
                       once->GetHeaderText() == twice->GetHeaderText();
    for (tqDoc* document : {once, twice})
    {
        document->Modify(false);
        delete document;
    }
    return sound;
}

inline bool ReadsDocumentFileSoundly(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    bool sound = KeepsViewStateSoundly(data, size) && OpensInOnePassSoundly(data, size);
    for (const bool compressed : {true, false})
    {
        auto* document = new tqDoc();
        if (!tqDocIO::ReadDocumentBytes(*document, bytes, compressed))
            sound = sound && document->GetItemSet()->Size() == 0 && document->GetHeaderText().empty();
        document->Modify(false);
        delete document;
    }
    auto* document = new tqDoc();
    const tqItemWeakPtr a = document->AddPoint(s_point(ZRReal(0), ZRReal(0)), ZRReal(0));
    const tqItemWeakPtr b = document->AddPoint(s_point(ZRReal(1), ZRReal(2)), ZRReal(0));
    document->AddLineSegment(a, b);
    const size_t before = document->GetItemSet()->Size();
    if (!tqDocIO::ReadFragment(*document, bytes.data(), bytes.size(), true))
        sound = sound && document->GetItemSet()->Size() == before;
    document->Modify(false);
    delete document;
    return sound;
}
