#include "testtools/cppgen/tqTestCPP.h"

#include "geometry/engine/EngineFacade.h"
#include "platform/ProgramVersion.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/filename.h>

tqTestCPP::tqTestCPP() = default;

tqTestCPP::~tqTestCPP() = default;

bool tqTestCPP::Generate(const wxString& outputPath, std::vector<wxString> paths)
{
    std::sort(paths.begin(), paths.end());
    tqTestCPP generator;
    if (!generator.OpenOutput(outputPath, false))
        return false;
    generator.WriteFileHeader();
    // A description that fails to parse keeps what it wrote before.
    for (const wxString& path : paths)
        generator.ProcessFile(path);
    generator.WriteMain();
    return generator.WriteAndClose();
}

bool tqTestCPP::OpenOutput(const wxString& path, bool append)
{
    output.clear();
    inMemory = false;
    outputPath = path;
    if (wxFileName::FileExists(path))
    {
        std::ifstream in(path.fn_str(), std::ios::binary);
        if (!in)
            return opened = false;
        if (append)
        {
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
            text.Replace("\r\n", "\n");
            wxString rest = text;
            while (!rest.empty())
            {
                output.push_back(rest.BeforeFirst('\n').ToStdWstring());
                rest = rest.AfterFirst('\n');
            }
        }
    }
    else
    {
        std::ofstream created(path.fn_str(), std::ios::binary);
        if (!created)
            return opened = false;
    }
    return opened = true;
}

void tqTestCPP::OpenInMemory()
{
    output.clear();
    outputPath.clear();
    inMemory = true;
    opened = true;
}

bool tqTestCPP::WriteAndClose()
{
    if (!opened)
        return false;
    bool written = true;
    if (!inMemory)
    {
        std::string bytes;
        for (const std::wstring& line : output)
            bytes += wxString(line).utf8_string() + "\r\n";
        // Written beside the file and renamed over it, so that a failed
        // write leaves the old file.
        const wxString temporary = outputPath + ".tmp";
        {
            std::ofstream out(temporary.fn_str(), std::ios::binary | std::ios::trunc);
            out << bytes;
            written = static_cast<bool>(out);
        }
        written = written && wxRenameFile(temporary, outputPath, true);
    }
    output.clear();
    opened = false;
    return written;
}

void tqTestCPP::Line(const std::wstring& text)
{
    if (opened)
        output.push_back(text);
}

void tqTestCPP::WriteFileHeader()
{
    if (!opened)
        return;
    const wxDateTime now = wxDateTime::Now();
    const wxAppConsole* app = wxAppConsole::GetInstance();
    const wxString application = app != nullptr ? app->GetAppName() : wxString(ApplicationName);
    Line(wxString::Format("// Test file generated %s %s", now.Format("%Y-%m-%d"), now.Format("%H:%M:%S"))
             .ToStdWstring());
    Line(L"// " + application.ToStdWstring() + L" version " + FormatVersionTriple(ApplicationVersion, L"."));
    Line(L"// Geometry engine version " + FormatVersionTriple(EngineVersion, L"."));
    Line(L"");
    Line(L"#include \"OrbrelEngine.h\"");
    Line(L"#include \"SupportFunctions.h\"");
    Line(L"#include \"simplify.h\"");
    Line(L"#include \"bzAngleQuadrant.h\"");
    Line(L"");
}

void tqTestCPP::BeginFunction(const std::wstring& name)
{
    if (opened)
    {
        Line(L"void " + name + L"()");
        Line(L"{");
        Line(L"\tOrbrelEngine engine;");
        Line(L"\tFullSubstituteAndSimplifyMorpher mm;");
        Line(L"\tbool success;\n");
        Line(L"\tFunctionHeaderMessage(\"" + EscapeLiteral(name) + L"\");\n");
        functionNames.push_back(name);
    }
    measurements.clear();
    resolved = false;
}

void tqTestCPP::EndFunction()
{
    Line(L"\tFunctionFooterMessage();");
    Line(L"}\n");
}

void tqTestCPP::WriteResolve()
{
    if (!opened || resolved)
        return;
    WriteComment(L"Resolve constraints");
    Line(L"\tgraph_result result=engine.ResolveConstraints();");
    Line(L"\tResolveConstraintMessage(result);");
    Line(L"");
    resolved = true;
}

void tqTestCPP::WriteValidation()
{
    if (!opened || measurements.empty())
        return;
    WriteComment(L"Validate measurements");
    for (const auto& [name, expected] : measurements)
    {
        Line(L"\tsuccess=ValidateMeasurement(engine, " + name + L", \"" + ValueText(expected) + L"\");");
        WriteMeasurementCheck(name, name + L".AsString(TEST_COMPARISON_REAL_DIGITS).Text()", expected);
    }
    Line(L"");
}

void tqTestCPP::WriteMain()
{
    if (!opened)
        return;
    Line(L"int main(int argc, char **argv)");
    Line(L"{");
    std::vector<std::wstring> names = functionNames;
    std::sort(names.begin(), names.end());
    for (const std::wstring& name : names)
        Line(L"\t" + name + L"();");
    // The failures of all functions make the program's exit status.
    if (!names.empty())
        Line(L"\treturn FailureCount();");
    Line(L"}");
}

void tqTestCPP::WriteComment(const std::wstring& text)
{
    Line(L"\t// " + text);
}

void tqTestCPP::WriteCommentOrBlank(const std::wstring& text)
{
    if (text.empty())
        WriteBlankLine();
    else
        WriteComment(text);
}

void tqTestCPP::WriteBlankLine()
{
    Line(L"");
}

void tqTestCPP::WriteConstraintCheck(const std::wstring& kind)
{
    Line(L"\tif(!success)");
    Line(L"\t\tConstraintErrorMessage(\"" + kind + L"\");");
}

void tqTestCPP::WriteMeasurementCheck(const std::wstring& name, const std::wstring& valueText,
                                      const SymScalar& expected)
{
    Line(L"\tif(!success)");
    Line(L"\t\tMeasurementErrorMessage(\"" + name + L"\", " + valueText + L", \"" + ValueText(expected) + L"\");");
}

void tqTestCPP::AddMeasurement(const std::wstring& name, const SymScalar& expected)
{
    measurements[name] = expected;
}

std::wstring tqTestCPP::ValueText(const SymScalar& value)
{
    return EscapeLiteral(value.AsString(6));
}

std::wstring tqTestCPP::EscapeLiteral(const std::wstring& text)
{
    std::wstring escaped;
    for (wchar_t c : text)
    {
        const auto code = static_cast<uint32_t>(c);
        if (c == L'\\' || c == L'"')
        {
            escaped += L'\\';
            escaped += c;
        }
        else if (code >= 0x20 && code < 0x7F)
            escaped += c;
        else
        {
            wchar_t buffer[16];
            // Octal escapes take at most three digits, so a digit after one
            // is never read into it.
            if (code < 0x80)
                std::swprintf(buffer, 16, L"\\%03o", code);
            else if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
                std::swprintf(buffer, 16, L"\\uFFFD");
            else if (code <= 0xFFFF)
                std::swprintf(buffer, 16, L"\\u%04X", code);
            else
                std::swprintf(buffer, 16, L"\\U%08X", code);
            escaped += buffer;
        }
    }
    return escaped;
}

bool tqTestCPP::IsIdentifierText(const std::wstring& text)
{
    return std::all_of(text.begin(), text.end(), [](wchar_t c) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
    });
}

bool tqTestCPP::IsDecimalNumber(const std::wstring& text)
{
    size_t i = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && text[i] >= L'0' && text[i] <= L'9')
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    size_t mantissa = digits();
    if (i < text.size() && text[i] == L'.')
    {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == L'e' || text[i] == L'E'))
    {
        ++i;
        if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

std::wstring tqTestCPP::FunctionName(const std::wstring& documentName)
{
    std::wstring name = documentName.substr(0, documentName.find(L'.'));
    std::wstring kept;
    for (wchar_t c : name)
    {
        if (c == L'(' || c == L')')
            continue;
        const bool allowed =
            (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
        kept += allowed ? c : L'_';
    }
    if (kept.empty())
        return L"unnamed";
    if (kept[0] >= L'0' && kept[0] <= L'9')
        kept.insert(kept.begin(), L'_');
    return kept;
}
