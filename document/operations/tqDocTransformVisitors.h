#pragma once

#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"

// The searches for a translation by the vector, and a reflection in the
// line, that exist already; the first in the walk wins.
class tqDoc::FindEquivalentTranslationVisitor : public tqItemVisitor
{
public:
    explicit FindEquivalentTranslationVisitor(const RefCountPtr& vector) : vector(vector) {}
    using tqItemVisitor::Visit;
    void Visit(tqTranslation& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    RefCountPtr vector;
};

class tqDoc::FindEquivalentReflectionVisitor : public tqItemVisitor
{
public:
    explicit FindEquivalentReflectionVisitor(const RefCountPtr& line) : line(line) {}
    using tqItemVisitor::Visit;
    void Visit(tqReflection& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    tqItemWeakPtr found;
    RefCountPtr line;
};
