#include "geometry/constructions/construction.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/values/ConstructionFormulas.h"

#include <algorithm>
#include <unordered_map>

namespace
{
// Exactly the same numbers: a value that moved by any amount is evaluated
// again.
bool same_place(const s_point& a, const s_point& b)
{
    return a.x == b.x && a.y == b.y;
}

bool same_line(const s_line& a, const s_line& b)
{
    return a.normal.x == b.normal.x && a.normal.y == b.normal.y && a.constant == b.constant;
}
} // namespace

void constraint_engine::evaluate_plan()
{
    exact_owed = formulas && formulas->DrawingOnly();
    current_plan->reset_all();
    if (formulas)
        formulas->Reset();
    const std::vector<gobject*> live = object_list.live();
    for (gobject* object : live)
        object->clear_flag(gobject::SymbolicPassFlag);
    const std::vector<construction*> steps = current_plan->steps();
    evaluate_steps(steps, nullptr);
    for (gobject* object : live)
        object->after_evaluation();
}

const std::pair<size_t, construction*>* constraint_engine::find_step(const gobject* object)
{
    // Listed once for each plan: a drag evaluates a few of its steps at
    // every step of the pointer.
    if (plan_steps.version != current_plan->version())
    {
        plan_steps.steps.clear();
        const std::vector<construction*> steps = current_plan->steps();
        plan_steps.steps.reserve(steps.size());
        for (size_t i = 0; i < steps.size(); ++i)
            plan_steps.steps.try_emplace(steps[i]->target(), i, steps[i]);
        plan_steps.version = current_plan->version();
    }
    const auto found = plan_steps.steps.find(object);
    return found == plan_steps.steps.end() ? nullptr : &found->second;
}

construction* constraint_engine::step_of(const gobject* object)
{
    const std::pair<size_t, construction*>* found = find_step(object);
    return found ? found->second : nullptr;
}

bool constraint_engine::evaluate_steps_of(const std::vector<gobject*>& objects)
{
    std::vector<std::pair<size_t, construction*>> steps;
    steps.reserve(objects.size());
    for (const gobject* object : objects)
    {
        const std::pair<size_t, construction*>* found = find_step(object);
        if (!found)
            return false;
        steps.push_back(*found);
    }
    std::sort(steps.begin(), steps.end());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    const bool drawing_only_before = formulas && formulas->DrawingOnly();
    if (formulas)
        formulas->SetDrawingOnly(true);
    for (const auto& [place, step] : steps)
    {
        // As a full pass resets its steps and takes away their targets'
        // marks of the exact pass; a step made anew by a full solve is
        // flagged by nothing its reset finds.
        step->flagged = false;
        step->unmet = false;
        step->reset();
        step->flagged = false;
        step->target()->clear_flag(gobject::SymbolicPassFlag);
        step->evaluate_step();
        ++evaluations;
    }
    for (const auto& [place, step] : steps)
        step->target()->after_evaluation();
    if (formulas)
        formulas->SetDrawingOnly(drawing_only_before);
    // The record holds the exact values of places the pass did not give.
    exact_owed = formulas != nullptr;
    forget_pass();
    return true;
}

void constraint_engine::set_partial_passes(bool value)
{
    partial_passes = value;
    if (!value)
        forget_pass();
}

void constraint_engine::forget_pass()
{
    last_pass = evaluated_pass();
}

void constraint_engine::truncate_pass(size_t keep)
{
    std::vector<evaluated_step>& steps = last_pass.steps;
    for (size_t j = keep; j < steps.size(); ++j)
    {
        last_pass.unkept_steps -= steps[j].keeps ? 0 : 1;
        last_pass.undefined_steps -= steps[j].defined ? 0 : 1;
        last_pass.unwatched_steps -= steps[j].watched ? 0 : 1;
        last_pass.unmet_steps -= steps[j].unmet ? 1 : 0;
    }
    if (keep < steps.size())
        steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(keep), steps.end());
    std::erase_if(last_pass.marked_steps, [keep](size_t position) { return position >= keep; });
}

void constraint_engine::close_pass()
{
    last_pass.watched_changes = gobject::watched_changes();
    last_pass.plan = current_plan.get();
    last_pass.plan_count = current_plan->Count();
    last_pass.plan_back = current_plan->Back();
}

bool constraint_engine::recorded_steps_hold() const
{
    return last_pass.unkept_steps == 0 && last_pass.undefined_steps == 0 && last_pass.unwatched_steps == 0 &&
           gobject::watched_changes() == last_pass.watched_changes;
}

void constraint_engine::evaluate_steps(const std::vector<construction*>& steps, const std::vector<bool>* only)
{
    // Whether each step changed the formulas record, and the record as it
    // found it: a later pass may leave a step that did not where it stands
    // while others go before it, and may take back what the last steps
    // wrote when they leave the plan.
    std::vector<bool> edited(steps.size(), false);
    std::vector<ConstructionFormulas::Mark> record_before(steps.size());
    // The steps left alone keep what the last pass found for them.
    std::unordered_map<const gobject*, const evaluated_step*> kept;
    if (only)
    {
        kept.reserve(last_pass.steps.size());
        for (const evaluated_step& step : last_pass.steps)
            kept.emplace(as_gobject(step.target), &step);
    }
    // Before the first step evaluated the record is where the last pass
    // left it, not where it stood before each step.
    bool evaluated_before = false;
    for (size_t i = 0; i < steps.size(); ++i)
    {
        if (only && !(*only)[i])
        {
            const evaluated_step& old = *kept.at(steps[i]->target());
            edited[i] = old.edited_record;
            if (formulas)
                record_before[i] = evaluated_before ? formulas->MarkNow() : old.record_before;
            if (old.formula_mark)
                steps[i]->target()->set_flag(gobject::FormulaMark);
            continue;
        }
        evaluated_before = true;
        const uint64_t before = formulas ? formulas->Edits() : 0;
        if (formulas)
            record_before[i] = formulas->MarkNow();
        steps[i]->evaluate_step();
        edited[i] = formulas && formulas->Edits() != before;
        ++evaluations;
    }
    record_pass(steps, std::move(edited), std::move(record_before));
}

void constraint_engine::record_pass(const std::vector<construction*>& steps, std::vector<bool> edited,
                                    std::vector<ConstructionFormulas::Mark> record_before)
{
    // A record that only places the drawing leaves the exact values of the
    // last full pass, which no longer match the places.
    if (!partial_passes || !formulas || formulas->DrawingOnly())
    {
        forget_pass();
        return;
    }
    truncate_pass(0);
    last_pass.steps.reserve(steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        record_step(steps[i], edited[i], record_before[i]);
    last_pass.record_edits = formulas->Edits();
    last_pass.valid = true;
    close_pass();
}

void constraint_engine::record_step(construction* step, bool edited, const ConstructionFormulas::Mark& before)
{
    gobject* target = step->target();
    const bool keeps = step->keeps_to_its_givens();
    const bool defined = target->is_defined();
    const bool watched = target->watch_value();
    last_pass.steps.push_back(evaluated_step{RefCountPtr(target), target->get_point(), target->get_line(), edited,
                                             before, step->places_free_point(),
                                             target->has_flag(gobject::FormulaMark), step, &typeid(*step), keeps,
                                             step->flagged, step->unmet, defined, watched});
    last_pass.unmet_steps += step->unmet ? 1 : 0;
    last_pass.unkept_steps += keeps ? 0 : 1;
    last_pass.undefined_steps += defined ? 0 : 1;
    last_pass.unwatched_steps += watched ? 0 : 1;
    if (step->flagged || step->unmet)
        last_pass.marked_steps.push_back(last_pass.steps.size() - 1);
}

bool constraint_engine::any_unmet_step() const
{
    if (last_pass.valid && last_pass.steps.size() == static_cast<size_t>(current_plan->Count()))
        return last_pass.unmet_steps > 0;
    return current_plan->any_unmet();
}

bool constraint_engine::figure_allows_partial_pass() const
{
    // The steps that vouch for themselves read their givens; the figure
    // holds nothing else that a step could read or that a pass could
    // change besides its steps' targets, and no exact value that reads the
    // order of independent steps.
    for (const gobject* object : object_list.live())
    {
        const int32_t kind = object->kind_code();
        if (kind != graph_kind::gpoint && kind != graph_kind::gsegment && kind != graph_kind::gincidence)
            return false;
    }
    return true;
}

bool constraint_engine::changed_steps(const std::vector<construction*>& steps, std::vector<bool>& changed,
                                      const ConstructionFormulas::Mark*& taken_back) const
{
    taken_back = nullptr;
    const std::vector<evaluated_step>& before = last_pass.steps;
    std::unordered_map<const gobject*, size_t> position;
    position.reserve(before.size());
    for (size_t j = 0; j < before.size(); ++j)
        position.emplace(as_gobject(before[j].target), j);
    changed.assign(steps.size(), false);
    // The plan shares the last pass's steps in their order: a full pass
    // gives every shared step what it gave, provided its value is as the
    // pass left it and the steps new to the plan cannot have reached it.
    size_t next = 0;
    size_t last_shared = steps.size();
    bool removed = false;
    for (size_t i = 0; i < steps.size(); ++i)
    {
        construction* step = steps[i];
        if (!step->keeps_to_its_givens())
            return false;
        gobject* target = step->target();
        const auto found = position.find(target);
        if (found == position.end())
        {
            changed[i] = true;
            continue;
        }
        if (found->second < next)
            return false;
        // Steps gone from the plan must come after every shared one: a later
        // step may have read them.
        if (found->second > next)
            removed = true;
        const evaluated_step& old = before[found->second];
        if (removed || !target->is_defined() || !same_place(target->get_point(), old.point) ||
            !same_line(target->get_line(), old.line))
            return false;
        next = found->second + 1;
        last_shared = i;
    }
    // What the steps gone from the plan wrote into the record is taken
    // back: they were the last of the pass, so the record goes back to
    // where it stood after the steps that stay.
    for (size_t j = next; j < before.size(); ++j)
        if (before[j].edited_record)
        {
            taken_back = &before[next].record_before;
            break;
        }
    // A new step before a shared one is evaluated after it here: only a
    // free point may be, placed after the reference point, and only past
    // steps that left the record as it was, so that it finds the record as
    // a full pass has it and hands out the names a full pass hands out.
    if (last_shared == steps.size())
        return false;
    bool inserted = false;
    bool reference_before = false;
    for (size_t i = 0; i <= last_shared; ++i)
    {
        if (changed[i])
        {
            if (!steps[i]->places_free_point() || !reference_before)
                return false;
            inserted = true;
            continue;
        }
        const evaluated_step& old = before[position.at(steps[i]->target())];
        if (inserted && old.edited_record)
            return false;
        reference_before = reference_before || old.places_free_point;
    }
    return true;
}

bool constraint_engine::evaluate_changed_steps()
{
    if (!partial_passes || !last_pass.valid || !formulas || formulas->DrawingOnly() ||
        formulas->Edits() != last_pass.record_edits || !figure_allows_partial_pass())
        return false;
    const std::vector<construction*> steps = current_plan->steps();
    std::vector<bool> changed;
    const ConstructionFormulas::Mark* taken_back = nullptr;
    if (!changed_steps(steps, changed, taken_back) || (taken_back && !formulas->TakeBackTo(*taken_back)))
        return false;
    // As the full pass does, every step is reset; the new ones start their
    // pass unmarked, as the full pass starts every object.
    current_plan->reset_all();
    for (size_t i = 0; i < steps.size(); ++i)
        if (changed[i])
            steps[i]->target()->clear_flag(gobject::SymbolicPassFlag);
    evaluate_steps(steps, &changed);
    for (gobject* object : object_list.live())
        object->after_evaluation();
    return true;
}

bool constraint_engine::evaluate_steps_reading_values()
{
    // What was written into the record since the pass (the names and facts
    // of the exact values asked for since) is taken back with what the
    // steps evaluated again wrote, as a full pass starts a fresh record.
    if (!partial_passes || !last_pass.valid || !formulas || formulas->DrawingOnly())
        return false;
    // A plan made again for new numbers is checked step by step below; the
    // record is as the last pass left it.
    if (numbers_changed_only ? formulas->Edits() != last_pass.record_edits
                             : last_pass.plan != current_plan.get() || last_pass.plan_count != current_plan->Count() ||
                                   last_pass.plan_back != current_plan->Back())
        return false;
    const std::vector<construction*> steps = current_plan->steps();
    const std::vector<evaluated_step>& before = last_pass.steps;
    if (before.size() != steps.size())
        return false;
    // The steps in front are those of free points, segments and their
    // incidences: each reads only its givens, themselves placed in front,
    // and a free point its drawn place and the reference point; none reads
    // a variable. As long as every one of them is where the last pass left
    // it, a full pass gives them, and the record, what that pass gave.
    size_t first = 0;
    for (; first < steps.size(); ++first)
    {
        construction* step = steps[first];
        gobject* target = step->target();
        const evaluated_step& old = before[first];
        if (!same_step(old, step))
            return false;
        if (!old.keeps || !step->keeps_to_its_givens() || !is_plain_object(target) || !old.defined ||
            old.flagged || old.unmet)
            break;
        if (!target->is_defined() || !same_place(target->get_point(), old.point) ||
            !same_line(target->get_line(), old.line))
            return false;
    }
    // With nothing in front there is nothing to keep; with nothing behind,
    // nothing read a variable and a pass over changed steps decides.
    if (first == 0 || first == steps.size())
        return false;
    for (size_t i = first; i < steps.size(); ++i)
        if (!same_step(before[i], steps[i]))
            return false;
    ConstructionFormulas::Tail tail;
    if (!formulas->TakeBackKeeping(before[first].record_before, tail))
        return false;
    // As the full pass does, every step is reset.
    current_plan->reset_all();
    exact_owed = false;
    evaluate_steps_laying_back(steps, first, tail);
    for (gobject* object : object_list.live())
        object->after_evaluation();
    return true;
}

bool constraint_engine::same_step(const evaluated_step& old, construction* step) const
{
    if (as_gobject(old.target) != step->target())
        return false;
    return old.step == step || (numbers_changed_only && old.kind != nullptr && *old.kind == typeid(*step));
}

bool constraint_engine::may_lay_back(const construction* step, size_t position, const evaluated_step& old,
                                     const std::vector<char>& evaluated)
{
    gobject* target = step->target();
    if (!old.keeps || !step->keeps_to_its_givens() || !is_plain_object(target) || !old.defined || old.flagged ||
        old.unmet || !target->is_defined() || !same_place(target->get_point(), old.point) ||
        !same_line(target->get_line(), old.line))
        return false;
    // A free point reads its drawn place and the reference point, chosen
    // in front; a segment its end points; an incidence its point and its
    // segment.
    const gobject* givens[2] = {nullptr, nullptr};
    if (target->kind_code() == graph_kind::gsegment)
    {
        const auto* segment = static_cast<const gsegment*>(target);
        givens[0] = segment->first_end_point();
        givens[1] = segment->second_end_point();
    }
    else if (target->kind_code() == graph_kind::gincidence)
    {
        const auto* incidence = static_cast<const edge*>(target);
        givens[0] = incidence->first();
        givens[1] = incidence->second();
    }
    else if (target->kind_code() != graph_kind::gpoint)
        return false;
    for (const gobject* given : givens)
    {
        if (given == nullptr)
            continue;
        const std::pair<size_t, construction*>* found = find_step(given);
        if (!found || found->first >= position || evaluated[found->first])
            return false;
    }
    return true;
}

void constraint_engine::evaluate_steps_laying_back(const std::vector<construction*>& steps, size_t first,
                                                   const ConstructionFormulas::Tail& tail)
{
    const std::vector<evaluated_step>& before = last_pass.steps;
    std::vector<bool> edited(steps.size(), false);
    std::vector<ConstructionFormulas::Mark> record_before(steps.size());
    std::vector<char> evaluated(steps.size(), 0);
    // The steps in front keep what the last pass found for them.
    for (size_t i = 0; i < first; ++i)
    {
        edited[i] = before[i].edited_record;
        record_before[i] = before[i].record_before;
        if (before[i].formula_mark)
            steps[i]->target()->set_flag(gobject::FormulaMark);
    }
    // The steps behind start their pass unmarked, as in a full pass; one
    // that lays its part back takes the mark the last pass left it.
    std::vector<char> marked(steps.size(), 0);
    for (size_t i = first; i < steps.size(); ++i)
    {
        gobject* target = steps[i]->target();
        marked[i] = target->has_flag(gobject::SymbolicPassFlag) ? 1 : 0;
        target->clear_flag(gobject::SymbolicPassFlag);
    }
    // Without the reference point in front, a free point behind would read
    // one that may be evaluated again.
    const bool laying_back = tail.from.referencePoint;
    for (size_t i = first; i < steps.size(); ++i)
    {
        construction* step = steps[i];
        gobject* target = step->target();
        const evaluated_step& old = before[i];
        const ConstructionFormulas::Mark& after = i + 1 < steps.size() ? before[i + 1].record_before : tail.to;
        if (laying_back && may_lay_back(step, i, old, evaluated) &&
            formulas->LayBack(tail, old.record_before, after))
        {
            edited[i] = old.edited_record;
            record_before[i] = old.record_before;
            if (old.formula_mark)
                target->set_flag(gobject::FormulaMark);
            if (marked[i])
                target->set_flag(gobject::SymbolicPassFlag);
            continue;
        }
        evaluated[i] = 1;
        const uint64_t edits = formulas->Edits();
        record_before[i] = formulas->MarkNow();
        step->evaluate_step();
        edited[i] = formulas->Edits() != edits;
        ++evaluations;
    }
    record_pass(steps, std::move(edited), std::move(record_before));
}

bool constraint_engine::evaluate_appended_steps()
{
    const plan_growth_record grown = std::move(growth);
    growth = plan_growth_record();
    if (!partial_passes || !last_pass.valid || !formulas || formulas->DrawingOnly() ||
        formulas->Edits() != last_pass.record_edits)
        return false;
    std::vector<evaluated_step>& recorded = last_pass.steps;
    // The plan begins with the steps of the last pass, in its order, with
    // the values it left: a full pass gives each what it gave. The steps of
    // the pass after them placed objects that left the figure, so that the
    // plan's other steps are new.
    size_t shared = 0;
    std::vector<construction*> fresh;
    if (grown.valid && last_pass.plan == current_plan.get() && grown.count_before == last_pass.plan_count &&
        grown.back_before == last_pass.plan_back && recorded.size() == static_cast<size_t>(last_pass.plan_count) &&
        grown.kept > 0 && static_cast<size_t>(grown.kept) <= recorded.size() &&
        recorded[static_cast<size_t>(grown.kept) - 1].step == grown.last_kept &&
        static_cast<size_t>(current_plan->Count()) == static_cast<size_t>(grown.kept) + grown.added.size())
    {
        // The growth of this update kept the pass's plan up to a step and
        // appended the new steps after it, so the plan is not walked.
        shared = static_cast<size_t>(grown.kept);
        fresh = grown.added;
    }
    else
    {
        // A step of the plan is the pass's step when it is the same
        // construction for the same target: the plan kept since the pass
        // holds the constructions the pass evaluated or kept, alive, and
        // places each step's target with the construction made for it. The
        // target is compared too, as a new construction may take the place
        // in memory of one gone from the plan, while the record holds its
        // target alive.
        const std::vector<construction*> steps = current_plan->steps();
        while (shared < steps.size() && shared < recorded.size() && steps[shared] == recorded[shared].step &&
               steps[shared]->target() == as_gobject(recorded[shared].target))
            ++shared;
        fresh.assign(steps.begin() + static_cast<std::ptrdiff_t>(shared), steps.end());
    }
    if (shared == 0)
        return false;
    for (size_t j = shared; j < recorded.size(); ++j)
        if (object_list.holds(recorded[j].target.Get()))
            return false;
    // As a pass over changed steps leaves them: every step's marks cleared,
    // the kept steps with the formula marks they left. A kept step is reset
    // again before it is next evaluated. The marks are set on the way: when
    // a full pass is needed after all, it clears them again. When nothing
    // the record watches changed since, each kept step is as it was
    // recorded and only the marked ones are visited.
    if (recorded_steps_hold())
    {
        for (size_t i : last_pass.marked_steps)
            if (i < shared)
            {
                evaluated_step& old = recorded[i];
                old.step->flagged = false;
                old.step->unmet = false;
                old.flagged = false;
                old.unmet = false;
            }
    }
    else
        for (size_t i = 0; i < shared; ++i)
        {
            evaluated_step& old = recorded[i];
            gobject* target = as_gobject(old.target);
            if (!old.keeps || !target->is_defined() || !same_place(target->get_point(), old.point) ||
                !same_line(target->get_line(), old.line))
                return false;
            if (old.flagged || old.unmet)
            {
                old.step->flagged = false;
                old.step->unmet = false;
                old.flagged = false;
                old.unmet = false;
            }
            if (old.formula_mark)
                target->set_flag(gobject::FormulaMark);
            else
                target->clear_flag(gobject::FormulaMark);
        }
    for (construction* step : fresh)
        if (!step->keeps_to_its_givens())
            return false;
    // What the steps gone from the plan wrote into the record is taken
    // back, as a pass over changed steps takes it back.
    for (size_t j = shared; j < recorded.size(); ++j)
        if (recorded[j].edited_record)
        {
            if (!formulas->TakeBackTo(recorded[shared].record_before))
                return false;
            break;
        }
    truncate_pass(shared);
    // Every kept step's marks are cleared now.
    last_pass.marked_steps.clear();
    last_pass.unmet_steps = 0;
    // The new steps are reset and their targets start unmarked.
    for (construction* step : fresh)
    {
        step->flagged = false;
        step->unmet = false;
        step->reset();
        step->target()->clear_flag(gobject::SymbolicPassFlag);
    }
    std::vector<bool> edited(fresh.size(), false);
    std::vector<ConstructionFormulas::Mark> record_before(fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i)
    {
        const uint64_t before = formulas->Edits();
        record_before[i] = formulas->MarkNow();
        fresh[i]->evaluate_step();
        edited[i] = formulas->Edits() != before;
        ++evaluations;
    }
    for (size_t i = 0; i < fresh.size(); ++i)
        record_step(fresh[i], edited[i], record_before[i]);
    last_pass.record_edits = formulas->Edits();
    close_pass();
    // The points, segments and incidences of a figure whose plan grows
    // have nothing to tidy once every value is known (their classes keep
    // the empty after_evaluation), so the pass visits no other object.
    return true;
}
