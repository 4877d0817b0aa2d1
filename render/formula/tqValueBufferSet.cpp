#include "render/formula/tqValueBufferSet.h"

#include "document/items/tqEnvelope.h"
#include "document/results/tqValueObjectPtr.h"
#include "render/formula/tqImageBuffer.h"

tqValueBufferSet::tqValueBufferSet(tqZoom* zoom)
    : zoomHandler(std::make_shared<ZoomHandler>(this)), valueHandler(std::make_shared<ValueHandler>(this))
{
    if (zoom)
        zoom->AddHandler(zoomHandler);
}

std::shared_ptr<tqImageBuffer> tqValueBufferSet::Find(int32_t serial) const
{
    const auto found = buffers.find(serial);
    return found == buffers.end() ? nullptr : found->second;
}

void tqValueBufferSet::Insert(const std::shared_ptr<tqImageBuffer>& buffer, const tqValueObjectPtr& value)
{
    buffers[value.GetSerial()] = buffer;
    if (tqValueObject* object = value.Get())
        object->AddListener(valueHandler);
}

void tqValueBufferSet::ZoomHandler::OnZoomChanged(int flags)
{
    if (flags & tqZoom::ZoomChanged)
        set->buffers.clear();
}

void tqValueBufferSet::ValueHandler::OnValueChanged(int32_t serial)
{
    set->buffers.erase(serial);
}

void tqValueBufferSet::ValueHandler::OnValueDestroyed(int32_t serial)
{
    set->buffers.erase(serial);
}

tqEnvelopeBufferSet::tqEnvelopeBufferSet(tqZoom* zoom)
    : zoomHandler(std::make_shared<ZoomHandler>(this)),
      itemHandler(std::make_shared<EnvelopeItemHandler>(this)), zoom(zoom)
{
    if (zoom)
        zoom->AddHandler(zoomHandler);
}

void tqEnvelopeBufferSet::Store(const std::shared_ptr<tqItem>& item,
                                const std::shared_ptr<tqImageBuffer>& buffer)
{
    if (!item)
        return;
    entries[item.get()] = Entry{item, buffer};
    // An envelope item tells the set when its drawing has to be made anew.
    if (auto* envelope = dynamic_cast<tqEnvelope*>(item.get());
        envelope && !envelope->HasListener(itemHandler.get()))
        envelope->AddListener(itemHandler);
}

void tqEnvelopeBufferSet::Remove(const tqItem* item)
{
    entries.erase(item);
}

std::shared_ptr<tqImageBuffer> tqEnvelopeBufferSet::Find(const tqItem* item) const
{
    const auto found = entries.find(item);
    return found == entries.end() ? nullptr : found->second.buffer;
}

void tqEnvelopeBufferSet::ZoomHandler::OnZoomChanged(int flags)
{
    if (flags & (tqZoom::ZoomChanged | tqZoom::GeometryScaleChanged))
        set->entries.clear();
}

void tqEnvelopeBufferSet::EnvelopeItemHandler::OnEnvelopeChanged(tqItem* item)
{
    set->Remove(item);
}

void tqEnvelopeBufferSet::EnvelopeItemHandler::OnEnvelopeDefinitionChanged(tqItem* item)
{
    set->Remove(item);
}
