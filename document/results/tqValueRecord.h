#pragma once

#include "algebra/base/RefCountObject.h"

class tqValueObjectPtr;

// A value in serialised form: the only form in which a value crosses a thread.
// Each stored form of the value travels as an expression blob; a blob is empty
// where its form is.
//
// The blobs' counts are not atomic: a record is copied only within one thread,
// and handed to another only after MakeUnique, or moved, which leaves the old
// holder nothing to release.
struct tqValueRecord
{
    bool angleFlag = false;
    RefCountPtr form0Blob;
    RefCountPtr form1Blob;

    // The value's angle flag and a blob of each stored form (derived or given)
    // that is not empty; an all-empty record for an empty handle.
    static tqValueRecord FromValue(const tqValueObjectPtr& value);

    // Releases both blobs.
    void Clear();

    // Replaces each blob by a new buffer with the same bytes, so that the
    // record shares no buffer with the one it was copied from.
    void MakeUnique();

    // Whether a form travels in the record.
    bool HasBlob() const { return form0Blob || form1Blob; }
};
