// The import dialog's editing of the local store: the user's own categories
// and figures are added, deleted, moved and renamed from the dialog's pages.

#include "document/core/tqCatalogueFormat.h"
#include "repository/dialogs/ImportBars.h"
#include "repository/dialogs/ImportPanels.h"
#include "repository/dialogs/tqLoadFigureFromDBDialog.h"
#include "repository/store/tqLocalFigureRepository.h"
#include "repository/tqRepositoryRecords.h"

#include <optional>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

namespace
{
const wxString Caption = "Quorrin";

// Records from the online repository, and those not stored locally, are
// not the user's to change.
bool IsRefused(const tqRepositoryObject& record)
{
    return record.remoteId != -1 || record.localId == -1;
}

// The toolkit's text question without a parent; none on Cancel.
std::optional<wxString> AskText(const wxString& prompt, const wxString& caption, const wxString& value)
{
    wxTextEntryDialog question(nullptr, prompt, caption, value, wxOK | wxCANCEL | wxCENTRE);
    if (question.ShowModal() != wxID_OK)
        return std::nullopt;
    return question.GetValue();
}

void Tell(const wxString& message, const wxString& caption = Caption)
{
    wxMessageBox(message, caption, wxOK | wxCENTRE);
}

// Whether the user agrees to delete the category with its figures; No is
// the default. The question stands over the dialog it is asked from.
bool ConfirmCategoryDeletion(wxWindow* dialog, const wxString& name, int32_t figures)
{
    const wxString question =
        figures == 1
            ? wxString::Format(
                  CatalogueFormat("The category \"%s\" holds 1 figure, in it or in its subcategories. "
                                  "Delete the category and the figure with it?"),
                  name)
            : wxString::Format(CatalogueFormat("The category \"%s\" holds %d figures, in it or in its "
                                               "subcategories. Delete the category and all of them with it?"),
                               name, static_cast<int>(figures));
    return wxMessageBox(question, Caption, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE, dialog) ==
           wxYES;
}
} // namespace

void tqLoadFigureFromDBDialog::ShowNotOwnedMessage(bool figure)
{
    Tell(figure ? _("Sorry, you cannot modify figures that you have not created")
                : _("Sorry, you cannot modify categories that you have not created"));
}

void tqLoadFigureFromDBDialog::AddCategory()
{
    // A search page lists no category to add to.
    if (tqImportNavigation::IsSearchKey(CurrentCategory()))
        return;
    mainPanel->Freeze();
    while (const std::optional<wxString> name = AskText(_("Enter Name for New Category"), _("Create Category"), ""))
    {
        if (name->Contains("%"))
            Tell(_("Please don't use percent signs in your category names"));
        else if (localStore->CategoryNameExists(*name, CurrentCategory()))
            Tell(_("Sorry, a category of that name already exists"));
        else
        {
            localStore->AddCategory(*name, CurrentCategory());
            ReloadCurrent();
            break;
        }
    }
    mainPanel->Thaw();
}

void tqLoadFigureFromDBDialog::DeleteSelected()
{
    if (selectedFigure != nullptr)
    {
        if (IsRefused(*selectedFigure))
            return ShowNotOwnedMessage(true);
        localStore->DeleteFigure(selectedFigure->localId);
    }
    else if (selectedCategory != nullptr)
    {
        if (IsRefused(*selectedCategory))
            return ShowNotOwnedMessage(false);
        // A whole branch of figures goes at one click and cannot come back:
        // the user confirms it first, knowing how many go.
        const int32_t figures = localStore->CountFiguresInBranch(selectedCategory->localId);
        if (figures > 0 && !ConfirmCategoryDeletion(this, selectedCategory->name, figures))
            return;
        localStore->DeleteCategory(selectedCategory->localId);
    }
    // The deleted figure may show on every page the user came through.
    if (navigation.OnSearchPage())
        navigation.FlagAllStale();
    ReloadCurrent();
}

void tqLoadFigureFromDBDialog::CutSelected()
{
    const tqRepositoryObject* record = selectedFigure;
    if (record == nullptr)
        record = selectedCategory;
    if (record == nullptr)
    {
        if (cutPanel != nullptr)
        {
            SetCutPanel(nullptr);
            localStore->ForgetCuts();
        }
        return;
    }
    if (record->remoteId != -1)
        return ShowNotOwnedMessage(record == selectedFigure);
    if (record->localId == -1)
        return;
    SetCutPanel(selectedPanel);
    if (record == selectedFigure)
        localStore->CutFigure(record->localId);
    else
        localStore->CutCategory(record->localId);
}

void tqLoadFigureFromDBDialog::PasteCut()
{
    const int32_t cutCategory = localStore->CutCategoryId();
    if (cutCategory == 0 && localStore->CutFigureId() == 0)
        return;
    const int32_t target = selectedCategory != nullptr ? selectedCategory->localId : CurrentCategory();
    // A search page has no category to paste into.
    if (tqImportNavigation::IsSearchKey(target))
        return;
    mainPanel->Freeze();
    // Into its own branch the category would leave the tree.
    if (cutCategory != 0 && localStore->LiesInBranch(target, cutCategory))
        Tell("You cannot paste a category inside of itself", "Message");
    else
        localStore->Paste(target);
    SetCutPanel(nullptr);
    navigation.FlagAllStale();
    ReloadCurrent();
    mainPanel->Thaw();
}

void tqLoadFigureFromDBDialog::RenameSelected()
{
    const bool figure = selectedFigure != nullptr;
    const tqRepositoryObject* record = figure ? static_cast<const tqRepositoryObject*>(selectedFigure)
                                              : static_cast<const tqRepositoryObject*>(selectedCategory);
    if (record == nullptr)
        return;
    if (IsRefused(*record))
        return ShowNotOwnedMessage(figure);
    if (const std::optional<wxString> name = AskText(_("Enter New Name"), _("Rename"), record->name))
    {
        const int32_t id = record->localId;
        if (figure)
        {
            // A figure found by a search carries the category that holds it.
            const int32_t holder = navigation.OnSearchPage() ? record->categoryId : CurrentCategory();
            if (localStore->FindFigureId(*name, holder, true) != 0)
                Tell(_("Sorry, a figure of that name already exists"));
            else
                localStore->RenameFigure(id, *name);
        }
        else if (localStore->CategoryNameExists(*name, CurrentCategory()))
            Tell(_("Sorry, a category of that name already exists"));
        else
            localStore->RenameCategory(id, *name);
        ReloadCurrent();
    }
    if (navigation.OnSearchPage())
        navigation.FlagAllStale();
}
