#pragma once

#include <memory>
#include <string>

class ConstructionFormulas;

// The model of an exported applet: what the document's items put into it
// and the writers read. The export library defines it.
class AppletModel
{
public:
    virtual ~AppletModel() = default;
};

// The document's settings of an exported web page, as the page writer reads
// them. The document's record derives from it.
class AppletPageSettings
{
public:
    virtual ~AppletPageSettings() = default;
};

// The applet model and its writers. The export library implements them and
// installs them at start-up; until then the facade makes no model and writes
// empty texts.
class AppletServices
{
public:
    virtual ~AppletServices() = default;

    // A new empty model bound to the facade's construction-formulas record.
    virtual std::unique_ptr<AppletModel> CreateModel(ConstructionFormulas& formulas) = 0;
    // The applet source.
    virtual void WriteJavaApplet(AppletModel& model, const std::wstring& options, std::wstring& text) = 0;
    // The page, its script and the second text of a web applet.
    virtual void WriteHtml5Applet(AppletModel& model, const std::wstring& options,
                                  const AppletPageSettings* settings, std::wstring& page,
                                  std::wstring& script, std::wstring& second) = 0;
    virtual void WriteMathematicaNotebook(AppletModel& model, const std::wstring& options,
                                          std::wstring& text) = 0;

    // The services in use, replacing (and deleting) the earlier ones; null
    // takes them away.
    static void Install(std::unique_ptr<AppletServices> services);
    // The installed services, or null.
    static AppletServices* Installed();
};
