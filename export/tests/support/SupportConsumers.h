#pragma once

// What the tests of the applet support texts share: the support texts read
// from the library's resource folder, the hand-made fixtures beside the
// tests, and the consumers (Chromium, node, the Java tools) run in a private
// folder. A consumer missing fails the test: these checks have no other
// witness.

#include "export/tests/Consumers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace support
{
// The bytes of a file of the library's resource folder, or of the tests'
// fixture folder.
std::string Resource(const std::string& name);
std::string Fixture(const std::string& name);

// Fails the current test when a tool is not found along PATH.
::testing::AssertionResult HasTools(const std::vector<std::string>& tools);

// The page written as the exports write it: head, the page's script, the
// support script, then the tail, which closes the script and holds the
// canvas (400 by 400) and whatever body the test adds.
std::string Page(const std::string& script, const std::string& body);

// Loads the page in headless Chromium and answers the text of the element
// "qvProbe" of the resulting document, which the page's probe script fills;
// empty when Chromium did not run. The page may take that many milliseconds
// of its virtual time.
std::string ProbePage(const consumers::Folder& folder, const std::string& pageName, int milliseconds = 3000,
                      std::string* output = nullptr);

// The value after "name=" on a line of the probe's findings, or empty.
std::string Finding(const std::string& findings, const std::string& name);
} // namespace support
