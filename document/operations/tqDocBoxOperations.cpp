// The boxes on the page: pictures, of an image or an image file or still
// without one, and text boxes.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqPicture.h"
#include "document/items/tqText.h"

std::shared_ptr<tqPicture> tqDoc::AddPictureBox(const wxRect2DDouble& rectangle)
{
    return std::static_pointer_cast<tqPicture>(AddItem(std::make_shared<tqPicture>(rectangle)));
}

std::shared_ptr<tqPicture> tqDoc::AddPictureFromImage(const wxRect2DDouble& rectangle, const wxImage& image)
{
    auto picture = std::make_shared<tqPicture>(rectangle);
    if (!itemSet || !picture->LoadImage(image))
        return nullptr;
    picture->FitToImage();
    AddItem(picture);
    return picture;
}

std::shared_ptr<tqPicture> tqDoc::AddPictureFromFile(const wxRect2DDouble& rectangle, const wxString& path)
{
    auto picture = std::make_shared<tqPicture>(rectangle);
    if (!itemSet || !picture->LoadImageFile(path))
        return nullptr;
    picture->FitToImage();
    AddItem(picture);
    return picture;
}

std::shared_ptr<tqText> tqDoc::AddTextBox(const wxRect2DDouble& rectangle)
{
    return std::static_pointer_cast<tqText>(AddItem(std::make_shared<tqText>(rectangle)));
}
