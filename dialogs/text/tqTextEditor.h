#pragma once

#include "dialogs/text/tqSymbolMap.h"

#include <functional>
#include <wx/dialog.h>
#include <wx/richtext/richtextbuffer.h>

class wxColourData;
class wxComboBox;
class wxPanel;
class wxRichTextCtrl;
class wxToolBar;
class wxUpdateUIEvent;

// The modal editor of a text box's content: a rich-text control under two
// toolbars of face, size, style, alignment, list, colour, clipboard and undo
// commands, over a notebook of buttons that type symbols. The content goes
// in and out as the toolkit's rich-text XML.
class tqTextEditor : public wxDialog
{
public:
    // The empty editor, without its window.
    tqTextEditor();

    // Creates the window and its controls with a text area of the given
    // size (at least 40 by 40) and centres it; false when the window could
    // not be made.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                const wxSize& size, long style, const wxString& name, int textWidth, int textHeight);

    // Loads the XML into the control and makes the attributes the style of
    // new text, shown in the face and size boxes.
    void SetContent(const wxString& xml, const wxRichTextAttr& defaults);
    // The control's content as rich-text XML.
    wxString GetContent() const;

    wxRichTextCtrl* GetTextCtrl() const { return m_text; }
    wxComboBox* GetFontBox() const { return m_fontBox; }
    wxComboBox* GetSizeBox() const { return m_sizeBox; }
    wxToolBar* GetToolBar() const { return m_toolBar; }
    wxToolBar* GetToolBar2() const { return m_toolBar2; }
    wxPanel* GetSymbolNotebook() const { return m_symbolNotebook; }

    // The colour choices every editor's colour dialog starts from and keeps
    // its custom colours in; made at first use.
    static wxColourData& SharedColourData();
    // Frees the shared colour choices at shutdown.
    static void FreeSharedColourData();

private:
    void CreateControls(int textWidth, int textHeight);
    void InitFonts();
    // Shows the font's face and size in the two boxes.
    void ShowFont(const wxFont& font);

    // The style typing would use at the caret, or the common style of the
    // selection; false when it cannot be read.
    bool CurrentStyle(wxRichTextAttr& style);
    // The selection, or the caret's paragraph when nothing is selected.
    wxRichTextRange ParagraphRange() const;
    // Applies the style to the selection as one undoable step, when its
    // present style can be read.
    void ApplyToSelection(const std::function<bool(const wxRichTextAttr&, wxRichTextAttr&)>& change);

    // Runs the control's command with its display frozen.
    void Frozen(void (wxRichTextCtrl::*action)());

    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnCut(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnTextColour(wxCommandEvent& event);
    void OnTextFont(wxCommandEvent& event);
    void OnTextSize(wxCommandEvent& event);
    void OnBold(wxCommandEvent& event);
    void OnItalics(wxCommandEvent& event);
    void OnUnderlined(wxCommandEvent& event);
    void OnAlign(wxCommandEvent& event);
    void OnListBulleted(wxCommandEvent& event);
    void OnSymbol(wxCommandEvent& event);

    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnUpdatePaste(wxUpdateUIEvent& event);
    void OnUpdateTextFont(wxUpdateUIEvent& event);
    void OnUpdateTextSize(wxUpdateUIEvent& event);
    void OnUpdateBold(wxUpdateUIEvent& event);
    void OnUpdateItalics(wxUpdateUIEvent& event);
    void OnUpdateUnderlined(wxUpdateUIEvent& event);
    void OnUpdateAlign(wxUpdateUIEvent& event);
    void OnUpdateListBulleted(wxUpdateUIEvent& event);

    wxToolBar* m_toolBar = nullptr;
    wxToolBar* m_toolBar2 = nullptr;
    wxPanel* m_symbolNotebook = nullptr;
    wxRichTextCtrl* m_text = nullptr;
    wxComboBox* m_fontBox = nullptr;
    wxComboBox* m_sizeBox = nullptr;
    tqSymbolMap m_symbols;

    wxDECLARE_EVENT_TABLE();
};
