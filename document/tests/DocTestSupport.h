#pragma once

// Doubles for document tests: a storage that writes a small marker text in
// place of the file format, a view that counts its updates, and documents
// that tidy up after themselves.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqItemVisitor.h"
#include "document/tests/DocumentTestSupport.h"
#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocXmlCommand.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <wx/docview.h>
#include <wx/mstream.h>

// Every item of the document of the class, in priority order.
template <class Item> std::vector<std::shared_ptr<Item>> AllItemsOf(tqDoc& document)
{
    std::vector<std::shared_ptr<Item>> found;
    class Collect : public tqItemVisitor
    {
    public:
        explicit Collect(std::vector<std::shared_ptr<Item>>& found) : found(found) {}
        void VisitItem(tqItem&, const tqItemWeakPtr& self) override
        {
            if (auto item = std::dynamic_pointer_cast<Item>(self.lock()))
                found.push_back(item);
        }
        std::vector<std::shared_ptr<Item>>& found;
    } collect(found);
    document.VisitItems(collect, tqDoc::PriorityOrder);
    return found;
}

// Where the item stands; the origin for an item without a position.
inline s_point PositionOf(const tqItemPtr& item)
{
    s_point at(0, 0);
    item->GetPosition(at);
    return at;
}

// Writes the document's header text and its number of items as UTF-16
// text; reading sets the header and makes that many plain items.
class MarkerStorage : public tqDocStorage
{
public:
    bool WriteSnapshot(tqDoc& document, tqDocXmlCommand& command) override
    {
        ++writes;
        if (failWrites)
            return false;
        const std::u16string text = Marker(document);
        const uint32_t bytes = static_cast<uint32_t>(text.size() * sizeof(char16_t));
        std::memcpy(command.AllocateRaw(bytes), text.data(), bytes);
        return command.Compress();
    }

    bool RestoreSnapshot(tqDoc& document, tqDocXmlCommand& command) override
    {
        ++restores;
        const uint8_t* data = command.RawData();
        if (data == nullptr)
            return false;
        std::u16string text(command.RawSize() / sizeof(char16_t), u'\0');
        std::memcpy(text.data(), data, text.size() * sizeof(char16_t));
        const size_t bar = text.find(u'|');
        std::wstring header;
        for (size_t i = 0; i < bar; ++i)
            header += static_cast<wchar_t>(text[i]);
        document.SetHeaderText(header);
        const int count = std::stoi(std::string(text.begin() + static_cast<long>(bar) + 1, text.end()));
        for (int i = 0; i < count; ++i)
            document.GetItemSet()->Insert(std::make_shared<TestItem>());
        return true;
    }

    bool SaveDocument(tqDoc& document, wxOutputStream& stream, bool compressed) override
    {
        savedCompressed = compressed;
        const std::u16string text = Marker(document);
        stream.Write(text.data(), text.size() * sizeof(char16_t));
        return !failWrites;
    }

    static std::u16string Marker(tqDoc& document)
    {
        const std::string count = std::to_string(document.GetItemSet()->Size());
        std::u16string text;
        for (const wchar_t c : document.GetHeaderText().ToStdWstring())
            text += static_cast<char16_t>(c);
        text += u'|';
        text.append(count.begin(), count.end());
        return text;
    }

    int writes = 0;
    int restores = 0;
    bool failWrites = false;
    bool savedCompressed = false;
};

// Installs a marker storage for one test and takes it away afterwards.
class MarkerStorageScope
{
public:
    MarkerStorageScope()
    {
        auto owned = std::make_unique<MarkerStorage>();
        storage = owned.get();
        tqDocStorage::Install(std::move(owned));
    }
    ~MarkerStorageScope() { tqDocStorage::Install(nullptr); }
    MarkerStorageScope(const MarkerStorageScope&) = delete;
    MarkerStorageScope& operator=(const MarkerStorageScope&) = delete;

    MarkerStorage* operator->() const { return storage; }

private:
    MarkerStorage* storage;
};

// Counts the updates the document sends it.
class CountingView : public wxView
{
public:
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView*, wxObject*) override { ++updates; }

    int updates = 0;
};

// A document with an undo history and, when asked, a counting view. The
// toolkit deletes a document with its last view, so the view goes last.
class TestDocument
{
public:
    explicit TestDocument(bool withView = false) : document(new tqDoc())
    {
        document->SetCommandProcessor(document->OnCreateCommandProcessor());
        if (withView)
        {
            view = new CountingView();
            view->SetDocument(document);
        }
    }
    ~TestDocument()
    {
        document->Modify(false);
        if (view != nullptr)
            delete view;
        else
            delete document;
    }
    TestDocument(const TestDocument&) = delete;
    TestDocument& operator=(const TestDocument&) = delete;

    tqDoc* operator->() const { return document; }
    tqDoc& operator*() const { return *document; }
    tqDoc* Get() const { return document; }
    int Updates() const { return view != nullptr ? view->updates : 0; }
    CountingView* View() const { return view; }

private:
    tqDoc* document;
    CountingView* view = nullptr;
};

// An item that hangs on two items and stands for an engine edge between
// them, as a distance item does.
class EdgeItem : public tqAttachedItem
{
public:
    explicit EdgeItem(const RefCountPtr& engineObject) : engineObject(engineObject) {}
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override { visitor.VisitItem(*this, self); }
    int GetCategory() const override { return 2; }
    wxString GetTypeName() const override { return "edge item"; }
    RefCountPtr GetEngineObject() const override { return engineObject; }

private:
    RefCountPtr engineObject;
};
