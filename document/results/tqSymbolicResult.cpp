#include "document/results/tqSymbolicResult.h"

#include "algebra/simplify/StagedSimplification.h"
#include "document/properties/CategoryDefaults.h"
#include "document/properties/tqDisplayProperties.h"

#include <limits>

namespace
{
constexpr int32_t NoSizeLimit = std::numeric_limits<int32_t>::max();
} // namespace

tqSymbolicResult::tqSymbolicResult(std::shared_ptr<Manager> manager,
                                   std::shared_ptr<tqBackgroundEvaluate::Handler> handler,
                                   const tqResultDisplayOptions& options)
    : manager(std::move(manager)), options(options)
{
    evaluation.SetHandler(std::move(handler));
    if (this->manager)
        name = this->manager->GenerateName(options.GetRequestedName(),
                                           options.Get(tqResultDisplayOptions::KeepRequestedName));
}

tqSymbolicResult::~tqSymbolicResult()
{
    if (manager && !name.Text().empty())
        manager->ReleaseName(name);
}

bool tqSymbolicResult::SetName(const ZRName& newName)
{
    if (!manager || newName.Text().empty() || !manager->ClaimName(newName))
        return false;
    if (!name.Text().empty())
        manager->ReleaseName(name);
    name = newName;
    return true;
}

int32_t tqSymbolicResult::GetSizeLimit() const
{
    return manager ? manager->GetSizeLimit() : NoSizeLimit;
}

tqResultDisplayOptions tqSymbolicResult::GetDisplayOptions(bool checkSize)
{
    return OptionsFor(evaluation.GetResult(), checkSize);
}

tqResultDisplayOptions tqSymbolicResult::OptionsFor(const tqResult& result, bool checkSize) const
{
    tqResultDisplayOptions shown = options;
    shown.Set(tqResultDisplayOptions::TooBig, checkSize && result.value.GetSize() > GetSizeLimit());
    return shown;
}

tqResult tqSymbolicResult::GetResult(bool checkSize)
{
    tqResult result = evaluation.GetResult();
    result.name = name;
    result.SetDisplayOptions(OptionsFor(result, checkSize));
    result.value.SetAngleFlag(evaluation.GetAngleFlag());
    return result;
}

void tqSymbolicResult::StartEvaluation(const tqValueObjectPtr& value)
{
    const int complexity = tqDisplayProperties().GetIvComplexity(DC_MATH);
    const SimplifyOptions limits =
        StagedSimplifyOptions(complexity, options.Get(tqResultDisplayOptions::SubstituteIntermediate),
                              options.Get(tqResultDisplayOptions::UseAssumptions));
    evaluation.Start(value, limits.sizeLimit, limits.weightedLimit, limits.flags);
}

void tqSymbolicResult::SetCompleteResult(const tqValueObjectPtr& value)
{
    evaluation.SetCompleteResult(value);
}
