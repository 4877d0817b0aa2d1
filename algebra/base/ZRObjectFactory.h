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

// The factory of the expression nodes. Each node class registers its type code
// with REGISTER_RVALUE_CLASS next to its definition; a code nobody registered
// makes no object.
class RValueFactory : public ZRObjectFactory
{
public:
    using Creator = ZRSequenceableObject* (*)();

    static constexpr int32_t FirstTypeCode = 1;
    static constexpr int32_t LastTypeCode = 67;

    ZRSequenceableObject* CreateByType(int32_t typeCode) override;

    // Enters the function that makes an empty object for the type code. A code
    // outside FirstTypeCode .. LastTypeCode, or one already taken, is refused
    // (answer false). Registration happens during static initialisation, before
    // any thread reads the table.
    static bool Register(int32_t typeCode, Creator create);

    // A static object whose construction registers one type code.
    struct Registrar
    {
        Registrar(int32_t typeCode, Creator create) { Register(typeCode, create); }
    };
};

#define RVALUE_FACTORY_CONCAT_INNER(a, b) a##b
#define RVALUE_FACTORY_CONCAT(a, b) RVALUE_FACTORY_CONCAT_INNER(a, b)

// Registers a default-constructible class under a type code; written once in
// the class's source file, at namespace scope.
#define REGISTER_RVALUE_CLASS(typeCode, ClassName)                                                           \
    static const RValueFactory::Registrar RVALUE_FACTORY_CONCAT(rvalueRegistrar, __LINE__)(                  \
        (typeCode), []() -> ZRSequenceableObject* { return new ClassName(); })
