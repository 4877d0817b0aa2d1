#pragma once

#include "document/results/tqResult.h"
#include "document/settings/tqHtmlSettings.h"

#include <set>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class tqExportView;

// Writes the HTML page of a figure: a heading, the author's header, a
// picture of the exported region, the footer and a table of the complete
// results chosen as outputs, each revealed in the chosen algebra-system
// forms by the page's script. Beside the page goes its images folder (the
// page's name followed by "_images") with the screenshot, one picture per
// result and the icons of the forms used. One writer writes one page.
class tqHtmlPageWriter
{
public:
    // The settings are copied; the view must outlive the writer. The region
    // is in canvas pixels, the whole figure when empty.
    tqHtmlPageWriter(tqExportView& view, const tqHtmlSettings& settings, const wxRect& region);

    // Writes the page and its pictures; false when the page or a picture
    // could not be written.
    bool WritePage();

    // The steps of WritePage, in order.
    void WriteHead();
    void WriteScreenshot();
    void WriteExpressionsTable();
    void WriteResultRow(const tqResult& result, int row);
    void EndPage();
    bool WriteFile();

    // The result's picture in the images folder; its file name, empty when
    // it could not be written.
    wxString RenderResultImage(const tqResult& result);
    // The result's text in the form ("Maple", "Mathematica", "Derive",
    // "Mupad", "Maxima", "TI-Nspire", "text"); empty for any other.
    static wxString FormatExpression(const tqResult& result, const wxString& form);
    // The result as content MathML, presentation MathML and both.
    static void GetMathMLForms(const tqResult& result, wxString& content, wxString& presentation,
                               wxString& both);
    // The images folder (a name-less file name), made when missing.
    wxFileName GetImagesFolder() const;
    // Copies the form's icon into the folder once; its file name, empty for
    // a name that has no icon.
    wxString CopyFormIcon(const wxString& form, const wxFileName& folder);
    // The icon file of a form ("image" for the image column); empty for
    // any other name.
    static wxString FormIconFile(const wxString& form);
    // The output choice stored under the name.
    bool FindOutput(const wxString& name, tqExportItem& item) const;

    // The name of the images folder ("fig_images" for "fig.html").
    wxString GetImagesFolderName() const;
    // The page as assembled so far.
    const wxString& GetPageText() const { return page; }

    // A file name in the images folder for a result's picture: the name's
    // characters with path separators, control characters and a leading
    // dot replaced by "_", made different from every name in the taken set
    // (which it joins) and from the folder's fixed files.
    static wxString SafeImageFileName(const wxString& resultName, std::set<wxString>& taken);

private:
    // The enabled forms in the order of the columns.
    std::vector<wxString> EnabledForms() const;
    // "./", the folder's name, "/" and the file, URL-encoded.
    wxString ImageSource(const wxString& file) const;

    tqHtmlSettings settings;
    tqExportView& view;
    wxRect region;
    wxString page;
    std::set<wxString> takenImageNames;
    std::set<wxString> copiedIcons;
    bool pictureFailed = false;
};
