#include "dialogs/text/tqTextEditor.h"

#include "document/properties/tqDisplayProperties.h"

#include <algorithm>
#include <memory>
#include <wx/accel.h>
#include <wx/cmndata.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sizer.h>
#include <wx/sstream.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

namespace
{
constexpr int TextCategory = 6;
constexpr int MinimumTextSide = 40;
// The size a face is applied at while the size box is empty.
constexpr int FallbackPointSize = 8;

const wxString SizeChoices[] = {"6", "8", "9", "10", "12", "14", "18", "24", "36", "48", "72"};

std::unique_ptr<wxColourData>& SharedColourSlot()
{
    static std::unique_ptr<wxColourData> data;
    return data;
}

struct AlignmentCommand
{
    const char* id;
    wxTextAttrAlignment alignment;
};

constexpr AlignmentCommand Alignments[] = {
    {"TE_ALIGN_LEFT", wxTEXT_ALIGNMENT_LEFT},
    {"TE_ALIGN_CENTER", wxTEXT_ALIGNMENT_CENTRE},
    {"TE_ALIGN_RIGHT", wxTEXT_ALIGNMENT_RIGHT},
    {"TE_ALIGN_FULL", wxTEXT_ALIGNMENT_JUSTIFIED},
};

wxTextAttrAlignment AlignmentOf(int id)
{
    for (const AlignmentCommand& command : Alignments)
        if (wxXmlResource::GetXRCID(command.id) == id)
            return command.alignment;
    return wxTEXT_ALIGNMENT_DEFAULT;
}

// A style that sets every aspect of the font.
wxRichTextAttr FontStyle(const wxFont& font)
{
    wxRichTextAttr style;
    style.SetFont(font);
    return style;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(tqTextEditor, wxDialog)
    EVT_MENU(XRCID("TE_UNDO"), tqTextEditor::OnUndo)
    EVT_MENU(XRCID("TE_REDO"), tqTextEditor::OnRedo)
    EVT_MENU(XRCID("TE_COPY"), tqTextEditor::OnCopy)
    EVT_MENU(XRCID("TE_CUT"), tqTextEditor::OnCut)
    EVT_MENU(XRCID("TE_PASTE"), tqTextEditor::OnPaste)
    EVT_MENU(XRCID("TE_TEXT_COLOR"), tqTextEditor::OnTextColour)
    EVT_COMBOBOX(XRCID("TE_TEXT_FONT"), tqTextEditor::OnTextFont)
    EVT_COMBOBOX(XRCID("TE_TEXT_SIZE"), tqTextEditor::OnTextSize)
    EVT_MENU(XRCID("TE_BOLD"), tqTextEditor::OnBold)
    EVT_MENU(XRCID("TE_ITALICS"), tqTextEditor::OnItalics)
    EVT_MENU(XRCID("TE_UNDERLINED"), tqTextEditor::OnUnderlined)
    EVT_MENU(XRCID("TE_ALIGN_LEFT"), tqTextEditor::OnAlign)
    EVT_MENU(XRCID("TE_ALIGN_CENTER"), tqTextEditor::OnAlign)
    EVT_MENU(XRCID("TE_ALIGN_RIGHT"), tqTextEditor::OnAlign)
    EVT_MENU(XRCID("TE_ALIGN_FULL"), tqTextEditor::OnAlign)
    EVT_MENU(XRCID("TE_LIST_BULLETED"), tqTextEditor::OnListBulleted)
    EVT_UPDATE_UI(XRCID("TE_UNDO"), tqTextEditor::OnUpdateUndo)
    EVT_UPDATE_UI(XRCID("TE_REDO"), tqTextEditor::OnUpdateRedo)
    EVT_UPDATE_UI(XRCID("TE_PASTE"), tqTextEditor::OnUpdatePaste)
    EVT_UPDATE_UI(XRCID("TE_TEXT_FONT"), tqTextEditor::OnUpdateTextFont)
    EVT_UPDATE_UI(XRCID("TE_TEXT_SIZE"), tqTextEditor::OnUpdateTextSize)
    EVT_UPDATE_UI(XRCID("TE_BOLD"), tqTextEditor::OnUpdateBold)
    EVT_UPDATE_UI(XRCID("TE_ITALICS"), tqTextEditor::OnUpdateItalics)
    EVT_UPDATE_UI(XRCID("TE_UNDERLINED"), tqTextEditor::OnUpdateUnderlined)
    EVT_UPDATE_UI(XRCID("TE_ALIGN_LEFT"), tqTextEditor::OnUpdateAlign)
    EVT_UPDATE_UI(XRCID("TE_ALIGN_CENTER"), tqTextEditor::OnUpdateAlign)
    EVT_UPDATE_UI(XRCID("TE_ALIGN_RIGHT"), tqTextEditor::OnUpdateAlign)
    EVT_UPDATE_UI(XRCID("TE_ALIGN_FULL"), tqTextEditor::OnUpdateAlign)
    EVT_UPDATE_UI(XRCID("TE_LIST_BULLETED"), tqTextEditor::OnUpdateListBulleted)
    // The symbol buttons: whatever command the entries above leave.
    EVT_MENU(wxID_ANY, tqTextEditor::OnSymbol)
    EVT_BUTTON(wxID_ANY, tqTextEditor::OnSymbol)
wxEND_EVENT_TABLE()
// clang-format on

tqTextEditor::tqTextEditor() = default;

bool tqTextEditor::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                          const wxSize& size, long style, const wxString& name, int textWidth, int textHeight)
{
    if (!wxDialog::Create(parent, id, title, position, size, style, name))
        return false;
    CreateControls(textWidth, textHeight);
    Centre(wxBOTH);
    return true;
}

void tqTextEditor::CreateControls(int textWidth, int textHeight)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    wxXmlResource* resources = wxXmlResource::Get();

    m_toolBar = resources->LoadToolBar(this, "TEXT_EDIT_TOOLBAR");
    if (m_toolBar != nullptr)
    {
        m_fontBox = new wxComboBox(m_toolBar, XRCID("TE_TEXT_FONT"), wxEmptyString, wxDefaultPosition,
                                   wxSize(180, -1), 0, nullptr, wxCB_READONLY, wxDefaultValidator, "comboBox");
        m_toolBar->AddControl(m_fontBox);
        m_sizeBox = new wxComboBox(m_toolBar, XRCID("TE_TEXT_SIZE"), wxEmptyString, wxDefaultPosition,
                                   wxSize(70, -1), WXSIZEOF(SizeChoices), SizeChoices, wxCB_READONLY,
                                   wxDefaultValidator, "comboBox");
        m_toolBar->AddControl(m_sizeBox);
        m_toolBar->Realize();
        sizer->Add(m_toolBar, 0, wxEXPAND);
    }
    m_toolBar2 = resources->LoadToolBar(this, "TEXT_EDIT_TOOLBAR2");
    if (m_toolBar2 != nullptr)
        sizer->Add(m_toolBar2, 0, wxEXPAND);
    if (m_toolBar != nullptr && m_toolBar2 != nullptr)
    {
        const int width = std::max(m_toolBar->GetBestSize().x, m_toolBar2->GetBestSize().x);
        for (wxToolBar* bar : {m_toolBar, m_toolBar2})
            bar->SetMinSize(wxSize(width, bar->GetBestSize().y));
    }

    m_text = new wxRichTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxSize(std::max(textWidth, MinimumTextSide), std::max(textHeight, MinimumTextSide)),
                                wxVSCROLL | wxHSCROLL | wxBORDER_SUNKEN | wxWANTS_CHARS, wxDefaultValidator, "text");
    sizer->Add(m_text, 1, wxEXPAND);
    if (wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML) == nullptr)
        wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler("XML", "xml", wxRICHTEXT_TYPE_XML));

    m_symbolNotebook = resources->LoadPanel(this, "SYMBOL_NOTEBOOK");
    if (m_symbolNotebook != nullptr)
        sizer->Add(m_symbolNotebook, 0, wxEXPAND);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);

    InitFonts();

    wxAcceleratorEntry keys[] = {
        {wxACCEL_CTRL, 'C', XRCID("TE_COPY")},   {wxACCEL_CTRL, 'V', XRCID("TE_PASTE")},
        {wxACCEL_CTRL, 'X', XRCID("TE_CUT")},    {wxACCEL_CTRL, 'Y', XRCID("TE_REDO")},
        {wxACCEL_CTRL, 'Z', XRCID("TE_UNDO")},   {wxACCEL_CTRL, 'B', XRCID("TE_BOLD")},
        {wxACCEL_CTRL, 'I', XRCID("TE_ITALICS")}, {wxACCEL_CTRL, 'U', XRCID("TE_UNDERLINED")},
    };
    SetAcceleratorTable(wxAcceleratorTable(WXSIZEOF(keys), keys));
    m_text->SetFocus();
}

void tqTextEditor::InitFonts()
{
    if (m_toolBar != nullptr && m_fontBox != nullptr)
    {
        wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
        faces.Sort();
        m_fontBox->Append(faces);
    }
    const tqDisplayProperties defaults;
    const wxFont font = defaults.GetTextFont(TextCategory);
    ShowFont(font);
    if (m_text == nullptr)
        return;
    m_text->SetFont(font);
    wxRichTextAttr style = FontStyle(font);
    style.SetTextColour(defaults.GetTextColour(TextCategory));
    m_text->SetDefaultStyle(style);
}

void tqTextEditor::ShowFont(const wxFont& font)
{
    if (m_fontBox != nullptr)
        m_fontBox->SetValue(font.IsOk() ? font.GetFaceName() : wxString());
    if (m_sizeBox != nullptr && font.IsOk() && font.GetPointSize() > 0)
        m_sizeBox->SetValue(wxString::Format("%d", font.GetPointSize()));
}

void tqTextEditor::SetContent(const wxString& xml, const wxRichTextAttr& defaults)
{
    if (m_text == nullptr)
        return;
    if (xml.IsEmpty())
        m_text->GetBuffer().ResetAndClearCommands();
    else
    {
        // Text the toolkit cannot read leaves the box empty, as the box's
        // drawing does, rather than raising the parser's messages.
        const wxLogNull quiet;
        wxStringInputStream stream(xml);
        m_text->GetBuffer().LoadFile(stream, wxRICHTEXT_TYPE_XML);
    }
    m_text->GetBuffer().Invalidate(wxRICHTEXT_ALL);
    // Moving the caret takes the style at the caret as the default: the
    // given one comes after.
    m_text->SetInsertionPointEnd();
    m_text->SetDefaultStyle(defaults);
    m_text->LayoutContent();
    m_text->Refresh(false);
    ShowFont(defaults.GetFont());
}

wxString tqTextEditor::GetContent() const
{
    if (m_text == nullptr)
        return {};
    wxString xml;
    wxStringOutputStream stream(&xml, wxConvUTF8);
    m_text->GetBuffer().SaveFile(stream, wxRICHTEXT_TYPE_XML);
    return xml;
}

wxColourData& tqTextEditor::SharedColourData()
{
    std::unique_ptr<wxColourData>& data = SharedColourSlot();
    if (!data)
        data = std::make_unique<wxColourData>();
    return *data;
}

void tqTextEditor::FreeSharedColourData()
{
    SharedColourSlot().reset();
}

bool tqTextEditor::CurrentStyle(wxRichTextAttr& style)
{
    if (m_text->HasSelection())
        return m_text->GetStyleForRange(m_text->GetSelectionRange(), style);
    // Without a selection, the style the next typed character would get.
    if (!m_text->GetStyle(m_text->GetAdjustedCaretPosition(m_text->GetCaretPosition()), style))
        return false;
    if (m_text->IsDefaultStyleShowing())
        wxRichTextApplyStyle(style, m_text->GetDefaultStyleEx());
    return true;
}

wxRichTextRange tqTextEditor::ParagraphRange() const
{
    if (m_text->HasSelection())
        return m_text->GetSelectionRange();
    const wxRichTextParagraph* paragraph =
        m_text->GetFocusObject()->GetParagraphAtPosition(m_text->GetCaretPosition() + 1);
    return paragraph != nullptr ? paragraph->GetRange().FromInternal() : wxRichTextRange();
}

void tqTextEditor::ApplyToSelection(const std::function<bool(const wxRichTextAttr&, wxRichTextAttr&)>& change)
{
    const wxRichTextRange range = m_text->GetSelectionRange();
    wxRichTextAttr present;
    wxRichTextAttr applied;
    if (m_text->GetStyleForRange(range, present) && change(present, applied))
        m_text->SetStyleEx(range, applied, wxRICHTEXT_SETSTYLE_WITH_UNDO);
}

void tqTextEditor::Frozen(void (wxRichTextCtrl::*action)())
{
    if (m_text == nullptr)
        return;
    // The text is laid out once, after the whole step.
    m_text->Freeze();
    (m_text->*action)();
    m_text->Thaw();
}

void tqTextEditor::OnUndo(wxCommandEvent&)
{
    Frozen(&wxRichTextCtrl::Undo);
}

void tqTextEditor::OnRedo(wxCommandEvent&)
{
    Frozen(&wxRichTextCtrl::Redo);
}

void tqTextEditor::OnCopy(wxCommandEvent&)
{
    if (m_text != nullptr)
        m_text->Copy();
}

void tqTextEditor::OnCut(wxCommandEvent&)
{
    if (m_text != nullptr)
        m_text->Cut();
}

void tqTextEditor::OnPaste(wxCommandEvent&)
{
    Frozen(&wxRichTextCtrl::Paste);
}

void tqTextEditor::OnTextColour(wxCommandEvent&)
{
    if (m_text == nullptr)
        return;
    ApplyToSelection(
        [this](const wxRichTextAttr& present, wxRichTextAttr& applied)
        {
            wxColourData& shared = SharedColourData();
            shared.SetColour(present.GetTextColour());
            wxColourDialog dialog(this, &shared);
            if (dialog.ShowModal() != wxID_OK)
                return false;
            shared = dialog.GetColourData();
            applied.SetTextColour(shared.GetColour());
            return true;
        });
}

void tqTextEditor::OnTextFont(wxCommandEvent&)
{
    if (m_text == nullptr || m_fontBox == nullptr || m_sizeBox == nullptr)
        return;
    const wxString face = m_fontBox->GetValue();
    long size = FallbackPointSize;
    if (!m_sizeBox->GetValue().IsEmpty())
        m_sizeBox->GetValue().ToLong(&size);
    // The chosen face in its plain style: bold, italic and underline go.
    ApplyToSelection(
        [&](const wxRichTextAttr&, wxRichTextAttr& applied)
        {
            applied = FontStyle(wxFont(static_cast<int>(size), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                       wxFONTWEIGHT_NORMAL, false, face));
            return true;
        });
    m_text->SetFocus();
}

void tqTextEditor::OnTextSize(wxCommandEvent&)
{
    if (m_text == nullptr || m_sizeBox == nullptr)
        return;
    long size = 0;
    if (m_text->HasSelection() && m_sizeBox->GetValue().ToLong(&size))
        ApplyToSelection(
            [&](const wxRichTextAttr& present, wxRichTextAttr& applied)
            {
                wxFont font = present.GetFont();
                if (!font.IsOk())
                    return false;
                font.SetPointSize(static_cast<int>(size));
                applied = FontStyle(font);
                return true;
            });
    m_text->SetFocus();
}

void tqTextEditor::OnBold(wxCommandEvent&)
{
    if (m_text != nullptr)
        m_text->ApplyBoldToSelection();
}

void tqTextEditor::OnItalics(wxCommandEvent&)
{
    if (m_text != nullptr)
        m_text->ApplyItalicToSelection();
}

void tqTextEditor::OnUnderlined(wxCommandEvent&)
{
    if (m_text != nullptr)
        m_text->ApplyUnderlineToSelection();
}

void tqTextEditor::OnAlign(wxCommandEvent& event)
{
    if (m_text != nullptr)
        m_text->ApplyAlignmentToSelection(AlignmentOf(event.GetId()));
}

void tqTextEditor::OnListBulleted(wxCommandEvent&)
{
    if (m_text == nullptr)
        return;
    const wxRichTextRange range = ParagraphRange();
    wxRichTextAttr present;
    if (!m_text->GetStyleForRange(range, present))
        return;
    wxRichTextAttr applied;
    if (present.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE)
    {
        applied.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_NONE);
        applied.SetLeftIndent(0, 0);
    }
    else
    {
        applied.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
        applied.SetLeftIndent(60, 60);
    }
    m_text->SetStyleEx(range, applied, wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
}

void tqTextEditor::OnSymbol(wxCommandEvent& event)
{
    event.Skip();
    if (m_text == nullptr)
        return;
    const char16_t character = m_symbols.Lookup(event.GetId());
    if (character == 0)
        return;
    // Typed as if from the keyboard, so that it joins the control's undo
    // steps like any typed character.
    wxKeyEvent typed(wxEVT_CHAR);
    typed.m_uniChar = static_cast<wxChar>(character);
    typed.m_keyCode = 0;
    typed.SetEventObject(m_text);
    typed.SetId(m_text->GetId());
    m_text->GetEventHandler()->ProcessEvent(typed);
    // The button took the focus with the click; typing goes on in the text.
    m_text->SetFocus();
    event.Skip(false);
}

void tqTextEditor::OnUpdateUndo(wxUpdateUIEvent& event)
{
    if (m_text != nullptr)
        event.Enable(m_text->CanUndo());
}

void tqTextEditor::OnUpdateRedo(wxUpdateUIEvent& event)
{
    if (m_text != nullptr)
        event.Enable(m_text->CanRedo());
}

void tqTextEditor::OnUpdatePaste(wxUpdateUIEvent& event)
{
    if (m_text != nullptr)
        event.Enable(m_text->CanPaste());
}

void tqTextEditor::OnUpdateTextFont(wxUpdateUIEvent&)
{
    wxRichTextAttr style;
    if (m_text == nullptr || m_fontBox == nullptr || FindFocus() == m_fontBox || !CurrentStyle(style))
        return;
    const wxFont font = style.GetFont();
    const wxString face = font.IsOk() ? font.GetFaceName() : wxString();
    if (m_fontBox->GetValue() != face)
        m_fontBox->SetValue(face);
}

void tqTextEditor::OnUpdateTextSize(wxUpdateUIEvent&)
{
    wxRichTextAttr style;
    if (m_text == nullptr || m_sizeBox == nullptr || FindFocus() == m_sizeBox || !CurrentStyle(style))
        return;
    const wxFont font = style.GetFont();
    if (!font.IsOk() || font.GetPointSize() <= 0)
        return;
    const wxString size = wxString::Format("%d", font.GetPointSize());
    if (m_sizeBox->GetValue() != size)
        m_sizeBox->SetValue(size);
}

void tqTextEditor::OnUpdateBold(wxUpdateUIEvent& event)
{
    if (m_text != nullptr)
        event.Check(m_text->IsSelectionBold());
}

void tqTextEditor::OnUpdateItalics(wxUpdateUIEvent& event)
{
    if (m_text != nullptr)
        event.Check(m_text->IsSelectionItalics());
}

void tqTextEditor::OnUpdateUnderlined(wxUpdateUIEvent& event)
{
    if (m_text != nullptr)
        event.Check(m_text->IsSelectionUnderlined());
}

void tqTextEditor::OnUpdateAlign(wxUpdateUIEvent& event)
{
    if (m_text != nullptr)
        event.Check(m_text->IsSelectionAligned(AlignmentOf(event.GetId())));
}

void tqTextEditor::OnUpdateListBulleted(wxUpdateUIEvent& event)
{
    wxRichTextAttr style;
    if (m_text != nullptr && m_text->GetStyleForRange(ParagraphRange(), style))
        event.Check(style.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE);
}
