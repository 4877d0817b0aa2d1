#include "export/applet/elements/SliderInputScalarUIElement.h"

#include "algebra/base/WideString.h"
#include "algebra/print/CodeGenerator.h"

#include <algorithm>
#include <cstdint>

namespace
{
std::wstring Formatted(const wchar_t* format, double number)
{
    std::wstring text;
    WideStringPrintf(text, format, number);
    return text;
}

// The Java thread's step: a fortieth of the range.
constexpr int JavaStepsPerSweep = 40;
// The page's timer fires ten times a second.
constexpr int64_t PageStepsPerSecond = 10;
} // namespace

SliderInputScalarUIElement::SliderInputScalarUIElement(const SymScalar& variable, const ZRReal& minimum,
                                                       const ZRReal& maximum, const ZRReal& initialValue,
                                                       int32_t animationMode, int32_t animationDuration)
    : InputScalarUIElement(variable), maximum(maximum), minimum(minimum), initialValue(initialValue),
      animationDuration(animationDuration), animationMode(animationMode)
{
}

// Names.

std::wstring SliderInputScalarUIElement::GetHtmlId() const
{
    return L"UIIN" + identifier;
}

std::wstring SliderInputScalarUIElement::GetRangeName() const
{
    return L"range" + identifier;
}

std::wstring SliderInputScalarUIElement::GetButtonVariable() const
{
    return L"button" + identifier;
}

std::wstring SliderInputScalarUIElement::GetButtonId() const
{
    return identifier + L"Button";
}

std::wstring SliderInputScalarUIElement::GetIntervalName() const
{
    return identifier + L"Interval";
}

std::wstring SliderInputScalarUIElement::GetIntervalDeltaName() const
{
    return identifier + L"IntervalDelta";
}

std::wstring SliderInputScalarUIElement::GetIntervalDirectionName() const
{
    return identifier + L"IntervalDirection";
}

std::wstring SliderInputScalarUIElement::GetIncrementName() const
{
    return identifier + L"Increment";
}

std::wstring SliderInputScalarUIElement::GetMinimumText() const
{
    return minimum.AsString(15);
}

std::wstring SliderInputScalarUIElement::GetMaximumText() const
{
    return maximum.AsString(15);
}

// Java applet.

void SliderInputScalarUIElement::WriteJavaDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"AnimateScrollbar " + identifier + L";");
}

void SliderInputScalarUIElement::WriteJavaConstruction(const std::wstring& canvas, const std::wstring& panel,
                                                       CodeWriter& out) const
{
    out.AppendLine(identifier + L" = new AnimateScrollbar( Scrollbar.HORIZONTAL," + GetMinimumText() + L"," +
                   GetMaximumText() + L"," + canvas + L"." + GetCodeName() + L" );");
    out.AppendLine(JavaLabelLine(panel));
    out.AppendLine(panel + L".add(" + identifier + L");");
    // The applet's one Go/Stop button field ends up holding the last
    // slider's button.
    out.AppendLine(L"animbutton = " + identifier + L".GetButton();");
}

void SliderInputScalarUIElement::WriteJavaReadInput(const std::wstring& canvas, CodeWriter& out) const
{
    out.AppendLine(JavaReadLine(canvas));
}

void SliderInputScalarUIElement::WriteJavaAnimationStep(const std::wstring& canvas, CodeWriter& out) const
{
    const ZRReal step = (maximum - minimum) * ZRReal(JavaStepsPerSweep).Reciprocal();
    const std::wstring variable = canvas + L"." + GetCodeName();
    const std::wstring upperTest = L"if (" + variable + L" > " + (maximum - step).AsString(15) + L" ) ";
    out.AppendLine(variable + L" += direction *" + step.AsString(15) + L";");
    if (animationMode != static_cast<int32_t>(SliderAnimationMode::ContinuousPingPong))
    {
        out.AppendLine(upperTest + variable + L" = " + GetMinimumText() + L";");
        return;
    }
    out.AppendLine(upperTest + L"direction = -1;");
    out.AppendLine(L"if (" + variable + L" < " + (minimum + step).AsString(15) + L" ) direction = 1;");
}

void SliderInputScalarUIElement::WriteJavaShowInput(const std::wstring& canvas, CodeWriter& out) const
{
    out.AppendLine(JavaShowLine(canvas));
}

std::wstring SliderInputScalarUIElement::GetJavaAnimatingTest() const
{
    return identifier + L".IsAnimating()";
}

// Notebook.

void SliderInputScalarUIElement::WriteMathematicaControl(CodeWriter& out, bool isLast) const
{
    out.AppendLine(MathematicaRowOpening() + L"Slider[Dynamic[" + GetMathematicaName() + L"],{" + GetMinimumText() + L"," +
                   GetMaximumText() + L"}]}]" + (isLast ? L"" : L","));
}

// Page script.

void SliderInputScalarUIElement::WriteJavaScriptDeclaration(CodeWriter& out) const
{
    out.AppendLine(L"var slider" + identifier + L";");
    out.AppendLine(L"var " + GetRangeName() + L" = new Point(" + GetMinimumText() + L", " + GetMaximumText() + L");");
    out.AppendLine(L"var text" + GetHtmlId() + L";");
    out.AppendLine(L"var " + GetIntervalDeltaName() + L";");
    out.AppendLine(L"var " + GetIntervalDirectionName() + L";");
    out.AppendLine(L"var " + GetButtonVariable() + L";");
    out.AppendLine(L"function " + GetIncrementName() + L"()");
    out.AppendLine(L"{");
    WriteIncrementSteps(out);
    out.AppendLine(L"onAnimate()");
    out.AppendLine(L"}");
}

void SliderInputScalarUIElement::WriteIncrementSteps(CodeWriter& out) const
{
    const std::wstring name = GetCodeName();
    const std::wstring range = GetRangeName();
    const std::wstring delta = GetIntervalDeltaName();
    const std::wstring direction = GetIntervalDirectionName();
    const auto mode = static_cast<SliderAnimationMode>(animationMode);
    if (mode == SliderAnimationMode::Continuous || mode == SliderAnimationMode::Once)
    {
        out.AppendLine(name + L" = " + name + L" + " + delta + L";");
        out.AppendLine(L"if(" + name + L" > " + range + L".y -" + delta + L")");
        out.AppendLine(L"{");
        if (mode == SliderAnimationMode::Continuous)
            out.AppendLine(name + L" = " + range + L".x;");
        else
        {
            WriteSelfStop(out);
            out.AppendLine(L"return;");
        }
        out.AppendLine(L"}");
        return;
    }
    // The ping-pong modes turn at the ends themselves.
    out.AppendLine(L"if (" + name + L" > " + range + L".y )");
    out.AppendLine(L"{");
    out.AppendLine(direction + L" = -1;");
    out.AppendLine(L"}");
    if (mode == SliderAnimationMode::OncePingPong)
    {
        out.AppendLine(L"if (" + name + L" < " + range + L".x ) ");
        out.AppendLine(L"{");
        WriteSelfStop(out);
        out.AppendLine(direction + L" = 1;");
        out.AppendLine(L"return;");
        out.AppendLine(L"}");
    }
    else
    {
        out.AppendLine(L"if (" + name + L" < " + range + L".x )");
        out.AppendLine(L"{");
        out.AppendLine(direction + L" = 1;");
        out.AppendLine(L"}");
    }
    out.AppendLine(name + L" = " + name + L" + " + delta + L"*" + direction + L";");
}

void SliderInputScalarUIElement::WriteSelfStop(CodeWriter& out) const
{
    out.AppendLine(GetButtonVariable() + L".innerHTML = \"Go\";");
    out.AppendLine(L"window.clearInterval(" + GetIntervalName() + L");");
    out.AppendLine(PageUpdateCall(false));
}

void SliderInputScalarUIElement::WriteJavaScriptReadInput(CodeWriter& out) const
{
    const std::wstring name = GetCodeName();
    out.AppendLine(name + L" = rangeVal(slider" + identifier + L", " + GetRangeName() + L");");
    out.AppendLine(L"text" + GetHtmlId() + L".innerHTML = eval(" + name + L").toPrecision(5);");
}

void SliderInputScalarUIElement::WriteJavaScriptBinding(CodeWriter& out) const
{
    const std::wstring button = GetButtonVariable();
    const std::wstring range = GetRangeName();
    const std::wstring direction = GetIntervalDirectionName();
    out.AppendLine(PageLookupLine(L"slider" + identifier, identifier));
    out.AppendLine(L" ");
    out.AppendLine(L"correctSlider(slider" + identifier + L", " + range + L");");
    out.AppendLine(L" ");
    out.AppendLine(PageLookupLine(L"text" + GetHtmlId(), GetHtmlId()));
    out.AppendLine(L" ");
    out.AppendLine(direction + L" = 1;");
    out.AppendLine(L" ");
    out.AppendLine(PageLookupLine(button, GetButtonId()));
    out.AppendLine(L" ");
    // The Go button: one sweep of the range takes about the duration in
    // seconds. A duration below 1 counts as 1, since a divisor of 0 would
    // make the step infinite.
    const int64_t divisor = PageStepsPerSecond * std::max<int64_t>(animationDuration, 1);
    const auto mode = static_cast<SliderAnimationMode>(animationMode);
    out.AppendLine(button + L".onclick = function() {");
    out.AppendLine(L"if (" + button + L".innerHTML == \"Go\")");
    out.AppendLine(L"{");
    out.AppendLine(button + L".innerHTML = \"Stop\";");
    out.AppendLine(GetIntervalDeltaName() + L" = (" + range + L".y - " + range + L".x) / " + std::to_wstring(divisor) +
                   L";");
    if (mode == SliderAnimationMode::Once || mode == SliderAnimationMode::OncePingPong)
        out.AppendLine(GetCodeName() + L" = " + range + L".x;");
    out.AppendLine(GetIntervalName() + L" = window.setInterval(\"" + GetIncrementName() + L"()\",100);");
    out.AppendLine(L"} else {");
    out.AppendLine(button + L".innerHTML = \"Go\";");
    out.AppendLine(L"window.clearInterval(" + GetIntervalName() + L");");
    out.AppendLine(direction + L" = 1;");
    out.AppendLine(L"}");
    out.AppendLine(L"};");
}

void SliderInputScalarUIElement::WriteJavaScriptHandlers(CodeWriter& out, bool fullUpdate) const
{
    WritePageChangeHandler(L"slider" + identifier, fullUpdate, out);
}

void SliderInputScalarUIElement::WriteJavaScriptShowInput(CodeWriter& out) const
{
    out.AppendLine(L"setSliderValue(slider" + identifier + L", " + GetCodeName() + L", text" + GetHtmlId() +
                   L");");
}

// Page body: the label, the range input and the Go button; then the lower
// end, the value and the upper end.
void SliderInputScalarUIElement::WriteHtmlRow(CodeWriter& out) const
{
    const std::wstring lower = Formatted(L"%.5f", minimum.Value());
    const std::wstring upper = Formatted(L"%.5f", maximum.Value());
    const std::wstring step = Formatted(L"%.10f", (maximum.Value() - minimum.Value()) / 100.0);
    out.AppendLine(L"<tr>");
    out.AppendLine(HtmlLabelCell(L" <td >"));
    out.AppendLine(L" <td colspan=\"3\"> <input id=\"" + identifier + L"\" type=\"range\" style=\"width:100%\" min=\"" +
                   lower + L"\" max=\"" + upper + L"\" step=\"" + step + L"\" value=\"" +
                   Formatted(L"%f", initialValue.Value()) + L"\" /> </td>");
    out.AppendLine(L" <td class=\"qvInputButton\"> <button id=\"" + GetButtonId() +
                   L"\" type=\"button\">Go</button> </td>");
    out.AppendLine(L"</tr>");
    out.AppendLine(L"<tr>");
    out.AppendLine(L"<td></td>");
    out.AppendLine(L" <td class=\"qvInputLowerLimit\">" + lower + L"</td>");
    out.AppendLine(L" <td class=\"qvInputCurrentValue\"> <span id=\"" + GetHtmlId() + L"\">0</span> </td>");
    out.AppendLine(L" <td class=\"qvInputUpperLimit\">" + upper + L"</td>");
    out.AppendLine(L"</tr>");
}
