#include "document/undo/tqDocStorage.h"

namespace
{
std::unique_ptr<tqDocStorage>& InstalledStorage()
{
    static std::unique_ptr<tqDocStorage> storage;
    return storage;
}
} // namespace

void tqDocStorage::Install(std::unique_ptr<tqDocStorage> storage)
{
    InstalledStorage() = std::move(storage);
}

tqDocStorage* tqDocStorage::Installed()
{
    return InstalledStorage().get();
}
