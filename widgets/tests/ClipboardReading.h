#pragma once

// This process owns the clipboard it filled and answers other programs'
// requests for it from its event loop: a reader started beside the test
// finishes only while the toolkit handles events. Runs the reading on a
// thread of its own and handles events until it is done.

#include <chrono>
#include <future>
#include <utility>
#include <wx/app.h>

template <class Reading> auto WhileServingClipboard(Reading&& reading)
{
    auto done = std::async(std::launch::async, std::forward<Reading>(reading));
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        wxYield();
    return done.get();
}
