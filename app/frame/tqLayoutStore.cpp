#include "app/frame/tqLayoutStore.h"

#include "app/wxConfigEx.h"

#include <wx/intl.h>

namespace
{
struct PaneEntry
{
    const char* name;
    long state;
    int dir;
    int layer;
    int pos;
    int bestWidth;
    int bestHeight;
    int floatX, floatY, floatWidth, floatHeight;
};

constexpr long ToolbarState = 2106096;
constexpr long CentreState = 768;
constexpr long Shown = 18876156;
constexpr long Hidden = 18876158;

wxString Entry(const PaneEntry& pane)
{
    return wxString::Format("name=%s;caption=%s;state=%ld;dir=%d;layer=%d;row=0;pos=%d;prop=100000;bestw=%d;"
                            "besth=%d;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=%d;floaty=%d;floatw=%d;floath=%d|",
                            pane.name, pane.name, pane.state, pane.dir, pane.layer, pane.pos, pane.bestWidth,
                            pane.bestHeight, pane.floatX, pane.floatY, pane.floatWidth, pane.floatHeight);
}

// The toolbar and the notebook, then the eight tool panels docked on the
// right, then the dock sizes: the text the docking manager itself writes.
template <size_t N> wxString Layout(const PaneEntry (&panels)[N])
{
    wxString text = "layout2|";
    text += Entry({"Main Toolbar", ToolbarState, 1, 10, 0, 855, 34, -1, -1, -1, -1});
    text += Entry({"FrameNotebook", CentreState, 5, 0, 0, 430, 200, -1, -1, -1, -1});
    for (const PaneEntry& panel : panels)
        text += Entry(panel);
    text += "dock_size(1,10,0)=36|dock_size(5,0,0)=432|dock_size(2,0,0)=223|";
    return wxString::FromUTF8(text.utf8_str());
}

wxConfigEx* Configuration()
{
    return wxConfigEx::Get(false);
}
} // namespace

wxString tqLayoutStore::DynamicGeometryName()
{
    return _("Dynamic Geometry");
}

wxString tqLayoutStore::GeometryPublishingName()
{
    return _("Geometry Publishing");
}

wxString tqLayoutStore::DynamicGeometryLayout()
{
    const PaneEntry panels[] = {
        {"Draw", Shown, 2, 0, 0, 211, 94, -1, -1, -1, -1},
        {"Constrain (Input)", Shown, 2, 0, 113, 206, 66, -1, -1, -1, -1},
        {"Annotate", Hidden, 2, 0, 0, 206, 66, -1, -1, -1, -1},
        {"Construct", Shown, 2, 0, 198, 206, 66, -1, -1, -1, -1},
        {"Calculate (Output)", Shown, 2, 0, 283, 181, 92, -1, -1, -1, -1},
        {"Symbols", Shown, 2, 0, 394, 221, 132, -1, -1, -1, -1},
        {"Annotation Symbols", Hidden, 2, 0, 0, 202, 58, -1, -1, -1, -1},
        {"Variables", Shown, 2, 0, 545, 216, 306, -1, -1, -1, -1},
    };
    return Layout(panels);
}

wxString tqLayoutStore::GeometryPublishingLayout()
{
    const PaneEntry panels[] = {
        {"Draw", Shown, 2, 0, 0, 211, 94, -1, -1, -1, -1},
        {"Constrain (Input)", Shown, 2, 0, 113, 206, 66, 1459, 272, 222, 100},
        {"Annotate", Shown, 2, 0, 198, 206, 66, 938, 416, 222, 100},
        {"Construct", Shown, 2, 0, 285, 206, 66, -1, -1, -1, -1},
        {"Calculate (Output)", Hidden, 2, 0, 373, 181, 92, -1, -1, -1, -1},
        {"Symbols", Shown, 2, 0, 370, 221, 132, 971, 451, 237, 166},
        {"Annotation Symbols", Shown, 2, 0, 522, 202, 58, 1458, 706, 218, 92},
        {"Variables", Hidden, 2, 0, 629, 216, 306, -1, -1, -1, -1},
    };
    return Layout(panels);
}

wxString tqLayoutStore::LoadCurrent() const
{
    wxConfigEx* config = Configuration();
    if (config == nullptr)
        return {};
    config->SetPath(wxString(Group) + "Current3");
    return config->Read("Current", wxString());
}

bool tqLayoutStore::SaveCurrent(const wxString& layout) const
{
    wxConfigEx* config = Configuration();
    if (config == nullptr || layout.empty())
        return false;
    config->SetPath(wxString(Group) + "Current3");
    return config->Write("Current", layout);
}

int tqLayoutStore::Count() const
{
    wxConfigEx* config = Configuration();
    if (config == nullptr)
        return 2;
    config->SetPath(wxString(Group) + "Saved3");
    return static_cast<int>(config->GetNumberOfEntries(false)) + 2;
}

void tqLayoutStore::ListNames(wxArrayString& names) const
{
    if (wxConfigEx* config = Configuration())
    {
        config->SetPath(wxString(Group) + "Saved3");
        wxString name;
        long index = 0;
        for (bool more = config->GetFirstEntry(name, index); more; more = config->GetNextEntry(name, index))
            names.Add(name);
    }
    names.Add(DynamicGeometryName());
    names.Add(GeometryPublishingName());
    names.Sort();
}

wxString tqLayoutStore::TrimName(const wxString& name)
{
    wxString trimmed = name;
    return trimmed.Trim(true).Trim(false);
}

bool tqLayoutStore::Save(const wxString& name, const wxString& layout) const
{
    const wxString key = TrimName(name);
    wxConfigEx* config = Configuration();
    if (config == nullptr || key.empty() || layout.empty())
        return false;
    config->SetPath(wxString(Group) + "Saved3");
    return config->Write(key, layout);
}

bool tqLayoutStore::Delete(const wxString& name) const
{
    const wxString key = TrimName(name);
    wxConfigEx* config = Configuration();
    if (config == nullptr || key.empty())
        return false;
    config->SetPath(wxString(Group) + "Saved3");
    return config->DeleteEntry(key, false);
}

wxString tqLayoutStore::Get(const wxString& name) const
{
    const wxString key = TrimName(name);
    wxConfigEx* config = Configuration();
    if (config == nullptr)
        return {};
    wxString layout;
    if (!key.empty())
    {
        config->SetPath(wxString(Group) + "Saved3");
        layout = config->Read(key, wxString());
    }
    if (layout.empty() && name == DynamicGeometryName())
        return DynamicGeometryLayout();
    if (layout.empty() && name == GeometryPublishingName())
        return GeometryPublishingLayout();
    return layout;
}
