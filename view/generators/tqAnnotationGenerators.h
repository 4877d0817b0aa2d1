#pragma once

#include "view/generators/tqItemGenerator.h"

#include <vector>

// The annotation generators. The valued ones start with a fresh name as
// their formula, which the user edits in place; the sign annotations have
// nothing to edit.

class tqDrawView::AngleAnnotationGenerator : public tqDrawView::AngleGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::AngleCongruenceAnnotationGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

class tqDrawView::CircleRadiusAnnotationGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::CoordinateAnnotationGenerator : public tqDrawView::CoordinateGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::DirectionAnnotationGenerator : public tqDrawView::DirectionGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    // Named after the direction flag as it is when asked.
    wxString GetCommandName() override;
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::DistanceAnnotationGenerator : public tqDrawView::DistanceGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    void PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item) override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::VectorCoefficientAnnotationGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::PerpendicularAnnotationGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

// One sign per selected item, all in the command's one undo step.
class tqDrawView::PerItemAnnotationGenerator : public tqDrawView::ItemGenerator
{
public:
    tqItemWeakPtr Generate(tqDoc& doc) override;

protected:
    // The one, two or three selected items when the selection fits.
    virtual bool Fetch(tqDoc& doc, std::vector<tqItemWeakPtr>& items) = 0;
    virtual tqItemWeakPtr AddOne(tqDoc& doc, const tqItemWeakPtr& item) = 0;
};

class tqDrawView::CongruenceAnnotationGenerator : public tqDrawView::PerItemAnnotationGenerator
{
public:
    wxString GetCommandName() override;

protected:
    bool Fetch(tqDoc& doc, std::vector<tqItemWeakPtr>& items) override;
    tqItemWeakPtr AddOne(tqDoc& doc, const tqItemWeakPtr& item) override;
};

class tqDrawView::ParallelAnnotationGenerator : public tqDrawView::PerItemAnnotationGenerator
{
public:
    wxString GetCommandName() override;

protected:
    bool Fetch(tqDoc& doc, std::vector<tqItemWeakPtr>& items) override;
    tqItemWeakPtr AddOne(tqDoc& doc, const tqItemWeakPtr& item) override;
};
