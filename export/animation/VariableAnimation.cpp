#include "export/animation/VariableAnimation.h"

#include "document/core/tqCatalogueFormat.h"
#include "document/core/tqDoc.h"
#include "export/animation/wxAnimationEncoder.h"

#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>

double Interpolate(double a, double b, double c, double d, double e)
{
    if (c == b)
        return d;
    return d + (a - b) * (e - d) / (c - b);
}

std::vector<double> AnimationFrameValues(int mode, double frameRate, int duration, double minimum, double maximum)
{
    const bool pingPong = mode == 2 || mode == 3;
    const double steps = std::trunc(frameRate * duration * (pingPong ? 2 : 1));
    // No step fits into the sweep (a duration of 0, or fewer frames a second
    // than it lasts seconds): the frame shows where the sweep begins.
    if (!(steps >= 1))
        return {minimum};
    const int n = static_cast<int>(std::min(steps, 1e6));
    const int frames = mode == 0 || mode == 2 ? n + 1 : n;
    std::vector<double> values;
    values.reserve(frames);
    const int half = n / 2;
    for (int i = 0; i < frames; ++i)
    {
        if (!pingPong)
            values.push_back(Interpolate(i, 0, n, minimum, maximum));
        else if (i < half)
            values.push_back(Interpolate(i, 0, half, minimum, maximum));
        else
            values.push_back(Interpolate(i, half, n, maximum, minimum));
    }
    return values;
}

namespace
{
// Sets the variable's number and lets the document recalculate.
void SetVariableNumber(tqDoc& document, const std::wstring& name, const ZRReal& number)
{
    tqVariable* variable = document.GetVariables().GetVariableRef(name);
    if (!variable)
        return;
    variable->SetValue(SymScalar(number));
    document.GetVariables().UpdateVariable(name);
}

void ShowFailure(const wxString& message, wxWindow* parent)
{
    wxMessageBox(message, _("Animation Export"), wxOK | wxICON_EXCLAMATION, parent);
}
} // namespace

AnimationOutcome EncodeVariableAnimation(tqDoc& document, const wxString& file, int iterations,
                                         double framesPerSecond, const wxString& variableName,
                                         const AnimationFrameRenderer& render, wxWindow* parent)
{
    const std::wstring name = variableName.ToStdWstring();
    tqVariable animated;
    if (!document.GetVariables().GetVariable(name, animated))
    {
        ShowFailure(_("The variable no longer exists."), parent);
        return AnimationOutcome::MissingVariable;
    }
    wxAnimationEncoderHandle encoder(file, wxAnimationEncoderHandle::GIF);
    encoder.SetLoopCount(iterations);
    encoder.SetFrameRate(framesPerSecond);
    if (!encoder.IsOk())
        return AnimationOutcome::EncoderNotReady;

    // The value object is the engine's own variable, which every frame
    // changes: its number is what comes back.
    const ZRReal before = animated.GetNumber();
    const bool wasModified = document.IsModified();
    const std::vector<double> values =
        AnimationFrameValues(animated.GetAnimationMode(), encoder.GetActualFrameRate(framesPerSecond),
                             animated.GetAnimationDuration(), animated.GetMinimum().Value(),
                             animated.GetMaximum().Value());
    const int frames = static_cast<int>(values.size());

    AnimationOutcome outcome = AnimationOutcome::Written;
    {
        wxBusyCursor busy;
        wxProgressDialog progress(_("Encoding"), _("Encoding animation file..."), frames, parent,
                                  wxPD_APP_MODAL | wxPD_CAN_ABORT);
        const wxString format = CatalogueFormat("Encoding frame %d of %d...");
        for (int i = 0; i < frames; ++i)
        {
            if (!progress.Update(i, wxString::Format(format, i + 1, frames)))
            {
                outcome = AnimationOutcome::Aborted;
                break;
            }
            SetVariableNumber(document, name, ZRReal(values[i]));
            wxImage frame;
            if (!render(frame) || !frame.IsOk() || !encoder.AddFrame(frame))
            {
                outcome = AnimationOutcome::Failed;
                break;
            }
        }
        SetVariableNumber(document, name, before);
        document.Modify(wasModified);
    }
    document.UpdateAllViews();
    if (!encoder.Finish())
        outcome = AnimationOutcome::Failed;
    if (outcome == AnimationOutcome::Failed)
    {
        wxRemoveFile(file);
        ShowFailure(_("The animation could not be written."), parent);
    }
    return outcome;
}
