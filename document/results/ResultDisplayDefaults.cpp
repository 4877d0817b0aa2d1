#include "document/results/ResultDisplayDefaults.h"

#include <utility>
#include <wx/config.h>

namespace
{
bool loaded = false;
int chosenLevel = 0;

const wxString SettingsPath = "/Settings";

// The keys and the option bytes they hold, in the order they are read and
// written.
const std::pair<const char*, tqResultDisplayOptions::Option> ResultKeys[] = {
    {"Result.SubIntermediate", tqResultDisplayOptions::SubstituteIntermediate},
    {"Result.UseAssumptions", tqResultDisplayOptions::UseAssumptions},
    {"Result.ShowName", tqResultDisplayOptions::ShowName},
    {"Result.ShowIntermediate", tqResultDisplayOptions::ShowIntermediate},
    {"Result.ShowSystem", tqResultDisplayOptions::ShowSystem},
    {"Result.ShowInOutputWindowIfTooBig", tqResultDisplayOptions::ShownInOutputWindowIfTooBig}};

// Sets the configuration's path to the settings group for its lifetime and
// puts the earlier path back after, so that other readers find theirs.
class SettingsPathScope
{
public:
    explicit SettingsPathScope(wxConfigBase& config) : config(config), previous(config.GetPath())
    {
        config.SetPath(SettingsPath);
    }
    ~SettingsPathScope() { config.SetPath(previous); }
    SettingsPathScope(const SettingsPathScope&) = delete;
    SettingsPathScope& operator=(const SettingsPathScope&) = delete;

private:
    wxConfigBase& config;
    wxString previous;
};
} // namespace

void LoadResultDisplayDefaults()
{
    if (loaded)
        return;
    wxConfigBase* config = wxConfigBase::Get();
    if (!config)
        return;
    tqResultDisplayOptions defaults = tqResultDisplayOptions::GetDefaults();
    {
        SettingsPathScope settings(*config);
        for (const auto& [key, option] : ResultKeys)
            defaults.Set(option, config->ReadBool(key, defaults.Get(option)));
    }
    defaults.Set(tqResultDisplayOptions::ShownInOutputWindowIfTooBig, true);
    defaults.Set(tqResultDisplayOptions::KeepRequestedName, false);
    tqResultDisplayOptions::SetDefaults(defaults);
    loaded = true;
}

void SaveResultDisplayDefaults()
{
    wxConfigBase* config = wxConfigBase::Get();
    if (!config)
        return;
    const tqResultDisplayOptions defaults = tqResultDisplayOptions::GetDefaults();
    SettingsPathScope settings(*config);
    for (const auto& [key, option] : ResultKeys)
        config->Write(key, defaults.Get(option));
}

void SetResultDisplayDefaults(const tqResultDisplayOptions& options)
{
    tqResultDisplayOptions::SetDefaults(options);
    SaveResultDisplayDefaults();
}

void CopyResultDisplayDefaults(tqResultDisplayOptions& options)
{
    LoadResultDisplayDefaults();
    options = tqResultDisplayOptions::GetDefaults();
}

void ForgetResultDisplayDefaults()
{
    loaded = false;
}

bool SetChosenResultWeightLevel(int level)
{
    if (static_cast<unsigned>(level) > 6u)
        return false;
    chosenLevel = level;
    return true;
}

int GetChosenResultWeightLevel()
{
    return chosenLevel;
}
