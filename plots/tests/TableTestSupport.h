#pragma once

#include <string>
#include <wx/arrstr.h>
#include <wx/cmndata.h>
#include <wx/modalhook.h>
#include <wx/string.h>
#include <wx/timer.h>

// What an independent program reads from the clipboard, through
// "xclip -o -selection clipboard" with the target when one is given. The
// toolkit serves the clipboard from this process, so events are handled
// while the reader runs; empty when xclip fails.
wxString ReadClipboardWithXclip(const std::string& target = std::string());

// The text of the clipboard as this process's toolkit reads it.
wxString ClipboardText();

// The standard output of a command.
std::string CommandOutput(const std::string& command);

// GTK looks a printer up without its dialog only among real printers: the
// file printer is virtual and is skipped, so printing to a file without a
// prompt always ends cancelled. Tests therefore print with GTK's own dialog
// and answer it as a user would.
constexpr int GtkResponseOk = -5;
constexpr int GtkResponseCancel = -6;

// Answers GTK's print dialog from inside its loop: with OK only once a
// printer is selected, with Cancel at once.
class PrintDialogAnswer : public wxModalDialogHook, public wxTimer
{
public:
    explicit PrintDialogAnswer(int response);
    ~PrintDialogAnswer() override;

    bool answered = false;

protected:
    int Enter(wxDialog*) override;
    void Exit(wxDialog*) override;
    void Notify() override;

private:
    int response;
};

// Print data naming the file printer and the PDF file it writes.
wxPrintData PdfPrintData(const wxString& path);

// The page count pdfinfo reads from the file; -1 when it reads none.
int PdfPageCount(const wxString& path);
// The text of each page as pdftotext reads it.
wxArrayString PdfPageTexts(const wxString& path);
