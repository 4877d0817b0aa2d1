#include "document/settings/tqAppletExport.h"

namespace
{
std::unique_ptr<tqAppletExport>& InstalledWriter()
{
    static std::unique_ptr<tqAppletExport> writer;
    return writer;
}
} // namespace

void tqAppletExport::Install(std::unique_ptr<tqAppletExport> writer)
{
    InstalledWriter() = std::move(writer);
}

tqAppletExport* tqAppletExport::Installed()
{
    return InstalledWriter().get();
}
