#pragma once

#include "document/items/tqEnvelopeItemListener.h"
#include "document/results/tqValueObject.h"
#include "render/transform/tqZoom.h"

#include <cstdint>
#include <map>
#include <memory>

class tqImageBuffer;
class tqItem;
class tqValueObjectPtr;

// Told that the value with a serial number changed.
class tqValueHandler
{
public:
    virtual void OnValueChanged(int32_t serial) = 0;

protected:
    ~tqValueHandler() = default;
};

// A canvas's cache of rendered formulas by the serial number of their value;
// a zoom change empties it, since the pixels depend on the zoom.
class tqValueBufferSet
{
public:
    explicit tqValueBufferSet(tqZoom* zoom);
    tqValueBufferSet(const tqValueBufferSet&) = delete;
    tqValueBufferSet& operator=(const tqValueBufferSet&) = delete;

    std::shared_ptr<tqImageBuffer> Find(int32_t serial) const;
    // Keeps the buffer until the value changes or dies, or the zoom changes.
    void Insert(const std::shared_ptr<tqImageBuffer>& buffer, const tqValueObjectPtr& value);
    size_t Size() const { return buffers.size(); }

    class ZoomHandler : public tqZoom::Handler
    {
    public:
        explicit ZoomHandler(tqValueBufferSet* set) : set(set) {}
        void OnZoomChanged(int flags) override;

    private:
        tqValueBufferSet* set;
    };

    // Drops the buffer of a changed value, and that of a value that dies:
    // serial numbers are never reused, so a dead value's buffer would never
    // be found again.
    class ValueHandler : public tqValueHandler, public tqValueObjectListener
    {
    public:
        explicit ValueHandler(tqValueBufferSet* set) : set(set) {}
        void OnValueChanged(int32_t serial) override;
        void OnValueDestroyed(int32_t serial) override;

    private:
        tqValueBufferSet* set;
    };

    std::shared_ptr<ZoomHandler> zoomHandler;
    std::shared_ptr<ValueHandler> valueHandler;
    std::map<int32_t, std::shared_ptr<tqImageBuffer>> buffers;
};

// A canvas's cache of rendered envelopes by item; a zoom or geometry-scale
// change empties it, a change of an envelope drops that envelope's buffer.
class tqEnvelopeBufferSet
{
public:
    explicit tqEnvelopeBufferSet(tqZoom* zoom);
    tqEnvelopeBufferSet(const tqEnvelopeBufferSet&) = delete;
    tqEnvelopeBufferSet& operator=(const tqEnvelopeBufferSet&) = delete;

    // Replaces an earlier entry of the item.
    void Store(const std::shared_ptr<tqItem>& item, const std::shared_ptr<tqImageBuffer>& buffer);
    void Remove(const tqItem* item);
    std::shared_ptr<tqImageBuffer> Find(const tqItem* item) const;
    size_t Size() const { return entries.size(); }

    class ZoomHandler : public tqZoom::Handler
    {
    public:
        explicit ZoomHandler(tqEnvelopeBufferSet* set) : set(set) {}
        void OnZoomChanged(int flags) override;

    private:
        tqEnvelopeBufferSet* set;
    };

    // What envelope items tell when they change.
    class EnvelopeItemHandler : public tqEnvelopeItemListener
    {
    public:
        explicit EnvelopeItemHandler(tqEnvelopeBufferSet* set) : set(set) {}
        void OnEnvelopeChanged(tqItem* item) override;
        void OnEnvelopeDefinitionChanged(tqItem* item) override;

    private:
        tqEnvelopeBufferSet* set;
    };

    struct Entry
    {
        std::weak_ptr<tqItem> item;
        std::shared_ptr<tqImageBuffer> buffer;
    };

    std::shared_ptr<ZoomHandler> zoomHandler;
    std::shared_ptr<EnvelopeItemHandler> itemHandler;
    std::map<const tqItem*, Entry> entries;
    tqZoom* zoom = nullptr;
};
