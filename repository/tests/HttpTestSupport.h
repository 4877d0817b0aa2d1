#pragma once

// What the tests of the online services share: pauses between connect
// attempts counted instead of slept, and a configuration that points the
// services at test servers.

#include "repository/store/wxHTTPEx.h"

#include <chrono>
#include <wx/config.h>
#include <wx/memconf.h>

// Counts the pauses between connect attempts instead of sleeping, for the
// life of the scope.
class CountedPauses
{
public:
    CountedPauses()
        : previous(wxHTTPEx::SetPause([this](std::chrono::milliseconds pause)
                                      {
                                          ++count;
                                          last = pause;
                                      }))
    {
    }
    ~CountedPauses() { wxHTTPEx::SetPause(previous); }
    CountedPauses(const CountedPauses&) = delete;
    CountedPauses& operator=(const CountedPauses&) = delete;

    int count = 0;
    std::chrono::milliseconds last{0};

private:
    wxHTTPEx::Pause previous;
};

// A configuration in memory installed as the toolkit's for the life of the
// scope; the one before comes back afterwards.
class OnlineConfiguration
{
public:
    OnlineConfiguration() : previous(wxConfigBase::Set(new wxMemoryConfig())) {}
    ~OnlineConfiguration() { delete wxConfigBase::Set(previous); }
    OnlineConfiguration(const OnlineConfiguration&) = delete;
    OnlineConfiguration& operator=(const OnlineConfiguration&) = delete;

    wxConfigBase& Config() const { return *wxConfigBase::Get(false); }
    void Write(const wxString& key, const wxString& value) const { Config().Write(key, value); }

private:
    wxConfigBase* previous;
};
