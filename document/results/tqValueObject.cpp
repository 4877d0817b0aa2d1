#include "document/results/tqValueObject.h"

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/scalar/AngleScalar.h"
#include "algebra/scalar/SymScalar.h"
#include "document/results/SizeNumberFunctional.h"
#include "document/results/tqValueRecord.h"

#include <algorithm>
#include <atomic>

namespace
{
// Values are made on the GUI thread and on evaluation workers at once.
std::atomic<int32_t> nextValueSerial{0};

SymExpression ReadForm(const RefCountPtr& blob)
{
    SymExpression form;
    if (blob)
        form.ReadBlob(blob);
    return form;
}

bool IsScalarWithNode(const SymExpression& expression)
{
    return !expression.IsEmpty() && expression.Object()->TypeCode() == ScalarExpressionKind &&
           static_cast<const SymScalar*>(expression.Object())->Node();
}

// The other form of an angle value: the converted scalar, tidied by its node's
// own rewrite (products and powers have one).
SymExpression ConvertAngle(const SymExpression& expression, bool toDegrees)
{
    const SymScalar& angle = *static_cast<const SymScalar*>(expression.Object());
    SymScalar converted = toDegrees ? RadiansToDegrees(angle) : DegreesToRadians(angle);
    if (converted.Node())
        converted = converted.Node()->Normalize();
    return SymExpression(converted);
}

// The expression with the given form derived from the other: the angle value
// converted when the flag says it is one, then the trigonometric functions
// rewritten for the other unit.
SymExpression Derive(const SymExpression& source, bool angleFlag, bool toDegrees)
{
    SymExpression derived = source;
    if (angleFlag && IsScalarWithNode(derived))
        derived = ConvertAngle(derived, toDegrees);
    const SymExpressionObject* object = derived.Object();
    return SymExpression(std::unique_ptr<SymExpressionObject>(
        toDegrees ? object->CloneRadianTrigsToDegreeTrigs() : object->CloneDegreeTrigsToRadianTrigs()));
}
} // namespace

tqValueObject::tqValueObject(const SymExpression& form0, const SymExpression& form1, bool angleFlag)
    : angleFlag(angleFlag), form0(form0), form1(form1)
{
    Finish();
}

tqValueObject::tqValueObject(const SymExpression& expression, bool angleFlag, int form)
    : angleFlag(angleFlag)
{
    if (form == 0)
        form0 = expression;
    else if (form == 1)
        form1 = expression;
    Finish();
}

tqValueObject::tqValueObject(const tqValueRecord& record)
    : angleFlag(record.angleFlag), form0(ReadForm(record.form0Blob)), form1(ReadForm(record.form1Blob))
{
    Finish();
}

tqValueObject::tqValueObject(const std::wstring& text, bool angleFlag, int form) : angleFlag(angleFlag)
{
    AlgebraParser parser(true);
    SymExpression parsed = parser.Parse(text, true);
    if (parser.ErrorNumber() != NoParseError)
        return;
    if (form == 0)
        form0 = std::move(parsed);
    else if (form == 1)
        form1 = std::move(parsed);
    Finish();
}

tqValueObject::~tqValueObject()
{
    for (const std::weak_ptr<tqValueObjectListener>& listener : listeners)
        if (const std::shared_ptr<tqValueObjectListener> alive = listener.lock())
            alive->OnValueDestroyed(serial);
}

void tqValueObject::Finish()
{
    serial = nextValueSerial.fetch_add(1);
    ComputeSize();
}

SymExpression tqValueObject::GetForm(int form)
{
    if (form == 0)
    {
        EnsureForm0();
        return form0;
    }
    if (form == 1)
    {
        EnsureForm1();
        return form1;
    }
    return SymExpression();
}

void tqValueObject::SetAngleFlag(bool flag)
{
    if (flag == angleFlag)
        return;
    angleFlag = flag;
    if (form1Derived)
        form1.Clear();
    if (form0Derived)
        form0.Clear();
    form0Derived = false;
    form1Derived = false;
}

void tqValueObject::GetBoth(SymExpression& outForm0, SymExpression& outForm1) const
{
    outForm0 = form0;
    outForm1 = form1;
}

void tqValueObject::SetBoth(const SymExpression& newForm0, const SymExpression& newForm1)
{
    form0 = newForm0;
    form1 = newForm1;
}

void tqValueObject::AddListener(const std::weak_ptr<tqValueObjectListener>& listener)
{
    // Every dead entry goes, wherever it stands, so that a value that many
    // short-lived caches listen to keeps a short list.
    std::erase_if(listeners, [](const std::weak_ptr<tqValueObjectListener>& entry) { return entry.expired(); });
    std::sort(listeners.begin(), listeners.end(),
              [](const auto& a, const auto& b) { return a.owner_before(b); });
    // A cache that stores the value again after forgetting it listens once.
    const auto same = [&](const std::weak_ptr<tqValueObjectListener>& entry)
    { return !entry.owner_before(listener) && !listener.owner_before(entry); };
    if (!listener.expired() && std::none_of(listeners.begin(), listeners.end(), same))
        listeners.push_back(listener);
}

void tqValueObject::EnsureForm0()
{
    if (!form0.IsEmpty() || form1.IsEmpty())
        return;
    form0 = Derive(form1, angleFlag, false);
    form0Derived = true;
}

void tqValueObject::EnsureForm1()
{
    if (!form1.IsEmpty() || form0.IsEmpty())
        return;
    form1 = Derive(form0, angleFlag, true);
    form1Derived = true;
}

void tqValueObject::ComputeSize()
{
    const int32_t a = SizeOfExpression(form0);
    const int32_t b = SizeOfExpression(form1);
    size = b != 0 && (a == 0 || b < a) ? b : a;
}
