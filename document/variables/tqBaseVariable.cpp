#include "document/variables/tqBaseVariable.h"

tqBaseVariable::tqBaseVariable(const ZRName& name, const SymScalar& value) : value(value), name(name) {}
