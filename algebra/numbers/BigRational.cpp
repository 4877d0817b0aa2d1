#include "algebra/numbers/BigRational.h"

#include "algebra/base/ZRFile.h"

BigRational::BigRational() : numerator(0), denominator(0) {}

BigRational::BigRational(const BigInteger& numerator, const BigInteger& denominator)
    : numerator(numerator), denominator(denominator)
{
    Normalize();
}

BigRational::BigRational(int numerator, int denominator) : numerator(numerator), denominator(denominator)
{
    Normalize();
}

void BigRational::Normalize()
{
    if (numerator.IsZero())
    {
        if (!denominator.IsZero())
            denominator = BigInteger(1);
        return;
    }
    if (numerator.IsSpecial() || denominator.IsSpecial())
        return;
    if (denominator.IsNegative())
    {
        numerator.Negate();
        denominator.Negate();
    }
    const BigInteger divisor = Gcd(numerator, denominator);
    if (!divisor.IsOne())
    {
        numerator = numerator.Quotient(divisor);
        denominator = denominator.Quotient(divisor);
    }
}

int BigRational::Compare(const BigRational& other) const
{
    return (numerator * other.denominator).Compare(other.numerator * denominator);
}

void BigRational::AddInteger(const BigInteger& value)
{
    numerator.Add(value * denominator);
}

void BigRational::Write(ZRWriteFile& file) const
{
    numerator.Write(file);
    denominator.Write(file);
}

void BigRational::Read(ZRReadFile& file)
{
    numerator.Read(file);
    denominator.Read(file);
}

BigRational operator+(const BigRational& a, const BigRational& b)
{
    // An integer operand keeps the other operand's lowest terms, so no gcd is needed.
    if (a.denominator.IsOne() || b.denominator.IsOne())
    {
        const bool integerLeft = a.denominator.IsOne();
        BigRational sum = integerLeft ? b : a;
        sum.AddInteger(integerLeft ? a.numerator : b.numerator);
        return sum;
    }
    if (a.denominator == b.denominator)
        return BigRational(a.numerator + b.numerator, a.denominator);
    return BigRational(a.numerator * b.denominator + b.numerator * a.denominator,
                       a.denominator * b.denominator);
}

BigRational operator*(const BigRational& a, const BigRational& b)
{
    return BigRational(a.numerator * b.numerator, a.denominator * b.denominator);
}
