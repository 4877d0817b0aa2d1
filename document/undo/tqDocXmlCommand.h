#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <wx/cmdproc.h>
#include <wx/weakref.h>

class tqDoc;

// One entry of a document's undo history: a whole-document snapshot, held
// zlib-compressed, labelled with the step that produced it. Running it
// (Do) restores the snapshot into the document it was written from, even
// when another document is the current one; undoing it does nothing, since
// the previous entry's snapshot is what undo restores.
class tqDocXmlCommand : public wxCommand
{
public:
    tqDocXmlCommand(tqDoc* document, const wxString& label);
    ~tqDocXmlCommand() override;

    // Restores the snapshot; false, and the document untouched, when nothing
    // was written, the document is gone, no storage is installed or the
    // snapshot cannot be decompressed.
    bool Do() override;
    bool Undo() override;

    // The buffers. The raw buffer holds the snapshot text until it is
    // compressed; its byte count stays, as the size to inflate to.
    // With n > 0: drops both buffers and answers a new raw buffer of n
    // bytes; with 0: the current raw buffer.
    uint8_t* AllocateRaw(uint32_t n);
    // Replaces the raw buffer by its compressed form; on a compression
    // error the raw buffer stays.
    bool Compress();
    // Holds the n bytes of text compressed, as AllocateRaw, filling and
    // Compress would, without copying them into a raw buffer first; on a
    // compression error both buffers are dropped.
    bool CompressFrom(const uint8_t* text, uint32_t n);
    // The same for a text handed over in pieces as it is written, so that
    // it is compressed while it is still in the cache: Start drops both
    // buffers (known, when given, is the text's length), each piece is
    // compressed as it comes, and Finish holds the whole. A failed piece or
    // an empty text leaves no buffer.
    void StartCompression(uint32_t known = 0);
    // The same for a text of UTF-16 units, low byte first, as the document
    // writer writes it: each unit is packed into one to three bytes, as
    // UTF-8 writes a character below U+10000, before it is compressed, so
    // that the compressor reads about half as many bytes. The raw buffer
    // gets the units back; the compressed one inflates, with zlib alone, to
    // the packed text.
    void StartUnitCompression();
    bool CompressPiece(const uint8_t* bytes, size_t n);
    bool FinishCompression();
    // Inflates the compressed buffer into a new raw buffer when there is
    // none; a failure leaves no raw buffer.
    bool Decompress();
    // Frees the raw buffer when the compressed one holds it too.
    void ReleaseRaw();
    // The raw snapshot, decompressed when needed; null when that fails.
    const uint8_t* RawData();
    uint32_t RawSize() const { return rawSize; }
    uint32_t CompressedSize() const { return compressedSize; }
    bool HasRawBuffer() const { return raw != nullptr; }
    // The compressed bytes (null when none), for a caller that must read or
    // repair them.
    uint8_t* CompressedData() { return compressed.get(); }

    tqDoc* GetDocument() const { return document.get(); }

    // The scratch area that compressing n bytes in one call needs.
    static uint32_t CompressionBound(uint32_t n);

private:
    class Deflater;
    // Unpacks the packed text of a unit compression into the raw buffer.
    bool Unpack(const uint8_t* packed, size_t n);

    wxWeakRef<tqDoc> document;
    uint32_t rawSize = 0;
    // The byte count of the packed text the compressed buffer inflates to;
    // 0 when it inflates to the raw bytes themselves.
    uint32_t packedSize = 0;
    std::unique_ptr<uint8_t[]> raw;
    uint32_t compressedSize = 0;
    std::unique_ptr<uint8_t[]> compressed;
    // The compression in progress between Start and Finish.
    std::unique_ptr<Deflater> deflater;
    size_t pieceBytes = 0;
};
