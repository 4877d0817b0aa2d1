#include "document/results/tqResultDisplayOptions.h"

#include <mutex>

namespace
{
std::mutex& DefaultsLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

tqResultDisplayOptions::tqResultDisplayOptions(BuiltIn)
{
    for (Option on : {ShownOnDiagram, ShownInOutputWindowIfTooBig, ShowName, ShowIntermediate, ShowSystem,
                      SubstituteIntermediate, Symbolic})
        Set(on, true);
}

tqResultDisplayOptions& tqResultDisplayOptions::DefaultRecord()
{
    static tqResultDisplayOptions record{BuiltIn()};
    return record;
}

tqResultDisplayOptions::tqResultDisplayOptions()
{
    {
        std::lock_guard<std::mutex> guard(DefaultsLock());
        bytes = DefaultRecord().bytes;
    }
    Set(TooBig, false);
}

tqResultDisplayOptions tqResultDisplayOptions::GetDefaults()
{
    std::lock_guard<std::mutex> guard(DefaultsLock());
    return DefaultRecord();
}

void tqResultDisplayOptions::SetDefaults(const tqResultDisplayOptions& options)
{
    std::lock_guard<std::mutex> guard(DefaultsLock());
    DefaultRecord().bytes = options.bytes;
}

bool tqResultDisplayOptions::Equals(const tqResultDisplayOptions& other) const
{
    for (int option = 0; option < OptionCount; ++option)
        if (option != Symbolic && bytes[option] != other.bytes[option])
            return false;
    return true;
}

bool tqResultDisplayOptions::EvaluationDiffers(const tqResultDisplayOptions& other) const
{
    return Get(UseAssumptions) != other.Get(UseAssumptions) ||
           Get(SubstituteIntermediate) != other.Get(SubstituteIntermediate);
}

bool tqResultDisplayOptions::IsShownOnDiagram() const
{
    return Get(ShownOnDiagram) && !Get(TooBig);
}

bool tqResultDisplayOptions::IsShownInOutputWindow() const
{
    return Get(TooBig) ? Get(ShownInOutputWindowIfTooBig) : Get(ShownInOutputWindow);
}

void tqResultDisplayOptions::SetShownInOutputWindow(bool on)
{
    if (Get(TooBig))
    {
        Set(ShownInOutputWindowIfTooBig, on);
        return;
    }
    Set(ShownInOutputWindow, on);
    if (on)
        Set(ShownInOutputWindowIfTooBig, true);
}

bool tqResultDisplayOptions::IsNameShown() const
{
    if (!IsShownOnDiagram() || IsShownInOutputWindow())
        return true;
    return Get(ShowName);
}

bool tqResultDisplayOptions::IsOnDiagramOnly() const
{
    return IsShownOnDiagram() && !IsShownInOutputWindow();
}
