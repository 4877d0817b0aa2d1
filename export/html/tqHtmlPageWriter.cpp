#include "export/html/tqHtmlPageWriter.h"

#include "document/core/tqDoc.h"
#include "document/properties/tqDisplayProperties.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "export/html/HtmlText.h"
#include "export/tqExportView.h"
#include "render/context/bzDC.h"
#include "render/images/labels/tqResultImage.h"
#include "render/svg/ResourceLocator.h"
#include "widgets/HtmlText.h"

#include <memory>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

namespace
{
// The display category whose line width borders a result's picture.
constexpr int PictureBorderCategory = 7;
// Longer names are cut, so that a picture's file name stays within what
// file systems take.
constexpr size_t LongestImageName = 100;

const char* const PageScript =
    "\tfunction expand(src, id, str, clickedRow, mathml_type) \n"
    "\t{\n"
    "\t\tvar s = str.replace(/</g, \"&lt;\").replace(/>/g, \"&gt; \").replace(/,/g, \", \")\n"
    "\t\t\t.replace(/\\+/g, \" + \").replace(/\\*/g, \" * \");\n"
    "\t\tvar hidden = document.getElementById(id + \"_hidden\");\n"
    "\t\tvar panel = document.getElementById(id);\n"
    "\t\tvar cell = document.getElementById(src);\n"
    "\t\tif (hidden.value == src + mathml_type)\n"
    "\t\t{\n"
    "\t\t\tpanel.innerHTML = \"\";\n"
    "\t\t\tpanel.className = 'NoExpression';\n"
    "\t\t\tcell.className = 'unSelected';\n"
    "\t\t\thidden.value = \"\";\n"
    "\t\t\treturn;\n"
    "\t\t}\n"
    "\t\tvar cells = document.getElementById(clickedRow).getElementsByTagName(\"td\");\n"
    "\t\tfor (var i = 0; i < cells.length; i++)\n"
    "\t\t\tif (cells[i].className == 'selectedExpression')\n"
    "\t\t\t\tcells[i].className = 'unSelected';\n"
    "\t\tif (/^image[0-9]+$/.test(src))\n"
    "\t\t{\n"
    "\t\t\tvar picture = document.createElement(\"img\");\n"
    "\t\t\tpicture.src = str;\n"
    "\t\t\tpanel.innerHTML = \"\";\n"
    "\t\t\tpanel.appendChild(picture);\n"
    "\t\t}\n"
    "\t\telse\n"
    "\t\t\tpanel.innerHTML = s;\n"
    "\t\thidden.value = src + mathml_type;\n"
    "\t\tcell.className = 'selectedExpression';\n"
    "\t\tpanel.className = 'code';\n"
    "\t}\n";

const char* const PageStyle =
    ".code { font-family: courier; font-size: 10pt; border: 2px solid #DEDADC; margin: 0px; padding: 6px; }\n"
    ".NoExpression { background-color: #ffffff; padding: 4px; }\n"
    ".selectedExpression { border-right: 2px solid #DEDADC; border-left: 2px solid #DEDADC; "
    "border-top: 2px solid #DEDADC; text-align: center; padding: 4px; vertical-align: middle; }\n"
    ".unSelected { border-right: 2px solid #ffffff; border-left: 2px solid #ffffff; "
    "border-top: 2px solid #ffffff; text-align: center; background-color: #ffffff; padding: 4px; "
    "vertical-align: middle; }\n"
    "div img { vertical-align:middle; margin:0 auto; }\n"
    ".mathLink { font-size: 8pt; }\n"
    ".mathLink a { color: #666; }\n"
    ".name { font-weight: bold; text-align:center; }\n"
    "body { font-family: 'Trebuchet MS', 'Lucida Grande', Arial, Helvetica, sans-serif; font-size: 12pt; }\n"
    ".Heading { font-family: 'Trebuchet MS', 'Lucida Grande', Arial, Helvetica, sans-serif; "
    "font-size: 17pt; color: #082642; text-align: center; font-weight: bold; width: 800; }\n";

const wxString ScreenshotFile = "screenshot.png";

int FormTextCode(const wxString& form)
{
    using namespace tqDataObjectFactory;
    if (form == "Maple")
        return MapleInput;
    if (form == "Mathematica")
        return MathematicaInput;
    if (form == "Derive")
        return DeriveInput;
    if (form == "Mupad")
        return MuPADInput;
    if (form == "Maxima")
        return MaximaInput;
    if (form == "TI-Nspire")
        return NSpireInput;
    if (form == "text")
        return PlainText;
    return -1;
}

wxString PrintResult(const tqResult& result, int code)
{
    const SymExpression value = result.GetExpression().GetExpression(0);
    const SymExpressionObject* object = value.Object();
    if (object == nullptr || code < 0)
        return wxString();
    return tqDataObjectFactory::PrintValueInCode(*object, code, result.name);
}

// A file or folder name as one segment of a relative address: the
// unreserved characters kept, every other byte of its UTF-8 form escaped.
wxString UrlPart(const wxString& text)
{
    static const char digits[] = "0123456789ABCDEF";
    wxString encoded;
    const wxScopedCharBuffer bytes = text.utf8_str();
    for (size_t i = 0; i < bytes.length(); ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(bytes.data()[i]);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~')
            encoded += static_cast<char>(byte);
        else
        {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 15];
        }
    }
    return encoded;
}

void EnsurePngHandler()
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler());
}
} // namespace

tqHtmlPageWriter::tqHtmlPageWriter(tqExportView& view, const tqHtmlSettings& settings, const wxRect& region)
    : settings(settings), view(view), region(region)
{
}

bool tqHtmlPageWriter::WritePage()
{
    EnsurePngHandler();
    WriteHead();
    WriteScreenshot();
    page += "<div>" + ToHtmlText(settings.footer) + "</div>";
    WriteExpressionsTable();
    EndPage();
    const bool written = WriteFile();
    return written && !pictureFailed;
}

void tqHtmlPageWriter::WriteHead()
{
    const wxString title = EscapeHtmlText(settings.title);
    page += "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/><title>" +
            title + "</title><script>\n";
    page += PageScript;
    page += "</script><style>";
    page += PageStyle;
    page += "</style></head><body>\n";
    page += "<div class=\"Heading\">" + title + "</div>";
    page += "<div>" + ToHtmlText(settings.header) + "</div>";
}

void tqHtmlPageWriter::WriteScreenshot()
{
    const wxFileName folder = GetImagesFolder();
    const wxString path = wxFileName(folder.GetPath(wxPATH_GET_VOLUME), ScreenshotFile).GetFullPath();
    // The picture is the dragged region as the canvas shows it, at its size.
    view.ExportRegionAtCanvasSize(path, 3, region);
    if (!wxFileExists(path))
        pictureFailed = true;
    page += "<div style=\"width:810px;text-align:center;\"><img src=\"" + ImageSource(ScreenshotFile) +
            "\" /></div>\n";
}

void tqHtmlPageWriter::WriteExpressionsTable()
{
    tqDoc* document = view.GetDoc();
    if (document == nullptr)
        return;
    bool anyShown = false;
    for (const auto& [name, item] : settings.outputs)
        anyShown = anyShown || item.shown;
    if (!anyShown)
        return;
    tqDoc::ResultMap measurements;
    tqDoc::ResultMap expressions;
    document->GetMeasurementsAndExpressions(measurements, expressions);

    const size_t forms = EnabledForms().size();
    page += "<div class=\"Heading\">" + EscapeHtmlText(_("Expressions")) + "</div>";
    page += "<table width=\"800\" cellpadding=\"0\" cellspacing=\"0\">\n";
    // One header cell over each column: the names, the forms (when any)
    // and the pictures.
    page += "<tr><th>Name</th>";
    if (forms > 0)
        page += wxString::Format("<th colspan=\"%d\">Input</th>", static_cast<int>(forms));
    page += "<th></th></tr>\n";
    int row = 0;
    for (const tqDoc::ResultMap* results : {&measurements, &expressions})
        for (const auto& [key, result] : *results)
        {
            // A result still being calculated has no value to show yet.
            if (result.state != ResultComplete)
                continue;
            tqExportItem item;
            if (!FindOutput(result.name.Text(), item) || !item.shown)
                continue;
            WriteResultRow(result, row++);
        }
    page += "</table>\n";
}

void tqHtmlPageWriter::WriteResultRow(const tqResult& result, int row)
{
    const wxFileName folder = GetImagesFolder();
    const wxString picture = RenderResultImage(result);
    const wxString rowId = wxString::Format("row%d", row);
    const wxString preRow = wxString::Format("prerow%d", row);
    const wxString name = result.name.Text();
    tqExportItem item;
    const wxString label = FindOutput(name, item) ? item.label : name;

    page += "\n<tr align=\"center\" id=\"" + preRow + "\">\n";
    page += "<td width=\"100\" class=\"name\">" + EscapeHtmlText(label) + "</td>\n";
    const std::vector<wxString> forms = EnabledForms();
    for (const wxString& form : forms)
    {
        const wxString icon = CopyFormIcon(form, folder);
        const wxString cell = form + wxString::Format("%d", row);
        if (form == "MathML")
        {
            wxString content;
            wxString presentation;
            wxString both;
            GetMathMLForms(result, content, presentation, both);
            const auto link = [&](const wxString& text, const char* kind, const char* caption)
            {
                return "<a href=\"javascript:void 0;\" onclick='expand(\"" + cell + "\", \"" + rowId + "\", \"" +
                       text + "\", \"" + preRow + "\", \"" + kind + "\");'>" + caption + "</a>";
            };
            page += "<td width=\"180\" valign=\"top\" class=\"unSelected\" id=\"" + cell + "\">";
            page += "<img alt=\"" + form + " Input\" src=\"" + ImageSource(icon) + "\" /><br/> ";
            page += "<span class=\"mathLink\">" + link(content, "0", "Content") + " | \n";
            page += link(presentation, "1", "Presentation") + " | \n";
            page += link(both, "2", "Both") + "</span>\n";
            page += "</td>\n\n";
            continue;
        }
        page += "<td width=\"45\" valign=\"top\" class=\"unSelected\" id=\"" + cell + "\">";
        page += "<a title=\"" + form + " Input\" href=\"javascript:void 0;\" onclick='expand(\"" + cell +
                "\", \"" + rowId + "\", \"" + EscapeForScript(FormatExpression(result, form)) + "\", \"" +
                preRow + "\", \"0\");'>";
        page += "<img border=\"0\" alt=\"" + form + " Input\" src=\"" + ImageSource(icon) + "\" /> </a>";
        page += "</td>\n\n";
    }
    CopyFormIcon("image", folder);
    page += wxString::Format("<td width=\"45\" valign=\"top\" class=\"unSelected\" id=\"image%d\">", row);
    page += wxString::Format("<a title=\"Image\" href=\"javascript:void 0;\" onclick='expand(\"image%d\", "
                             "\"row%d\", \"",
                             row, row) +
            EscapeForScript(ImageSource(picture)) + "\", \"" + preRow + "\", \"0\");'>";
    page += "<img border=\"0\" alt=\"Image\" src=\"" + ImageSource(FormIconFile("image")) + "\" /> </a></td>";
    page += "</tr>\n";
    page += wxString::Format("<tr><td width=\"800\" colspan=\"%d\"><input type=\"hidden\" id=\"%s_hidden\"/>"
                             "<div class=\"NoExpression\" id=\"%s\"></div></td></tr>\n\n",
                             static_cast<int>(forms.size()) + 2, rowId, rowId);
}

wxString tqHtmlPageWriter::RenderResultImage(const tqResult& result)
{
    const int w = tqDisplayProperties().GetLineWidth(PictureBorderCategory);
    DrawAttributes attributes;
    attributes.colour = *wxBLACK;
    attributes.sharedFont = std::make_shared<wxFont>(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                                                     wxFONTWEIGHT_NORMAL, false, wxEmptyString);
    attributes.font = attributes.sharedFont.get();
    const tqResultImage label;
    const wxPoint anchor(w, w);

    wxRect area;
    {
        wxBitmap one(1, 1);
        wxMemoryDC memory(one);
        bzDC dc(&memory);
        area = label.GetLabelRect(&dc, result, anchor, attributes, LABEL_NAME);
        memory.SelectObject(wxNullBitmap);
    }
    area.Inflate(w);
    wxBitmap bitmap(std::max(area.width, 1), std::max(area.height, 1), 24);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        memory.SetDeviceOrigin(-area.x, -area.y);
        bzDC dc(&memory);
        label.DrawLabel(&dc, result, anchor, attributes, LABEL_NAME);
        memory.SelectObject(wxNullBitmap);
    }
    const wxString file = SafeImageFileName(result.name.Text(), takenImageNames);
    const wxString path = wxFileName(GetImagesFolder().GetPath(wxPATH_GET_VOLUME), file).GetFullPath();
    if (!bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG))
    {
        pictureFailed = true;
        return file;
    }
    return file;
}

wxString tqHtmlPageWriter::FormatExpression(const tqResult& result, const wxString& form)
{
    const int code = FormTextCode(form);
    return code < 0 ? wxString() : PrintResult(result, code);
}

void tqHtmlPageWriter::GetMathMLForms(const tqResult& result, wxString& content, wxString& presentation,
                                      wxString& both)
{
    using namespace tqDataObjectFactory;
    content = EscapeForScript(PrintResult(result, MathMLContent));
    presentation = EscapeForScript(PrintResult(result, MathMLPresentation));
    both = EscapeForScript(PrintResult(result, MathMLBoth));
}

wxString tqHtmlPageWriter::GetImagesFolderName() const
{
    return settings.path.GetName() + "_images";
}

wxFileName tqHtmlPageWriter::GetImagesFolder() const
{
    wxFileName folder = wxFileName::DirName(settings.path.GetPath(wxPATH_GET_VOLUME));
    folder.AppendDir(GetImagesFolderName());
    if (!folder.DirExists())
        folder.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return folder;
}

wxString tqHtmlPageWriter::FormIconFile(const wxString& form)
{
    static const std::pair<const char*, const char*> icons[] = {
        {"MathML", "mathML.png"}, {"Maple", "maple.png"},   {"Mathematica", "mathematica.png"},
        {"Derive", "derive.png"}, {"Mupad", "mupad.png"},   {"TI-Nspire", "nspire.png"},
        {"Maxima", "maxima.png"}, {"text", "text.png"},     {"image", "image.png"}};
    for (const auto& [name, file] : icons)
        if (form == name)
            return file;
    return wxString();
}

wxString tqHtmlPageWriter::CopyFormIcon(const wxString& form, const wxFileName& folder)
{
    const wxString icon = FormIconFile(form);
    if (icon.empty() || copiedIcons.count(icon))
        return icon;
    copiedIcons.insert(icon);
    // Through the toolkit's file system, so that the icons come out of the
    // resource archive as well as out of a folder.
    wxFileSystem files;
    std::unique_ptr<wxFSFile> source(files.OpenFile(ResourceLocator::Locate(icon)));
    if (!source || source->GetStream() == nullptr)
        return icon;
    wxFileOutputStream target(wxFileName(folder.GetPath(wxPATH_GET_VOLUME), icon).GetFullPath());
    if (target.IsOk())
        target.Write(*source->GetStream());
    return icon;
}

bool tqHtmlPageWriter::FindOutput(const wxString& name, tqExportItem& item) const
{
    const auto found = settings.outputs.find(name);
    if (found == settings.outputs.end())
        return false;
    item = found->second;
    return true;
}

void tqHtmlPageWriter::EndPage()
{
    page += "</body></html>\n";
}

bool tqHtmlPageWriter::WriteFile()
{
    const wxFileName folder = wxFileName::DirName(settings.path.GetPath(wxPATH_GET_VOLUME));
    if (!folder.DirExists() && !folder.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    wxFFile file;
    {
        wxLogNull quiet;
        if (!file.Open(settings.path.GetFullPath(), "wb"))
            return false;
    }
    const wxScopedCharBuffer bytes = page.utf8_str();
    const bool written = file.Write(bytes.data(), bytes.length()) == bytes.length();
    const bool closed = file.Close();
    page.clear();
    return written && closed;
}

std::vector<wxString> tqHtmlPageWriter::EnabledForms() const
{
    std::vector<wxString> forms;
    for (const auto& [form, on] : settings.formats)
        if (on)
            forms.push_back(form);
    return forms;
}

wxString tqHtmlPageWriter::ImageSource(const wxString& file) const
{
    return "./" + UrlPart(GetImagesFolderName()) + "/" + UrlPart(file);
}

wxString tqHtmlPageWriter::SafeImageFileName(const wxString& resultName, std::set<wxString>& taken)
{
    wxString base = resultName.Left(LongestImageName);
    for (size_t i = 0; i < base.length(); ++i)
    {
        const wxUniChar c = base[i];
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f || (i == 0 && c == '.'))
            base[i] = '_';
    }
    if (base.empty())
        base = "_";
    // The folder's own files keep their names; names are compared without
    // case, for file systems that ignore it.
    static const std::set<wxString> fixed = {"screenshot", "mathml", "maple",  "mathematica", "derive",
                                             "mupad",      "nspire", "maxima", "text",        "image"};
    wxString file = base + ".png";
    for (int n = 2; fixed.count(file.Lower().BeforeLast('.')) || taken.count(file.Lower()); ++n)
        file = base + wxString::Format("_%d.png", n);
    taken.insert(file.Lower());
    return file;
}
