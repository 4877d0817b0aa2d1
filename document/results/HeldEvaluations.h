#pragma once

// While one of these lives, every background evaluation started from then on
// waits before its first pass until it is released, stopped or cancelled, so
// its result reads "calculating" for as long as the holder needs. The tests
// that catch a result in the middle of its evaluation hold them; otherwise
// they would race the worker.
class tqHeldBackgroundEvaluations
{
public:
    tqHeldBackgroundEvaluations();
    ~tqHeldBackgroundEvaluations();
    tqHeldBackgroundEvaluations(const tqHeldBackgroundEvaluations&) = delete;
    tqHeldBackgroundEvaluations& operator=(const tqHeldBackgroundEvaluations&) = delete;
};
