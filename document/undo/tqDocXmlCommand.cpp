#include "document/undo/tqDocXmlCommand.h"

#include "document/core/tqDoc.h"
#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocUndo.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    packedSize = 0;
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
// A text of units is packed piece by piece on its way in.
class tqDocXmlCommand::Deflater
{
public:
    // A text of a known length gets room for its whole compressed form at
    // once, so that one call of the compressor suffices.
    explicit Deflater(uint32_t known = 0, bool units = false) : units(units)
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

    bool Add(const uint8_t* bytes, size_t n)
    {
        if (!units)
            return Run(bytes, n, Z_NO_FLUSH);
        std::vector<uint8_t>& packing = Packing();
        packing.resize(3 * (n / 2 + 1));
        uint8_t* out = packing.data();
        if (carried && n > 0)
        {
            out = PackUnit(out, static_cast<uint16_t>(carry | (bytes[0] << 8)));
            carried = false;
            ++bytes;
            --n;
        }
        while (n >= 2)
        {
            // A block of units below U+0080, as nearly all of a document's
            // text is, is copied byte by byte many at once; a block holding
            // another unit is packed again unit by unit over that copy.
            if (n >= 2 * AsciiBlock)
            {
                uint8_t other = 0;
                for (size_t i = 0; i < AsciiBlock; ++i)
                {
                    other |= static_cast<uint8_t>(bytes[2 * i + 1] | (bytes[2 * i] & 0x80));
                    out[i] = bytes[2 * i];
                }
                if (other == 0)
                {
                    out += AsciiBlock;
                    bytes += 2 * AsciiBlock;
                    n -= 2 * AsciiBlock;
                    continue;
                }
            }
            const size_t block = std::min(n / 2, AsciiBlock);
            for (size_t i = 0; i < block; ++i, bytes += 2)
                out = PackUnit(out, static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
            n -= 2 * block;
        }
        if (n == 1)
        {
            carry = bytes[0];
            carried = true;
        }
        const auto size = static_cast<size_t>(out - packing.data());
        packed += size;
        return Run(packing.data(), size, Z_NO_FLUSH);
    }
    // The compressed bytes in an array of their own; null on an error. A
    // text of units that ends in half a unit is packed as if its high byte
    // were 0.
    std::unique_ptr<uint8_t[]> Finish(uint32_t& size)
    {
        if (carried)
        {
            uint8_t last[3];
            const auto count = static_cast<size_t>(PackUnit(last, carry) - last);
            carried = false;
            packed += count;
            if (!Run(last, count, Z_NO_FLUSH))
                return nullptr;
        }
        if (!Run(nullptr, 0, Z_FINISH))
            return nullptr;
        auto bytes = std::make_unique_for_overwrite<uint8_t[]>(produced);
        std::memcpy(bytes.get(), Scratch().data(), produced);
        size = static_cast<uint32_t>(produced);
        return bytes;
    }

    // The byte count of the packed text so far.
    size_t PackedSize() const { return packed; }

    // The unit in one to three bytes, as UTF-8 writes a character below
    // U+10000 (surrogates alike); the place after them.
    static uint8_t* PackUnit(uint8_t* out, uint16_t unit)
    {
        if (unit < 0x80)
            *out++ = static_cast<uint8_t>(unit);
        else if (unit < 0x800)
        {
            *out++ = static_cast<uint8_t>(0xC0 | (unit >> 6));
            *out++ = static_cast<uint8_t>(0x80 | (unit & 0x3F));
        }
        else
        {
            *out++ = static_cast<uint8_t>(0xE0 | (unit >> 12));
            *out++ = static_cast<uint8_t>(0x80 | ((unit >> 6) & 0x3F));
            *out++ = static_cast<uint8_t>(0x80 | (unit & 0x3F));
        }
        return out;
    }

private:
    static constexpr size_t AsciiBlock = 32;

    static std::vector<uint8_t>& Scratch()
    {
        thread_local std::vector<uint8_t> scratch;
        return scratch;
    }
    static std::vector<uint8_t>& Packing()
    {
        thread_local std::vector<uint8_t> packing;
        return packing;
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
    bool units = false;
    // The low byte of a unit whose high byte is still to come.
    uint8_t carry = 0;
    bool carried = false;
    size_t packed = 0;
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
    packedSize = 0;
    deflater = std::make_unique<Deflater>(known);
    pieceBytes = 0;
}

void tqDocXmlCommand::StartUnitCompression()
{
    StartCompression();
    deflater = std::make_unique<Deflater>(0, true);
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
    if (!compressed || finishing->PackedSize() > UINT32_MAX)
    {
        compressed.reset();
        compressedSize = 0;
        return false;
    }
    rawSize = static_cast<uint32_t>(pieceBytes);
    packedSize = static_cast<uint32_t>(finishing->PackedSize());
    return true;
}

bool tqDocXmlCommand::Decompress()
{
    if (raw || !compressed || rawSize == 0)
        return raw != nullptr;
    const uint32_t size = packedSize != 0 ? packedSize : rawSize;
    auto inflated = std::make_unique_for_overwrite<uint8_t[]>(size);
    uLongf length = size;
    // A snapshot that inflates to another size is as damaged as one that
    // does not inflate.
    if (uncompress(inflated.get(), &length, compressed.get(), compressedSize) != Z_OK || length != size)
        return false;
    if (packedSize != 0)
        return Unpack(inflated.get(), size);
    raw = std::move(inflated);
    return true;
}

bool tqDocXmlCommand::Unpack(const uint8_t* packed, size_t n)
{
    auto units = std::make_unique_for_overwrite<uint8_t[]>(rawSize);
    const uint8_t* const end = packed + n;
    size_t filled = 0;
    // A packed text that does not give exactly the raw bytes is damaged.
    const auto continuation = [&](const uint8_t* at) { return at < end && (*at & 0xC0) == 0x80; };
    while (packed < end && filled < rawSize)
    {
        // Most of a document's text is plain ASCII: such runs go sixteen
        // or eight units at a time.
#if defined(__SSE2__)
        if (end - packed >= 16 && rawSize - filled >= 32)
        {
            const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(packed));
            if (_mm_movemask_epi8(sixteen) == 0)
            {
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i*>(&units[filled]), _mm_unpacklo_epi8(sixteen, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(&units[filled + 16]), _mm_unpackhi_epi8(sixteen, zero));
                packed += 16;
                filled += 32;
                continue;
            }
        }
#endif
        if (end - packed >= 8 && rawSize - filled >= 16)
        {
            uint64_t eight = 0;
            std::memcpy(&eight, packed, sizeof eight);
            if ((eight & 0x8080808080808080ULL) == 0)
            {
                for (size_t i = 0; i < 8; ++i)
                {
                    units[filled + 2 * i] = packed[i];
                    units[filled + 2 * i + 1] = 0;
                }
                packed += 8;
                filled += 16;
                continue;
            }
        }
        uint32_t unit = *packed;
        if (unit < 0x80)
            ++packed;
        else if ((unit & 0xE0) == 0xC0 && continuation(packed + 1))
        {
            unit = ((unit & 0x1F) << 6) | (packed[1] & 0x3F);
            packed += 2;
        }
        else if ((unit & 0xF0) == 0xE0 && continuation(packed + 1) && continuation(packed + 2))
        {
            unit = ((unit & 0x0F) << 12) | ((packed[1] & 0x3F) << 6) | (packed[2] & 0x3F);
            packed += 3;
        }
        else
            return false;
        units[filled++] = static_cast<uint8_t>(unit & 0xFF);
        if (filled < rawSize)
            units[filled++] = static_cast<uint8_t>(unit >> 8);
        else if ((unit >> 8) != 0)
            return false;
    }
    if (packed != end || filled != rawSize)
        return false;
    raw = std::move(units);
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
        if (target->GetEditStepDepth() == 1)
            target->ForgoAddedItemsRecord();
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
