#pragma once

class tqDoc;

// Holds a document's recalculation off while a file or a snapshot is read.
// Resuming does not recalculate: the reader closes a batch or recalculates
// afterwards.
class tqDocRecalcSuspension
{
public:
    explicit tqDocRecalcSuspension(tqDoc* document);
    ~tqDocRecalcSuspension();
    tqDocRecalcSuspension(const tqDocRecalcSuspension&) = delete;
    tqDocRecalcSuspension& operator=(const tqDocRecalcSuspension&) = delete;

private:
    tqDoc* document;
};
