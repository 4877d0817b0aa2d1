#pragma once

#include "algebra/numbers/ZRReal.h"
#include "export/applet/elements/UIElement.h"

// How a slider's Go button moves its variable through the range.
enum class SliderAnimationMode : int32_t
{
    // Back and forth between the ends until Stop.
    ContinuousPingPong = 0,
    // Upwards, starting again at the lower end, until Stop.
    Continuous = 1,
    // Up from the lower end and back down, then it stops.
    OncePingPong = 2,
    // Up from the lower end, then it stops.
    Once = 3
};

// A slider over a range that sets one input variable, with a Go/Stop button
// that animates it: in the Java applet a labelled AnimateScrollbar, on the
// page a range input with its button and a row of limits and value, in the
// notebook a Slider.
class SliderInputScalarUIElement : public InputScalarUIElement
{
public:
    SliderInputScalarUIElement(const SymScalar& variable, const ZRReal& minimum, const ZRReal& maximum,
                               const ZRReal& initialValue, int32_t animationMode, int32_t animationDuration);

    void WriteJavaDeclaration(CodeWriter& out) const override;
    void WriteJavaConstruction(const std::wstring& canvas, const std::wstring& panel,
                               CodeWriter& out) const override;
    void WriteJavaReadInput(const std::wstring& canvas, CodeWriter& out) const override;
    // One step of the applet's animation thread: a fortieth of the range
    // times the applet's shared direction.
    void WriteJavaAnimationStep(const std::wstring& canvas, CodeWriter& out) const override;
    void WriteJavaShowInput(const std::wstring& canvas, CodeWriter& out) const override;
    // Whether the slider's own button has started it.
    std::wstring GetJavaAnimatingTest() const override;
    void WriteMathematicaControl(CodeWriter& out, bool isLast) const override;
    // The declarations, then the increment function of the animation.
    void WriteJavaScriptDeclaration(CodeWriter& out) const override;
    void WriteJavaScriptReadInput(CodeWriter& out) const override;
    // The lookups, then the Go button's click handler.
    void WriteJavaScriptBinding(CodeWriter& out) const override;
    void WriteJavaScriptHandlers(CodeWriter& out, bool fullUpdate) const override;
    void WriteHtmlRow(CodeWriter& out) const override;
    // The range input and the value beside it show the variable.
    void WriteJavaScriptShowInput(CodeWriter& out) const override;
    // "UIIN" and the identifier: the cell that shows the value.
    std::wstring GetHtmlId() const override;

    // The names of the page script.
    std::wstring GetRangeName() const;
    std::wstring GetButtonVariable() const;
    std::wstring GetButtonId() const;
    std::wstring GetIntervalName() const;
    std::wstring GetIntervalDeltaName() const;
    std::wstring GetIntervalDirectionName() const;
    std::wstring GetIncrementName() const;
    // The ends as the 15-digit texts of the Java, script and notebook code.
    std::wstring GetMinimumText() const;
    std::wstring GetMaximumText() const;

    ZRReal maximum;
    ZRReal minimum;
    ZRReal initialValue;
    // Seconds one sweep of the page's animation takes.
    int32_t animationDuration;
    // A SliderAnimationMode.
    int32_t animationMode;

private:
    // The lines of the increment function that move the variable.
    void WriteIncrementSteps(CodeWriter& out) const;
    // The lines that stop the animation by itself.
    void WriteSelfStop(CodeWriter& out) const;
};
