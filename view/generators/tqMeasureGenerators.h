#pragma once

#include "view/generators/tqItemGenerator.h"

// The measure generators: each measures the selection symbolically, or only
// numerically when its real flag is set. None opens the editor; whether the
// symbolic evaluation starts at once is each class's answer.

class tqDrawView::AngleMeasureGenerator : public tqDrawView::AngleGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return true; }
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;

    int32_t real = 0;
};

class tqDrawView::AreaMeasureGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return true; }

    int32_t real = 0;
};

class tqDrawView::PerimeterMeasureGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return true; }

    int32_t real = 0;
};

class tqDrawView::CircleRadiusMeasureGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return real == 0; }

    int32_t real = 0;
};

class tqDrawView::CoordinateMeasureGenerator : public tqDrawView::CoordinateGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return real == 0; }
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;

    int32_t real = 0;
};

class tqDrawView::VectorCoefficientMeasureGenerator : public tqDrawView::CoordinateGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return real == 0; }
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;

    int32_t real = 0;
};

class tqDrawView::DirectionMeasureGenerator : public tqDrawView::DirectionGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    // Named after the direction flag as it is when asked.
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return real == 0; }
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;

    int32_t real = 0;
};

class tqDrawView::DistanceMeasureGenerator : public tqDrawView::DistanceGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    // An arc's length has no cheap numeric form, so it is evaluated exactly
    // even when only its real value was asked for.
    bool NeedsEvaluation() override { return real == 0 || arc != 0; }
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;

    int32_t real = 0;
    // Set when the selection was one arc and its length was measured.
    uint8_t arc = 0;
};

class tqDrawView::EquationMeasureGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return true; }
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;

    // 1 the implicit equation, 0 the parametric one.
    int32_t implicit = 1;
    int32_t real = 0;
};

class tqDrawView::PinReactionMeasureGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return true; }
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;

    int32_t real = 0;
};

class tqDrawView::ReactionForceMeasureGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return true; }

    int32_t real = 0;
};

class tqDrawView::ResultantAccelerationGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return true; }

    int32_t real = 0;
};

class tqDrawView::VelocityAccelerationMeasureGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool NeedsEvaluation() override { return true; }
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;

    int32_t real = 0;
};
