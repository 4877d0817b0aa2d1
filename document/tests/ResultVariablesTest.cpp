// The document variables that a result depends on, as plots and tables
// offer them.

#include "document/tests/DocTestSupport.h"
#include "document/tests/ResultTestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace
{
// A document holding the variables a = 2 (free) and b = -3 (locked); t and u
// are names no document variable has.
class ResultVariablesDocument
{
public:
    ResultVariablesDocument()
    {
        Add(L"a", 2, false);
        Add(L"b", -3, true);
    }

    tqDoc* operator->() { return document.operator->(); }

private:
    void Add(const std::wstring& name, int value, bool locked)
    {
        const ZRName variableName = ZRName::FromText(name);
        document->GetVariables().Variables()[name] = tqVariable(variableName, SymScalar(value), locked);
    }

    TestDocument document;
};

std::vector<std::wstring> NamesOf(const std::map<std::wstring, tqVariable>& variables)
{
    std::vector<std::wstring> names;
    for (const auto& [name, variable] : variables)
    {
        EXPECT_EQ(variable.GetName().Text(), name);
        names.push_back(name);
    }
    return names;
}

// The value of a case: the text parsed as the given form; no value for a
// null text; the vector (a, b), built in the test once the vector kind is
// registered, for a text "vector".
struct VariablesCase
{
    const char* what;
    const wchar_t* text;
    int form;
    std::vector<std::wstring> names;
};

tqValueObjectPtr ValueOf(const VariablesCase& c)
{
    if (!c.text)
        return tqValueObjectPtr();
    if (std::wstring(c.text) == L"vector")
        return tqValueObjectPtr(VectorOfVariables(L"a", L"b"), 0);
    return tqValueObjectPtr(Parsed(c.text), c.form);
}

class ResultVariables : public testing::TestWithParam<VariablesCase>
{
};

TEST_P(ResultVariables, AreTheDocumentVariablesOfTheScalarValue)
{
    ResultVariablesDocument document;
    const tqResult result(ValueOf(GetParam()), ResultComplete);
    EXPECT_EQ(NamesOf(document->GetResultVariables(result)), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultVariables,
    testing::Values(VariablesCase{"BothDocumentVariables", L"a*sin(t)+b^2", 0, {L"a", L"b"}},
                    VariablesCase{"OneOfThemOnce", L"a+a*t+sqrt(a)", 0, {L"a"}},
                    VariablesCase{"ADegreeValue", L"b*cos(u)", 1, {L"b"}},
                    VariablesCase{"OnlyOtherNames", L"t*u+1", 0, {}},
                    VariablesCase{"AConstant", L"2+pi", 0, {}},
                    VariablesCase{"AVectorOfDocumentVariables", L"vector", 0, {}},
                    VariablesCase{"NoValue", nullptr, 0, {}}),
    [](const testing::TestParamInfo<VariablesCase>& info) { return info.param.what; });

// The map holds copies: range and lock as the document has them, and later
// changes to the document's variable do not reach it.
TEST(ResultVariables, AreCopiesOfTheDocumentVariables)
{
    ResultVariablesDocument document;
    const tqResult result(tqValueObjectPtr(Parsed(L"a-b"), 0), ResultComplete);
    const std::map<std::wstring, tqVariable> variables = document->GetResultVariables(result);
    ASSERT_EQ(NamesOf(variables), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_DOUBLE_EQ(variables.at(L"a").GetMaximum().Value(), 4);
    EXPECT_FALSE(variables.at(L"a").IsLocked());
    EXPECT_DOUBLE_EQ(variables.at(L"b").GetMinimum().Value(), -6);
    EXPECT_TRUE(variables.at(L"b").IsLocked());
    document->GetVariables().Variables()[L"a"].SetMaximum(10);
    EXPECT_DOUBLE_EQ(variables.at(L"a").GetMaximum().Value(), 4);
}
} // namespace
