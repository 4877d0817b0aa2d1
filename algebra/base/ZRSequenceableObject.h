#pragma once

#include <cstdint>

class ZRReadFile;
class ZRWriteFile;

// An object that can be written into a blob and read back from one.
//
// Write puts the object's type code first and then its payload (each class
// its base's payload before its own fields); the reader's factory consumes
// the type code to make an empty object, whose Read then takes the payload.
// The sequence number is the object's number in the blob being written, 0
// while it has not been written in the current pass.
//
// Read only takes the payload: a blob from outside may stop anywhere or hold
// anything, so nothing is computed while the graph is half built. Once the
// whole blob is read, every object is asked whether it has the parts it needs
// (CheckRead); what an object derives from its parts it computes on first use.
class ZRSequenceableObject
{
public:
    virtual ~ZRSequenceableObject() = default;

    virtual void Write(ZRWriteFile&) {}
    virtual void Read(ZRReadFile&) {}
    // Whether the payload read has every part the object needs; the base
    // needs none.
    virtual bool CheckRead() const { return true; }

    int32_t SequenceNumber() const { return sequenceNumber; }
    void SetSequenceNumber(int32_t number) { sequenceNumber = number; }

private:
    int32_t sequenceNumber = 0;
};
