#pragma once

#include "geometry/solver/engine_listeners.h"

class EngineFacade;

// The record of the pairs (source, image) that mapping the selection under a
// transformation makes. While the facade maps, the record holds the facade,
// through which compound objects (n-gons) add the parts of their images.
class ImageMapRecord : public image_listener
{
public:
    void SetFacade(EngineFacade* value) { facade = value; }
    EngineFacade* Facade() const { return facade; }

private:
    EngineFacade* facade = nullptr;
};
