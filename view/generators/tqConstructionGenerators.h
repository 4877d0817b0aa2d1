#pragma once

#include "view/generators/tqItemGenerator.h"

// The construction generators that build from the selection: each makes a
// new point, line or polygon tied to the selected items.

class tqDrawView::AngleBisectorGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::IntersectionGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::MidpointGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::PerpendicularBisectorGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::ParallelGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::PerpendicularGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::TangencyGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::PolygonGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};
