#pragma once

// A page of the applet's controls as the page export lays it out: the
// figure's variables, the handles' list, the controls' declarations,
// updateInputs and updateOutputs, a recalcGeometry written by the JavaScript
// applet generator, init with the controls' lookups and handlers, and the
// table of controls; then a probe script that acts on the page and writes
// its findings. Loaded in headless Chromium with the support script.

#include "algebra/scalar/SymScalarList.h"
#include "export/applet/elements/UIElement.h"

#include <memory>
#include <string>
#include <vector>

struct ElementsPage
{
    // The figure's variables, declared with their values.
    SymScalarList variables;
    // The intermediate variables recalcGeometry computes.
    SymScalarList results;
    std::vector<std::unique_ptr<UIElement>> inputs;
    std::vector<std::unique_ptr<UIElement>> outputs;
    bool fullUpdate = true;

    // The page's script, up to init.
    std::string Script() const;
    // The table of controls.
    std::string Rows() const;
    // The whole page with the probe (a script over probe-common.js).
    std::string Page(const std::string& probe) const;
    // The page loaded in Chromium for that many milliseconds of virtual
    // time: the probe's findings, empty when Chromium did not run.
    std::string Findings(const std::string& probe, int milliseconds = 3000, std::string* output = nullptr) const;
};
