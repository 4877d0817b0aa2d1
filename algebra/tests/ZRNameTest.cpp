#include "algebra/names/ZRName.h"

#include "algebra/base/ZRFile.h"
#include "algebra/base/ZRObjectFactory.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
ZRName WrittenAndRead(const ZRName& name)
{
    const RefCountPtr blob = WriteBlob([&](ZRWriteFile& file) { name.Write(file); }, [] {});
    ZRObjectFactory factory;
    ZRMemReadFile reader(blob, &factory);
    ZRName read;
    read.Read(reader);
    return read;
}
} // namespace

TEST(ZRName, TextsOfTheFormBaseSubscriptGiveSubscriptedNames)
{
    struct Case
    {
        const wchar_t* text;
        int32_t kind;
        const wchar_t* plain;
    };
    const Case cases[] = {{L"x[1]", SubscriptNameKind, L"x[1]"},      {L"x[1]y", SubscriptNameKind, L"x[1]"},
                          {L"a[b[1]]", SubscriptNameKind, L"a[b[1]"}, {L"[1]", StringNameKind, L"[1]"},
                          {L"x[]", StringNameKind, L"x[]"},           {L"x]1[", StringNameKind, L"x]1["},
                          {L"alpha", StringNameKind, L"alpha"}};
    for (const Case& c : cases)
    {
        const ZRName name = ZRName::FromText(c.text);
        EXPECT_EQ(name.Representation().Kind(), c.kind);
        EXPECT_EQ(name.Text(), c.plain);
    }
}

TEST(ZRName, NamesSortByKindThenText)
{
    EXPECT_EQ(ZRName::FromText(L"b").Compare(ZRName::FromText(L"a[1]")), 2);
    EXPECT_EQ(ZRName::FromText(L"x").Compare(ZRName::FromText(L"x1")), 2);
    EXPECT_EQ(ZRName::FromText(L"Z").Compare(ZRName::FromText(L"a")), 2);
    EXPECT_EQ(ZRName::FromText(L"a[2]").Compare(ZRName::FromText(L"a[10]")), 1);
    EXPECT_TRUE(ZRName::FromText(L"x[1]").Equals(ZRName::FromText(L"x[1]")));
    // UTF-16 order: a character beyond the basic plane sorts before U+E000.
    EXPECT_EQ(ZRName::FromText(L"\U0001D465").Compare(ZRName::FromText(L"\uE000")), 2);
}

TEST(ZRName, CopiesAndAssignmentsCloneTheRepresentation)
{
    ZRName name = ZRName::FromText(L"x[1]");
    ZRName copy = name;
    EXPECT_NE(&copy.Representation(), &name.Representation());
    copy = copy;
    EXPECT_EQ(copy.Text(), L"x[1]");
    copy.Assign(ZRName::FromText(L"y"));
    EXPECT_EQ(copy.Text(), L"y");
    EXPECT_EQ(ZRName().Text(), L"");
}

// A name made empty and never changed is in every respect the empty plain
// name read from empty text, however it is copied, compared or written.
TEST(ZRName, AnUnchangedEmptyNameIsTheEmptyPlainName)
{
    const ZRName empty;
    const ZRName fromText = ZRName::FromText(L"");
    EXPECT_EQ(empty.Representation().Kind(), StringNameKind);
    EXPECT_EQ(empty.Text(), L"");
    EXPECT_TRUE(empty.Equals(fromText));
    EXPECT_TRUE(fromText.Equals(empty));
    EXPECT_EQ(empty.Compare(ZRName::FromText(L"a")), ZRName::FromText(L"").Compare(ZRName::FromText(L"a")));
    EXPECT_EQ(ZRName::FromText(L"x[1]").Compare(empty), ZRName::FromText(L"x[1]").Compare(fromText));
    const ZRName copy = empty;
    EXPECT_TRUE(copy.Equals(fromText));
    ZRName named = ZRName::FromText(L"x[1]");
    named = empty;
    EXPECT_EQ(named.Text(), L"");
    EXPECT_EQ(named.Representation().Kind(), StringNameKind);
    const ZRName read = WrittenAndRead(empty);
    EXPECT_TRUE(read.Equals(fromText));
    EXPECT_EQ(read.Representation().Kind(), StringNameKind);
    EXPECT_EQ(empty.Primed().Text(), fromText.Primed().Text());
    // Changing one empty name in place leaves every other one empty.
    ZRName changed;
    ZRName other;
    changed.Assign(ZRName::FromText(L"q"));
    EXPECT_NE(&changed.Representation(), &other.Representation());
    EXPECT_EQ(changed.Text(), L"q");
    EXPECT_EQ(other.Text(), L"");
    EXPECT_EQ(ZRName().Text(), L"");
}

TEST(ZRName, WritesAndReadsBackEachKind)
{
    for (const wchar_t* text : {L"x", L"x[12]", L"\u03B1\U0001D465", L""})
    {
        const ZRName name = ZRName::FromText(text);
        const ZRName read = WrittenAndRead(name);
        EXPECT_TRUE(read.Equals(name));
        EXPECT_EQ(read.Representation().Kind(), name.Representation().Kind());
    }
}

namespace
{
ZRName Plain(const wchar_t* text)
{
    return ZRName::FromText(text);
}

ZRName Derivative(const ZRName& function, const ZRName& variable)
{
    return ZRName(function.Representation().MakeDerivativeName(variable));
}

enum class Syntax
{
    Plain,
    Identifier,
    Maple,
    Mathematica,
    Mupad,
    Derive,
    Maxima,
    NSpire,
    Java,
    C,
    MathML
};

std::wstring Spelled(const ZRName& name, Syntax syntax, bool native)
{
    const AbstractName& n = name.Representation();
    switch (syntax)
    {
    case Syntax::Plain:
        return n.Text();
    case Syntax::Identifier:
        return n.IdentifierText();
    case Syntax::Maple:
        return n.MapleText(native);
    case Syntax::Mathematica:
        return n.MathematicaText(native);
    case Syntax::Mupad:
        return n.MupadText(native);
    case Syntax::Derive:
        return n.DeriveText(native);
    case Syntax::Maxima:
        return n.MaximaText(native);
    case Syntax::NSpire:
        return n.NSpireText(native);
    case Syntax::Java:
        return n.JavaText();
    case Syntax::C:
        return n.CText();
    case Syntax::MathML:
        return n.MathMLText();
    }
    return L"";
}

struct SpellingCase
{
    const wchar_t* name;
    Syntax syntax;
    bool native;
    const wchar_t* spelled;
};
} // namespace

TEST(ZRNameSpelling, GivesEachSystemsForm)
{
    const SpellingCase cases[] = {
        {L"x[1]", Syntax::Plain, true, L"x[1]"},
        {L"x[1]", Syntax::Identifier, true, L"x_1"},
        {L"x[1]", Syntax::Maple, true, L"x[1]"},
        {L"x[1]", Syntax::Maple, false, L"x_1"},
        {L"x[1]", Syntax::Mathematica, true, L"Subscript[x,1]"},
        {L"x[1]", Syntax::Mathematica, false, L"x$$1"},
        // A base that holds "_" (a program's identifier given a subscript)
        // stays one symbol.
        {L"z_0[OUT0]", Syntax::Mathematica, false, L"z$0$$OUT0"},
        {L"x[1]", Syntax::Derive, true, L"x SUB 1"},
        {L"x[1]", Syntax::Derive, false, L"x_1"},
        {L"x[1]", Syntax::NSpire, true, L"x[1]"},
        {L"x[1]", Syntax::NSpire, false, L"x__1"},
        {L"x[1]", Syntax::Maxima, true, L"x[1]"},
        {L"x[1]", Syntax::Java, true, L"x_1"},
        {L"x[1]", Syntax::C, true, L"x_1"},
        // Greek bases are spelled, subscripts never.
        {L"\u03B8[\u03B1]", Syntax::Maple, true, L"theta[\u03B1]"},
        {L"\u03B8[1]", Syntax::Mathematica, true, L"Subscript[\u03B8,1]"},
        {L"\u03B8[1]", Syntax::Mathematica, false, L"theta$$1"},
        {L"\u03B8[1]", Syntax::Mupad, true, L"`&theta;`[1]"},
        {L"\u03B8[1]", Syntax::Mupad, false, L"theta_1"},
        {L"\u03B8\u03B1[1]", Syntax::Mupad, false, L"`&theta;``&alpha;`_1"},
        {L"\u03B8[1]", Syntax::Maxima, false, L"%theta_1"},
        {L"\u03B8[1]", Syntax::NSpire, true, L"\u03B8[1]"},
        {L"\u03B8[1]", Syntax::NSpire, false, L"theta__1"},
        {L"\u03B8[1]", Syntax::Derive, true, L"theta SUB 1"},
        // Plain names are spelled whole.
        {L"\u03B81", Syntax::Maxima, true, L"%theta1"},
        {L"\u03C0r", Syntax::Maple, true, L"Pir"},
        {L"\u03B8", Syntax::Mathematica, true, L"\u03B8"},
        {L"\u03B8", Syntax::NSpire, false, L"\u03B8"},
        {L"\u03B8", Syntax::Java, true, L"theta"},
        {L"\u03B8", Syntax::Mupad, false, L"`&theta;`"},
        // Content MathML: markup for subscripts, and no markup from a name.
        {L"x[1]", Syntax::MathML, true, L"<msub><mi>x</mi><mi>1</mi></msub>"},
        {L"\u03B1", Syntax::MathML, true, L"\u03B1"},
        {L"a<b>&\"'", Syntax::MathML, true, L"a&lt;b&gt;&amp;&quot;&apos;"},
        {L"x<y[</mi>]", Syntax::MathML, true, L"<msub><mi>x&lt;y</mi><mi>&lt;/mi&gt;</mi></msub>"},
    };
    for (const SpellingCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.syntax) << " " << c.native << " "
                                          << ::testing::PrintToString(std::wstring(c.name)));
        EXPECT_EQ(Spelled(Plain(c.name), c.syntax, c.native), c.spelled);
    }
}

TEST(ZRNameDerivatives, NameTheDerivativesOfAFunction)
{
    const ZRName f = Plain(L"f");
    const ZRName first = Derivative(f, Plain(L"x"));
    const ZRName second = Derivative(first, Plain(L"y"));
    const ZRName third = Derivative(second, Plain(L"z"));
    EXPECT_EQ(first.Text(), L"D_f_x");
    EXPECT_EQ(first.Representation().Kind(), DerivativeNameKind);
    EXPECT_EQ(second.Text(), L"D2_f_x_y");
    EXPECT_EQ(second.Representation().Kind(), SecondDerivativeNameKind);
    EXPECT_EQ(third.Text(), L"D_D2_f_x_y_z");
    EXPECT_EQ(third.Representation().Kind(), DerivativeNameKind);
    // Members are written as identifiers; other systems convert the whole text.
    const ZRName bySubscripted = Derivative(Plain(L"\u03C6"), Plain(L"t[0]"));
    EXPECT_EQ(bySubscripted.Text(), L"D_\u03C6_t_0");
    EXPECT_EQ(bySubscripted.Representation().MaximaText(true), L"D_%phi_t_0");
    EXPECT_EQ(bySubscripted.Representation().MathematicaText(true), L"D_\u03C6_t_0");
    EXPECT_EQ(ZRName(std::make_unique<IndexedName>(Plain(L"w[2]"), -3)).Text(), L"w_2_-3");
}

TEST(ZRNameDerivatives, PrimesGoOnTheBaseOrMakeAPlainName)
{
    const ZRName primedSubscript = Plain(L"x[1]").Primed();
    EXPECT_EQ(primedSubscript.Representation().Kind(), SubscriptNameKind);
    EXPECT_EQ(primedSubscript.Text(), L"x'[1]");
    const ZRName primedDerivative = Derivative(Plain(L"f"), Plain(L"x")).Primed();
    EXPECT_EQ(primedDerivative.Representation().Kind(), StringNameKind);
    EXPECT_EQ(primedDerivative.Text(), L"D_f_x'");
    EXPECT_EQ(Plain(L"g").Primed().Primed().Text(), L"g''");
    EXPECT_EQ(ZRName(std::make_unique<IndexedName>(Plain(L"t"), 4)).Primed().Text(), L"t_4'");
}

TEST(ZRNameDerivatives, ReplaceNameChangesOnlyMembers)
{
    ZRName second(std::make_unique<SecondDerivativeName>(Plain(L"f"), Plain(L"x"), Plain(L"x")));
    EXPECT_TRUE(second.Representation().ReplaceName(Plain(L"x"), Plain(L"u")));
    EXPECT_EQ(second.Text(), L"D2_f_u_u");
    ZRName first = Derivative(Plain(L"x"), Plain(L"x"));
    EXPECT_TRUE(first.Representation().ReplaceName(Plain(L"x"), Plain(L"v")));
    EXPECT_EQ(first.Text(), L"D_v_v");
    EXPECT_FALSE(first.Representation().ReplaceName(Plain(L"q"), Plain(L"v")));
    ZRName plain = Plain(L"x");
    EXPECT_FALSE(plain.Representation().ReplaceName(Plain(L"x"), Plain(L"u")));
    EXPECT_EQ(plain.Text(), L"x");
}

TEST(ZRNameDerivatives, OrderByKindThenMembers)
{
    const ZRName fx = Derivative(Plain(L"f"), Plain(L"x"));
    const ZRName fy = Derivative(Plain(L"f"), Plain(L"y"));
    const ZRName gx = Derivative(Plain(L"g"), Plain(L"x"));
    EXPECT_EQ(fx.Compare(fy), 2);
    EXPECT_EQ(gx.Compare(fy), 1);
    EXPECT_EQ(fx.Compare(Derivative(Plain(L"f"), Plain(L"x"))), 0);
    EXPECT_EQ(fx.Compare(Plain(L"zzz")), 1);
    const ZRName two(std::make_unique<IndexedName>(Plain(L"t"), 2));
    const ZRName ten(std::make_unique<IndexedName>(Plain(L"t"), 10));
    const ZRName minus(std::make_unique<IndexedName>(Plain(L"t"), -1));
    EXPECT_EQ(two.Compare(ten), 2);
    EXPECT_EQ(minus.Compare(two), 2);
    EXPECT_EQ(ten.Compare(Derivative(fx, Plain(L"y"))), 1);
}

TEST(ZRNameDerivatives, NestedNamesWriteAndReadBack)
{
    const ZRName second = Derivative(Derivative(Plain(L"f[1]"), Plain(L"x")), Plain(L"\u03B8"));
    const ZRName names[] = {Derivative(Plain(L"f"), Plain(L"x")), second, Derivative(second, Plain(L"z")),
                            ZRName(std::make_unique<IndexedName>(second, -7))};
    for (const ZRName& name : names)
    {
        SCOPED_TRACE(::testing::PrintToString(name.Text()));
        const ZRName read = WrittenAndRead(name);
        EXPECT_TRUE(read.Equals(name));
        EXPECT_EQ(read.Representation().Kind(), name.Representation().Kind());
        EXPECT_EQ(read.Text(), name.Text());
    }
}

TEST(ZRNameDerivatives, AnUnknownKindCodeReadsAPlainName)
{
    const RefCountPtr blob = WriteBlob(
        [](ZRWriteFile& file)
        {
            file.WriteInt(9);
            file.WriteString(L"q");
        },
        [] {});
    ZRObjectFactory factory;
    ZRMemReadFile reader(blob, &factory);
    ZRName read = Plain(L"x[1]");
    read.Read(reader);
    EXPECT_EQ(read.Representation().Kind(), StringNameKind);
    EXPECT_EQ(read.Text(), L"q");
}

TEST(ZRNameParts, OnlySubscriptedNamesHaveParts)
{
    std::wstring base = L"unchanged";
    std::wstring subscript = L"unchanged";
    EXPECT_FALSE(Derivative(Plain(L"f"), Plain(L"x")).Representation().GetSubscriptParts(base, subscript));
    EXPECT_EQ(base, L"unchanged");
    EXPECT_TRUE(ZRName::FromParts(L"a", L"b2").Representation().GetSubscriptParts(base, subscript));
    EXPECT_EQ(base, L"a");
    EXPECT_EQ(subscript, L"b2");
}
