#include "dialogs/properties/EditSelectionDisplayProperties.h"

#include "dialogs/properties/ItemPropertyMask.h"
#include "dialogs/properties/tqBoxPropertiesEditor.h"
#include "dialogs/properties/tqDisplayPropertiesDialog.h"
#include "dialogs/properties/tqDisplayPropertiesHost.h"
#include "document/core/tqDoc.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqLineAxis.h"
#include "document/undo/tqDocUndo.h"

#include <memory>
#include <wx/intl.h>

namespace
{
// The output rows a result's dialog shows: "Use Assumptions" to "Too Big
// for Diagram".
constexpr std::int32_t ResultOutputRows = 127;

bool IsBox(const tqItem& item)
{
    return item.GetCategory() == DC_PLOTS || item.GetCategory() == DC_TABLE;
}

// Writes the user's changes into one item; true when the item changed.
// A change that other results may read (a result's name, the equation
// style, the evaluation's assumptions) asks for every result anew.
bool ApplyToItem(const tqDisplayPropertiesDialog& dialog, bool withOutput, const tqItemPtr& item,
                 tqDoc& document, tqDisplayPropertiesHost& host, bool& reevaluate)
{
    bool changed = false;
    const tqDisplayProperties before = item->GetDisplayProperties();
    tqDisplayProperties record = before;
    if (dialog.TransferToRecord(record))
    {
        item->SetDisplayProperties(record);
        changed = true;
        if (record.GetLineEquationStyle(DC_CALCULATION) != before.GetLineEquationStyle(DC_CALCULATION))
            reevaluate = true;
    }
    tqResultDisplayOptions options;
    if (withOutput && item->GetResultDisplayOptions(options))
    {
        const tqResultDisplayOptions old = options;
        const bool transferred = dialog.TransferToOptions(options);
        const bool renamed = !options.GetRequestedName().Equals(old.GetRequestedName());
        if (transferred && (!options.Equals(old) || renamed))
        {
            item->SetResultDisplayOptions(options);
            changed = true;
            reevaluate = reevaluate || options.EvaluationDiffers(old) || renamed;
            if (options.Get(tqResultDisplayOptions::TooBig) != old.Get(tqResultDisplayOptions::TooBig))
                document.SetSelectedResultTooBigForDiagram(options.Get(tqResultDisplayOptions::TooBig));
        }
    }
    if (!changed)
        return false;
    if (dynamic_cast<tqLineAxis*>(item.get()) != nullptr)
        host.RedrawInFull();
    if (dynamic_cast<tqEnvelope*>(item.get()) != nullptr)
    {
        if (record.GetTransparency(DC_TRACE) != before.GetTransparency(DC_TRACE))
            host.DropItemBuffer(item);
    }
    else
        host.DropEnvelopesTracing(item);
    document.Modify(true);
    return true;
}
} // namespace

bool EditSelectionDisplayProperties(tqDoc* document, wxWindow* parent, tqDisplayPropertiesHost& host)
{
    if (document == nullptr)
        return false;
    tqDocUndo step(document, wxGetTranslation("Set Properties"));
    bool changed = false;
    bool reevaluated = false;
    std::unique_ptr<tqDisplayPropertiesDialog> dialog;
    bool withOutput = false;
    for (const tqItemWeakPtr& weak : document->GetSelectedItems())
    {
        const tqItemPtr item = weak.lock();
        if (!item)
            continue;
        if (IsBox(*item))
        {
            // Boxes after the dialog's OK are still edited on their own.
            if (tqBoxPropertiesEditor* editor = tqBoxPropertiesEditor::Installed())
                changed = editor->Edit(document, parent, item) || changed;
            continue;
        }
        if (!dialog)
        {
            tqResultDisplayOptions options;
            withOutput = item->GetResultDisplayOptions(options);
            dialog = std::make_unique<tqDisplayPropertiesDialog>(
                parent, item->GetDisplayProperties(), item->GetCategory(), ItemPropertyMask(*item),
                withOutput ? options : tqResultDisplayOptions(), withOutput ? ResultOutputRows : 0, document);
            dialog->CentreOnParent(wxBOTH);
            if (dialog->ShowModal() != wxID_OK)
            {
                step.unchanged = !changed;
                return changed;
            }
        }
        changed = ApplyToItem(*dialog, withOutput, item, *document, host, reevaluated) || changed;
    }
    if (dialog)
    {
        if (reevaluated)
        {
            document->UpdateSymbolicResults(true);
            document->UpdateRealEquations();
        }
        host.UpdateAllViews();
    }
    step.unchanged = !changed;
    return changed;
}
