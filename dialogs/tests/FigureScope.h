#pragma once

// What a test over a real document needs, restored when the scope ends: a
// configuration of the test's own, the start-up category defaults, the
// document file storage that undo steps and files go through, and a colour
// palette loaded afresh from that configuration on first use.

#include "dialogs/palette/tqColorDB.h"
#include "document/core/tqDoc.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "fileformat/FileFormatLibrary.h"
#include "fileformat/tqDocIO.h"

#include <wx/config.h>
#include <wx/memconf.h>

class FigureScope
{
public:
    FigureScope() : previousConfig(wxConfigBase::Set(new wxMemoryConfig()))
    {
        tqDoc::ForgetDocDefaults();
        InitializeFileFormatLibrary();
        InitCategoryDefaults(32);
        InstallDocumentStorage();
        tqColorDB::Free();
    }
    ~FigureScope()
    {
        tqColorDB::Free();
        FreeDefaultTable();
        delete wxConfigBase::Set(previousConfig);
        tqDoc::ForgetDocDefaults();
    }
    FigureScope(const FigureScope&) = delete;
    FigureScope& operator=(const FigureScope&) = delete;

    // A new point of the document.
    static tqItemPtr Point(tqDoc& document, double x, double y)
    {
        return document.AddPoint(s_point(ZRReal(x), ZRReal(y)), ZRReal(0)).lock();
    }

private:
    wxConfigBase* previousConfig;
};
