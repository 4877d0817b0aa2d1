#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The docking layouts kept in the configuration: the one left at exit and
// the ones the user saved by name, besides two built-in ones that are always
// offered. Every operation does nothing, answering empty or false, without
// a configuration. The configuration's path is left where the last
// operation set it.
class tqLayoutStore
{
public:
    wxString LoadCurrent() const;
    bool SaveCurrent(const wxString& layout) const;
    // The saved layouts and the two built-in ones.
    int Count() const;
    // The saved names and the built-in ones, sorted.
    void ListNames(wxArrayString& names) const;
    static wxString TrimName(const wxString& name);
    bool Save(const wxString& name, const wxString& layout) const;
    bool Delete(const wxString& name) const;
    // A saved layout of the name wins over a built-in one of that name.
    wxString Get(const wxString& name) const;

    // The built-in layouts' names, translated.
    static wxString DynamicGeometryName();
    static wxString GeometryPublishingName();
    static wxString DynamicGeometryLayout();
    static wxString GeometryPublishingLayout();

private:
    static constexpr const char* Group = "/Perspectives/";
};
