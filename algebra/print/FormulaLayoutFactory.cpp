#include "algebra/print/FormulaLayoutFactory.h"

#include <atomic>

namespace
{
// Read by layout operations on any thread, written at start-up and shutdown.
std::atomic<const FormulaLayoutFactory*> installedFactory{nullptr};

// Stands in while no factory is installed: nothing is built.
class NoLayoutFactory : public FormulaLayoutFactory
{
public:
    RefCountPtr NewMUIString(const std::wstring&) const override { return RefCountPtr(); }
};
} // namespace

RefCountPtr FormulaLayoutFactory::MUIAppend(const RefCountPtr&, const RefCountPtr&) const
{
    return RefCountPtr();
}

RefCountPtr FormulaLayoutFactory::WrapInParentheses(const RefCountPtr&) const
{
    return RefCountPtr();
}

RefCountPtr FormulaLayoutFactory::NewMUISubscript(const std::wstring& base,
                                                  const std::wstring& subscript) const
{
    return NewMUIString(base + L"[" + subscript + L"]");
}

RefCountPtr FormulaLayoutFactory::NewMUIDivide(const RefCountPtr&, const RefCountPtr&) const
{
    return RefCountPtr();
}

RefCountPtr FormulaLayoutFactory::NewMUISuperscript(const RefCountPtr&, const RefCountPtr&) const
{
    return RefCountPtr();
}

RefCountPtr FormulaLayoutFactory::NewMUISqrt(const RefCountPtr&) const
{
    return RefCountPtr();
}

RefCountPtr FormulaLayoutFactory::NewMUIAbs(const RefCountPtr&) const
{
    return RefCountPtr();
}

RefCountPtr FormulaLayoutFactory::NewMUIPiecewise(const RefCountPtr&) const
{
    return RefCountPtr();
}

RefCountPtr FormulaLayoutFactory::NewMUISummation(const RefCountPtr&, const RefCountPtr&,
                                                  const RefCountPtr&) const
{
    return RefCountPtr();
}

RefCountPtr FormulaLayoutFactory::NewMUIIntegration(const RefCountPtr&, const RefCountPtr&,
                                                    const RefCountPtr&) const
{
    return RefCountPtr();
}

RefCountPtr FormulaLayoutFactory::NewMUIArray(int32_t, int32_t) const
{
    return RefCountPtr();
}

void FormulaLayoutFactory::SetMUIArrayCell(const RefCountPtr&, int32_t, int32_t, const RefCountPtr&) const {}

std::wstring FormulaLayoutFactory::LinearText(const RefCountPtr&) const
{
    return std::wstring();
}

void FormulaLayoutFactory::Install(const FormulaLayoutFactory* factory)
{
    installedFactory.store(factory);
}

const FormulaLayoutFactory* FormulaLayoutFactory::Installed()
{
    return installedFactory.load();
}

const FormulaLayoutFactory& FormulaLayoutFactory::Current()
{
    static const NoLayoutFactory none;
    const FormulaLayoutFactory* installed = Installed();
    return installed ? *installed : none;
}
