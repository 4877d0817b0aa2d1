#include "render/images/base/ItemImageFunctions.h"

#include "document/items/tqItem.h"
#include "document/properties/CategoryDefaults.h"
#include "document/validators/DocumentValidators.h"
#include "document/validators/KindValidators.h"
#include "document/validators/NumericValidators.h"
#include "document/validators/ValidatorManager.h"
#include "render/context/PixelRounding.h"
#include "render/context/bzDC.h"
#include "render/svg/ResourceLocator.h"
#include "render/transform/tqZoom.h"

#include <algorithm>
#include <map>
#include <memory>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

namespace
{
// The text font of the item, or the toolkit's normal font without one.
wxFont ItemTextFont(const tqItem* item)
{
    if (!item)
        return *wxNORMAL_FONT;
    return item->GetDisplayProperties().GetTextFont(item->GetCategory());
}
} // namespace

// The decoded icons by their location, kept as images so that nothing of
// the display outlives the toolkit at exit; an icon that cannot be read is
// tried again on the next call, so a location that appears later is found.
wxBitmap LoadResourceBitmap(const wxString& name)
{
    static std::map<wxString, wxImage> decoded;
    const wxString location = ResourceLocator::Locate(name);
    if (const auto found = decoded.find(location); found != decoded.end())
        return wxBitmap(found->second);
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    // A missing or unreadable icon is no error worth a message.
    const wxLogNull quiet;
    wxFileSystem files;
    const std::unique_ptr<wxFSFile> file(files.OpenFile(location, wxFS_READ));
    wxInputStream* stream = file ? file->GetStream() : nullptr;
    // The type is named: an entry of the program's archive is no stream
    // that can seek, and the toolkit only guesses a type on one that can.
    wxImage image;
    if (!stream || !image.LoadFile(*stream, wxBITMAP_TYPE_PNG) || !image.IsOk())
        return wxBitmap();
    decoded[location] = image;
    return wxBitmap(image);
}

int ScaleSize(int size, tqZoom* zoom)
{
    const double scale = zoom ? zoom->GetSizeScale().Value() : 1.0;
    return std::max(TruncateToPixel(size * scale), 1);
}

wxPen MakeScaledLinePen(const tqDisplayProperties& props, int category, tqZoom* zoom)
{
    wxPen pen = props.GetLinePen(category);
    pen.SetWidth(ScaleSize(pen.GetWidth(), zoom));
    return pen;
}

wxFont MakeScaledFont(const tqItem* item, tqZoom* zoom)
{
    wxFont font = ItemTextFont(item);
    if (item && font.IsOk())
        font.SetPointSize(ScaleSize(font.GetPointSize(), zoom));
    return font;
}

DrawAttributes MakeTextStyle(const tqItem* item, tqZoom* zoom)
{
    DrawAttributes attributes;
    if (!item)
        return attributes;
    const tqDisplayProperties& props = item->GetDisplayProperties();
    attributes.sharedFont = std::make_shared<wxFont>(MakeScaledFont(item, zoom));
    attributes.font = attributes.sharedFont.get();
    attributes.colour = props.GetTextColour(item->GetCategory());
    // The item's own digits, else the document-wide setting.
    attributes.precision = props.GetDecimalDigits(DC_MATH);
    attributes.penWidth = ScaleSize(1, zoom);
    return attributes;
}

int GetItemCharWidth(bzDC* dc, tqZoom* zoom, const tqItem* item)
{
    if (!dc || !dc->GetDC())
        return 0;
    return dc->GetCharSizeOf(zoom ? MakeScaledFont(item, zoom) : ItemTextFont(item)).x;
}

wxSize GetItemLetterSize(bzDC* dc, tqZoom* zoom, const tqItem* item)
{
    if (!dc || !dc->GetDC())
        return wxSize(0, 0);
    return dc->TextExtentOf("X", MakeScaledFont(item, zoom));
}

wxString ItemIconName(const tqItem* item)
{
    if (!item)
        return wxString();
    if (item->GetKind() == tqItem::AnnotationKind)
        return "art_annotation.png";
    if (item->GetConstraintKind() != 0)
        return "art_constraint.png";
    if (item->GetKind() == tqItem::MeasureKind)
    {
        const bool symbolic = item->GetCalculationMode() == 0 && item->GetResultCount() >= 1;
        return symbolic ? "art_measurement_symbolic.png" : "art_measurement.png";
    }
    return wxString();
}

wxBitmap MakeItemIcon(const tqItem* item)
{
    const wxString name = ItemIconName(item);
    return name.empty() ? wxBitmap() : LoadResourceBitmap(name);
}

int ValidateScalarAmount(tqDoc* doc, const SymExpression& value, bool strict)
{
    IsScalarValidator scalar;
    IsANumberValidator number;
    ConstraintContentsValidator contents(doc);
    IsNotEquality notEquation;
    ValidatorManager manager(value);
    manager.Add(&scalar);
    manager.Add(&number);
    manager.Add(&contents);
    manager.Add(&notEquation);
    return manager.Check(strict);
}
