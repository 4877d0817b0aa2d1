#include "geometry/solver/gob_list.h"
#include "geometry/tests/SolverTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A list holds each object once for every time it lists it, and lets go of
// that hold when it takes the object out, however it does: after every step
// of a run each object has as many holders as the lists list it, plus the
// test's own, and the lists list what a plain model of them lists. Objects
// left to the lists alone are gone once the lists are.

namespace
{
struct HoldersRun
{
    const char* what;
    bool sorted;
    // a<i>, p<i>: append, prepend object i; r<i>: remove object i; t: take
    // the head; k<n>: keep the first n; c: clear; y: copy into the second
    // list; s: swap with the second list; m<i>: move object i to the head.
    std::vector<std::string> steps;
};

class GraphObjectListHolders : public ::testing::TestWithParam<HoldersRun>
{
};

TEST_P(GraphObjectListHolders, HoldEachListedObjectOnce)
{
    const HoldersRun& run = GetParam();
    std::vector<RefCountPtr> objects;
    for (int i = 0; i < 4; ++i)
        objects.emplace_back(new stub_vertex(std::to_wstring(i).c_str(), 6, 7 * i));
    std::unique_ptr<gob_list> list = run.sorted ? std::make_unique<sorted_by_ce_type_gob_list>()
                                                : std::make_unique<gob_list>();
    gob_list other;
    std::vector<gobject*> model, other_model;
    for (const std::string& step : run.steps)
    {
        gobject* object = step.size() > 1 ? as_gobject(objects[std::stoi(step.substr(1)) % 4]) : nullptr;
        switch (step[0])
        {
        case 'a':
            list->append(object);
            if (run.sorted)
                model.insert(std::find_if(model.begin(), model.end(),
                                          [object](const gobject* held) { return held->ce_type() >= object->ce_type(); }),
                             object);
            else
                model.push_back(object);
            break;
        case 'p':
            list->prepend(object);
            model.insert(model.begin(), object);
            break;
        case 'r':
            if (const auto held = std::find(model.begin(), model.end(), object); held != model.end())
                model.erase(held);
            list->remove(object);
            break;
        case 't':
        {
            RefCountPtr taken;
            ASSERT_EQ(list->pop_first(taken), !model.empty());
            if (!model.empty())
                model.erase(model.begin());
            break;
        }
        case 'k':
            list->keep_first(std::stoi(step.substr(1)));
            model.resize(std::min(model.size(), static_cast<size_t>(std::stoi(step.substr(1)))));
            break;
        case 'c':
            list->clear_objects();
            model.clear();
            break;
        case 'y':
            other.copy_from(*list);
            other_model = model;
            break;
        case 's':
            list->swap_objects(other);
            std::swap(model, other_model);
            break;
        case 'm':
            if (const auto held = std::find(model.begin(), model.end(), object); held != model.end())
            {
                model.erase(held);
                model.insert(model.begin(), object);
                ASSERT_TRUE(list->move_to(object, 0));
            }
            break;
        }
        ASSERT_EQ(list->all(), model) << "after " << step;
        ASSERT_EQ(other.all(), other_model) << "after " << step;
        for (const RefCountPtr& handle : objects)
        {
            const auto listed = std::count(model.begin(), model.end(), as_gobject(handle)) +
                                std::count(other_model.begin(), other_model.end(), as_gobject(handle));
            EXPECT_EQ(handle->ReferenceCount(), 1 + listed) << "after " << step;
        }
    }
    // Held by the lists alone, each object lives as long as they do.
    bool freed = false;
    struct watch : stub_vertex
    {
        explicit watch(bool& freed) : stub_vertex(L"w", 6, 0), freed(freed) {}
        ~watch() override { freed = true; }
        bool& freed;
    };
    auto* watched = new watch(freed);
    list->append(watched);
    other.append(watched);
    list.reset();
    EXPECT_FALSE(freed);
    other.clear_objects();
    EXPECT_TRUE(freed);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GraphObjectListHolders,
    ::testing::Values(HoldersRun{"AppendsAndRemovals", false, {"a0", "a1", "a0", "r0", "a2", "r1", "r3", "a3"}},
                      HoldersRun{"TakesAndKeeps", false, {"a0", "p1", "a2", "a0", "t", "k2", "a3", "k0", "t"}},
                      HoldersRun{"CopiesAndSwaps", false, {"a0", "a1", "y", "a2", "s", "c", "a3", "y", "s", "r1"}},
                      HoldersRun{"Moves", false, {"a0", "a1", "a2", "m2", "m0", "r1", "m3", "t"}},
                      HoldersRun{"SortedAppendsAndTakes", true, {"a3", "a1", "a2", "a1", "t", "r1", "a0", "t", "c"}},
                      HoldersRun{"SortedPrependsAndKeeps", true, {"a2", "p3", "a1", "p0", "k3", "a2", "y", "s", "t"}}),
    [](const ::testing::TestParamInfo<HoldersRun>& info) { return std::string(info.param.what); });
} // namespace
