#include "algebra/base/ZRFile.h"

#include "algebra/base/WideString.h"
#include "algebra/base/ZRObjectFactory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace
{
constexpr int32_t HeaderSize = 8;

// Every object in a blob takes at least the four bytes of its number, which
// bounds the table of objects a header may ask for.
constexpr int32_t SmallestObjectSize = 4;

// Strings are read in pieces of this many units, so a broken length cannot
// make the reader allocate more than the blob holds.
constexpr int32_t StringPieceUnits = 1024;

template <typename Unsigned> std::array<uint8_t, sizeof(Unsigned)> ToLittleEndian(Unsigned value)
{
    std::array<uint8_t, sizeof(Unsigned)> bytes;
    for (size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = static_cast<uint8_t>(value >> (8 * index));
    return bytes;
}

template <typename Unsigned> Unsigned FromLittleEndian(const std::array<uint8_t, sizeof(Unsigned)>& bytes)
{
    Unsigned value = 0;
    for (size_t index = 0; index < bytes.size(); ++index)
        value |= static_cast<Unsigned>(bytes[index]) << (8 * index);
    return value;
}
} // namespace

ZRBufObject::ZRBufObject(int32_t length) : length(std::max(length, 0))
{
    if (this->length > 0)
        bytes.reset(new uint8_t[static_cast<size_t>(this->length)]);
}

ZRBufObject* ZRBufObject::From(const RefCountPtr& pointer)
{
    return dynamic_cast<ZRBufObject*>(pointer.Get());
}

void CopyBlob(RefCountPtr& blob)
{
    const ZRBufObject* original = ZRBufObject::From(blob);
    if (!original || !original->Data())
        return;
    ZRBufObject* copy = new ZRBufObject(original->Length());
    std::memcpy(copy->Data(), original->Data(), static_cast<size_t>(original->Length()));
    blob.Assign(copy);
}

ZRWriteFile::~ZRWriteFile() = default;

void ZRWriteFile::RawWrite(const void*, int32_t) {}

void ZRWriteFile::WriteBytes(const void* bytes, int32_t length)
{
    if (length <= 0)
        return;
    if (writing)
        RawWrite(bytes, length);
    else
        measuredSize += length;
}

void ZRWriteFile::WriteByte(uint8_t value)
{
    WriteBytes(&value, 1);
}

void ZRWriteFile::Open()
{
    if (writing)
        return;
    const int32_t countedObjects = objectCount;
    writing = true;
    writtenSize = 0;
    objectCount = 0;
    const auto totalSize = ToLittleEndian(static_cast<uint32_t>(measuredSize + HeaderSize));
    RawWrite(totalSize.data(), static_cast<int32_t>(totalSize.size()));
    WriteInt(countedObjects + 1);
}

int32_t ZRWriteFile::MeasuredSize() const
{
    return measuredSize;
}

void ZRWriteFile::WriteInt(int32_t value)
{
    const auto bytes = ToLittleEndian(static_cast<uint32_t>(value));
    WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void ZRWriteFile::WriteDouble(double value)
{
    const auto bytes = ToLittleEndian(std::bit_cast<uint64_t>(value));
    WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void ZRWriteFile::WriteString(const std::wstring& text)
{
    const std::u16string units = EncodeUtf16(text);
    std::vector<uint8_t> bytes;
    bytes.reserve(2 * units.size());
    for (char16_t unit : units)
    {
        const auto unitBytes = ToLittleEndian(static_cast<uint16_t>(unit));
        bytes.insert(bytes.end(), unitBytes.begin(), unitBytes.end());
    }
    WriteInt(static_cast<int32_t>(units.size()));
    WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void ZRWriteFile::WriteObject(ZRSequenceableObject* object)
{
    if (!object)
    {
        WriteInt(0);
        return;
    }
    if (object->SequenceNumber() != 0)
    {
        WriteInt(object->SequenceNumber());
        return;
    }
    object->SetSequenceNumber(++objectCount);
    WriteInt(object->SequenceNumber());
    object->Write(*this);
}

void ZRMemWriteFile::RawWrite(const void* bytes, int32_t length)
{
    ZRBufObject* target = ZRBufObject::From(buffer);
    if (!target || length <= 0)
        return;
    const int64_t room = std::max<int64_t>(int64_t(target->Length()) - writtenSize, 0);
    const int64_t stored = std::min<int64_t>(length, room);
    if (stored > 0)
        std::memcpy(target->Data() + writtenSize, bytes, static_cast<size_t>(stored));
    writtenSize += length;
}

void ZRMemWriteFile::Open()
{
    if (!writing)
        buffer.Assign(new ZRBufObject(measuredSize + HeaderSize));
    ZRWriteFile::Open();
}

ZRReadFile::ZRReadFile(ZRObjectFactory* factory) : factory(factory), frames(1) {}

ZRReadFile::~ZRReadFile() = default;

void ZRReadFile::RawRead(void* bytes, int32_t length)
{
    if (length > 0)
        std::memset(bytes, 0, static_cast<size_t>(length));
}

void ZRReadFile::ReadBytes(void* bytes, int32_t length)
{
    RawRead(bytes, length);
}

uint8_t ZRReadFile::ReadByte()
{
    uint8_t value = 0;
    ReadBytes(&value, 1);
    return value;
}

ZRSequenceableObject* ZRReadFile::ReadObject()
{
    const int32_t number = ReadInt();
    if (failed || number == 0)
        return nullptr;
    if (number < 0 || number >= objectSlots)
    {
        Fail();
        return nullptr;
    }
    Slot& slot = objects[number];
    switch (slot.state)
    {
    case SlotState::Read:
        CountUse(slot.measure);
        return slot.object;
    case SlotState::Reading:
        Fail();
        return nullptr;
    case SlotState::Empty:
        break;
    }
    ZRSequenceableObject* object = ReadNewObject(slot);
    if (object)
        CountUse(slot.measure);
    return object;
}

ZRSequenceableObject* ZRReadFile::ReadNewObject(Slot& slot)
{
    const Nesting nesting(*this);
    if (nesting.Refused())
        return nullptr;
    ZRSequenceableObject* object = factory ? factory->Create(*this) : nullptr;
    if (!object)
    {
        Fail();
        return nullptr;
    }
    slot.object = object;
    slot.state = SlotState::Reading;
    frames.push_back(Frame{depth, Measure()});
    object->Read(*this);
    const Measure parts = frames.back().parts;
    frames.pop_back();
    slot.measure = Measure{std::min(parts.size + 1, MaxTreeSize + 1), parts.height + 1};
    slot.state = SlotState::Read;
    finished.push_back(object);
    return object;
}

void ZRReadFile::CountUse(const Measure& measure)
{
    Measure& parts = frames.back().parts;
    parts.size = std::min(parts.size + measure.size, MaxTreeSize + 1);
    parts.height = std::max(parts.height, depth - frames.back().depth + measure.height);
}

void ZRReadFile::EnterLevel()
{
    ++depth;
    if (depth > MaxNestingDepth)
        Fail();
    Measure& parts = frames.back().parts;
    parts.height = std::max(parts.height, depth - frames.back().depth);
}

bool ZRReadFile::Finish()
{
    const Measure& tree = frames.front().parts;
    if (tree.size > MaxTreeSize || tree.height > MaxNestingDepth)
        Fail();
    for (size_t index = 0; index < finished.size() && !failed; ++index)
        if (!finished[index]->CheckRead())
            Fail();
    return !failed;
}

ZRReadFile::Nesting::Nesting(ZRReadFile& file) : file(file)
{
    file.EnterLevel();
    refused = file.failed;
}

ZRReadFile::Nesting::~Nesting()
{
    --file.depth;
}

int32_t ZRReadFile::ReadInt()
{
    std::array<uint8_t, 4> bytes;
    ReadBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
    return static_cast<int32_t>(FromLittleEndian<uint32_t>(bytes));
}

double ZRReadFile::ReadDouble()
{
    std::array<uint8_t, 8> bytes;
    ReadBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
    return std::bit_cast<double>(FromLittleEndian<uint64_t>(bytes));
}

std::wstring ZRReadFile::ReadString()
{
    int32_t unitsLeft = ReadInt();
    if (unitsLeft < 0)
        Fail();
    std::u16string units;
    std::vector<uint8_t> bytes;
    while (unitsLeft > 0 && !failed)
    {
        const int32_t piece = std::min(unitsLeft, StringPieceUnits);
        bytes.resize(2 * static_cast<size_t>(piece));
        ReadBytes(bytes.data(), 2 * piece);
        for (size_t index = 0; index < bytes.size(); index += 2)
            units.push_back(
                static_cast<char16_t>(FromLittleEndian<uint16_t>({bytes[index], bytes[index + 1]})));
        unitsLeft -= piece;
    }
    return failed ? std::wstring() : DecodeUtf16(units);
}

void ZRReadFile::MakeSlots(int32_t slots)
{
    objectSlots = std::max(slots, 0);
    objects.reset(new Slot[static_cast<size_t>(objectSlots)]());
}

ZRMemReadFile::ZRMemReadFile(const RefCountPtr& blob, ZRObjectFactory* factory)
    : ZRReadFile(factory), blob(blob)
{
    if (const ZRBufObject* buffer = ZRBufObject::From(blob))
    {
        start = buffer->Data();
        length = buffer->Length();
    }
    ReadInt();
    const int32_t slots = ReadInt();
    const int32_t mostObjects = std::max(length - HeaderSize, 0) / SmallestObjectSize;
    if (Failed() || slots < 1 || slots - 1 > mostObjects)
        Fail();
    else
        MakeSlots(slots);
}

void ZRMemReadFile::RawRead(void* bytes, int32_t byteCount)
{
    if (byteCount <= 0)
        return;
    if (Failed() || byteCount > length - readSize)
    {
        std::memset(bytes, 0, static_cast<size_t>(byteCount));
        Fail();
        return;
    }
    std::memcpy(bytes, start + readSize, static_cast<size_t>(byteCount));
    readSize += byteCount;
}

RefCountPtr WriteBlob(const std::function<void(ZRWriteFile&)>& writeEverything,
                      const std::function<void()>& resetSequenceNumbers)
{
    ZRMemWriteFile file;
    resetSequenceNumbers();
    writeEverything(file);
    file.Open();
    resetSequenceNumbers();
    writeEverything(file);
    if (file.WrittenSize() != file.MeasuredSize() + HeaderSize)
        return RefCountPtr();
    return file.Buffer();
}
