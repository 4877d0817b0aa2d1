#include "app/panels/tqToolPanelVariables.h"

#include "app/tqApp.h"
#include "document/core/tqDoc.h"
#include "document/core/tqVariableValueStep.h"
#include "document/results/ExpressionText.h"
#include "document/undo/tqDocUndo.h"
#include "document/validators/NumericValidators.h"
#include "document/validators/ValidatorManager.h"
#include "document/variables/tqVariable.h"
#include "widgets/wxBitmapButtonEx.h"
#include "widgets/wxImageFS.h"

#include <algorithm>
#include <cmath>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

namespace
{
constexpr int SliderSteps = 1000;
const char* const modeImageFiles[] = {"TB32x16_anim_once.png", "TB32x16_anim_cont.png", "TB32x16_anim_once_pp.png",
                                      "TB32x16_anim_cont_pp.png"};

class StopwatchClock : public tqToolPanelVariables::Clock
{
public:
    long Elapsed() override { return watch.Time(); }
    void Restart() override { watch.Start(); }

private:
    wxStopWatch watch;
};

template <class Control> Control* Find(wxWindow* parent, const char* id)
{
    return dynamic_cast<Control*>(wxWindow::FindWindowById(XRCID(id), parent));
}

wxString Padded(const wxString& text, size_t width)
{
    wxString padded = text;
    if (padded.length() < width)
        padded.append(width - padded.length(), ' ');
    return padded;
}

// The rows of the list in the order of the names, each with its columns.
void FillRows(wxListCtrl& list, const std::vector<std::vector<wxString>>& rows)
{
    for (long row = list.GetItemCount() - 1; row >= 0; --row)
    {
        const wxString name = list.GetItemText(row);
        if (std::none_of(rows.begin(), rows.end(), [&](const std::vector<wxString>& r) { return r[0] == name; }))
            list.DeleteItem(row);
    }
    for (const std::vector<wxString>& columns : rows)
    {
        long row = -1;
        for (long at = 0; at < list.GetItemCount(); ++at)
            if (list.GetItemText(at) == columns[0])
            {
                row = at;
                break;
            }
        if (row < 0)
            row = list.InsertItem(list.GetItemCount(), columns[0]);
        for (size_t column = 0; column < columns.size(); ++column)
            list.SetItem(row, static_cast<int>(column), columns[column]);
    }
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(tqToolPanelVariables, tqToolPanel)
    EVT_BUTTON(XRCID("wxID_PVD_BEGINNING"), tqToolPanelVariables::OnBeginning)
    EVT_BUTTON(XRCID("wxID_PVD_END"), tqToolPanelVariables::OnEnd)
    EVT_BUTTON(XRCID("wxID_PVD_LOCKED"), tqToolPanelVariables::OnLock)
    EVT_BUTTON(XRCID("wxID_PVD_PAUSE"), tqToolPanelVariables::OnPause)
    EVT_BUTTON(XRCID("wxID_PVD_PLAY"), tqToolPanelVariables::OnPlay)
    EVT_BUTTON(XRCID("wxID_PVD_STOP"), tqToolPanelVariables::OnStop)
    EVT_MENU(XRCID("wxID_PVD_BEGINNING"), tqToolPanelVariables::OnBeginning)
    EVT_MENU(XRCID("wxID_PVD_END"), tqToolPanelVariables::OnEnd)
    EVT_MENU(XRCID("wxID_PVD_LOCKED"), tqToolPanelVariables::OnLock)
    EVT_MENU(XRCID("wxID_PVD_PAUSE"), tqToolPanelVariables::OnPause)
    EVT_MENU(XRCID("wxID_PVD_PLAY"), tqToolPanelVariables::OnPlay)
    EVT_MENU(XRCID("wxID_PVD_STOP"), tqToolPanelVariables::OnStop)
    EVT_IDLE(tqToolPanelVariables::OnIdle)
    EVT_LIST_ITEM_DESELECTED(XRCID("wxID_PV_LIST"), tqToolPanelVariables::OnVariableDeselected)
    EVT_LIST_ITEM_SELECTED(XRCID("wxID_PV_LIST"), tqToolPanelVariables::OnVariableSelected)
    EVT_LIST_ITEM_DESELECTED(XRCID("wxID_FUNCTION_LIST"), tqToolPanelVariables::OnFunctionDeselected)
    EVT_LIST_ITEM_SELECTED(XRCID("wxID_FUNCTION_LIST"), tqToolPanelVariables::OnFunctionSelected)
    EVT_SCROLL(tqToolPanelVariables::OnSlider)
    EVT_SPIN(XRCID("wxID_PVD_MODE_SPINNER"), tqToolPanelVariables::OnMode)
    EVT_SPINCTRL(XRCID("wxID_PVD_DURATION"), tqToolPanelVariables::OnDuration)
wxEND_EVENT_TABLE()
// clang-format on

tqToolPanelVariables::tqToolPanelVariables() : clock(std::make_unique<StopwatchClock>()) {}

tqToolPanelVariables::~tqToolPanelVariables() = default;

void tqToolPanelVariables::SetClock(std::unique_ptr<Clock> replacement)
{
    clock = std::move(replacement);
}

int tqToolPanelVariables::SliderPosition(double number, double lower, double upper)
{
    if (!(upper - lower > 0))
        return 0;
    const double position = std::trunc((number - lower) * SliderSteps / (upper - lower));
    return static_cast<int>(std::clamp(position, 0.0, static_cast<double>(SliderSteps)));
}

void tqToolPanelVariables::ApplyRange(double& number, double& lower, double& upper, bool widen)
{
    double lo = std::min(lower, upper);
    double hi = std::max(lower, upper);
    if (widen)
    {
        lo = std::min(lo, number);
        hi = std::max(hi, number);
    }
    else if (number < lo)
        number = lo;
    else if (number > hi)
        number = hi;
    lower = lo;
    upper = hi;
}

void tqToolPanelVariables::BuildControls()
{
    notebook = Find<wxNotebook>(this, "wxID_VARIABLE_NOTEBOOK");
    list = Find<wxListCtrl>(this, "wxID_PV_LIST");
    if (list != nullptr)
    {
        BuildVariableColumns();
        value = Find<wxTextCtrl>(this, "wxID_PVD_VALUE");
        minimum = Find<wxTextCtrl>(this, "wxID_PVD_VALUE_MIN");
        maximum = Find<wxTextCtrl>(this, "wxID_PVD_VALUE_MAX");
        slider = Find<wxSlider>(this, "wxID_PVD_SLIDER");
        lock = Find<wxBitmapButtonEx>(this, "wxID_PVD_LOCKED");
        name = Find<wxStaticText>(this, "wxID_PVD_NAME");
        duration = Find<wxSpinCtrl>(this, "wxID_PVD_DURATION");
        const std::pair<wxWindow*, std::function<void()>> fields[] = {
            {duration, [this] { ApplyDuration(); }},
            {value, [this] { ApplyValue(); }},
            {maximum, [this] { ApplyMaximum(); }},
            {minimum, [this] { ApplyMinimum(); }},
        };
        for (const auto& [field, apply] : fields)
            if (field != nullptr)
            {
                field->Bind(wxEVT_KILL_FOCUS, [apply](wxFocusEvent& event) {
                    apply();
                    event.Skip();
                });
                field->Bind(wxEVT_TEXT_ENTER, [apply](wxCommandEvent&) { apply(); });
            }
        if (slider != nullptr)
        {
            slider->SetRange(0, SliderSteps);
            slider->SetLineSize(10);
            slider->SetPageSize(100);
        }
        beginning = Find<wxBitmapButtonEx>(this, "wxID_PVD_BEGINNING");
        end = Find<wxBitmapButtonEx>(this, "wxID_PVD_END");
        modeImage = Find<wxStaticBitmap>(this, "wxID_PVD_MODE_BITMAP");
        mode = Find<wxSpinButton>(this, "wxID_PVD_MODE_SPINNER");
        pause = Find<wxBitmapButtonEx>(this, "wxID_PVD_PAUSE");
        play = Find<wxBitmapButtonEx>(this, "wxID_PVD_PLAY");
        stop = Find<wxBitmapButtonEx>(this, "wxID_PVD_STOP");
        if (auto* app = dynamic_cast<tqApp*>(wxTheApp))
            for (size_t index = 0; index < 4; ++index)
            {
                wxLogNull quiet;
                wxImageFS image;
                if (image.LoadFile(app->GetResourcePath(modeImageFiles[index]), wxBITMAP_TYPE_PNG))
                {
                    image.ConvertAlphaToMask(128);
                    modeImages[index] = image;
                }
            }
        if (modeImage != nullptr && modeImages[0].IsOk())
            modeImage->SetBitmap(wxBitmap(modeImages[0]));
        durationImage = Find<wxStaticBitmap>(this, "wxID_PVD_DURATION_BM");
        if (durationImage != nullptr && durationImage->GetBitmap().IsOk())
        {
            durationBase = durationImage->GetBitmap().ConvertToImage();
            durationBase.SetMaskColour(255, 255, 255);
            BuildDurationImages();
        }
    }
    functions = Find<wxListCtrl>(this, "wxID_FUNCTION_LIST");
    if (functions != nullptr)
    {
        BuildFunctionColumns();
        functionValue = Find<wxTextCtrl>(this, "wxID_FUNCTION_VALUE");
        if (functionValue != nullptr)
        {
            functionValue->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
                ApplyFunction();
                event.Skip();
            });
            functionValue->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ApplyFunction(); });
            functionValue->Disable();
        }
    }
    ClearControls();
    EnableControls(false, false);
}

void tqToolPanelVariables::BuildVariableColumns()
{
    list->ClearAll();
    list->InsertColumn(0, Padded(_("Name"), 10));
    list->InsertColumn(1, Padded(_("Value"), 18));
    list->InsertColumn(2, _("Locked"));
    for (int column = 0; column < 3; ++column)
        list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
}

void tqToolPanelVariables::BuildFunctionColumns()
{
    functions->ClearAll();
    functions->InsertColumn(0, Padded(_("Name"), 10));
    functions->InsertColumn(1, Padded(_("Value"), 18));
    for (int column = 0; column < 2; ++column)
        functions->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
}

// Each whole second of the duration's range gets its clock face, drawn the
// first time it is shown (sixty faces drawn at start-up cost more than the
// pane's other controls).
void tqToolPanelVariables::BuildDurationImages()
{
    const int last = duration != nullptr ? duration->GetMax() : 60;
    durationImages.assign(static_cast<size_t>(std::max(last + 1, 0)), wxImage());
}

// The face with that many sixtieths of a turn from twelve o'clock in red.
// The red combines with the face as a logical AND would: white turns red,
// the black rim stays. A second below the range shows the bare face.
wxImage tqToolPanelVariables::DrawDurationImage(int second) const
{
    const int first = duration != nullptr ? duration->GetMin() : 0;
    if (second < first)
        return durationBase;
    wxImage image = durationBase.Copy();
    if (second < 1)
        return image;
    const int width = durationBase.GetWidth();
    const int height = durationBase.GetHeight();
    wxBitmap shape(width, height, 24);
    {
        wxMemoryDC dc(shape);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        if (second == 1)
            dc.DrawLine(11, 13, 11, 5);
        else
        {
            const double angle = second * 2 * M_PI / 60;
            const int x = static_cast<int>(11 + 8 * std::sin(angle));
            const int y = static_cast<int>(13 - 8 * std::cos(angle));
            dc.DrawArc(x, y, 11, 5, 11, 13);
        }
    }
    const wxImage drawn = shape.ConvertToImage();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (drawn.GetRed(x, y) < 128)
                image.SetRGB(x, y, image.GetRed(x, y), 0, 0);
    return image;
}

wxImage tqToolPanelVariables::GetDurationImage(int seconds) const
{
    if (seconds < 0 || static_cast<size_t>(seconds) >= durationImages.size())
        return durationBase;
    wxImage& image = durationImages[static_cast<size_t>(seconds)];
    if (!image.IsOk())
        image = DrawDurationImage(seconds);
    return image;
}

void tqToolPanelVariables::ShowDuration(int seconds)
{
    const wxImage image = GetDurationImage(seconds);
    if (durationImage != nullptr && image.IsOk())
        durationImage->SetBitmap(wxBitmap(image));
}

int tqToolPanelVariables::UpdateState(const tqToolPanelUpdate& update)
{
    switch (update.kind)
    {
    case 0:
        EnableControls(true, true);
        break;
    case 1:
        EnableControls(false, true);
        break;
    case 2:
        if (auto* document = dynamic_cast<tqDoc*>(update.document); document != nullptr && list != nullptr)
            RefreshLists(*document);
        break;
    case 3:
        ClearControls();
        if (list != nullptr)
            BuildVariableColumns();
        break;
    default:
        break;
    }
    return 0;
}

tqDoc* tqToolPanelVariables::CurrentDocument() const
{
    wxDocManager* documents = wxDocManager::GetDocumentManager();
    return documents != nullptr ? dynamic_cast<tqDoc*>(documents->GetCurrentDocument()) : nullptr;
}

tqVariable& tqToolPanelVariables::SelectedVariable()
{
    static tqVariable none;
    tqDoc* document = CurrentDocument();
    if (document != nullptr && name != nullptr)
        if (tqVariable* variable = document->GetVariables().GetVariableRef(name->GetLabel().ToStdWstring()))
            return *variable;
    none = tqVariable();
    return none;
}

double tqToolPanelVariables::Value()
{
    return SelectedVariable().GetNumber().Value();
}

void tqToolPanelVariables::Store(double number, double lower, double upper, bool widen)
{
    ApplyRange(number, lower, upper, widen);
    tqVariable& variable = SelectedVariable();
    variable.SetValue(SymScalar(ZRReal(number)));
    variable.SetBounds(ZRReal(lower), ZRReal(upper));
}

void tqToolPanelVariables::Push()
{
    tqDoc* document = CurrentDocument();
    if (document == nullptr || name == nullptr)
        return;
    // The new value moves the figure alone: the views repaint what moved.
    tqVariableValueStep step(document);
    document->GetVariables().UpdateVariable(name->GetLabel().ToStdWstring());
    step.UpdateViews();
}

void tqToolPanelVariables::RefreshControls()
{
    tqVariable& variable = SelectedVariable();
    if (duration != nullptr)
        duration->SetValue(variable.GetAnimationDuration());
    if (lock != nullptr)
    {
        lock->SetToggled(variable.IsLocked());
        lock->Update();
    }
    if (value != nullptr)
        value->ChangeValue(variable.GetValueText());
    if (maximum != nullptr)
        maximum->ChangeValue(variable.GetMaximumText());
    if (minimum != nullptr)
        minimum->ChangeValue(variable.GetMinimumText());
    if (slider != nullptr)
        slider->SetValue(SliderPosition(variable.GetNumber().Value(), variable.GetMinimum().Value(),
                                        variable.GetMaximum().Value()));
    const int shown = variable.GetAnimationMode();
    if (modeImage != nullptr && shown >= 0 && shown < 4 && modeImages[shown].IsOk())
        modeImage->SetBitmap(wxBitmap(modeImages[shown]));
    if (mode != nullptr && shown >= 0 && shown < 4)
        mode->SetValue(shown);
    ShowDuration(variable.GetAnimationDuration());
}

void tqToolPanelVariables::ClearControls()
{
    if (duration != nullptr)
        duration->SetValue(duration->GetMin());
    if (name != nullptr)
        name->SetLabel(wxString());
    for (wxTextCtrl* field : {value, maximum, minimum})
        if (field != nullptr)
            field->ChangeValue(wxString());
    ShowDuration(0);
}

void tqToolPanelVariables::EnableControls(bool enable, bool withList)
{
    wxWindow* const controls[] = {beginning, end,  modeImage, mode,   pause, play,    stop,
                                  duration,  lock, name,      slider, value, maximum, minimum};
    for (wxWindow* control : controls)
        if (control != nullptr)
            control->Enable(enable);
    if (withList && list != nullptr)
        list->Enable(enable);
}

void tqToolPanelVariables::RefreshLists(tqDoc& document)
{
    std::vector<std::vector<wxString>> rows;
    for (const auto& [key, variable] : document.GetVariables().Variables())
        rows.push_back({wxString(key), wxString(variable.GetValueText()), wxString(variable.GetLockedText())});
    FillRows(*list, rows);
    if (name != nullptr)
        name->SetLabel(selectedVariable);
    if (!selectedVariable.empty())
        RefreshControls();
    if (functions != nullptr)
    {
        rows.clear();
        for (const auto& [key, function] : document.GetFunctions().Functions())
            rows.push_back({wxString(key), wxString(function.GetValueText())});
        FillRows(*functions, rows);
    }
}

bool tqToolPanelVariables::TypedNumber(wxTextCtrl* field, double current, double& number) const
{
    if (field == nullptr || !field->GetValue().ToCDouble(&number) || number == current)
        return false;
    ValidatorManager validators{SymExpression(SymScalar(ZRReal(number)))};
    ScaleValidator scale;
    validators.Add(&scale);
    return validators.Check(false) == 0;
}

void tqToolPanelVariables::ApplyTyped(wxTextCtrl* field, const wxString& label, Typed which)
{
    tqDocUndo step(CurrentDocument(), label);
    tqVariable& variable = SelectedVariable();
    double numbers[] = {variable.GetNumber().Value(), variable.GetMinimum().Value(), variable.GetMaximum().Value()};
    double& typed = numbers[static_cast<int>(which)];
    if (!TypedNumber(field, typed, typed))
    {
        RefreshControls();
        return;
    }
    Store(numbers[0], numbers[1], numbers[2], which == Typed::Value);
    RefreshControls();
    Push();
    step.unchanged = false;
    // The figure of a typed value is drawn before the whole document is
    // written into the history.
    step.snapshotLater = true;
}

void tqToolPanelVariables::ApplyValue()
{
    ApplyTyped(value, _("Set Variable Value"), Typed::Value);
}

void tqToolPanelVariables::ApplyMinimum()
{
    ApplyTyped(minimum, _("Set Variable Minimum Value"), Typed::Minimum);
}

void tqToolPanelVariables::ApplyMaximum()
{
    ApplyTyped(maximum, _("Set Variable Maximum Value"), Typed::Maximum);
}

void tqToolPanelVariables::ApplyDuration()
{
    if (duration == nullptr)
        return;
    tqDocUndo step(CurrentDocument(), _("Set Animation Duration"));
    const int seconds = std::clamp(duration->GetValue(), duration->GetMin(), duration->GetMax());
    tqVariable& variable = SelectedVariable();
    if (seconds == variable.GetAnimationDuration())
        return;
    variable.SetAnimationDuration(seconds);
    duration->SetValue(seconds);
    ShowDuration(seconds);
    step.unchanged = false;
}

void tqToolPanelVariables::OnDuration(wxSpinEvent& event)
{
    tqDocUndo step(CurrentDocument(), _("Set Animation Duration"));
    SelectedVariable().SetAnimationDuration(event.GetPosition());
    ShowDuration(event.GetPosition());
    step.unchanged = false;
}

void tqToolPanelVariables::OnMode(wxSpinEvent& /*event*/)
{
    ApplyMinimum();
    ApplyMaximum();
    ApplyDuration();
    ApplyValue();
    if (mode == nullptr)
        return;
    tqDocUndo step(CurrentDocument(), _("Set Animation Mode"));
    SelectedVariable().SetAnimationMode(mode->GetValue());
    RefreshControls();
    step.unchanged = false;
}

void tqToolPanelVariables::ApplyFunction()
{
    tqDoc* document = CurrentDocument();
    if (document == nullptr || functionValue == nullptr)
        return;
    tqDocUndo step(document, _("Set Function Value"));
    SymScalar definition;
    tqFunctionVariable* function = document->GetFunctions().GetFunctionRef(selectedFunction.ToStdWstring());
    if (function == nullptr || !ParseScalarText(functionValue->GetValue(), definition, 1))
    {
        step.Abandon();
        return;
    }
    function->SetDefinition(definition, document);
    document->GetFunctions().UpdateVariable(selectedFunction.ToStdWstring());
    document->UpdateAllViews();
    functionValue->ChangeValue(function->GetValueText());
    document->GetFunctions().UpdateVariable(selectedFunction.ToStdWstring());
    document->UpdateAllViews();
    step.unchanged = false;
}

void tqToolPanelVariables::OnSlider(wxScrollEvent& event)
{
    if (slider == nullptr || event.GetEventObject() != slider)
    {
        event.Skip();
        return;
    }
    tqVariable& variable = SelectedVariable();
    const double lower = variable.GetMinimum().Value();
    const double upper = variable.GetMaximum().Value();
    Store(lower + (upper - lower) * event.GetPosition() / SliderSteps, lower, upper, false);
    RefreshControls();
    tqDocUndo step(CurrentDocument(), _("Set Variable Value"));
    Push();
    // A drag moves the figure at every step and counts once, on release.
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_SCROLL_THUMBTRACK && type != wxEVT_SCROLL_CHANGED)
        step.unchanged = false;
}

void tqToolPanelVariables::OnLock(wxCommandEvent& /*event*/)
{
    tqVariable& variable = SelectedVariable();
    tqDocUndo step(CurrentDocument(), variable.IsLocked() ? _("Unlock Variable") : _("Lock Variable"));
    variable.SetLocked(!variable.IsLocked());
    RefreshControls();
    Push();
    step.unchanged = false;
}

// Unlike an animation, the user's jump to an end can be undone as a typed
// value can.
void tqToolPanelVariables::SetToEnd(bool toMaximum)
{
    tqDocUndo step(CurrentDocument(), _("Set Variable Value"));
    tqVariable& variable = SelectedVariable();
    const double target = toMaximum ? variable.GetMaximum().Value() : variable.GetMinimum().Value();
    const bool changed = target != variable.GetNumber().Value();
    variable.SetValue(SymScalar(ZRReal(target)));
    RefreshControls();
    Push();
    if (changed)
        step.unchanged = false;
}

void tqToolPanelVariables::OnBeginning(wxCommandEvent& /*event*/)
{
    SetToEnd(false);
}

void tqToolPanelVariables::OnEnd(wxCommandEvent& /*event*/)
{
    SetToEnd(true);
}

void tqToolPanelVariables::SetState(int next)
{
    if (next == state)
        return;
    if (state == Paused && pause != nullptr)
    {
        pause->SetToggled(false);
        pause->Update();
    }
    if (state == Playing && play != nullptr)
    {
        play->SetToggled(false);
        play->Update();
    }
    if (next == Paused && pause != nullptr)
    {
        pause->SetToggled(true);
        pause->Update();
    }
    if (next == Playing)
    {
        if (play != nullptr)
        {
            play->SetToggled(true);
            play->Update();
        }
        if (state != Paused)
        {
            startValue = Value();
            SelectedVariable().SetValue(SymScalar(SelectedVariable().GetMinimum()));
            direction = 1;
        }
        clock->Restart();
    }
    state = next;
}

void tqToolPanelVariables::OnPlay(wxCommandEvent& /*event*/)
{
    SetState(state == Playing ? Paused : Playing);
}

void tqToolPanelVariables::OnPause(wxCommandEvent& /*event*/)
{
    if (state == Paused)
        SetState(Playing);
    else if (state == Playing)
        SetState(Paused);
}

void tqToolPanelVariables::Stop()
{
    tqVariable& variable = SelectedVariable();
    const double restored = startValue;
    SetState(Stopped);
    Store(restored, variable.GetMinimum().Value(), variable.GetMaximum().Value(), false);
    RefreshControls();
    Push();
}

void tqToolPanelVariables::OnStop(wxCommandEvent& /*event*/)
{
    Stop();
}

void tqToolPanelVariables::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (state != Playing)
        return;
    tqVariable& variable = SelectedVariable();
    const double lower = variable.GetMinimum().Value();
    const double upper = variable.GetMaximum().Value();
    const int seconds = variable.GetAnimationDuration();
    const double rate = seconds > 0 ? (upper - lower) / (seconds * 1000.0) : 0;
    const long elapsed = clock->Elapsed();
    clock->Restart();
    const double delta = elapsed * rate;
    double number = variable.GetNumber().Value();
    const int kind = variable.GetAnimationMode();
    if (direction > 0)
    {
        number += delta;
        if (number >= upper)
        {
            if (kind == tqVariable::AnimateContinuous)
                number = lower;
            else if (kind == tqVariable::AnimateOncePingPong || kind == tqVariable::AnimateContinuousPingPong)
            {
                direction = -1;
                number = upper;
            }
            else
            {
                Stop();
                return;
            }
        }
    }
    else
    {
        number -= delta;
        if (number <= lower)
        {
            if (kind == tqVariable::AnimateContinuousPingPong)
            {
                direction = 1;
                number = lower;
            }
            else
            {
                Stop();
                return;
            }
        }
    }
    Store(number, lower, upper, false);
    RefreshControls();
    Push();
}

void tqToolPanelVariables::OnVariableSelected(wxListEvent& event)
{
    selectedVariable = event.GetText();
    if (name != nullptr)
        name->SetLabel(selectedVariable);
    RefreshControls();
    EnableControls(true, false);
    SetState(Stopped);
}

void tqToolPanelVariables::OnVariableDeselected(wxListEvent& event)
{
    if (event.GetText() != selectedVariable)
        return;
    selectedVariable.clear();
    ClearControls();
    EnableControls(false, false);
}

void tqToolPanelVariables::OnFunctionSelected(wxListEvent& event)
{
    selectedFunction = event.GetText();
    tqDoc* document = CurrentDocument();
    if (functionValue == nullptr || document == nullptr)
        return;
    if (tqFunctionVariable* function = document->GetFunctions().GetFunctionRef(selectedFunction.ToStdWstring()))
        functionValue->ChangeValue(function->GetValueText());
    functionValue->Enable();
}

void tqToolPanelVariables::OnFunctionDeselected(wxListEvent& event)
{
    if (event.GetText() != selectedFunction || functionValue == nullptr)
        return;
    selectedFunction.clear();
    functionValue->ChangeValue(wxString());
    functionValue->Disable();
}
