#pragma once

#include "algebra/base/AlgebraCancel.h"
#include "algebra/base/RefCountObject.h"
#include "algebra/base/ZRSequenceableObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ZRObjectFactory;

// The in-memory blob through which object graphs are copied and handed between
// threads. A blob starts with two int32 header words, its total size in bytes
// and the number of objects it holds plus 1, followed by what the top-level
// writer wrote. Integers and doubles are little-endian whatever the host,
// strings are UTF-16, and an object is written once and referred to by its
// number afterwards, so shared subgraphs stay shared when read back.

// A counted block of bytes: the storage of a blob.
class ZRBufObject : public RefCountObject
{
public:
    // Allocates (without clearing) a block of the given length; a length of 0
    // or less makes a buffer without data.
    explicit ZRBufObject(int32_t length);

    uint8_t* Data() { return bytes.get(); }
    const uint8_t* Data() const { return bytes.get(); }
    int32_t Length() const { return length; }

    // The buffer a counted pointer holds, or null when it holds none.
    static ZRBufObject* From(const RefCountPtr& pointer);

private:
    std::unique_ptr<uint8_t[]> bytes;
    int32_t length;
};

// Replaces the buffer held by blob with a private copy of its bytes, so that two
// threads each have their own; an empty pointer or a buffer without data is
// left alone.
void CopyBlob(RefCountPtr& blob);

// A blob writer working in two passes over the same data: a counting pass that
// only measures, and after Open a writing pass that stores the bytes.
class ZRWriteFile
{
public:
    virtual ~ZRWriteFile();

    // Stores bytes at the destination; the base writer stores nothing.
    virtual void RawWrite(const void* bytes, int32_t length);

    // Counts the bytes in the counting pass and stores them in the writing pass.
    virtual void WriteBytes(const void* bytes, int32_t length);
    virtual void WriteByte(uint8_t value);

    // Ends the counting pass: switches to writing, restarts the object numbers
    // and writes the two header words. Does nothing when already writing.
    virtual void Open();

    // The number of body bytes counted in the counting pass.
    virtual int32_t MeasuredSize() const;

    void WriteInt(int32_t value);
    void WriteDouble(double value);
    void WriteString(const std::wstring& text);

    // Writes 0 for null, the object's number when it already has one, and
    // otherwise gives it the next number and writes that number followed by
    // the object itself.
    void WriteObject(ZRSequenceableObject* object);

    // The bytes stored so far in the writing pass, header included.
    int32_t WrittenSize() const { return writtenSize; }

protected:
    int32_t objectCount = 0;
    int32_t measuredSize = 0;
    int32_t writtenSize = 0;
    bool writing = false;
};

// A blob writer whose destination is a ZRBufObject made exactly as large as
// the counting pass measured.
class ZRMemWriteFile : public ZRWriteFile
{
public:
    // Copies the bytes at the end of what was written; bytes beyond the
    // buffer's end are counted but never stored.
    void RawWrite(const void* bytes, int32_t length) override;

    // Allocates the buffer of the measured size plus the header, then opens.
    void Open() override;

    // The buffer, empty before Open.
    const RefCountPtr& Buffer() const { return buffer; }

private:
    RefCountPtr buffer;
};

// A blob reader. It never reads outside the blob nor outside its table of
// objects: on a broken blob it answers zeros, empty strings and null objects
// from then on and remembers that it failed.
//
// Blobs may come from outside (documents, pasted fragments, requests), so the
// reader also bounds what it builds: it refuses a reference to an object whose
// reading has not finished (no object becomes its own part), caps how deeply
// objects, functions and names nest, and measures the tree the objects stand
// for, every use of a shared object counted, so that Finish can refuse a
// graph whose printing or walking would not end in reasonable time or stack.
class ZRReadFile
{
public:
    // The most levels of objects, functions and names on any path, one inside
    // another. The parser builds values up to 1000 nodes high; the margin
    // takes the names and functions under their leaves.
    static constexpr int32_t MaxNestingDepth = 1100;
    // The largest tree a blob may stand for: the largest expansion the engine
    // allows with 50 nodes under each of its operands.
    static constexpr int64_t MaxTreeSize = 50 * int64_t(AlgebraException::MaximumOperandCount);

    explicit ZRReadFile(ZRObjectFactory* factory);
    virtual ~ZRReadFile();
    ZRReadFile(const ZRReadFile&) = delete;
    ZRReadFile& operator=(const ZRReadFile&) = delete;

    // Fills bytes from the source; the base reader has none and answers zeros.
    virtual void RawRead(void* bytes, int32_t length);
    virtual void ReadBytes(void* bytes, int32_t length);
    virtual uint8_t ReadByte();

    // Reads an object reference: null for 0, the object already read under a
    // number seen before, and otherwise a new object made by the factory from
    // its type code, entered under its number before it reads its own payload.
    // A number whose object is still reading its payload (a cycle), an unknown
    // type code (the payload cannot be skipped) and a nesting beyond
    // MaxNestingDepth give null and fail the reader. An object whose payload
    // failed is answered all the same, so that its holder frees it. The reader
    // does not own the objects it makes.
    virtual ZRSequenceableObject* ReadObject();

    int32_t ReadInt();
    double ReadDouble();
    std::wstring ReadString();

    // Ends the reading of a blob: fails when the graph read is higher than
    // MaxNestingDepth or its tree larger than MaxTreeSize, or when an object
    // lacks a part it needs (CheckRead, operands before the objects that hold
    // them). Answers whether the blob was read whole.
    bool Finish();

    // Whether the blob turned out to be broken.
    bool Failed() const { return failed; }
    void Fail() { failed = true; }

    // One level of nesting for a part that holds parts like itself (a
    // function, a name): it fails the reader beyond MaxNestingDepth, and the
    // part must then read nothing more.
    class Nesting
    {
    public:
        explicit Nesting(ZRReadFile& file);
        ~Nesting();
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

        bool Refused() const { return refused; }

    private:
        ZRReadFile& file;
        bool refused;
    };

protected:
    // Makes the table of objects for numbers 1 .. slots - 1.
    void MakeSlots(int32_t slots);

    int32_t readSize = 0;

private:
    // The tree below an object: its nodes counted once per use (saturating
    // just above MaxTreeSize) and its levels.
    struct Measure
    {
        int64_t size = 0;
        int32_t height = 0;
    };

    enum class SlotState : uint8_t
    {
        Empty,
        Reading,
        Read
    };

    struct Slot
    {
        ZRSequenceableObject* object = nullptr;
        SlotState state = SlotState::Empty;
        Measure measure;
    };

    // An object whose payload is being read: the depth it sits at and what
    // its payload has referred to so far.
    struct Frame
    {
        int32_t depth = 0;
        Measure parts;
    };

    ZRSequenceableObject* ReadNewObject(Slot& slot);
    // Adds a use of a part measured so to the innermost object being read.
    void CountUse(const Measure& measure);
    void EnterLevel();

    std::unique_ptr<Slot[]> objects;
    int32_t objectSlots = 0;
    ZRObjectFactory* factory;
    bool failed = false;
    int32_t depth = 0;
    // The first frame stands for the blob's top level.
    std::vector<Frame> frames;
    // The objects in the order their reading finished: operands first.
    std::vector<ZRSequenceableObject*> finished;
};

// A reader of a blob held in a ZRBufObject; it holds the blob while it reads.
class ZRMemReadFile : public ZRReadFile
{
public:
    // Reads the header: a pointer that holds no buffer, or a header that does
    // not fit the buffer, gives a failed reader.
    ZRMemReadFile(const RefCountPtr& blob, ZRObjectFactory* factory);

    void RawRead(void* bytes, int32_t length) override;

private:
    RefCountPtr blob;
    const uint8_t* start = nullptr;
    int32_t length = 0;
};

// Writes a blob in the two passes: resets the objects' sequence numbers and
// writes everything to count, opens, then resets and writes everything again.
// Answers the counted buffer, or an empty pointer when the two passes did not
// write the same number of bytes.
RefCountPtr WriteBlob(const std::function<void(ZRWriteFile&)>& writeEverything,
                      const std::function<void()>& resetSequenceNumbers);
