#pragma once

#include "algebra/names/ZRName.h"

#include <array>
#include <cstdint>

// The name requested for a result and the eleven option bytes that say how
// it is shown and evaluated.
class tqResultDisplayOptions
{
public:
    // The option bytes, in their stored order.
    enum Option : int
    {
        ShownOnDiagram = 0,
        ShownInOutputWindow = 1,
        ShownInOutputWindowIfTooBig = 2,
        ShowName = 3,
        ShowIntermediate = 4,
        ShowSystem = 5,
        UseAssumptions = 6,
        SubstituteIntermediate = 7,
        Symbolic = 8,
        TooBig = 9,
        KeepRequestedName = 10,
        OptionCount = 11
    };

    // An empty requested name, "too big" clear and the other bytes copied
    // from the process-wide default record.
    tqResultDisplayOptions();

    // The record every new record copies, built with the built-in defaults
    // (shown on the diagram, in the output window when too big, the name,
    // intermediate and system variables shown, intermediate variables
    // substituted, symbolic). Guarded by a lock: workers build results too.
    static tqResultDisplayOptions GetDefaults();
    // Copies the option bytes (not the name) into the default record.
    static void SetDefaults(const tqResultDisplayOptions& options);

    bool Get(Option option) const { return bytes[option] != 0; }
    void Set(Option option, bool on) { bytes[option] = on ? 1 : 0; }

    const ZRName& GetRequestedName() const { return requestedName; }
    void SetRequestedName(const ZRName& name) { requestedName = name; }

    // Bytes 0 to 7, 9 and 10 equal; the symbolic byte and the names are not
    // compared.
    bool Equals(const tqResultDisplayOptions& other) const;
    // The use of assumptions or the substitution differ: a new evaluation is
    // needed.
    bool EvaluationDiffers(const tqResultDisplayOptions& other) const;
    // Byte 0, but never while the result is too big.
    bool IsShownOnDiagram() const;
    bool FitsLimit() const { return !Get(TooBig); }
    bool IsShownInOutputWindow() const;
    void SetShownInOutputWindow(bool on);
    bool IsNameShown() const;
    bool IsOnDiagramOnly() const;

private:
    struct BuiltIn
    {
    };
    // The built-in defaults of the default record.
    explicit tqResultDisplayOptions(BuiltIn);
    // The default record itself; read and written under the defaults' lock.
    static tqResultDisplayOptions& DefaultRecord();

    ZRName requestedName;
    std::array<uint8_t, OptionCount> bytes{};
};
