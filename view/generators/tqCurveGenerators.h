#pragma once

#include "view/generators/tqItemGenerator.h"

// The generators of new curves: a function typed into its dialog with the
// constraint that holds its definition, and the locus and trace of the
// selection over a parameter's run.

class tqDrawView::FunctionGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;

    // The function made, which the equation constraint then holds.
    tqItemWeakPtr function;
};

class tqDrawView::FunctionEquationConstraintGenerator : public tqDrawView::ItemGenerator
{
public:
    explicit FunctionEquationConstraintGenerator(const tqItemWeakPtr& function, int32_t flag = 0)
        : function(function), flag(flag)
    {
    }

    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return flag == 0; }

    tqItemWeakPtr function;
    int32_t flag;
};

class tqDrawView::LocusGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::EnvelopeGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};
