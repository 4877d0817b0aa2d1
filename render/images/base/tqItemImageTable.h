#pragma once

#include "document/items/tqItem.h"

#include <map>
#include <memory>

class tqItemImage;

// The images of one view, one per item class, each made once with the view's
// pixel gap. An item's image is found through the item visitor, so an item is
// painted by the image of the class whose visit it reaches (a system-variable
// line by the segment's). A class without an image answers null.
class tqItemImageTable
{
public:
    // Makes every image the render library has.
    tqItemImageTable();

    // The image for the items the visitor hands over as Item (tqMath2D for
    // the formula visit).
    template <class Item> void Register(std::shared_ptr<tqItemImage> image)
    {
        images[ClassKey<Item>()] = std::move(image);
    }

    tqItemImage* Find(tqItem& item, const tqItemWeakPtr& self) const;
    // The image of the class; null when the class has none.
    template <class Item> tqItemImage* Get() const
    {
        const auto found = images.find(ClassKey<Item>());
        return found == images.end() ? nullptr : found->second.get();
    }
    tqItemImage* Find(const tqItemPtr& item) const;

    // A key per item class that needs no complete type.
    using Key = const void*;
    template <class Item> static Key ClassKey()
    {
        static const char tag = 0;
        return &tag;
    }

private:
    std::map<Key, std::shared_ptr<tqItemImage>> images;
};
