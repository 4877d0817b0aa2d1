#pragma once

#include "view/generators/tqItemGenerator.h"

// The constraint generators. The valued ones make their constraint with a
// fresh variable named by the engine's name generators, so that the user
// types the wanted value into the editor that opens on it; the relational
// ones have no value to edit.

class tqDrawView::AngleConstraintGenerator : public tqDrawView::AngleGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::CircleRadiusConstraintGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::CoordinateConstraintGenerator : public tqDrawView::CoordinateGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::DirectionConstraintGenerator : public tqDrawView::DirectionGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    // Named after the direction flag as it is when asked.
    wxString GetCommandName() override;
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::DistanceConstraintGenerator : public tqDrawView::DistanceGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::EquationConstraintGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool WantsFollowUp() override { return true; }

    // 1 the implicit equation, 0 the parametric one.
    int32_t implicit = 1;
};

class tqDrawView::IncidenceConstraintGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::ParallelConstraintGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::PerpendicularConstraintGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::PointProportionalGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::CongruenceConstraintGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::TangencyConstraintGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::VectorCoefficientConstraintGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool WantsFollowUp() override { return true; }
};
