#include "algebra/expr/ExpressionDocuments.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/tests/WellFormedXml.h"
#include "mathlayout/MathLayoutFactory.h"
#include "mathlayout/tests/FormulaTable.h"
#include "mathlayout/tests/LayoutBuilders.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
// Runs latex on a document of the formulas, one a line, in a fresh
// temporary folder, as a child process with an argument vector (no shell).
// Answers whether it compiled.
bool Compiles(const std::vector<std::wstring>& formulas)
{
    char pattern[] = "/tmp/quorrin-tex-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder)
        return false;
    {
        std::ofstream document(std::filesystem::path(folder) / "formulas.tex");
        document << "\\documentclass{article}\n\\usepackage{amsmath}\n\\begin{document}\n";
        for (const std::wstring& formula : formulas)
            document << "$" << Utf8(formula) << "$\\par\n";
        document << "\\end{document}\n";
    }
    const pid_t child = fork();
    if (child == 0)
    {
        if (chdir(folder) != 0)
            _exit(127);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        char* const arguments[] = {const_cast<char*>("latex"), const_cast<char*>("-interaction=nonstopmode"),
                                   const_cast<char*>("-halt-on-error"), const_cast<char*>("formulas.tex"),
                                   nullptr};
        execvp("latex", arguments);
        _exit(127);
    }
    int status = 0;
    const bool ran = child > 0 && waitpid(child, &status, 0) == child;
    std::filesystem::remove_all(folder);
    return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The formulas that fail alone, each named by its case.
std::string FailingFormulas(const std::vector<std::string>& names, const std::vector<std::wstring>& formulas)
{
    std::string failing;
    for (size_t i = 0; i < formulas.size(); ++i)
        if (!Compiles({formulas[i]}))
            failing += names[i] + ": " + Utf8(formulas[i]) + "\n";
    return failing;
}

void ExpectCompiles(const std::vector<std::string>& names, const std::vector<std::wstring>& formulas)
{
    ASSERT_TRUE(Compiles({L"x"})) << "latex does not run; scripts/setup.sh installs texlive-latex-base";
    ASSERT_FALSE(Compiles({L"\\alphax"})) << "an undefined control word must fail the run";
    for (size_t i = 0; i < formulas.size(); ++i)
        EXPECT_FALSE(formulas[i].empty()) << names[i];
    if (!Compiles(formulas))
        ADD_FAILURE() << "These formulas do not compile:\n" << FailingFormulas(names, formulas);
}

class TeXOutput : public ::testing::Test
{
protected:
    void SetUp() override { InstallFormulaLayoutFactory(); }
};
} // namespace

TEST_F(TeXOutput, TheLayoutsOfExpressionsCompile)
{
    std::vector<std::string> names;
    std::vector<std::wstring> formulas;
    for (const FormulaCase& c : FormulaTable())
    {
        names.push_back(c.what);
        formulas.push_back(c.value.Object()->ToTeX(LayoutOptions(), -1));
    }
    ExpectCompiles(names, formulas);
}

TEST_F(TeXOutput, LeavesTypedWithTeXsSpecialCharactersCompile)
{
    std::vector<std::string> names;
    std::vector<std::wstring> formulas;
    for (const wchar_t* typed : {L"\\", L"{", L"}", L"$", L"&", L"#", L"%", L"~", L"^", L"_", L"a_b^c",
                                 L"\\alpha", L"\u03B1x", L"x\u221E", L"\u00E9t\u00E9", L"\u00B0C"})
    {
        names.push_back(Utf8(typed));
        formulas.push_back(EscapeTeXNames(layout_build::L(NewMUIString(typed)).ToLaTeX()));
    }
    ExpectCompiles(names, formulas);
}
