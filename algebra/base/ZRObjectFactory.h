#pragma once

#include <cstdint>

class ZRReadFile;
class ZRSequenceableObject;

// Makes the empty object that a type code in a blob stands for; the object
// then reads its own payload.
class ZRObjectFactory
{
public:
    // Reads the int32 type code and answers CreateByType of it.
    virtual ZRSequenceableObject* Create(ZRReadFile& file);

    // A new empty object of the class with this type code; the base factory
    // knows no class and answers null.
    virtual ZRSequenceableObject* CreateByType(int32_t typeCode);

    virtual ~ZRObjectFactory();
};

// The factory of the expression nodes. InitializeAlgebraLibrary registers
// every node class with its type code; the factory calls it before its first
// answer, so a program that reads a blob before initialising still knows
// every node. A code nobody registered makes no object.
class RValueFactory : public ZRObjectFactory
{
public:
    using Creator = ZRSequenceableObject* (*)();

    static constexpr int32_t FirstTypeCode = 1;
    static constexpr int32_t LastTypeCode = 67;

    ZRSequenceableObject* CreateByType(int32_t typeCode) override;

    // Enters the function that makes an empty object for the type code. A code
    // outside FirstTypeCode .. LastTypeCode, or one already taken, is refused
    // (answer false). Registration happens before the first object is read:
    // from InitializeAlgebraLibrary, or from a test before it reads.
    static bool Register(int32_t typeCode, Creator create);
};
