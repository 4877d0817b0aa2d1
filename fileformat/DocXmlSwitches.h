#pragma once

// The process-wide switches of the document format that the command line
// sets at start-up.

// "force": the property-block writer writes every property that applies to
// an item's category with its effective value, set or not. Off unless set.
void SetForceDisplayProperties(bool force);
bool IsForceDisplayProperties();

// "xml": documents may be saved as plain XML. Off unless set.
void SetXmlSaving(bool enabled);
bool IsXmlSaving();

// "convert": reading a compressed file leaves its decompressed text beside
// it, under the file's name with ".xml" appended. Off unless set.
void SetConvertOnLoad(bool enabled);
bool IsConvertOnLoad();
