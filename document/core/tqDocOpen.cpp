// Opening a document file, and the engine positions the file keeps.

#include "document/core/tqDoc.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject.h"

#include <algorithm>
#include <vector>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

wxString tqDoc::OpenFailureCaption()
{
    wxString name;
    if (wxTheApp != nullptr)
        name = wxTheApp->GetAppName();
    return name.empty() ? wxGetTranslation("File error") : name;
}

wxString tqDoc::OpenFailureMessage(const wxString& reason)
{
    wxString message = wxGetTranslation("Sorry, could not open this file.");
    if (!reason.empty())
        message += "\n" + reason;
    return message;
}

bool tqDoc::OnOpenDocument(const wxString& path)
{
    wxBusyCursor busy;
    if (!OnSaveModified())
        return false;
    const wxString caption = OpenFailureCaption();
    // A refused file leaves the document as this found it, whichever step
    // refused it: the toolkit then closes a new document's views without a
    // question, and no empty figure is left under the file's name.
    const bool wasModified = IsModified();
    const wxString formerTitle = GetTitle();
    const wxString formerFilename = GetFilename();
    tqDocStorage* storage = tqDocStorage::Installed();
    SetLoading(true);
    const bool compressed = wxFileName(path).GetExt().Lower() != "xml";
    bool fileModeInEffect = true;
    bool open = false;
    readRefusal.clear();
    if (storage != nullptr && storage->ReadFileAngleMode(*this, path, compressed, fileModeInEffect))
    {
        // The loaded document is the history's first and only entry, so the
        // step takes no snapshot of the document before the reading; a
        // reading that fails leaves the starting snapshot to the next step.
        const bool startTaken = initialSnapshotTaken;
        initialSnapshotTaken = true;
        tqDocUndo step(this, wxGetTranslation("Load File"));
        {
            tqDocUpdateBatch batch(this);
            if (storage->ReadDocument(*this, path, compressed))
            {
                SetFilename(path, true);
                if (!fileModeInEffect)
                    InvalidateExpressions();
                open = true;
            }
        }
        if (open)
        {
            ClearUndoHistory();
            initialSnapshotTaken = true;
            step.unchanged = false;
        }
        else
            initialSnapshotTaken = startTaken;
    }
    SetLoading(false);
    if (open)
    {
        Modify(false);
        SetDocumentSaved(true);
        UpdateSymbolicResults(false);
    }
    else
    {
        SetTitle(formerTitle);
        SetFilename(formerFilename, false);
        Modify(wasModified);
        if (ShowOpenFailure)
            ShowOpenFailure(OpenFailureMessage(readRefusal), caption);
    }
    return open;
}

int32_t tqDoc::GetEngineObjectIndex(const tqItemWeakPtr& item) const
{
    const tqItemPtr held = item.lock();
    if (!held || !engine)
        return -1;
    const RefCountPtr object = held->GetEngineObject();
    return object ? engine->IndexOfObject(object) : -1;
}

bool tqDoc::SetEngineObjectIndex(const tqItemWeakPtr& item, int32_t position)
{
    const int32_t from = GetEngineObjectIndex(item);
    if (from < 0 || position < 0 || !engine)
        return false;
    const std::vector<gobject*> live = engine->Engine().objects().live();
    const auto count = static_cast<int64_t>(live.size());
    if (position >= count || from >= count)
        return false;
    if (from == position)
        return true;
    // Exchanging two positions is two moves: the later object to the
    // earlier place, then the earlier one (now one further on) back.
    const int32_t low = std::min(from, position);
    const int32_t high = std::max(from, position);
    const RefCountPtr lowObject(live[static_cast<size_t>(low)]);
    const RefCountPtr highObject(live[static_cast<size_t>(high)]);
    engine->MoveObjectToIndex(highObject, low);
    engine->MoveObjectToIndex(lowObject, high);
    return true;
}
