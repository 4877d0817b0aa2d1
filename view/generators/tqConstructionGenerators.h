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

// The n-gon tool's generator: the regular n-gon about the centre through the
// vertex, with a fresh named side count worth 5 that the in-place editor
// then offers for typing.
class tqDrawView::NgonGenerator : public tqDrawView::ItemGenerator
{
public:
    NgonGenerator(const tqItemWeakPtr& centre, const tqItemWeakPtr& vertex) : centre(centre), vertex(vertex) {}

    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool WantsFollowUp() override { return true; }

    tqItemWeakPtr centre;
    tqItemWeakPtr vertex;
    // The n-gon made, so that the tool records a step only for one.
    tqItemWeakPtr made;
};
