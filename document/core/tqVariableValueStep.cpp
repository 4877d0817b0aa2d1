#include "document/core/tqVariableValueStep.h"

tqVariableValueStep::tqVariableValueStep(tqDoc* document) : document(document)
{
    if (document == nullptr)
        return;
    notice = std::make_unique<tqDoc::VariableChangeHandler::StepNotice>(*document);
    tqVariableValueStepHint begin(tqVariableValueStepHint::Begin);
    document->UpdateAllViews(nullptr, &begin);
}

tqVariableValueStep::~tqVariableValueStep()
{
    if (document == nullptr)
        return;
    tqVariableValueStepHint end(tqVariableValueStepHint::End);
    document->UpdateAllViews(nullptr, &end);
}

void tqVariableValueStep::UpdateViews()
{
    if (notice)
        notice->UpdateViews();
}
