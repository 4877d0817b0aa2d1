#include "document/results/tqValueObjectPtr.h"

#include "algebra/scalar/SymScalar.h"
#include "document/results/tqValueRecord.h"

tqValueObjectPtr::tqValueObjectPtr(const SymExpression& expression, int form)
    : value(std::make_shared<tqValueObject>(expression, false, form))
{
}

tqValueObjectPtr::tqValueObjectPtr(const std::wstring& text, int form)
    : value(std::make_shared<tqValueObject>(text, false, form))
{
}

tqValueObjectPtr tqValueObjectPtr::FromRecord(const tqValueRecord& record)
{
    return tqValueObjectPtr(std::make_shared<tqValueObject>(record));
}

void tqValueObjectPtr::Reset(const SymExpression& expression, int form)
{
    value = std::make_shared<tqValueObject>(expression, GetAngleFlag(), form);
}

void tqValueObjectPtr::ResetFromText(const std::wstring& text, int form)
{
    value = std::make_shared<tqValueObject>(text, GetAngleFlag(), form);
}

void tqValueObjectPtr::ResetFromScalar(const SymScalar& scalar)
{
    Reset(SymExpression(scalar), 0);
}

SymExpression tqValueObjectPtr::GetExpression(int form) const
{
    return value ? value->GetForm(form) : SymExpression();
}

void tqValueObjectPtr::SetBoth(const SymExpression& form0, const SymExpression& form1)
{
    if (value)
        value->SetBoth(form0, form1);
    else
        value = std::make_shared<tqValueObject>(form0, form1, false);
}

void tqValueObjectPtr::GetBoth(SymExpression& outForm0, SymExpression& outForm1) const
{
    if (value)
    {
        value->GetBoth(outForm0, outForm1);
        return;
    }
    outForm0.Clear();
    outForm1.Clear();
}

bool tqValueObjectPtr::HasValue() const
{
    return value && value->HasForms();
}

int32_t tqValueObjectPtr::GetSerial() const
{
    return value ? value->GetSerial() : -1;
}

int32_t tqValueObjectPtr::GetSize() const
{
    return value ? value->GetSize() : 0;
}

bool tqValueObjectPtr::GetAngleFlag() const
{
    return value && value->GetAngleFlag();
}

void tqValueObjectPtr::SetAngleFlag(bool flag)
{
    if (value)
        value->SetAngleFlag(flag);
}

void tqValueObjectPtr::AddListener(const std::weak_ptr<tqValueObjectListener>& listener)
{
    if (value)
        value->AddListener(listener);
}
