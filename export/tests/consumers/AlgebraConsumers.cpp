#include "export/tests/consumers/AlgebraConsumers.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace consumers
{
namespace
{
// Every number in the text, read where a number can start.
std::vector<double> NumbersIn(const std::string& text)
{
    std::vector<double> numbers;
    const char* at = text.c_str();
    while (*at)
    {
        char* end = nullptr;
        const double number = std::strtod(at, &end);
        if (end != at && (std::isdigit(static_cast<unsigned char>(end[-1])) || end[-1] == '.'))
        {
            numbers.push_back(number);
            at = end;
        }
        else
            ++at;
    }
    return numbers;
}

std::string XmlEscaped(const std::string& text)
{
    std::string escaped;
    for (char c : text)
    {
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

const char* const XmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string ModuleFile(const std::string& name, const std::string& text)
{
    return std::string(XmlHead) +
           "<!DOCTYPE script:module PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" \"module.dtd\">\n"
           "<script:module xmlns:script=\"http://openoffice.org/2000/script\" script:name=\"" +
           name + "\" script:language=\"StarBasic\">" + XmlEscaped(text) + "</script:module>\n";
}

std::string LibraryIndex(const std::vector<std::string>& modules)
{
    std::string text = std::string(XmlHead) +
                       "<!DOCTYPE library:library PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" "
                       "\"library.dtd\">\n<library:library xmlns:library=\"http://openoffice.org/2000/library\" "
                       "library:name=\"Standard\" library:readonly=\"false\" library:passwordprotected=\"false\">\n";
    for (const std::string& module : modules)
        text += " <library:element library:name=\"" + module + "\"/>\n";
    return text + "</library:library>\n";
}

Run Soffice(const std::string& profile, const std::string& folder)
{
    return Execute({"soffice", "--headless", "--norestore", "--invisible", "-env:UserInstallation=file://" + profile,
                    "macro:///Standard.Module1.Main"},
                   folder, 180);
}
} // namespace

std::string MaximaPrint(const std::string& expression)
{
    return "print(\"@@\", float(" + expression + "))$\n";
}

Run RunMaxima(const Folder& folder, const std::string& statements, std::vector<double>& values)
{
    Run run = Execute({"maxima", "--very-quiet", "--batch-string=display2d:false$\n" + statements}, folder.Path());
    values.clear();
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("@@ ", 0) == 0)
            for (double number : NumbersIn(line.substr(3)))
                values.push_back(number);
    return run;
}

std::string BasicPrint(const std::string& expression)
{
    return "    Print #1, Str(" + expression + ")\n";
}

Run RunBasic(const Folder& folder, const BasicProgram& program, std::vector<double>& values)
{
    values.clear();
    const std::string profile = folder.File("profile");
    // The first start of a profile fills its Basic folder from the presets,
    // over whatever stands there: start it once before writing the library.
    Run run = Soffice(profile, folder.Path());
    if (!run.Succeeded())
        return run;
    const std::string library = profile + "/user/basic/Standard";
    std::filesystem::create_directories(library);
    const std::string output = folder.File("values.txt");
    const std::string main = "Option VBASupport 1\n" + program.definitions +
                             "Sub Main\n    Dim a As Double, b As Double\n    Open \"" + output +
                             "\" For Output As #1\n    On Error GoTo Failed\n" + program.main +
                             "    Close #1\n    Exit Sub\nFailed:\n    Print #1, \"error \" & Err & \" line \" & Erl & "
                             "\": \" & Error$\n    Close #1\nEnd Sub\n";
    std::vector<std::string> names = {"Module1"};
    std::ofstream(library + "/Module1.xba", std::ios::binary) << ModuleFile("Module1", main);
    for (const auto& [name, text] : program.modules)
    {
        names.push_back(name);
        std::ofstream(library + "/" + name + ".xba", std::ios::binary)
            << ModuleFile(name, "Option VBASupport 1\n" + text);
    }
    std::ofstream(library + "/script.xlb", std::ios::binary) << LibraryIndex(names);
    std::ofstream(library + "/dialog.xlb", std::ios::binary) << LibraryIndex({});
    run = Soffice(profile, folder.Path());
    std::ifstream written(output);
    std::stringstream text;
    text << written.rdbuf();
    run.output += text.str();
    // A Basic error and a module that does not compile both fail the run:
    // the first writes "error", the second nothing at all.
    if (text.str().empty() || text.str().find("error") != std::string::npos)
        run.status = run.status == 0 ? 1 : run.status;
    values = Numbers(text.str());
    return run;
}

std::vector<std::pair<std::string, std::string>> DotNetMathModules()
{
    std::string math;
    const auto unary = [&math](const char* name, const std::string& body)
    {
        math += std::string("Function ") + name + "(ByVal v As Double) As Double\n    " + name + " = " + body +
                "\nEnd Function\n";
    };
    unary("Sin", "Builtin.SinOf(v)");
    unary("Cos", "Builtin.CosOf(v)");
    unary("Tan", "Builtin.TanOf(v)");
    unary("Exp", "Builtin.ExpOf(v)");
    unary("Log", "Builtin.LogOf(v)");
    unary("Abs", "Builtin.AbsOf(v)");
    unary("Sqrt", "Builtin.SqrOf(v)");
    unary("Atan", "Builtin.AtnOf(v)");
    unary("Sign", "Sgn(v)");
    unary("Asin", "Builtin.AtnOf(v / Builtin.SqrOf(1 - v * v))");
    unary("Acos", "Pi() / 2 - Builtin.AtnOf(v / Builtin.SqrOf(1 - v * v))");
    unary("Sinh", "(Builtin.ExpOf(v) - Builtin.ExpOf(-v)) / 2");
    unary("Cosh", "(Builtin.ExpOf(v) + Builtin.ExpOf(-v)) / 2");
    unary("Tanh", "(Builtin.ExpOf(v) - Builtin.ExpOf(-v)) / (Builtin.ExpOf(v) + Builtin.ExpOf(-v))");
    math += "Function Pi() As Double\n    Pi = 4 * Builtin.AtnOf(1)\nEnd Function\n"
            "Function Pow(ByVal b As Double, ByVal e As Double) As Double\n    Pow = b ^ e\nEnd Function\n"
            "Function Atan2(ByVal y As Double, ByVal x As Double) As Double\n"
            "    If x > 0 Then\n        Atan2 = Builtin.AtnOf(y / x)\n"
            "    ElseIf x < 0 And y >= 0 Then\n        Atan2 = Builtin.AtnOf(y / x) + Pi()\n"
            "    ElseIf x < 0 Then\n        Atan2 = Builtin.AtnOf(y / x) - Pi()\n"
            "    ElseIf y > 0 Then\n        Atan2 = Pi() / 2\n"
            "    ElseIf y < 0 Then\n        Atan2 = -Pi() / 2\n"
            "    Else\n        Atan2 = 0\n    End If\nEnd Function\n";
    std::string builtin;
    for (const char* name : {"Sin", "Cos", "Tan", "Exp", "Log", "Abs", "Sqr", "Atn"})
        builtin += std::string("Function ") + name + "Of(ByVal v As Double) As Double\n    " + name + "Of = " + name +
                   "(v)\nEnd Function\n";
    return {{"Math", math}, {"Builtin", builtin}};
}
} // namespace consumers
