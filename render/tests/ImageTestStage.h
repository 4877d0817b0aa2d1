#pragma once

// A stage on which the item images are tried as the view uses them: a
// document built through its edit operations, a transform for an 800 x 600
// canvas with the model origin at its centre, the images of one
// tqItemImageTable, and the view's three uses of them: drawing every shown
// item in draw order (a recording pass that paints nothing and fills the
// shape cache, then a painting pass), highlighting from the cached shapes,
// and picking from them. The render library's resource folder is the
// resource location while a stage lives.

#include "cmake/TestFolders.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/EditOperationsSupport.h"
#include "render/context/bzDC.h"
#include "render/context/tqShapeCache.h"
#include "render/images/base/tqItemImage.h"
#include "render/images/base/tqItemImageTable.h"
#include "render/images/base/tqItemTarget.h"
#include "render/svg/ResourceLocator.h"
#include "render/tests/RenderTestCanvas.h"
#include "render/transform/tqZoom.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

// Finds resources in one folder of the file system.
class FolderResourceLocator : public ResourceLocator
{
public:
    explicit FolderResourceLocator(const wxString& folder) : folder(folder) {}
    wxString GetResourcePath(const wxString& fileName) const override { return folder + "/" + fileName; }

private:
    wxString folder;
};

// Makes the folder the resource location for as long as it lives.
class ResourceFolderScope
{
public:
    explicit ResourceFolderScope(const wxString& folder = TestFolders::RenderResources)
    {
        ResourceLocator::Install(std::make_shared<FolderResourceLocator>(folder));
    }
    ~ResourceFolderScope() { ResourceLocator::Install(nullptr); }
    ResourceFolderScope(const ResourceFolderScope&) = delete;
    ResourceFolderScope& operator=(const ResourceFolderScope&) = delete;
};

class ImageTestStage : public EditOperations
{
protected:
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    ImageTestStage()
    {
        InitCategoryDefaults(32);
        zoom.Pan(s_vector(ZRReal(Width / 2.0), ZRReal(Height / 2.0)));
        zoom.SetVisibleDeviceRect(wxRect(0, 0, Width, Height));
        Dc().visibleRect = wxRect(0, 0, Width, Height);
    }

    bzDC& Dc() { return canvas.Context(); }

    // The view at the size scale, the model origin kept at the canvas's
    // centre (the origin is given in unzoomed page units).
    void ZoomTo(double sizeScale)
    {
        zoom.SetView(ZRReal(sizeScale),
                     s_vector(ZRReal(Width / 2.0 / sizeScale), ZRReal(Height / 2.0 / sizeScale)));
    }

    tqItemImage* ImageOf(const tqItemPtr& item) const { return images.Find(item); }

    // The shown items in draw order.
    std::vector<tqItemPtr> ShownItems() const
    {
        std::vector<tqItemPtr> shown;
        for (const tqItemPtr& item : DrawOrder())
            if (item->IsShown(0, false))
                shown.push_back(item);
        return shown;
    }

    // The recording pass: each item's shapes, from sub-part 0 on, go to the
    // cache, which forgets the earlier drawing first; nothing is painted.
    void RecordItems()
    {
        cache.Clear();
        const std::shared_ptr<tqItem::ItemLookup> lookup = document->MakeItemLookup();
        Dc().drawEnabled = false;
        for (const tqItemPtr& item : ShownItems())
        {
            tqItemImage* image = ImageOf(item);
            if (!image)
                continue;
            Dc().BeginRecording(0);
            image->DrawWithLookup(&Dc(), &zoom, item, lookup.get());
            if (Dc().EndRecording() == 0)
                cache.StoreItemShapes(item, Dc().shapes);
        }
        Dc().drawEnabled = true;
    }

    // The painting pass, recording nothing.
    void PaintItems()
    {
        const std::shared_ptr<tqItem::ItemLookup> lookup = document->MakeItemLookup();
        for (const tqItemPtr& item : ShownItems())
            if (tqItemImage* image = ImageOf(item))
                image->DrawWithLookup(&Dc(), &zoom, item, lookup.get());
    }

    void DrawItems()
    {
        RecordItems();
        PaintItems();
    }

    // Records and paints the item alone through the image, without its
    // labels, and answers what it recorded.
    bzShapeSet DrawAlone(tqItemImage& image, const tqItemPtr& item)
    {
        Dc().BeginRecording(0);
        image.Draw(&Dc(), &zoom, item);
        Dc().EndRecording();
        return Dc().shapes;
    }

    // The shapes the item recorded at the last recording pass; empty without any.
    bzShapeSet ShapesOf(const tqItemPtr& item) const
    {
        bzShapeSet shapes;
        cache.GetItemShapes(item, shapes);
        return shapes;
    }

    // The sub-parts under which the item recorded shapes; a sub-part left
    // before anything was drawn under it is filed empty and left out.
    std::set<int> SubPartsOf(const tqItemPtr& item) const
    {
        const bzShapeSet shapes = ShapesOf(item);
        std::set<int> filed;
        shapes.GetTargets(filed);
        std::set<int> subParts;
        for (const int subPart : filed)
            if (!shapes.GetTargetShapes(subPart)->IsEmpty())
                subParts.insert(subPart);
        return subParts;
    }

    // The bounds of the shapes the item recorded under the sub-part.
    wxRect RecordedBounds(const tqItemPtr& item, int subPart) const
    {
        return ShapesOf(item).GetTargetBounds(subPart);
    }

    // Redraws the cached shapes of every sub-part the item's image
    // highlights, widened by the highlight's width in its colour.
    void DrawHighlights()
    {
        for (const tqItemPtr& item : ShownItems())
        {
            tqItemImage* image = ImageOf(item);
            const bzShapeSet shapes = ShapesOf(item);
            for (const int subPart : SubPartsOf(item))
            {
                int width = 0;
                wxColour colour;
                if (image && image->GetHighlightStyle(item, subPart, &width, &colour))
                    shapes.DrawTargetHighlight(&Dc(), colour, width, subPart);
            }
        }
    }

    // One candidate of a pick.
    struct PickCandidate
    {
        tqItemPtr item;
        int subPart = 0;
        bool exact = false;
        int priority = 0;
    };

    // The target under the box of tolerance pixels around the point, as the
    // view picks: each sub-part's box is inflated by its highlight width, a
    // hit of the plain box beats a hit of the inflated one, then the lower
    // priority wins; the winner's target is made with its sub-part's bounds,
    // and an image that makes none leaves the previous best in place.
    std::shared_ptr<tqItemTarget> Pick(const wxPoint& at, int tolerance = 2)
    {
        const wxRect box(at.x - tolerance, at.y - tolerance, 2 * tolerance + 1, 2 * tolerance + 1);
        std::shared_ptr<tqItemTarget> best;
        PickCandidate bestCandidate;
        for (const tqItemPtr& item : ShownItems())
        {
            tqItemImage* image = ImageOf(item);
            if (!image)
                continue;
            const bzShapeSet shapes = ShapesOf(item);
            for (const int subPart : SubPartsOf(item))
            {
                const wxRect widened = PickBox(image, item, subPart, box);
                if (!shapes.TargetIntersectsRect(widened, subPart))
                    continue;
                PickCandidate candidate{item, subPart, shapes.TargetIntersectsRect(box, subPart),
                                        image->GetPickPriority(item.get(), &zoom, &widened)};
                if (best && !Beats(candidate, bestCandidate))
                    continue;
                const wxRect bounds = shapes.GetTargetBounds(subPart);
                if (std::shared_ptr<tqItemTarget> made = image->CreateTarget(item, &bounds, subPart))
                {
                    best = std::move(made);
                    bestCandidate = candidate;
                }
            }
        }
        return best;
    }

    // The pick box of the sub-part: inflated by its highlight width when
    // the image highlights it.
    static wxRect PickBox(tqItemImage* image, const tqItemPtr& item, int subPart, const wxRect& box)
    {
        int width = 0;
        if (!image->GetHighlightStyle(item, subPart, &width, nullptr))
            return box;
        return wxRect(box).Inflate(width, width);
    }

    static bool Beats(const PickCandidate& a, const PickCandidate& b)
    {
        if (a.exact != b.exact)
            return a.exact;
        return a.priority < b.priority;
    }

    DefaultTableScope table;
    ResourceFolderScope resources;
    RenderTestCanvas canvas{Width, Height};
    tqZoom zoom;
    tqItemImageTable images;
    tqShapeCache cache;
};
