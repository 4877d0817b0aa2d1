#pragma once

class tqDoc;

// The scope of one update batch: the document recalculates once, when its
// outermost batch closes. A batch without a document does nothing.
class tqDocUpdateBatch
{
public:
    explicit tqDocUpdateBatch(tqDoc* document);
    ~tqDocUpdateBatch();
    tqDocUpdateBatch(const tqDocUpdateBatch&) = delete;
    tqDocUpdateBatch& operator=(const tqDocUpdateBatch&) = delete;

private:
    tqDoc* document;
};
