// The variables the document lists, as the Variables panel shows them:
// only the user's. Removing or relaxing a constraint of a figure without
// mechanics starts no mechanics, and a figure with mechanics keeps the
// engine's time variable out of the list.

#include "algebra/scalar/SymScalar.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/quantities/tqDistance.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"

#include <cmath>
#include <functional>
#include <set>
#include <ostream>
#include <string>

namespace
{
class UnlistedEngineVariables : public EditOperations
{
protected:
    UnlistedEngineVariables() : a(Point(0, 0)), b(Point(3, 4)), c(Point(4, 0)) {}

    // A distance constraint of the two points with a variable of the name.
    std::shared_ptr<tqDistanceConstraint> Constrain(const tqItemPtr& from, const tqItemPtr& to, const wchar_t* name,
                                                    double value)
    {
        tqDocUndo step(document.Get(), "Add Distance Constraint");
        bool added = false;
        const RefCountPtr edge = document->GetEngine()->AddDistanceConstraint(
            from->GetEngineObject(), to->GetEngineObject(), SymScalar(name, ZRReal(value)), added);
        auto item = std::make_shared<tqDistanceConstraint>(edge, from, to, tqValueObjectPtr());
        document->AddItem(item);
        step.unchanged = false;
        return item;
    }

    std::set<std::wstring> Listed()
    {
        document->GetVariables().SyncAndPrune();
        std::set<std::wstring> names;
        for (const auto& [name, variable] : document->GetVariables().Variables())
            names.insert(name);
        return names;
    }

    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr c;
};

// A way of taking the first of two constraints away.
struct removal_case
{
    const char* what;
    std::function<void(tqDoc&, const tqItemPtr&)> remove;
};

class ConstraintTakenAway : public UnlistedEngineVariables, public testing::WithParamInterface<removal_case>
{
};

void PrintTo(const removal_case& row, std::ostream* out)
{
    *out << row.what;
}
} // namespace

TEST_P(ConstraintTakenAway, LeavesOnlyTheUsersVariablesListed)
{
    const tqItemPtr first = Constrain(a, b, L"d", 5);
    Constrain(b, c, L"e", std::sqrt(17.0));
    document->GetEngine()->ResolveConstraints(false);
    ASSERT_EQ(Listed(), (std::set<std::wstring>{L"d", L"e"}));
    GetParam().remove(*document, first);
    EXPECT_EQ(Listed(), (std::set<std::wstring>{L"e"}));
    // The figure has no mechanics, and taking a constraint away starts none.
    EXPECT_FALSE(document->GetEngine()->HasMechanicsSolver());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConstraintTakenAway,
    testing::Values(removal_case{"relaxed", [](tqDoc& doc, const tqItemPtr& item) { doc.RelaxItem(item); }},
                    removal_case{"removed",
                                 [](tqDoc& doc, const tqItemPtr& item)
                                 {
                                     doc.DeselectAll();
                                     item->SetSelected(true);
                                     doc.SelectionChanged();
                                     doc.RemoveSelectedItems();
                                 }}),
    [](const testing::TestParamInfo<removal_case>& info) { return std::string(info.param.what); });

TEST_F(UnlistedEngineVariables, AMassOfTheFigureLeavesTheTimeVariableUnlisted)
{
    Constrain(a, b, L"d", 5);
    ASSERT_FALSE(document->AddMass(c, tqValueObjectPtr(SymExpression(SymScalar(L"m", ZRReal(2))), 0)).expired());
    document->GetEngine()->ResolveConstraints(false);
    EXPECT_EQ(Listed(), (std::set<std::wstring>{L"d", L"m"}));
}
