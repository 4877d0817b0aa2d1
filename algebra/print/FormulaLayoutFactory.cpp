#include "algebra/print/FormulaLayoutFactory.h"

#include <atomic>

namespace
{
// Read by layout operations on any thread, written at start-up and shutdown.
std::atomic<const FormulaLayoutFactory*> installedFactory{nullptr};
} // namespace

void FormulaLayoutFactory::Install(const FormulaLayoutFactory* factory)
{
    installedFactory.store(factory);
}

const FormulaLayoutFactory* FormulaLayoutFactory::Installed()
{
    return installedFactory.load();
}
