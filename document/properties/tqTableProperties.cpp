#include "document/properties/tqTableProperties.h"

#include "document/properties/DefaultFonts.h"

tqTableProperties::tqTableProperties()
    : textColour(0, 0, 0),
      textFont(DefaultSwissFont(10)),
      titleFont(DefaultSwissFont(14)),
      titleColour(0, 0, 0)
{
}
