#pragma once

// A real document for the dialogs that ask for a curve's parameters: the
// test's own configuration, the dialogs' resources, the document's
// variables with their ranges, and the labels of its undo history.

#include "algebra/scalar/SymScalar.h"
#include "cmake/TestFolders.h"
#include "dialogs/tests/FigureScope.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "document/variables/tqVariableContainer.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>
#include <vector>
#include <wx/config.h>
#include <wx/xrc/xmlres.h>

struct VariableRange
{
    const wchar_t* name;
    double minimum;
    double maximum;
};

class ParameterDialogsFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static bool loaded = false;
        if (loaded)
            return;
        wxXmlResource::Get()->InitAllHandlers();
        for (const char* file : {"/tq_edit_envelope_dialog.xrc", "/tq_edit_locus_dialog.xrc",
                                 "/tq_choose_function_dialog.xrc"})
            ASSERT_TRUE(wxXmlResource::Get()->Load(wxString(TestFolders::DialogsResources) + file)) << file;
        loaded = true;
    }

    ParameterDialogsFixture() { tqDocUndo start(document.Get(), "Start"); }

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

    // The labels of the history's entries after the starting one.
    std::vector<wxString> Entries() const
    {
        std::vector<wxString> labels;
        bool first = true;
        for (const wxObject* object : document->GetCommandProcessor()->GetCommands())
        {
            if (!first)
                labels.push_back(static_cast<const wxCommand*>(object)->GetName());
            first = false;
        }
        return labels;
    }

    static wxString Configured(const char* key)
    {
        return wxConfigBase::Get()->Read(wxString("/Settings/") + key, "<none>");
    }

    FigureScope scope;
    TestDocument document;
};
