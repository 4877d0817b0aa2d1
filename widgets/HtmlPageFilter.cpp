#include "widgets/HtmlPageFilter.h"

#include <wx/html/htmlfilt.h>
#include <wx/html/htmlpars.h>
#include <wx/html/htmlwin.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

namespace
{
// Reads an XHTML page the way the toolkit reads an HTML one: the bytes in
// the character set its <meta> line declares, or as ISO-8859-1 without one.
// (The toolkit's own HTML filter class is not exported, so it cannot serve
// as the base.)
class XhtmlPageFilter : public wxHtmlFilter
{
public:
    bool CanRead(const wxFSFile& file) const override
    {
        return file.GetMimeType().StartsWith("application/xhtml+xml");
    }

    wxString ReadFile(const wxFSFile& file) const override
    {
        wxInputStream* stream = file.GetStream();
        if (stream == nullptr)
            return wxString();
        wxMemoryOutputStream bytes;
        stream->Read(bytes);
        const size_t size = bytes.GetLength();
        wxCharBuffer buffer(size);
        bytes.CopyTo(buffer.data(), size);
        const wxString latin(buffer, wxConvISO8859_1, size);
        const wxString charset = wxHtmlParser::ExtractCharsetInformation(latin);
        if (charset.empty())
            return latin;
        const wxCSConv conversion(charset);
        return wxString(buffer, conversion, size);
    }
};
} // namespace

void InstallHtmlPageFilter()
{
    static bool installed = false;
    if (installed)
        return;
    // The HTML window owns its filters and deletes them when the toolkit
    // cleans up.
    wxHtmlWindow::AddFilter(new XhtmlPageFilter);
    installed = true;
}
