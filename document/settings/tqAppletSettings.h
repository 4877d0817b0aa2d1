#pragma once

#include "document/settings/tqExportSettings.h"

// The settings with which a document's figure is exported as an applet or
// a notebook; the applet generators fill in their fields.
class tqAppletSettings : public tqExportSettings
{
};
