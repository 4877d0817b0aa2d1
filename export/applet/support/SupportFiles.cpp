#include "export/applet/support/SupportFiles.h"

#include "export/applet/support/SupportText.h"
#include "render/svg/ResourceLocator.h"

namespace
{
void WriteLines(wxTextOutputStream& out, const SupportText& text)
{
    for (const wxString& line : text.lines)
        out.WriteString(line + "\n");
}
} // namespace

bool AppendTextFile(wxTextOutputStream& out, const wxString& location)
{
    SupportText text;
    if (!ReadSupportText(location, text))
        return false;
    WriteLines(out, text);
    return true;
}

bool CopyJavaSupportFiles(wxTextOutputStream& out)
{
    SupportText utility;
    SupportText canvas;
    if (!ReadSupportText(ResourceLocator::Locate("Utility.j"), utility) ||
        !ReadSupportText(ResourceLocator::Locate("RealCanv.j"), canvas))
        return false;
    WriteLines(out, utility);
    WriteLines(out, canvas);
    return true;
}

bool CopyJavaScriptSupportFile(wxTextOutputStream& out)
{
    SupportText text;
    if (!ReadSupportText(ResourceLocator::Locate("common.js"), text))
        return false;
    WriteLines(out, text);
    // The page's script is read line by line up to the end of the stream, so
    // a final line end yields one empty line more.
    if (text.endsWithLineEnd)
        out.WriteString("\n");
    return true;
}
