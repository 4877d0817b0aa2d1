#pragma once

#include "algebra/numbers/BigInteger.h"

class ZRReadFile;
class ZRWriteFile;

// An exact rational number: a numerator and a denominator kept in lowest terms with
// a positive denominator, zero written 0/1. The default value 0/0 is a placeholder
// that is always assigned before use.
class BigRational
{
public:
    BigRational();
    BigRational(const BigInteger& numerator, const BigInteger& denominator);
    BigRational(int numerator, int denominator);

    const BigInteger& Numerator() const { return numerator; }
    const BigInteger& Denominator() const { return denominator; }

    // Brings the value to normal form. A value with a special part is left as it
    // is, and 0/0 stays 0/0.
    void Normalize();
    // 0 equal, 1 greater, 2 less.
    int Compare(const BigRational& other) const;
    // Adds an integer in place; the normal form is kept.
    void AddInteger(const BigInteger& value);

    // Serialisation: the numerator, then the denominator.
    void Write(ZRWriteFile& file) const;
    void Read(ZRReadFile& file);

    friend BigRational operator+(const BigRational& a, const BigRational& b);
    friend BigRational operator*(const BigRational& a, const BigRational& b);

private:
    BigInteger numerator;
    BigInteger denominator;
};
