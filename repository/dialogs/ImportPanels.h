#pragma once

#include "repository/dialogs/tqLoadFigureFromDBDialog.h"

#include <memory>
#include <wx/stattext.h>
#include <wx/window.h>

class tqRepositoryObject;

// One record of a store shown on a page of the import dialog: it owns the
// record, draws its own selection and cut signs, sizes itself and turns
// clicks into the dialog's commands (through currentDialog).
class tqLoadFigureFromDBDialog::RepositoryObjectDisplayPanel : public wxWindow
{
public:
    // Panel kinds.
    static constexpr int NoKind = 0;
    static constexpr int FigureKind = 1;
    static constexpr int CategoryKind = 2;
    static constexpr int DetailKind = 3;

    RepositoryObjectDisplayPanel(wxWindow* parent, std::unique_ptr<tqRepositoryObject> record);

    virtual void OnPaint(wxPaintEvent& event);
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnMouseWheel(wxMouseEvent& event);
    virtual void OnClick(wxMouseEvent& event);
    virtual void Select();
    bool Layout() override;
    virtual int GetKind() const { return NoKind; }
    virtual tqRepositoryFigure* GetFigure() const { return nullptr; }
    virtual tqRepositoryCategory* GetCategory() const { return nullptr; }
    virtual bool IsSelected() const { return false; }
    virtual bool IsCut() const;

    tqRepositoryObject* GetRecord() const { return record.get(); }
    TextLink* GetNameLabel() const { return label; }

protected:
    // The background: white, selected or cut (the cut colour wins).
    wxColour Background() const;
    // The black-edged rounded rectangle of a selected or cut panel.
    void DrawMark(wxDC& dc, const wxColour& background) const;

    std::unique_ptr<tqRepositoryObject> record;
    TextLink* label = nullptr;
};

// A figure: its name over its framed thumbnail.
class tqLoadFigureFromDBDialog::FigureDisplayPanel : public RepositoryObjectDisplayPanel
{
public:
    FigureDisplayPanel(wxWindow* parent, std::unique_ptr<tqRepositoryFigure> figure);

    void OnPaint(wxPaintEvent& event) override;
    void OnClick(wxMouseEvent& event) override;
    void Select() override;
    bool Layout() override;
    int GetKind() const override { return FigureKind; }
    tqRepositoryFigure* GetFigure() const override;
    bool IsSelected() const override;
    // The label shows the name again, wrapped to the panel's width.
    virtual void Relabel();
    // The record's picture as the panel shows it, fitted into its frame.
    const wxBitmap& GetShownPicture() const { return picture; }

protected:
    wxBitmap picture;
};

// A category: the folder picture under its name and figure count.
class tqLoadFigureFromDBDialog::CategoryDisplayPanel : public RepositoryObjectDisplayPanel
{
public:
    CategoryDisplayPanel(wxWindow* parent, std::unique_ptr<tqRepositoryCategory> category);

    // "Name (n)", or the bare name when the store gave no count (-1, -2).
    static wxString LabelText(const tqRepositoryCategory& category);

    void OnPaint(wxPaintEvent& event) override;
    void OnClick(wxMouseEvent& event) override;
    void Select() override;
    bool Layout() override;
    int GetKind() const override { return CategoryKind; }
    tqRepositoryCategory* GetCategory() const override;
    bool IsSelected() const override;
};

// One figure large, with its header above and its footer below; a double
// click imports it.
class tqLoadFigureFromDBDialog::FigureDetailDisplayPanel : public FigureDisplayPanel
{
public:
    FigureDetailDisplayPanel(wxWindow* parent, std::unique_ptr<tqRepositoryFigure> figure);

    void OnPaint(wxPaintEvent& event) override;
    void OnClick(wxMouseEvent& event) override;
    void Select() override {}
    bool Layout() override;
    int GetKind() const override { return DetailKind; }
    bool IsSelected() const override { return false; }

    wxStaticText* GetHeaderText() const { return headerText; }
    wxStaticText* GetFooterText() const { return footerText; }

private:
    wxStaticText* headerText = nullptr;
    wxStaticText* footerText = nullptr;
};
