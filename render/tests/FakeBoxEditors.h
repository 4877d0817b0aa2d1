#pragma once

// Box editors in place of the real dialogs: each changes what it is given,
// as an editor open on shared data does, then confirms or cancels as told.
// Installed for the life of the scope.

#include "document/items/tqVisualOutputData.h"
#include "render/images/base/tqImageDialogs.h"

#include <memory>

class FakeBoxEditors : public tqImageDialogs
{
public:
    bool EditFunction(tqDoc*, const tqItemPtr&) override { return false; }
    void EditLocus(tqDoc*, const tqItemPtr&) override {}

    bool EditPlot(tqDoc*, std::shared_ptr<tqPlotData>& data, const wxRect2DDouble& range,
                  const wxRect& box) override
    {
        ++opened;
        if (replace)
            data = std::make_shared<tqPlotData>(*data);
        shownRange = range;
        shownBox = box;
        tqPlotProperties properties = data->GetPlotProperties();
        properties.title = editedTitle;
        data->SetPlotProperties(properties);
        data->SetRange(-3, 3);
        return confirm;
    }
    bool EditTable(tqDoc*, std::shared_ptr<tqTableData>& data) override
    {
        ++opened;
        if (replace)
            data = std::make_shared<tqTableData>(*data);
        tqTableProperties properties = data->GetTableProperties();
        properties.title = editedTitle;
        data->SetTableProperties(properties);
        data->SetRows(7);
        return confirm;
    }
    bool EditText(const wxRect2DDouble& page, const wxRect& area, const wxFont& font, const wxColour& colour,
                  wxString& text) override
    {
        ++opened;
        shownPage = page;
        shownArea = area;
        shownFont = font;
        shownColour = colour;
        shownText = text;
        text = editedText;
        return confirm;
    }

    bool confirm = false;
    // The plot and table editors hand back a record of their own.
    bool replace = false;
    int opened = 0;
    wxString editedTitle = "Edited";
    wxString editedText;
    wxRect2DDouble shownRange;
    wxRect shownBox;
    wxRect2DDouble shownPage;
    wxRect shownArea;
    wxFont shownFont;
    wxColour shownColour;
    wxString shownText;
};

class FakeBoxEditorsScope
{
public:
    FakeBoxEditorsScope() : editors(std::make_shared<FakeBoxEditors>()) { tqImageDialogs::Install(editors); }
    ~FakeBoxEditorsScope() { tqImageDialogs::Install(nullptr); }
    FakeBoxEditorsScope(const FakeBoxEditorsScope&) = delete;
    FakeBoxEditorsScope& operator=(const FakeBoxEditorsScope&) = delete;

    std::shared_ptr<FakeBoxEditors> editors;
};
