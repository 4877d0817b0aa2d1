#pragma once

#include "view/generators/tqItemGenerator.h"

#include <vector>

// The generators of the transformation tools: each maps the items the tool
// took from the selection about the reference object the user picked or
// drew, and answers the new transformation item.

// What each of them holds: the items and the axis, centre or vector.
class TransformGeneratorFields : public tqDrawView::ItemGenerator
{
public:
    TransformGeneratorFields(std::vector<tqItemWeakPtr> items, tqItemWeakPtr reference);

protected:
    std::vector<tqItemWeakPtr> items;
    tqItemWeakPtr reference;
};

class tqDrawView::ReflectionGenerator : public TransformGeneratorFields
{
public:
    using TransformGeneratorFields::TransformGeneratorFields;
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};

// A new rotation starts as the identity, its angle a fresh variable worth 0,
// which the follow-up edit then lets the user set.
class tqDrawView::RotationGenerator : public TransformGeneratorFields
{
public:
    using TransformGeneratorFields::TransformGeneratorFields;
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool WantsFollowUp() override { return true; }
};

// Likewise a new dilation, its factor a fresh variable worth 1.
class tqDrawView::DilationGenerator : public TransformGeneratorFields
{
public:
    using TransformGeneratorFields::TransformGeneratorFields;
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
    bool WantsFollowUp() override { return true; }
};

class tqDrawView::TranslationGenerator : public TransformGeneratorFields
{
public:
    using TransformGeneratorFields::TransformGeneratorFields;
    tqItemWeakPtr Generate(tqDoc& doc) override;
    wxString GetCommandName() override;
};
