#pragma once

#include "document/images/wxImageEx.h"
#include "document/items/tqResizeableBox.h"

#include <memory>
#include <wx/colour.h>
#include <wx/string.h>

// A box that shows an image of the image store; the picture keeps only the
// image's name in the store.
class tqPicture : public tqResizeableBox
{
public:
    using tqResizeableBox::tqResizeableBox;

    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override;
    int GetCategory() const override { return 22; }
    int GetKind() const override { return 10; }
    int GetSecondaryKind() const override { return 12; }
    wxString GetTypeName() const override;

    // Each takes its image into the store and keeps the name; true when the
    // store holds an image under it, the box then keeping the image's
    // aspect ratio.
    bool LoadImageFile(const wxString& path);
    bool LoadImage(const wxImage& image);
    // The Base64 data and source path a document carried.
    bool LoadEncodedImage(const wxString& data, const wxString& path);

    // Keeps the image's width / height as the ratio of its edges.
    void SetAspectFromImage();
    // Shrinks the box's width or height so that it has the image's aspect.
    void FitToImage();
    // Sets the image's mask colour, when there is an image.
    void SetMaskColour(const wxColour& colour);

    const wxString& GetKey() const { return key; }
    void SetKey(const wxString& name) { key = name; }

    // The store's image, upright or turned by the angle in degrees; empty
    // without one.
    std::shared_ptr<wxImageEx> GetImage() const;
    std::shared_ptr<wxImageEx> GetRotatedImage(int degrees) const;
    // What a document writes of the image.
    wxString GetEncodedImage() const;
    wxString GetSourcePath() const;

private:
    // Takes the name the store answered; true when it holds an image.
    bool TakeImage(const wxString& name);

    wxString key;
};
