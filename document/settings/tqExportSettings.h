#pragma once

// The base of the records in which a document keeps the settings of one
// kind of export; the exports add their own fields.
class tqExportSettings
{
public:
    virtual ~tqExportSettings() = default;
};
