// The boxes on the page: pictures, of an image or an image file or still
// without one, and text boxes.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqPicture.h"
#include "document/items/tqText.h"

namespace
{
// A new picture that takes its image by the load step; inserted, fitted to
// the image, only when the image store took it.
template <class Load>
std::shared_ptr<tqPicture> AddLoadedPicture(tqDoc& document, const wxRect2DDouble& rectangle, Load load)
{
    auto picture = std::make_shared<tqPicture>(rectangle);
    if (document.GetItemSet() == nullptr || !load(*picture))
        return nullptr;
    picture->FitToImage();
    document.AddItem(picture);
    return picture;
}
} // namespace

std::shared_ptr<tqPicture> tqDoc::AddPictureBox(const wxRect2DDouble& rectangle)
{
    return std::static_pointer_cast<tqPicture>(AddItem(std::make_shared<tqPicture>(rectangle)));
}

std::shared_ptr<tqPicture> tqDoc::AddPictureFromImage(const wxRect2DDouble& rectangle, const wxImage& image)
{
    return AddLoadedPicture(*this, rectangle,
                            [&image](tqPicture& picture) { return picture.LoadImage(image); });
}

std::shared_ptr<tqPicture> tqDoc::AddPictureFromFile(const wxRect2DDouble& rectangle, const wxString& path)
{
    return AddLoadedPicture(*this, rectangle,
                            [&path](tqPicture& picture) { return picture.LoadImageFile(path); });
}

std::shared_ptr<tqText> tqDoc::AddTextBox(const wxRect2DDouble& rectangle)
{
    return std::static_pointer_cast<tqText>(AddItem(std::make_shared<tqText>(rectangle)));
}
