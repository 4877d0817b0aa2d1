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
    // A description that fails to parse keeps what it wrote before, its
    // open document closed.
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

void tqTestCPP::BeginDocument(const std::wstring& name)
{
    if (inFunction)
    {
        ++nestedDocuments;
        WriteComment(L"Skipped document: it lies inside another document");
        return;
    }
    BeginFunction(name);
}

void tqTestCPP::EndDocument()
{
    if (nestedDocuments > 0)
    {
        --nestedDocuments;
        return;
    }
    if (!inFunction)
        return;
    WriteResolve();
    WriteValidation();
    EndFunction();
}

bool tqTestCPP::BeginFunction(const std::wstring& name)
{
    if (inFunction)
    {
        WriteComment(L"Skipped function: another one is open");
        return false;
    }
    // Two functions of one name, or one of a reserved name, would not
    // compile: a suffix sets each apart.
    std::wstring unique = IsReservedName(name) ? name + L"_test" : name;
    for (int suffix = 2; std::find(functionNames.begin(), functionNames.end(), unique) != functionNames.end();
         ++suffix)
        unique = name + L"_" + std::to_wstring(suffix);
    if (opened)
    {
        Line(L"void " + unique + L"()");
        Line(L"{");
        Line(L"\tOrbrelEngine engine;");
        Line(L"\tFullSubstituteAndSimplifyMorpher mm;");
        Line(L"\tbool success;\n");
        Line(L"\tFunctionHeaderMessage(\"" + EscapeLiteral(unique) + L"\");\n");
        functionNames.push_back(unique);
    }
    measurements.clear();
    declared.clear();
    resolved = false;
    inFunction = true;
    return true;
}

void tqTestCPP::EndFunction()
{
    Line(L"\tFunctionFooterMessage();");
    Line(L"}\n");
    inFunction = false;
    declared.clear();
}

void tqTestCPP::CloseOpenDocument()
{
    nestedDocuments = 0;
    if (!inFunction)
        return;
    WriteComment(L"The description broke off inside this document");
    WriteResolve();
    WriteValidation();
    EndFunction();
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
    return std::all_of(text.begin(), text.end(),
                       [](wchar_t c) {
                           return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
                                  (c >= L'0' && c <= L'9') || c == L'_';
                       });
}

bool tqTestCPP::IsReservedName(const std::wstring& name)
{
    static const std::set<std::wstring> reserved{
        // C++'s keywords and alternative tokens.
        L"alignas", L"alignof", L"and", L"and_eq", L"asm", L"auto", L"bitand", L"bitor", L"bool", L"break",
        L"case", L"catch", L"char", L"char8_t", L"char16_t", L"char32_t", L"class", L"compl", L"concept",
        L"const", L"consteval", L"constexpr", L"constinit", L"const_cast", L"continue", L"co_await",
        L"co_return", L"co_yield", L"decltype", L"default", L"delete", L"do", L"double", L"dynamic_cast",
        L"else", L"enum", L"explicit", L"export", L"extern", L"false", L"float", L"for", L"friend", L"goto",
        L"if", L"inline", L"int", L"long", L"mutable", L"namespace", L"new", L"noexcept", L"not", L"not_eq",
        L"nullptr", L"operator", L"or", L"or_eq", L"private", L"protected", L"public", L"register",
        L"reinterpret_cast", L"requires", L"return", L"short", L"signed", L"sizeof", L"static",
        L"static_assert", L"static_cast", L"struct", L"switch", L"template", L"this", L"thread_local",
        L"throw", L"true", L"try", L"typedef", L"typeid", L"typename", L"union", L"unsigned", L"using",
        L"virtual", L"void", L"volatile", L"wchar_t", L"while", L"xor", L"xor_eq", L"final", L"override",
        L"import", L"module",
        // The program's own function, and names of the headers' that are
        // macros in lower case.
        L"main", L"errno", L"stdin", L"stdout", L"stderr", L"assert", L"std",
        // The support headers' names (testtools/cpp-support).
        L"quorrin_test_support", L"OrbrelEngine", L"ZRGObject", L"ZRReal", L"SymScalar", L"graph_result",
        L"bzAngleQuadrant", L"FullSubstituteAndSimplifyMorpher", L"SupportText", L"SupportLine",
        L"SupportObject", L"ScalarData", L"ObjectData", L"EngineData", L"LineData", L"FunctionHeaderMessage",
        L"FunctionFooterMessage", L"ResolveConstraintMessage", L"ConstraintErrorMessage",
        L"MeasurementErrorMessage", L"CreateSymScalar", L"ValidateMeasurement", L"FailureCount", L"engine",
        L"mm", L"success", L"result"};
    if (reserved.count(name) > 0)
        return true;
    // Macros are written in capitals, types end in "_t", and names with a
    // "_" before a capital or a doubled "_" belong to the implementation.
    const bool capitals =
        name.size() >= 2 &&
        std::none_of(name.begin(), name.end(), [](wchar_t c) { return c >= L'a' && c <= L'z'; }) &&
        std::any_of(name.begin(), name.end(), [](wchar_t c) { return c >= L'A' && c <= L'Z'; });
    const bool type = name.size() > 2 && name.compare(name.size() - 2, 2, L"_t") == 0;
    const bool implementation = name.find(L"__") != std::wstring::npos ||
                                (name.size() > 1 && name[0] == L'_' && name[1] >= L'A' && name[1] <= L'Z');
    return capitals || type || implementation;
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
