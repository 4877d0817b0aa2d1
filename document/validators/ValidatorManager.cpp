#include "document/validators/ValidatorManager.h"

#include "document/validators/Validator.h"

ValidatorManager::ValidatorManager(const SymExpression& typed) : typed(typed) {}

void ValidatorManager::Add(Validator* validator)
{
    validators.push_back(validator);
}

int ValidatorManager::Check(bool report)
{
    for (Validator* validator : validators)
    {
        const int answer = report ? validator->CheckAndReport(typed) : (validator->Check(typed) ? 0 : 1);
        if (answer != 0)
            return answer;
    }
    return 0;
}
