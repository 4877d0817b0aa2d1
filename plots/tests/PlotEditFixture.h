#pragma once

// A real document for the plot's dialogs: variables with their ranges,
// named expressions compiled over them, the plots' layouts loaded from the
// library's resource folder, and the labels of the undo history.

// The driver's window helpers clash with the X headers' macros when they
// come after the test framework: include this after <gtest/gtest.h>.
#include "cmake/TestFolders.h"
#include "dialogs/tests/ModalDriver.h"
#include "document/tests/EditOperationsSupport.h"
#include "document/tests/ExpressionTestSupport.h"
#include "document/variables/tqVariableContainer.h"
#include "geometry/engine/EngineFacade.h"

#include <functional>
#include <memory>
#include <vector>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

struct VariableRange
{
    const wchar_t* name;
    double minimum;
    double maximum;
};

class PlotEditFixture : public EditOperations
{
protected:
    static void SetUpTestSuite()
    {
        static bool loaded = false;
        if (loaded)
            return;
        // The toolbars' layouts name their icons as PNG files.
        wxInitAllImageHandlers();
        wxXmlResource::Get()->InitAllHandlers();
        for (const char* file : {"/tq_edit_plot_dialog.xrc", "/tq_plot_edit_toolbar.xrc", "/tq_edit_table_dialog.xrc",
                                 "/tq_table_edit_toolbar.xrc"})
            ASSERT_TRUE(wxXmlResource::Get()->Load(wxString(TestFolders::PlotsResources) + file)) << file;
        loaded = true;
    }

    // The variables, in the engine and in the document, with their ranges.
    void SetVariables(const std::vector<VariableRange>& ranges)
    {
        std::vector<SymScalar> table;
        for (const VariableRange& range : ranges)
            table.emplace_back(std::wstring(range.name), ZRReal(range.minimum));
        document->GetEngine()->SetVariables(table);
        document->GetVariables().SyncFromEngine();
        for (const VariableRange& range : ranges)
        {
            tqVariable* variable = document->GetVariables().GetVariableRef(range.name);
            ASSERT_NE(variable, nullptr);
            variable->SetMinimum(range.minimum);
            variable->SetMaximum(range.maximum);
        }
    }

    // A named expression typed as text, compiled over the document.
    std::shared_ptr<tqExpression> Expression(const std::wstring& name, const std::wstring& text)
    {
        tqExpressionRecord record;
        record.labelLayout = Layout(text);
        record.manager = document->GetResultManager();
        record.handler = document->GetBackgroundHandler();
        record.options.SetRequestedName(ZRName::FromText(name));
        auto expression = std::make_shared<tqExpression>(record);
        document->AddItem(expression);
        expression->Compile(*document.Get(), *document->GetEngine());
        // The value comes from the background evaluation; the dialogs read
        // the variables of the value.
        const wxString result(name);
        EXPECT_TRUE(Settle(
            [&]
            {
                tqResult found;
                return document->FindExpressionResult(result, found) && found.value.HasValue();
            },
            500))
            << result;
        return expression;
    }

    TextLayoutScope layouts;
};

// The control of the resource name in the dialog, of the kind asked for.
template <class Control> Control* Find(wxWindow& dialog, const char* name)
{
    return dynamic_cast<Control*>(dialog.FindWindow(wxXmlResource::GetXRCID(name)));
}

// Answers the next modal dialog of the kind that opens while another is
// modal already: the step runs on it, then its button is pressed. The
// dialog is looked for in that many rounds of pending calls.
template <class Dialog>
void AnswerNext(std::function<void(Dialog&)> step, int button, std::shared_ptr<int> answered, int rounds = 100)
{
    wxTheApp->CallAfter(
        [=]
        {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsModal())
                {
                    ++*answered;
                    step(*dialog);
                    wxCommandEvent click(wxEVT_BUTTON, button);
                    click.SetEventObject(dialog->FindWindow(button));
                    dialog->FindWindow(button)->GetEventHandler()->ProcessEvent(click);
                    return;
                }
            if (rounds > 1)
                AnswerNext<Dialog>(step, button, answered, rounds - 1);
        });
}

// The window's command of the id, as its menu or toolbar sends it.
inline void SendCommand(wxWindow& window, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(command);
}
