#include "document/results/tqValueRecord.h"

#include "algebra/base/ZRFile.h"
#include "algebra/expr/SymExpression.h"
#include "document/results/tqValueObjectPtr.h"

namespace
{
// The blob of a form, or an empty pointer for an empty form.
RefCountPtr BlobOf(SymExpression& form)
{
    return form.IsEmpty() ? RefCountPtr() : form.WriteBlob();
}
} // namespace

tqValueRecord tqValueRecord::FromValue(const tqValueObjectPtr& value)
{
    tqValueRecord record;
    if (!value.Get())
        return record;
    record.angleFlag = value.GetAngleFlag();
    SymExpression form0;
    SymExpression form1;
    value.GetBoth(form0, form1);
    record.form0Blob = BlobOf(form0);
    record.form1Blob = BlobOf(form1);
    return record;
}

void tqValueRecord::Clear()
{
    form0Blob.Release();
    form1Blob.Release();
}

void tqValueRecord::MakeUnique()
{
    CopyBlob(form0Blob);
    CopyBlob(form1Blob);
}
