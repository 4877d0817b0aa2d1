#include "export/animation/ColourReduction.h"

#include <memory>

namespace
{
constexpr int FixedEntries = 2;
constexpr int PaletteSize = 256;
constexpr int RootLevel = 7;

struct Node
{
    bool leaf = false;
    int level = 0;
    Node* child[8] = {};
    long count = 0;
    long red = 0;
    long green = 0;
    long blue = 0;
    int index = 0;
    // The neighbours in the reducible list; inner nodes only.
    Node* previous = nullptr;
    Node* next = nullptr;
    bool listed = false;
};

int ChildIndex(int level, unsigned char red, unsigned char green, unsigned char blue)
{
    return (((red >> level) & 1) << 2) | (((green >> level) & 1) << 1) | ((blue >> level) & 1);
}

class ColourTree
{
public:
    ColourTree() : root(NewNode(RootLevel)) { Append(root); }

    void Add(unsigned char red, unsigned char green, unsigned char blue)
    {
        Node* node = root;
        while (true)
        {
            ++node->count;
            if (node->leaf)
                break;
            if (node->listed)
                MoveToPlace(node);
            const int slot = ChildIndex(node->level, red, green, blue);
            if (node->child[slot] == nullptr)
            {
                Node* child = NewNode(node->level - 1);
                if (child->level == 0)
                {
                    child->leaf = true;
                    ++leaves;
                }
                else
                {
                    InsertAfter(&head, child);
                    MoveToPlace(child);
                }
                node->child[slot] = child;
            }
            node = node->child[slot];
        }
        node->red += red;
        node->green += green;
        node->blue += blue;
        while (leaves > PaletteSize - FixedEntries && head.next != nullptr)
            Reduce(head.next);
    }

    // Gives every leaf its entry from the first free one on, depth first,
    // children in index order; answers the number of entries used.
    int AssignPalette(ReducedColours& colours)
    {
        int next = FixedEntries;
        Assign(root, colours, next);
        return next;
    }

    int IndexOf(unsigned char red, unsigned char green, unsigned char blue) const
    {
        const Node* node = root;
        while (!node->leaf)
        {
            const Node* child = node->child[ChildIndex(node->level, red, green, blue)];
            if (child == nullptr)
                break;
            node = child;
        }
        return node->index;
    }

private:
    Node* NewNode(int level)
    {
        Node* node;
        if (!spare.empty())
        {
            node = spare.back();
            spare.pop_back();
            *node = Node();
        }
        else
        {
            nodes.push_back(std::make_unique<Node>());
            node = nodes.back().get();
        }
        node->level = level;
        return node;
    }

    // Lower levels first, and within a level fewer pixels first.
    static bool SortsAfter(const Node* one, const Node* other)
    {
        return one->level > other->level || (one->level == other->level && one->count > other->count);
    }

    void Unlink(Node* node)
    {
        node->previous->next = node->next;
        if (node->next != nullptr)
            node->next->previous = node->previous;
        node->previous = node->next = nullptr;
        node->listed = false;
    }

    void InsertAfter(Node* where, Node* node)
    {
        node->previous = where;
        node->next = where->next;
        if (where->next != nullptr)
            where->next->previous = node;
        where->next = node;
        node->listed = true;
    }

    void Append(Node* node)
    {
        Node* last = &head;
        while (last->next != nullptr)
            last = last->next;
        InsertAfter(last, node);
    }

    // Towards the tail, past every node that does not sort after it.
    void MoveToPlace(Node* node)
    {
        Node* before = node;
        while (before->next != nullptr && !SortsAfter(before->next, node))
            before = before->next;
        if (before == node)
            return;
        Unlink(node);
        InsertAfter(before, node);
    }

    // Merges the node's children into it; it becomes a leaf.
    void Reduce(Node* node)
    {
        if (node->listed)
            Unlink(node);
        for (Node*& child : node->child)
        {
            if (child == nullptr)
                continue;
            // The first node of the list has the lowest level of the inner
            // nodes, so its children are leaves; the merge holds either way.
            if (!child->leaf)
                Reduce(child);
            node->red += child->red;
            node->green += child->green;
            node->blue += child->blue;
            spare.push_back(child);
            child = nullptr;
            --leaves;
        }
        node->leaf = true;
        ++leaves;
    }

    void Assign(Node* node, ReducedColours& colours, int& next)
    {
        if (node->leaf)
        {
            node->index = next;
            colours.palette[next] = {static_cast<unsigned char>(node->red / node->count),
                                     static_cast<unsigned char>(node->green / node->count),
                                     static_cast<unsigned char>(node->blue / node->count)};
            ++next;
            return;
        }
        for (Node* child : node->child)
            if (child != nullptr)
                Assign(child, colours, next);
    }

    // Nodes live as long as the tree; merged children are used again, so a
    // frame of many colours needs no more nodes than the tree holds at once.
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Node*> spare;
    Node head;
    Node* root;
    int leaves = 0;
};

// The fixed entry of the colour, or -1.
int FixedEntryOf(unsigned char red, unsigned char green, unsigned char blue)
{
    if (red == 0 && green == 0 && blue == 0)
        return 0;
    if (red == 255 && green == 255 && blue == 255)
        return 1;
    return -1;
}
} // namespace

ReducedColours ReduceColours(const wxImage& image)
{
    ReducedColours colours;
    colours.palette[1] = {255, 255, 255};
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
    const unsigned char* data = image.GetData();
    ColourTree tree;
    for (size_t pixel = 0; pixel < pixels; ++pixel)
    {
        const unsigned char* rgb = data + 3 * pixel;
        if (FixedEntryOf(rgb[0], rgb[1], rgb[2]) < 0)
            tree.Add(rgb[0], rgb[1], rgb[2]);
    }
    colours.colourCount = tree.AssignPalette(colours);
    colours.indices.resize(pixels);
    for (size_t pixel = 0; pixel < pixels; ++pixel)
    {
        const unsigned char* rgb = data + 3 * pixel;
        const int fixed = FixedEntryOf(rgb[0], rgb[1], rgb[2]);
        colours.indices[pixel] = static_cast<unsigned char>(fixed >= 0 ? fixed : tree.IndexOf(rgb[0], rgb[1], rgb[2]));
    }
    return colours;
}
