#include "view/generators/tqItemGenerator.h"

#include "document/core/tqDocUpdateBatch.h"
#include "view/core/tqViewHost.h"
#include "view/generators/tqPlacementRules.h"

#include <memory>
#include <wx/dialog.h>
#include <wx/xrc/xmlres.h>

void tqDrawView::ItemGenerator::PlaceAttached(tqDrawView& view, const tqItemWeakPtr& item)
{
    PlacementRules::PlaceByDefault(view, item);
}

tqDocUndoPtr tqDrawView::ItemGenerator::BeginCommand(tqDoc& doc)
{
    return std::make_shared<tqDocUndo>(&doc, GetCommandName());
}

void tqDrawView::ApplyGenerator(ItemGenerator& generator)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    tqDocUndoPtr undo = generator.BeginCommand(*doc);
    // The document resolves once, after the new item has its place.
    auto batch = std::make_shared<tqDocUpdateBatch>(doc);
    tqItemWeakPtr item = generator.Generate(*doc);
    if (!item.expired())
    {
        undo->unchanged = false;
        generator.PlaceAttached(*this, item);
        if (generator.WantsFollowUp())
            BeginEditOfNewItem(item, undo, batch, nullptr, true);
        if (generator.NeedsEvaluation())
            doc->UpdateSymbolicResultsOf(item, false);
        DeselectAllAndResetMode();
    }
    else if (generator.errorCode != ItemGenerator::NoError)
        ShowErrorDialog(EditErrorMessage(generator.errorCode));
    // The batch closes before the step, so that the step records the
    // resolved figure.
    item.reset();
    batch.reset();
    undo.reset();
}

void tqDrawView::ShowErrorDialog(const wxString& text)
{
    tqViewHost* host = GetFrame();
    wxWindow* parent = host ? host->GetFrameWindow() : nullptr;
    wxDialog dialog;
    // Without its resource or its text the message is not worth a bare box.
    if (!wxXmlResource::Get()->LoadDialog(&dialog, parent, "DIALOG_ERROR"))
        return;
    wxWindow* message = dialog.FindWindow(XRCID("DE_ERROR"));
    if (!message)
        return;
    message->SetLabel(text);
    dialog.Fit();
    dialog.Centre(wxBOTH);
    dialog.ShowModal();
}
