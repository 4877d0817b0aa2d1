#pragma once

// One input of the document reader's fuzz target as the document files
// take it: any bytes, read as a compressed file and as a plain file into a
// new document and pasted as a fragment into a small document, must be
// either read or refused soundly: a refused file leaves the document empty,
// a refused fragment leaves the receiving document as it was.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqPoint.h"
#include "fileformat/tqDocIO.h"
#include "numeric/s_vector.h"

#include <cstddef>
#include <cstdint>
#include <vector>

inline bool ReadsDocumentFileSoundly(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    bool sound = true;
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
