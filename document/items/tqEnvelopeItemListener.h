#pragma once

class tqItem;

// Told that an envelope item changed; the envelope item announces through
// it, and the views' envelope image caches (in the rendering library above)
// implement it to drop the envelope's rendering. Both announcements are
// treated alike by the caches.
class tqEnvelopeItemListener
{
public:
    virtual void OnEnvelopeChanged(tqItem* item) = 0;
    virtual void OnEnvelopeDefinitionChanged(tqItem* item) = 0;

protected:
    ~tqEnvelopeItemListener() = default;
};
