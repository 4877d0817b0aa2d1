#include "document/items/tqPicture.h"

#include "document/images/tqImageManager.h"
#include "document/items/tqItemVisitor.h"

#include <wx/intl.h>

void tqPicture::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqPicture::GetTypeName() const
{
    return wxGetTranslation("picture");
}

bool tqPicture::TakeImage(const wxString& name)
{
    key = name;
    if (!tqImageManager::Instance().HasImage(key))
        return false;
    SetAspectFromImage();
    return true;
}

bool tqPicture::LoadImageFile(const wxString& path)
{
    return TakeImage(tqImageManager::Instance().AddImageFromFile(path));
}

bool tqPicture::LoadImage(const wxImage& image)
{
    return TakeImage(tqImageManager::Instance().AddImageFromImage(image));
}

bool tqPicture::LoadEncodedImage(const wxString& data, const wxString& path)
{
    return TakeImage(tqImageManager::Instance().AddImageFromEncoded(data, path));
}

void tqPicture::SetAspectFromImage()
{
    const std::shared_ptr<wxImageEx> image = GetImage();
    if (image && image->GetWidth() > 0 && image->GetHeight() > 0)
        SetAspectRatio(KeepByDraggedEdges, double(image->GetWidth()) / image->GetHeight());
}

void tqPicture::FitToImage()
{
    const std::shared_ptr<wxImageEx> image = GetImage();
    wxRect2DDouble box = GetPageRect();
    if (!image || box.m_width <= 0 || box.m_height <= 0 || image->GetWidth() <= 0 || image->GetHeight() <= 0)
        return;
    const double g = double(image->GetWidth()) / image->GetHeight();
    const double r = box.m_width / box.m_height;
    if (g > r)
        box.m_height = box.m_width / g;
    else if (g < r)
        box.m_width = box.m_height * g;
    SetPageRect(box);
}

void tqPicture::SetMaskColour(const wxColour& colour)
{
    if (const std::shared_ptr<wxImageEx> image = GetImage())
        image->SetMaskColour(colour.Red(), colour.Green(), colour.Blue());
}

std::shared_ptr<wxImageEx> tqPicture::GetImage() const
{
    return tqImageManager::Instance().GetImage(key);
}

std::shared_ptr<wxImageEx> tqPicture::GetRotatedImage(int degrees) const
{
    return tqImageManager::Instance().GetImage(key, degrees);
}

wxString tqPicture::GetEncodedImage() const
{
    return tqImageManager::Instance().GetEncodedData(key);
}

wxString tqPicture::GetSourcePath() const
{
    return tqImageManager::Instance().GetSourcePath(key);
}
