#pragma once

#include "app/tqToolPanel.h"

#include <wx/image.h>
#include <wx/stopwatch.h>

#include <functional>
#include <memory>
#include <vector>

class tqDoc;
class tqVariable;
class wxBitmapButtonEx;
class wxListCtrl;
class wxListEvent;
class wxNotebook;
class wxScrollEvent;
class wxSlider;
class wxSpinButton;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

// The "Variables" pane: the variables and functions of the current document,
// the selected variable's value, range and lock, and an animation that
// sweeps the value through the range, driven by the pane's idle events.
class tqToolPanelVariables : public tqToolPanel
{
public:
    enum AnimationState
    {
        Stopped = 0,
        Paused = 1,
        Playing = 2,
    };

    // The time the animation steps by: milliseconds since the last restart.
    // A stopwatch, unless a test puts its own clock in.
    struct Clock
    {
        virtual ~Clock() = default;
        virtual long Elapsed() = 0;
        virtual void Restart() = 0;
    };

    tqToolPanelVariables();
    ~tqToolPanelVariables() override;

    void BuildControls() override;
    // Kind 0 enables and kind 1 disables the variable controls, list
    // included; kind 2 refreshes the lists from the document; kind 3 (the
    // view closes) empties them.
    int UpdateState(const tqToolPanelUpdate& update) override;
    // Its list takes the height the column leaves it, and its controls
    // their width.
    bool WrapsButtons() const override { return false; }

    void SetClock(std::unique_ptr<Clock> clock);
    int GetAnimationState() const { return state; }
    // The clock face of a duration: the elapsed share of a minute in red.
    wxImage GetDurationImage(int seconds) const;

    // Where the slider stands for the value in the range: 0 to 1000, 0
    // for an empty or reversed range.
    static int SliderPosition(double value, double minimum, double maximum);
    // Orders the ends; then, after a change of the value, widens the range
    // to hold it, else clamps the value into it.
    static void ApplyRange(double& value, double& minimum, double& maximum, bool widen);

private:
    tqDoc* CurrentDocument() const;
    tqVariable& SelectedVariable();
    double Value();
    // Stores the value and ends after the range rule.
    void Store(double value, double minimum, double maximum, bool widen);
    void Push();
    void RefreshControls();
    void ClearControls();
    void EnableControls(bool enable, bool list);
    void BuildVariableColumns();
    void BuildFunctionColumns();
    void RefreshLists(tqDoc& document);
    void BuildDurationImages();
    wxImage DrawDurationImage(int second) const;
    void ShowDuration(int seconds);
    void SetState(int next);
    // The typed field's number, when it is one the scale accepts and not
    // the current one.
    bool TypedNumber(wxTextCtrl* field, double current, double& number) const;

    enum class Typed
    {
        Value = 0,
        Minimum = 1,
        Maximum = 2,
    };
    // Applies the typed number as one step of the label: the value widens
    // the range, an end clamps the value. Anything else restores the field.
    void ApplyTyped(wxTextCtrl* field, const wxString& label, Typed which);
    void ApplyValue();
    void ApplyMinimum();
    void ApplyMaximum();
    void ApplyDuration();
    void ApplyFunction();
    void SetToEnd(bool maximum);

    void OnBeginning(wxCommandEvent& event);
    void OnEnd(wxCommandEvent& event);
    void OnLock(wxCommandEvent& event);
    void OnPause(wxCommandEvent& event);
    void OnPlay(wxCommandEvent& event);
    void OnStop(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnVariableSelected(wxListEvent& event);
    void OnVariableDeselected(wxListEvent& event);
    void OnFunctionSelected(wxListEvent& event);
    void OnFunctionDeselected(wxListEvent& event);
    void OnSlider(wxScrollEvent& event);
    void OnMode(wxSpinEvent& event);
    void OnDuration(wxSpinEvent& event);
    void Stop();

    wxNotebook* notebook = nullptr;
    wxListCtrl* list = nullptr;
    wxStaticText* name = nullptr;
    wxTextCtrl* value = nullptr;
    wxTextCtrl* minimum = nullptr;
    wxTextCtrl* maximum = nullptr;
    wxSlider* slider = nullptr;
    wxBitmapButtonEx* lock = nullptr;
    wxBitmapButtonEx* beginning = nullptr;
    wxBitmapButtonEx* end = nullptr;
    wxBitmapButtonEx* play = nullptr;
    wxBitmapButtonEx* pause = nullptr;
    wxBitmapButtonEx* stop = nullptr;
    wxStaticBitmap* modeImage = nullptr;
    wxSpinButton* mode = nullptr;
    wxSpinCtrl* duration = nullptr;
    wxStaticBitmap* durationImage = nullptr;
    wxListCtrl* functions = nullptr;
    wxTextCtrl* functionValue = nullptr;

    int state = Stopped;
    int direction = 1;
    double startValue = 0;
    std::unique_ptr<Clock> clock;
    wxString selectedVariable;
    wxString selectedFunction;
    wxImage modeImages[4];
    wxImage durationBase;
    // One face per second of the range, each drawn when first asked for.
    mutable std::vector<wxImage> durationImages;

    wxDECLARE_EVENT_TABLE();
};
