#pragma once

// The print windows the main window's tests answer or read: GTK's print
// dialog, found among GTK's windows once a printer is selected in it, and
// the toolkit's preview frame. GTK's few calls are looked up in the running
// program, as no GTK headers are installed.

#include <wx/modalhook.h>
#include <wx/print.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

template <typename Function> Function GtkCall(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// GTK's print dialog once a printer is selected in it; null before.
inline void* ShownPrintDialog()
{
    struct List
    {
        void* data;
        List* next;
        List* prev;
    };
    static const auto toplevels = GtkCall<List* (*)()>("gtk_window_list_toplevels");
    static const auto listFree = GtkCall<void (*)(List*)>("g_list_free");
    static const auto dialogType = GtkCall<unsigned long (*)()>("gtk_print_unix_dialog_get_type");
    static const auto isA = GtkCall<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static const auto selected = GtkCall<void* (*)(void*)>("gtk_print_unix_dialog_get_selected_printer");
    if (!toplevels || !listFree || !dialogType || !isA || !selected)
        return nullptr;
    List* windows = toplevels();
    void* found = nullptr;
    for (List* window = windows; window != nullptr && found == nullptr; window = window->next)
        if (isA(window->data, dialogType()) != 0 && selected(window->data) != nullptr)
            found = window->data;
    listFree(windows);
    return found;
}

// Ends GTK's print dialog as its OK (Print) button does.
inline void PressPrint(void* dialog)
{
    static const auto respond = GtkCall<void (*)(void*, int)>("gtk_dialog_response");
    if (respond && dialog)
        respond(dialog, -5);
}

// Answers GTK's print dialog from inside its loop: while a modal dialog
// runs, a timer looks for the print dialog and hands it to Answer, which
// steps towards the answer and says when it has given it.
class PrintDialogAnswer : public wxModalDialogHook, public wxTimer
{
public:
    PrintDialogAnswer() { Register(); }
    ~PrintDialogAnswer() override { Unregister(); }

    bool answered = false;

protected:
    virtual bool Answer(void* dialog) = 0;

private:
    int Enter(wxDialog*) override
    {
        Start(50);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { Stop(); }
    void Notify() override
    {
        if (void* dialog = answered ? nullptr : ShownPrintDialog())
            answered = Answer(dialog);
    }
};

inline wxPreviewFrame* ShownPreviewFrame()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window); frame && frame->IsShown())
            return frame;
    return nullptr;
}
