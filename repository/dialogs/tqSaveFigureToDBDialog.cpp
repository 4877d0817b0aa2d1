#include "repository/dialogs/tqSaveFigureToDBDialog.h"

#include "dialogs/text/tqSymbolMap.h"
#include "document/core/tqDoc.h"
#include "document/undo/tqDocUndo.h"
#include "platform/Utf16Surrogates.h"
#include "repository/RepositoryPictures.h"
#include "repository/digest/Md5.h"
#include "repository/dialogs/PrivateFolder.h"
#include "repository/dialogs/tqLoadFigureFromDBDialog.h"
#include "repository/dialogs/tqRepositoryView.h"
#include "repository/store/tqLocalFigureRepository.h"
#include "repository/store/tqRepositoryHTTPConnection.h"
#include "repository/tqRepositoryRecords.h"
#include "widgets/Base64.h"
#include "fileformat/tqDocIO.h"
#include "repository/OnlineAddresses.h"

#include <algorithm>
#include <map>
#include <string>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

namespace
{
const wxString Caption = "Quorrin";
// The picture the gallery keeps; the smaller ones are halves of it.
constexpr int PictureWidth = 688;
constexpr int PictureHeight = 585;
constexpr int PngType = 3;

void Tell(const wxString& message, const wxString& caption = Caption)
{
    wxMessageBox(message, caption, wxOK | wxCENTRE);
}

// The text's UTF-16 code units, which the names are ordered by.
std::u16string CodeUnits(const wxString& text)
{
    std::u16string units;
    for (wxUniChar character : text)
    {
        const char32_t point = character.GetValue();
        if (point < 0x10000)
            units.push_back(static_cast<char16_t>(point));
        else
        {
            units.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

std::vector<unsigned char> FileBytes(const wxString& path)
{
    std::vector<unsigned char> bytes;
    wxFFile file;
    if (path.empty() || !file.Open(path, "rb"))
        return bytes;
    const wxFileOffset length = file.Length();
    if (length <= 0)
        return bytes;
    bytes.resize(static_cast<size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        bytes.clear();
    return bytes;
}

wxString Base64Of(const std::vector<unsigned char>& bytes)
{
    return Base64EncodeBytes(bytes.data(), static_cast<int>(bytes.size()));
}

// The picture scaled by the divisor, at least one pixel each way.
wxString ScaledPictureText(const wxImage& picture, int divisor)
{
    if (!picture.IsOk())
        return wxString();
    const int width = std::max(1, picture.GetWidth() / divisor);
    const int height = std::max(1, picture.GetHeight() / divisor);
    return Base64Of(PngBytes(picture.Scale(width, height, wxIMAGE_QUALITY_HIGH)));
}

void ShowSubmissionFailure()
{
    Tell(_("Submission to the Figure Gallery failed, either the Figure Gallery is down, or you are not connected to "
           "the internet, please try again later."));
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(tqSaveFigureToDBDialog, wxDialog)
    EVT_MENU(wxID_ANY, tqSaveFigureToDBDialog::OnCommand)
    EVT_BUTTON(wxID_ANY, tqSaveFigureToDBDialog::OnCommand)
wxEND_EVENT_TABLE()
// clang-format on

tqSaveFigureToDBDialog::tqSaveFigureToDBDialog(tqRepositoryView* view)
    : tqSaveFigureToDBDialog(view, tqLocalFigureRepository::DefaultDatabasePath())
{
}

tqSaveFigureToDBDialog::tqSaveFigureToDBDialog(tqRepositoryView* view, const wxString& galleryPath)
    : view(view), galleryPath(galleryPath),
      localStore(std::make_unique<tqLocalFigureRepository>(false, galleryPath))
{
}

tqSaveFigureToDBDialog::~tqSaveFigureToDBDialog() = default;

bool tqSaveFigureToDBDialog::Run()
{
    // A store that cannot take the figure says so before the user types
    // anything that would be lost: a damaged one told of itself on opening.
    if (!localStore->IsOpen())
        return false;
    if (!localStore->IsWritable())
    {
        Tell(_("The Figure Gallery cannot be written, so no figure can be saved to it."));
        return false;
    }
    if (!CreateControls() || ShowModal() != wxID_OK)
        return false;
    // Only a refused replacement keeps the dialog, with its contents.
    while (!SaveFigure())
        if (ShowModal() != wxID_OK)
            return false;
    return true;
}

bool tqSaveFigureToDBDialog::CreateControls()
{
    wxXmlResource* resources = wxXmlResource::Get();
    if (resources == nullptr || !resources->LoadDialog(this, nullptr, "TEST_FIGURE_EXPORT"))
        return false;

    titleText = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EXPORT_TITLE_TEXT")));
    headerText = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EXPORT_HEADER_TEXT")));
    footerText = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EXPORT_FOOTER_TEXT")));
    categoryChoice = dynamic_cast<wxChoice*>(FindWindow(XRCID("EXPORT_CATEGORY")));
    explorerButton = dynamic_cast<wxButton*>(FindWindow(XRCID("OPEN_CATEGORY_EXPLORER")));
    galleryCheckBox = dynamic_cast<wxCheckBox*>(FindWindow(XRCID("SUBMIT_TO_FIGURE_GALLERY")));
    if (titleText != nullptr)
    {
        titleText->SetWindowStyleFlag(titleText->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
        titleText->Bind(wxEVT_TEXT_ENTER, &tqSaveFigureToDBDialog::OnTitleEnter, this);
    }

    saveButton = new wxButton(this, wxID_OK, _("Save"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              "button");
    cancelButton = new wxButton(this, wxID_CANCEL, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(saveButton, 0);
    buttons->Add(cancelButton, 0);

    if (galleryCheckBox != nullptr)
    {
        galleryCheckBox->SetValue(false);
        galleryCheckBox->Bind(wxEVT_CHECKBOX, &tqSaveFigureToDBDialog::OnGalleryTick, this);
    }

    symbolNotebook = resources->LoadPanel(this, "SYMBOL_NOTEBOOK");
    if (symbolNotebook != nullptr)
    {
        // A symbol button that took the focus would leave no field to type
        // into: the click goes to the field the user was in.
        std::vector<wxWindow*> pending{symbolNotebook};
        while (!pending.empty())
        {
            wxWindow* window = pending.back();
            pending.pop_back();
            if (dynamic_cast<wxButton*>(window) != nullptr)
                window->SetCanFocus(false);
            for (wxWindow* child : window->GetChildren())
                pending.push_back(child);
        }
    }

    if (wxSizer* sizer = GetSizer())
    {
        const int flags = wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM;
        sizer->Add(3, 3);
        sizer->Add(3, 3);
        if (symbolNotebook != nullptr)
            sizer->Add(symbolNotebook, 0, flags, 4);
        sizer->Add(3, 3);
        sizer->Add(3, 3);
        sizer->Add(buttons, 0, flags, 4);
        for (int spacer = 0; spacer < 4; ++spacer)
            sizer->Add(3, 3);
    }
    else
        delete buttons;
    Fit();

    if (titleText == nullptr || headerText == nullptr || footerText == nullptr || categoryChoice == nullptr ||
        symbolNotebook == nullptr)
        return false;
    FillCategoryChoice();
    return true;
}

void tqSaveFigureToDBDialog::FillCategoryChoice()
{
    categoryIds.clear();
    categoryChoice->Clear();
    // A depth-first walk with explicit stacks: children are pushed from the
    // greatest name down, so that they come off in the order of their names.
    std::vector<int32_t> ids{0};
    std::vector<wxString> names{wxString()};
    std::vector<wxString> indents{wxString()};
    while (!ids.empty())
    {
        const int32_t id = ids.back();
        const wxString name = names.back();
        const wxString indent = indents.back();
        ids.pop_back();
        names.pop_back();
        indents.pop_back();
        if (id != 0)
        {
            categoryIds.push_back(id);
            categoryChoice->Append(indent + name);
        }
        std::vector<tqRepositoryCategory*> children;
        localStore->GetCategories(children, id);
        std::map<std::u16string, tqRepositoryCategory*> byName;
        for (tqRepositoryCategory* child : children)
            byName[CodeUnits(child->name)] = child;
        for (auto entry = byName.rbegin(); entry != byName.rend(); ++entry)
        {
            ids.push_back(entry->second->localId);
            names.push_back(entry->second->name);
            indents.push_back(indent + "   ");
        }
        for (tqRepositoryCategory* child : children)
            delete child;
    }
    SelectDocumentCategory();
}

void tqSaveFigureToDBDialog::SelectDocumentCategory()
{
    if (categoryIds.empty())
        return;
    const tqDoc* document = view != nullptr ? view->GetDoc() : nullptr;
    const int32_t category = document != nullptr ? document->GetRepositoryCategory() : 0;
    if (category != 0)
        SelectCategory(category);
    else
        categoryChoice->SetSelection(0);
}

void tqSaveFigureToDBDialog::SelectCategory(int32_t id)
{
    const auto found = std::find(categoryIds.begin(), categoryIds.end(), id);
    if (found != categoryIds.end())
        categoryChoice->SetSelection(static_cast<int>(found - categoryIds.begin()));
    else if (!categoryIds.empty())
        categoryChoice->SetSelection(0);
}

void tqSaveFigureToDBDialog::OnCommand(wxCommandEvent& event)
{
    if (explorerButton != nullptr && event.GetId() == explorerButton->GetId())
    {
        OpenCategoryExplorer();
        return;
    }
    if (!InsertSymbol(event.GetId()))
        event.Skip();
}

void tqSaveFigureToDBDialog::OpenCategoryExplorer()
{
    tqLoadFigureFromDBDialog explorer(view, 1, false, galleryPath);
    const bool chosen = explorer.Run();
    FillCategoryChoice();
    if (!chosen)
        return;
    const int32_t id = explorer.GetChosenCategory();
    const auto found = std::find(categoryIds.begin(), categoryIds.end(), id);
    if (found != categoryIds.end())
        categoryChoice->SetSelection(static_cast<int>(found - categoryIds.begin()));
}

bool tqSaveFigureToDBDialog::InsertSymbol(int id)
{
    wxWindow* focused = wxWindow::FindFocus();
    if (focused == nullptr)
        return false;
    const char16_t symbol = tqSymbolMap::Shared().Lookup(id);
    auto* text = dynamic_cast<wxTextCtrl*>(focused);
    if (symbol == 0 || text == nullptr)
        return false;
    text->WriteText(wxString(wxUniChar(static_cast<unsigned>(symbol))));
    return true;
}

void tqSaveFigureToDBDialog::OnGalleryTick(wxCommandEvent& event)
{
    // Without a gallery to submit to, the user learns so when ticking, not
    // after a save that waited for it.
    if (event.IsChecked() && !IsServiceSetUp(GalleryServiceAddress()))
    {
        galleryCheckBox->SetValue(false);
        Tell(GalleryNotSetUpText());
    }
}

void tqSaveFigureToDBDialog::OnTitleEnter(wxCommandEvent&)
{
    // Consumed: Enter in the title neither saves nor closes the dialog.
}

wxString tqSaveFigureToDBDialog::EscapeCharacters(const wxString& text)
{
    wxString escaped;
    for (wxUniChar character : text)
    {
        const unsigned point = character.GetValue();
        if (point <= 0xFF)
            escaped += character;
        else
            escaped += wxString::Format("&#x%x;", point);
    }
    return escaped;
}

bool tqSaveFigureToDBDialog::SaveFigure()
{
    tqDoc* document = view != nullptr ? view->GetDoc() : nullptr;
    // 1: the category.
    const int selected = categoryChoice->GetSelection();
    const int32_t category = selected >= 0 && static_cast<size_t>(selected) < categoryIds.size()
                                 ? categoryIds[static_cast<size_t>(selected)]
                                 : 0;
    if (document != nullptr)
        document->SetRepositoryCategory(category);

    // 2: a figure of the title is replaced only with the user's consent, and
    // only once the new one is stored.
    const int32_t replaced = localStore->FindFigureId(titleText->GetValue(), category, true);
    if (replaced != 0 && wxMessageBox("A Figure of that name already exists, replace it with this one?", Caption,
                                      wxYES_NO | wxCENTRE) != wxYES)
        return false;

    // 3: the saved document carries the texts.
    if (document != nullptr)
    {
        document->SetRepositoryFigureName(titleText->GetValue());
        document->SetFooterText(footerText->GetValue());
        document->SetHeaderText(headerText->GetValue());
    }

    bool stored = false;
    {
        // 4: one edit step around the exports and the copy.
        std::unique_ptr<tqDocUndo> step;
        if (document != nullptr)
            step = std::make_unique<tqDocUndo>(document, _("Import Figure"));

        // 5-9.
        SavedTexts texts;
        wxImage picture;
        std::vector<unsigned char> pictureBytes;
        std::vector<unsigned char> fragment;
        CollectFigure(texts, picture, pictureBytes, fragment);

        // 10: the local record; a figure without its drawing is no figure,
        // and what Load would bring back is what the user is told is saved.
        tqRepositoryFigure figure;
        figure.name = titleText->GetValue();
        figure.footer = footerText->GetValue();
        figure.header = headerText->GetValue();
        figure.categoryId = category;
        if (picture.IsOk())
            figure.image = wxBitmap(picture);
        if (!fragment.empty())
            figure.SetClipboardData(fragment.data(), fragment.size());
        figure.hashCode = Md5OfText(texts.clipboardData);
        figure.imageData = std::move(pictureBytes);
        figure.userCreated = true;
        if (!fragment.empty())
            stored = replaced != 0 ? localStore->ReplaceFigure(figure, 1, replaced)
                                   : localStore->addFigureToRepository(figure, 1);

        // 11.
        if (!fragment.empty() && galleryCheckBox != nullptr && galleryCheckBox->GetValue() &&
            IsServiceSetUp(GalleryServiceAddress()))
            SubmitToGallery(texts, category);
    }

    // 13: a save always ends the dialog.
    if (stored)
        Tell(_("Figure successfully saved to local figure gallery"));
    else
        Tell(_("Unfortunately, the attempt to save this as a template has failed, we apologize for the "
               "inconvenience."));
    return true;
}

void tqSaveFigureToDBDialog::CollectFigure(SavedTexts& texts, wxImage& picture,
                                           std::vector<unsigned char>& pictureBytes,
                                           std::vector<unsigned char>& fragment)
{
    tqDoc* document = view != nullptr ? view->GetDoc() : nullptr;
    // Every file of the save lives in a folder of its own, gone afterwards.
    PrivateFolder folder("quorrin-save-");

    // 5: the pictures.
    const wxString picturePath = folder.CreateFile("dbExp.png");
    if (view != nullptr && !picturePath.empty())
        view->ExportImageToSize(picturePath, PictureWidth, PictureHeight, PngType);
    pictureBytes = FileBytes(picturePath);
    texts.imageData = Base64Of(pictureBytes);
    if (!pictureBytes.empty())
        picture = BitmapFromPng(pictureBytes.data(), pictureBytes.size()).ConvertToImage();
    texts.smallImageData = ScaledPictureText(picture, 2);
    texts.thumbnailImageData = ScaledPictureText(picture, 4);

    // 6: the document file, written by the document's own save; its name
    // and flags are the user's again afterwards.
    const wxString documentPath = folder.CreateFile("dbExp.qv");
    if (document != nullptr && !documentPath.empty())
    {
        const wxString fileName = document->GetFilename();
        const wxString title = document->GetTitle();
        const bool savedBefore = document->GetDocumentSaved();
        const bool modified = document->IsModified();
        document->SetFilename(documentPath, false);
        document->OnSaveDocument(documentPath);
        texts.figureData = Base64Of(FileBytes(documentPath));
        // The save named the document and its window after the scratch
        // file: both take the user's name again.
        document->SetTitle(title);
        document->SetFilename(fileName, true);
        document->SetDocumentSaved(savedBefore);
        document->Modify(modified);
    }

    // 7, 8: the vector pictures.
    const wxString emfPath = folder.CreateFile("dbEmfExp.emf");
    if (view != nullptr && !emfPath.empty())
        view->ExportVisibleAreaAsEmf(emfPath);
    texts.emfData = Base64Of(FileBytes(emfPath));
    const wxString epsPath = folder.CreateFile("dbEpsExp.eps");
    if (view != nullptr && !epsPath.empty())
        view->ExportVisibleAreaAsEps(epsPath);
    texts.epsData = Base64Of(FileBytes(epsPath));

    // 9: the whole figure as the clipboard's document fragment, written
    // here while all is selected. Read back from the system clipboard it
    // would be at the mercy of any program that takes the clipboard between
    // the copy and the reading (a clipboard manager does so at once), and a
    // figure saved without its drawing could never be loaded again. The
    // view's copy still leaves the figure on the clipboard.
    if (view != nullptr)
    {
        wxCommandEvent none;
        view->OnEditSelectAll(none);
        std::vector<uint8_t> bytes;
        if (document != nullptr && tqDocIO::WriteClipboardFragment(*document, bytes))
            fragment.assign(bytes.begin(), bytes.end());
        view->OnCopy(none);
        view->OnEditClearSelection(none);
    }
    texts.clipboardData = Base64Of(fragment);
}

void tqSaveFigureToDBDialog::SubmitToGallery(const SavedTexts& texts, int32_t category)
{
    tqRepositoryHTTPConnection connection;
    if (!connection.Connect())
    {
        ShowSubmissionFailure();
        return;
    }
    connection.SetFormContentType();
    connection.AddPostField("name", EscapeCharacters(titleText->GetValue()));
    connection.AddPostField("footer", EscapeCharacters(footerText->GetValue()));
    connection.AddPostField("header", EscapeCharacters(headerText->GetValue()));
    connection.AddPostField("figureData", texts.figureData);
    connection.AddPostField("imageData", texts.imageData);
    connection.AddPostField("smallImageData", texts.smallImageData);
    connection.AddPostField("thumbnailImageData", texts.thumbnailImageData);
    connection.AddPostField("emfData", texts.emfData);
    connection.AddPostField("epsData", texts.epsData);
    connection.AddPostField("clipboardData", texts.clipboardData);
    connection.AddPostField("fullPath", localStore->GetCategoryPath(category));
    connection.AddPostField("unreviewed", "1");
    const wxString reply =
        connection.GetResponseText(wxString::Format("/figureGallery/dbAdmin.php?action=addFigure&categoryId=%d",
                                                    static_cast<int>(category)));
    // Only the two success words tell of a stored figure; anything else,
    // an empty reply as much as an error page, is a failed submission.
    if (reply == "InsertSucceeded" || reply == "UpdateSucceeded")
        Tell(_("Figure successfully submitted to the Figure Gallery, it will now be reviewed and will be made "
               "accessible to all users once approved."));
    else
        ShowSubmissionFailure();
    connection.Close();
}
