#include "document/undo/tqDocXmlCommand.h"

#include "document/core/tqDoc.h"
#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocUndo.h"

#include <cstring>
#include <vector>
#include <zlib.h>

tqDocXmlCommand::tqDocXmlCommand(tqDoc* document, const wxString& label)
    : wxCommand(true, label), document(document)
{
}

tqDocXmlCommand::~tqDocXmlCommand() = default;

uint8_t* tqDocXmlCommand::AllocateRaw(uint32_t n)
{
    if (n == 0)
        return raw.get();
    compressed.reset();
    compressedSize = 0;
    // The caller fills every byte: zeroing a whole document first would
    // cost as much as copying it.
    raw = std::make_unique_for_overwrite<uint8_t[]>(n);
    rawSize = n;
    return raw.get();
}

uint32_t tqDocXmlCommand::CompressionBound(uint32_t n)
{
    return static_cast<uint32_t>(compressBound(n));
}

namespace
{
// The bytes compressed at the fastest level into an array of their own; null
// on a compression error. A step is recorded after every edit, and the
// document text it holds compresses well even so.
std::unique_ptr<uint8_t[]> Compressed(const uint8_t* text, uint32_t n, uint32_t& size)
{
    uLongf length = tqDocXmlCommand::CompressionBound(n);
    // The scratch area is kept from the thread's last compression: fresh
    // memory costs a page fault every few kilobytes as it is first written.
    thread_local std::vector<uint8_t> scratch;
    if (scratch.size() < length)
        scratch.resize(length);
    if (compress2(scratch.data(), &length, text, n, Z_BEST_SPEED) != Z_OK)
        return nullptr;
    auto compressed = std::make_unique_for_overwrite<uint8_t[]>(length);
    std::memcpy(compressed.get(), scratch.data(), length);
    size = static_cast<uint32_t>(length);
    return compressed;
}
} // namespace

bool tqDocXmlCommand::Compress()
{
    if (compressed || !raw)
        return compressed != nullptr;
    compressed = Compressed(raw.get(), rawSize, compressedSize);
    if (!compressed)
        return false;
    raw.reset();
    return true;
}

bool tqDocXmlCommand::CompressFrom(const uint8_t* text, uint32_t n)
{
    raw.reset();
    rawSize = 0;
    compressedSize = 0;
    compressed = n == 0 ? nullptr : Compressed(text, n, compressedSize);
    if (!compressed)
        return false;
    rawSize = n;
    return true;
}

bool tqDocXmlCommand::Decompress()
{
    if (raw || !compressed || rawSize == 0)
        return raw != nullptr;
    auto inflated = std::make_unique_for_overwrite<uint8_t[]>(rawSize);
    uLongf length = rawSize;
    // A snapshot that inflates to another size is as damaged as one that
    // does not inflate.
    if (uncompress(inflated.get(), &length, compressed.get(), compressedSize) != Z_OK || length != rawSize)
        return false;
    raw = std::move(inflated);
    return true;
}

void tqDocXmlCommand::ReleaseRaw()
{
    if (raw && compressed)
        raw.reset();
}

const uint8_t* tqDocXmlCommand::RawData()
{
    Decompress();
    return raw.get();
}

bool tqDocXmlCommand::Do()
{
    tqDoc* const target = document.get();
    tqDocStorage* const storage = tqDocStorage::Installed();
    if (rawSize == 0 || target == nullptr || storage == nullptr)
        return false;
    // The document is cleared only once the snapshot is known to be there.
    if (RawData() == nullptr)
        return false;
    bool restored = false;
    {
        // The restore itself is no step of the history.
        tqDocUndo restore(target, "dummy");
        target->ClearContents();
        restored = storage->RestoreSnapshot(*target, *this);
        ReleaseRaw();
        target->RecalculateIfIdle(false);
        target->UpdateAllViews();
    }
    return restored;
}

bool tqDocXmlCommand::Undo()
{
    return false;
}
