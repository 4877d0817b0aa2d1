#include "document/undo/tqDocXmlCommand.h"

#include "document/core/tqDoc.h"
#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocUndo.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <zlib.h>

tqDocXmlCommand::tqDocXmlCommand(tqDoc* document, const wxString& label)
    : wxCommand(true, label), document(document)
{
}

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

// Deflates a text handed over in pieces at the fastest level, into the
// scratch area kept from the thread's last compression: fresh memory costs a
// page fault every few kilobytes as it is first written. A step is recorded
// after every edit, and the document text it holds compresses well even so.
class tqDocXmlCommand::Deflater
{
public:
    // A text of a known length gets room for its whole compressed form at
    // once, so that one call of the compressor suffices.
    explicit Deflater(uint32_t known = 0)
    {
        started = deflateInit(&stream, Z_BEST_SPEED) == Z_OK;
        ok = started;
        if (Scratch().size() < CompressionBound(known))
            Scratch().resize(CompressionBound(known));
    }
    ~Deflater()
    {
        if (started)
            deflateEnd(&stream);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    bool Add(const uint8_t* bytes, size_t n) { return Run(bytes, n, Z_NO_FLUSH); }
    // The compressed bytes in an array of their own; null on an error.
    std::unique_ptr<uint8_t[]> Finish(uint32_t& size)
    {
        if (!Run(nullptr, 0, Z_FINISH))
            return nullptr;
        auto bytes = std::make_unique_for_overwrite<uint8_t[]>(produced);
        std::memcpy(bytes.get(), Scratch().data(), produced);
        size = static_cast<uint32_t>(produced);
        return bytes;
    }

private:
    static std::vector<uint8_t>& Scratch()
    {
        thread_local std::vector<uint8_t> scratch;
        return scratch;
    }

    bool Run(const uint8_t* bytes, size_t n, int flush)
    {
        // zlib counts its input in 32 bits; a snapshot is never larger.
        if (!ok || n > UINT32_MAX)
            return ok = false;
        std::vector<uint8_t>& scratch = Scratch();
        stream.next_in = const_cast<Bytef*>(bytes);
        stream.avail_in = static_cast<uInt>(n);
        while (true)
        {
            if (scratch.size() - produced < 64 * 1024)
                scratch.resize(std::max<size_t>(2 * scratch.size(), produced + 256 * 1024));
            stream.next_out = scratch.data() + produced;
            stream.avail_out = static_cast<uInt>(std::min<size_t>(scratch.size() - produced, UINT32_MAX));
            const uInt room = stream.avail_out;
            const int result = deflate(&stream, flush);
            produced += room - stream.avail_out;
            if (result == Z_STREAM_END)
                return true;
            if (result != Z_OK && result != Z_BUF_ERROR)
                return ok = false;
            if (stream.avail_in == 0 && stream.avail_out != 0 && flush == Z_NO_FLUSH)
                return true;
        }
    }

    z_stream stream{};
    size_t produced = 0;
    bool started = false;
    bool ok = false;
};

tqDocXmlCommand::~tqDocXmlCommand() = default;

bool tqDocXmlCommand::Compress()
{
    if (compressed || !raw)
        return compressed != nullptr;
    Deflater deflater(rawSize);
    if (!deflater.Add(raw.get(), rawSize))
        return false;
    compressed = deflater.Finish(compressedSize);
    if (!compressed)
        return false;
    raw.reset();
    return true;
}

bool tqDocXmlCommand::CompressFrom(const uint8_t* text, uint32_t n)
{
    StartCompression(n);
    return n != 0 && CompressPiece(text, n) && FinishCompression();
}

void tqDocXmlCommand::StartCompression(uint32_t known)
{
    raw.reset();
    rawSize = 0;
    compressed.reset();
    compressedSize = 0;
    deflater = std::make_unique<Deflater>(known);
    pieceBytes = 0;
}

bool tqDocXmlCommand::CompressPiece(const uint8_t* bytes, size_t n)
{
    if (!deflater || !deflater->Add(bytes, n))
    {
        deflater.reset();
        return false;
    }
    pieceBytes += n;
    return true;
}

bool tqDocXmlCommand::FinishCompression()
{
    const std::unique_ptr<Deflater> finishing = std::move(deflater);
    if (!finishing || pieceBytes == 0 || pieceBytes > UINT32_MAX)
        return false;
    compressed = finishing->Finish(compressedSize);
    if (!compressed)
    {
        compressedSize = 0;
        return false;
    }
    rawSize = static_cast<uint32_t>(pieceBytes);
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
