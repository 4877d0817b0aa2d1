#include "document/properties/tqTableProperties.h"

tqTableProperties::tqTableProperties()
    : textColour(0, 0, 0),
      textFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString),
      titleFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString),
      titleColour(0, 0, 0)
{
}
