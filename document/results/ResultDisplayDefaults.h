#pragma once

#include "document/results/tqResultDisplayOptions.h"

// The process-wide result settings kept in the configuration under
// "/Settings": the option bytes every new display-options record copies.

// Reads the six result keys into the default record, once per process; a key
// that is absent keeps its built-in default. Byte 2 (shown in the output
// window when too big) is always set afterwards and byte 10 cleared. Without a
// configuration object nothing is read and the next call tries again. The
// configuration's current path is the same afterwards.
void LoadResultDisplayDefaults();

// Writes the six keys from the default record; nothing without a
// configuration object.
void SaveResultDisplayDefaults();

// Takes the option bytes of the record as the new defaults and saves them.
void SetResultDisplayDefaults(const tqResultDisplayOptions& options);

// The settings loaded, then the default record, name included.
void CopyResultDisplayDefaults(tqResultDisplayOptions& options);

// Forgets that the settings were read, so that the next load reads them again
// (a changed configuration, a test).
void ForgetResultDisplayDefaults();

// The level (0 to 6) the view's result-size commands chose; false, leaving
// it unchanged, for any other level.
bool SetChosenResultWeightLevel(int level);
int GetChosenResultWeightLevel();
