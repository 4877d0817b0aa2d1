#pragma once

// A stage with the mechanics inputs made through the document's operations,
// and what their images are sized by, measured apart from the images.

#include "algebra/scalar/SymScalar.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/results/tqValueObjectPtr.h"
#include "geometry/values/SymVector.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqImageDialogs.h"
#include "render/images/labels/tqResultImage.h"
#include "render/tests/ImageTestStage.h"

#include <cmath>
#include <optional>

// Dialogs that count how often they open: the parameters dialog confirms
// with the values it is given when told to, the envelope dialog always
// cancels.
class CountingDialogs : public tqImageDialogs
{
public:
    bool EditFunction(tqDoc*, const tqItemPtr&) override { return false; }
    void EditLocus(tqDoc*, const tqItemPtr&) override {}
    bool EditSpringDamperActuator(tqDoc*, tqSpringDamperActuatorValues& values) override
    {
        ++parameterDialogs;
        if (confirmWith)
            values = *confirmWith;
        return confirmWith.has_value();
    }
    void EditEnvelope(tqDoc*, const tqItemPtr& envelope) override
    {
        ++envelopeDialogs;
        edited = envelope;
    }

    int parameterDialogs = 0;
    int envelopeDialogs = 0;
    tqItemPtr edited;
    std::optional<tqSpringDamperActuatorValues> confirmWith;
};

// Installs counting dialogs for as long as it lives.
class DialogsScope
{
public:
    DialogsScope() : dialogs(std::make_shared<CountingDialogs>()) { tqImageDialogs::Install(dialogs); }
    ~DialogsScope() { tqImageDialogs::Install(nullptr); }
    DialogsScope(const DialogsScope&) = delete;
    DialogsScope& operator=(const DialogsScope&) = delete;
    CountingDialogs* operator->() const { return dialogs.get(); }

private:
    std::shared_ptr<CountingDialogs> dialogs;
};

class MechanicsStage : public ImageTestStage
{
protected:
    static tqValueObjectPtr Scalar(int value) { return tqValueObjectPtr(SymExpression(SymScalar(value)), 0); }
    static tqValueObjectPtr Vector(int x, int y)
    {
        return tqValueObjectPtr(SymExpression(SymVector(SymScalar(x), SymScalar(y))), 0);
    }

    // The size of "X" in the item's scaled font, measured on the canvas.
    wxSize Letter(const tqItemPtr& item)
    {
        wxDC& dc = *Dc().GetDC();
        const wxFont kept = dc.GetFont();
        dc.SetFont(MakeScaledFont(item.get(), &zoom));
        const wxSize size = dc.GetTextExtent("X");
        dc.SetFont(kept);
        return size;
    }
    int PointSize(const tqItemPtr& item) const
    {
        return item->GetDisplayProperties().GetPointSize(item->GetCategory());
    }
    void SetPointSize(const tqItemPtr& item, int size)
    {
        tqDisplayProperties properties = item->GetDisplayProperties();
        properties.SetPointSize(size);
        item->SetDisplayProperties(properties);
    }

    // The centre of the value's centred label, found from its recorded
    // rectangle (icons are not shown in these tests).
    static wxRealPoint Centre(const wxRect& r)
    {
        return wxRealPoint(r.x + r.width / 2.0, r.y + r.height / 2.0);
    }

    // The diagonal of the item's centred label, truncated.
    int LabelDiagonal(const tqItemPtr& item, const tqResult& result)
    {
        const wxRect box = tqResultImage().GetLabelRect(&Dc(), result, wxPoint(0, 0),
                                                        MakeTextStyle(item.get(), &zoom), LABEL_CENTRED);
        return static_cast<int>(std::sqrt(double(box.width) * box.width + double(box.height) * box.height));
    }

    // The device offset of the item's label from the model point.
    s_vector LabelOffset(const tqItemPtr& item, const s_point& from)
    {
        const auto* attached = dynamic_cast<const tqAttachedItem*>(item.get());
        return zoom.ModelVectorToDevice(s_vector_sub(attached->GetAttachPoint(0), from));
    }

    static tqSpringDamperActuatorValues Elements(bool actuator, bool damper, bool spring)
    {
        tqSpringDamperActuatorValues values;
        values.SetActuator(SymScalar(7), SymScalar(0), SymScalar(0), actuator);
        values.SetDamper(SymScalar(5), damper);
        values.SetSpring(SymScalar(1), SymScalar(3), spring);
        return values;
    }
    tqItemPtr SpringDamperActuator(const tqItemPtr& first, const tqItemPtr& second,
                                   const tqSpringDamperActuatorValues& values)
    {
        return Tool("Add Spring", [&] { return document->AddSpringDamperActuator(first, second, values); });
    }
    // The pixel's colour on the painted canvas.
    wxColour ColourAt(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    s_point Device(double x, double y) { return zoom.ModelToDevice(s_point(ZRReal(x), ZRReal(y))); }
    // Model length of the pixels.
    double Model(double pixels) { return zoom.PixelsToModelLength(1).Value() * pixels; }
};
