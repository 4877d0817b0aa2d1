#pragma once

#include "algebra/names/ZRName.h"
#include "document/results/tqBackgroundEvaluate.h"
#include "document/results/tqResultDisplayOptions.h"

#include <cstdint>
#include <memory>

// The symbolic result of one measurement or expression item: the background
// evaluation of its exact value, the unique name under which the value is
// shown, and the display options chosen for it.
class tqSymbolicResult
{
public:
    // Where results get their unique names and their size limit: the
    // document's result manager.
    class Manager
    {
    public:
        virtual ~Manager() = default;
        // A name for a new result: a fresh one for an empty request, the
        // requested one when it is free (or, with mayKeep, shared as it is),
        // else the next variant of it.
        virtual ZRName GenerateName(const ZRName& requested, bool mayKeep) = 0;
        // Takes the name for a result; false when it is known already.
        virtual bool ClaimName(const ZRName& name) = 0;
        virtual void ReleaseName(const ZRName& name) = 0;
        // The largest size of a result shown on the diagram.
        virtual int32_t GetSizeLimit() = 0;
    };

    // Without a manager the result has no name and no size limit.
    tqSymbolicResult(std::shared_ptr<Manager> manager, std::shared_ptr<tqBackgroundEvaluate::Handler> handler,
                     const tqResultDisplayOptions& options);
    tqSymbolicResult(const tqSymbolicResult&) = delete;
    tqSymbolicResult& operator=(const tqSymbolicResult&) = delete;
    // Gives the name back to the manager.
    ~tqSymbolicResult();

    ZRName GetName() const { return name; }
    // Takes the new name from the manager and gives the old one back; false,
    // keeping the old name, without a manager, for an empty name or for a
    // name the manager cannot claim (the result's own current name included).
    bool SetName(const ZRName& newName);

    // The manager's size limit; 2147483647 (none) without a manager.
    int32_t GetSizeLimit() const;
    // The options, with "too big" set when asked to check the size and the
    // current value is larger than the limit.
    tqResultDisplayOptions GetDisplayOptions(bool checkSize);
    void SetDisplayOptions(const tqResultDisplayOptions& newOptions) { options = newOptions; }
    // The evaluation's current result with the name, the display options and
    // the evaluation's angle flag on its value.
    tqResult GetResult(bool checkSize);

    // Starts evaluating the value with the simplifier's limits taken from the
    // document's complexity setting and the flags from the options.
    void StartEvaluation(const tqValueObjectPtr& value);
    // The value is complete at once, without a worker.
    void SetCompleteResult(const tqValueObjectPtr& value);

    tqBackgroundEvaluate& Evaluation() { return evaluation; }

private:
    tqResultDisplayOptions OptionsFor(const tqResult& result, bool checkSize) const;

    tqBackgroundEvaluate evaluation;
    std::shared_ptr<Manager> manager;
    ZRName name;
    tqResultDisplayOptions options;
};

// The items' name for a symbolic result.
using tqResultGenerator = tqSymbolicResult;
