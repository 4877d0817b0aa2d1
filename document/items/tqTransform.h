#pragma once

#include "document/items/tqAttachedItem.h"
#include "document/results/tqResult.h"
#include "document/results/tqValueObjectPtr.h"
#include "geometry/engine/ImageMapRecord.h"

#include <vector>

class tqDoc;

// One entry of a transformation's source or image list: the item and the
// flag the engine reported with the image.
struct tqTransformEntry
{
    tqItemWeakPtr item;
    bool flag = false;
};

// A geometric transformation of the figure: it holds the engine's
// transformation, hangs on its defining item (centre point, mirror line or
// vector) and remembers, pair by pair, the items it mapped and the images it
// made. Each entry keeps the flag the engine reported with the image; only
// pairs flagged on both sides are bound again when a document is read.
class tqTransform : public tqAttachedItem
{
public:
    using Entry = tqTransformEntry;

    int GetCategory() const override { return 3; }
    int GetKind() const override { return 7; }
    RefCountPtr GetEngineObject() const override { return engineObject; }
    int GetConstraintKind() const override { return 1; }

    std::vector<Entry>& GetSourceItems() { return sourceItems; }
    std::vector<Entry>& GetImageItems() { return imageItems; }
    const std::vector<Entry>& GetSourceItems() const { return sourceItems; }
    const std::vector<Entry>& GetImageItems() const { return imageItems; }

protected:
    RefCountPtr engineObject;

private:
    std::vector<Entry> sourceItems;
    std::vector<Entry> imageItems;
};

// The rotation and the dilation keep their amount (angle in radians, or
// factor) as a value; in real mode (calculation mode 1) they show the
// engine's number instead.
class tqRotation : public tqTransform
{
public:
    tqRotation(const RefCountPtr& handle, const tqItemWeakPtr& centre, const tqValueObjectPtr& angle);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // Takes a rotation and its angle; ignores anything else. True always.
    bool SetEngineObject(const RefCountPtr& handle) override;
    int GetCalculationMode() const override { return calculationMode; }
    wxString GetTypeName() const override;

    void SetCalculationMode(int mode) { calculationMode = mode; }
    const tqValueObjectPtr& GetValue() const { return value; }
    tqResult GetAngleValue() const;
    wxString GetAngleText() const;

private:
    tqValueObjectPtr value;
    int calculationMode = 0;
};

class tqDilation : public tqTransform
{
public:
    tqDilation(const RefCountPtr& handle, const tqItemWeakPtr& centre, const tqValueObjectPtr& factor);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // Takes a dilation and its factor; ignores anything else. True always.
    bool SetEngineObject(const RefCountPtr& handle) override;
    int GetCalculationMode() const override { return calculationMode; }
    wxString GetTypeName() const override;

    void SetCalculationMode(int mode) { calculationMode = mode; }
    const tqValueObjectPtr& GetValue() const { return value; }
    tqResult GetFactorValue() const;
    wxString GetFactorText() const;

private:
    tqValueObjectPtr value;
    int calculationMode = 0;
};

class tqReflection : public tqTransform
{
public:
    tqReflection(const RefCountPtr& handle, const tqItemWeakPtr& mirror);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // Only a reflection is taken.
    bool SetEngineObject(const RefCountPtr& handle) override;
    wxString GetTypeName() const override;

    // The mirror line item has exactly this engine object.
    bool IsInLine(const RefCountPtr& line) const;
};

class tqTranslation : public tqTransform
{
public:
    tqTranslation(const RefCountPtr& handle, const tqItemWeakPtr& vector);

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    // Only a translation is taken.
    bool SetEngineObject(const RefCountPtr& handle) override;
    wxString GetTypeName() const override;

    // The vector item has exactly this engine object.
    bool IsByVector(const RefCountPtr& vector) const;
};

// Hears of each image the engine makes under a transformation, makes the
// image's item, places it in the draw order, gives it the source's style
// and records the pair on the transformation item.
class TransformObjectCreationHandler : public ImageMapRecord
{
public:
    TransformObjectCreationHandler(tqDoc* document, const std::shared_ptr<tqTransform>& transform)
        : document(document), transform(transform)
    {
    }
    void image_made(gobject* source, gobject* image, int32_t flag) override;

private:
    tqDoc* document;
    std::shared_ptr<tqTransform> transform;
};

// Sets (or clears) the selection mark of the engine object of every live
// listed item that has one.
void SelectEngineObjects(const std::vector<tqItemWeakPtr>& items, bool selected);
