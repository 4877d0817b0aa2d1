#include "plots/tests/TableTestSupport.h"

#include "plots/tests/PlotTestSupport.h"
#include "widgets/tests/ClipboardReading.h"

#include <array>
#include <dlfcn.h>
#include <regex>
#include <wx/filename.h>
#include <wx/gtk/print.h>
#include <wx/tokenzr.h>
#include <cstdio>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/utils.h>

std::string CommandOutput(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), read);
    pclose(pipe);
    return output;
}

wxString ReadClipboardWithXclip(const std::string& target)
{
    std::string command = "timeout 20 xclip -o -selection clipboard";
    if (!target.empty())
        command += " -t " + target;
    command += " 2>/dev/null";
    return wxString::FromUTF8(WhileServingClipboard([command] { return CommandOutput(command); }));
}

wxString ClipboardText()
{
    wxTextDataObject text;
    if (!wxTheClipboard->Open())
        return "<closed>";
    const bool got = wxTheClipboard->GetData(text);
    wxTheClipboard->Close();
    return got ? text.GetText() : wxString("<none>");
}

namespace
{
struct GList
{
    void* data;
    GList* next;
    GList* prev;
};

template <typename Function>
Function Gtk(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
} // namespace

// GTK is already loaded by the toolkit; its few calls are looked up at run
// time, as no GTK headers are installed.
PrintDialogAnswer::PrintDialogAnswer(int response) : response(response)
{
    Register();
}

PrintDialogAnswer::~PrintDialogAnswer()
{
    Unregister();
}

int PrintDialogAnswer::Enter(wxDialog*)
{
    Start(20);
    return wxID_NONE;
}

void PrintDialogAnswer::Exit(wxDialog*)
{
    Stop();
}

void PrintDialogAnswer::Notify()
{
    static const auto toplevels = Gtk<GList* (*)()>("gtk_window_list_toplevels");
    static const auto listFree = Gtk<void (*)(GList*)>("g_list_free");
    static const auto dialogType = Gtk<unsigned long (*)()>("gtk_print_unix_dialog_get_type");
    static const auto isA = Gtk<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static const auto selected = Gtk<void* (*)(void*)>("gtk_print_unix_dialog_get_selected_printer");
    static const auto respond = Gtk<void (*)(void*, int)>("gtk_dialog_response");
    if (answered || toplevels == nullptr || dialogType == nullptr || respond == nullptr)
        return;
    GList* windows = toplevels();
    for (GList* window = windows; window != nullptr && !answered; window = window->next)
        if (isA(window->data, dialogType()) != 0 && (response != GtkResponseOk || selected(window->data) != nullptr))
        {
            answered = true;
            respond(window->data, response);
        }
    listFree(windows);
}

// Print data naming the file printer and the PDF file it writes.
wxPrintData PdfPrintData(const wxString& path)
{
    static const auto set = Gtk<void (*)(void*, const char*, const char*)>("gtk_print_settings_set");
    wxPrintData data;
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(path);
    data.SetPrinterName("Print to File");
    data.ConvertToNative();
    void* settings = static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->GetPrintConfig();
    set(settings, "output-uri", wxFileName::FileNameToURL(wxFileName(path)).utf8_str());
    set(settings, "output-file-format", "pdf");
    return data;
}

int PdfPageCount(const wxString& path)
{
    const std::string info = CommandOutput("pdfinfo '" + path.ToStdString() + "' 2>&1");
    std::smatch count;
    return std::regex_search(info, count, std::regex("Pages: *([0-9]+)")) ? std::stoi(count[1]) : -1;
}

wxArrayString PdfPageTexts(const wxString& path)
{
    return wxStringTokenize(wxString::FromUTF8(CommandOutput("pdftotext -layout '" + path.ToStdString() + "' -")),
                            "\f", wxTOKEN_STRTOK);
}
