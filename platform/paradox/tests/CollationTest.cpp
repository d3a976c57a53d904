#include "platform/paradox/format/Collation.h"
#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/format/LanguageDriver.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace platform::paradox;

TEST(ParadoxCollation, CzechAlphabet)
{
    // Each list is in Czech order: háček letters and "ch" are letters of
    // their own, acute and ring only break ties, lower case first.
    const QList<QStringList> orders{
        {u"cesta"_qs, u"čelo"_qs},
        {u"hrad"_qs, u"chata"_qs, u"isté"_qs},
        {u"hůl"_qs, u"chůze"_qs},
        {u"rys"_qs, u"řeka"_qs, u"sova"_qs, u"šach"_qs, u"tma"_qs},
        {u"zub"_qs, u"žába"_qs},
        {u"a"_qs, u"á"_qs, u"b"_qs},
        {u"tuk"_qs, u"ťuk"_qs, u"tul"_qs},
        {u"lesy"_qs, u"Lesy"_qs},
        {u"1. LHC"_qs, u"LHC"_qs},
    };
    for (const QStringList &order : orders)
        for (qsizetype i = 1; i < order.size(); ++i) {
            SCOPED_TRACE((order[i - 1] + u" < "_qs + order[i]).toStdString());
            EXPECT_LT(compareText(Collation::Czech, 1250, order[i - 1], order[i]), 0);
            EXPECT_GT(compareText(Collation::Czech, 1250, order[i], order[i - 1]), 0);
        }
    EXPECT_EQ(compareText(Collation::Czech, 1250, u"Chata", u"Chata"), 0);
}

TEST(ParadoxCollation, TextKeysTakeTheLowerCaseOfEachCharacterWhereItIsTheWholeOne)
{
    // Below U+0250 a character's lower case is that of the whole text, but
    // for U+0130; a text with that character keeps the longer lower case.
    for (char16_t u = 1; u < 0x0250; ++u) {
        if (u != 0x0130) {
            EXPECT_EQ(QString(QChar(u)).toLower(), QString(QChar(u).toLower())) << int(u);
        }
    }
    EXPECT_EQ(QString(QChar(0x0130)).toLower().size(), 2);
    EXPECT_LT(compareText(Collation::Czech, 1250, u"I", u"\u0130"), 0);
    EXPECT_LT(compareText(Collation::Czech, 1250, u"\u0130", u"J"), 0);
}

namespace {

// A text key made straight from Qt's case mapping and decomposition, one
// character at a time: what the looked-up letters must give.
QByteArray referenceKey(Collation collation, QStringView text)
{
    const auto base = [](QChar lower) {
        const QString decomposed = QString(lower).normalized(QString::NormalizationForm_D);
        return decomposed.isEmpty() ? lower.unicode() : decomposed.front().toLower().unicode();
    };
    const auto put = [](QByteArray &key, quint32 value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i)
            key += char((value >> (8 * i)) & 0xFF);
    };
    QByteArray key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar lower = text[i].toLower();
        const bool czech = collation == Collation::Czech;
        if (czech && lower == u'c' && i + 1 < text.size() && text[i + 1].toLower() == u'h') {
            put(key, u'h' * 2 + 1, 3);
            ++i;
        } else {
            const bool own = czech && QStringView(u"čřšž").contains(lower);
            put(key, base(lower) * 2u + (own ? 1 : 0), 3);
        }
    }
    put(key, 0, 3);
    for (QChar c : text.toString().toLower())
        put(key, c.unicode(), 2);
    put(key, 0, 2);
    for (QChar c : text)
        put(key, 0xFFFFu - c.unicode(), 2);
    put(key, 0xFFFF, 2);
    return key;
}

int keyOrder(const QByteArray &a, const QByteArray &b)
{
    const int order = a.compare(b);
    return (order > 0) - (order < 0);
}

} // namespace

TEST(ParadoxCollation, TextKeysOfEveryTabulatedCharacterAndASampleAbove)
{
    // Each character alone, before "h" (the Czech "ch") and after an "A";
    // upper cases whose lower case lies above the table (U+0181 ɓ), the
    // table's edge, and characters far above it.
    QList<char16_t> characters;
    for (char16_t u = 1; u < 0x0260; ++u)
        characters.append(u);
    for (const char16_t u : {0x0386, 0x03A3, 0x0401, 0x0416, 0x1E00, 0x1E9E, 0x2126, 0x212A, 0xFB01, 0xFF21, 0xD83D})
        characters.append(u);
    for (const Collation collation : {Collation::Czech, Collation::International})
        for (const char16_t u : characters) {
            const QChar c(u);
            for (const QString &text : {QString(c), QString(c) + u'h', QString(c) + u'H', u"A"_qs + c}) {
                SCOPED_TRACE(QString::number(u, 16).toStdString() + " " + text.toStdString());
                EXPECT_EQ(textSortKey(collation, 1250, text), referenceKey(collation, text));
            }
        }
}

TEST(ParadoxCollation, TextKeysOfAsciiTextsFollowTheGeneralRule)
{
    // Runs of "c" and "h" in every case, at either end; every ASCII
    // character in one text, the NUL among them; a long text.
    QString everyCharacter;
    for (char16_t u = 0; u < 0x80; ++u)
        everyCharacter += QChar(u);
    const QStringList texts{u""_qs,     u"c"_qs,    u"h"_qs,        u"ch"_qs,       u"cch"_qs,      u"chch"_qs,
                            u"chc"_qs,  u"Chh"_qs,  u"hch"_qs,      u"CHcH"_qs,     u"xc"_qs,       u"cH"_qs,
                            u"1. LHC ch-Ch"_qs, everyCharacter, u"Chata "_qs.repeated(40)};
    for (const Collation collation : {Collation::Czech, Collation::International})
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(textSortKey(collation, 1250, text), referenceKey(collation, text));
        }
}

TEST(ParadoxCollation, ComparingTextsOrdersAsTheirKeys)
{
    // Prefixes, case, accents, the Czech letters, a NUL, U+0130 (whose lower
    // case is two characters) and letters above the table.
    const QStringList texts{
        u""_qs, u"a"_qs, u"A"_qs, u"á"_qs, u"Á"_qs, u"ab"_qs, u"aB"_qs, u"Ab"_qs, u"áb"_qs, u"a\u0000"_qs,
        u"a\u0000b"_qs, u"c"_qs, u"ch"_qs, u"Ch"_qs, u"cH"_qs, u"CH"_qs, u"chx"_qs, u"č"_qs, u"Č"_qs, u"d"_qs,
        u"h"_qs, u"hz"_qs, u"i"_qs, u"I"_qs, u"\u0130"_qs, u"\u0130x"_qs, u"ix"_qs, u"ř"_qs, u"s"_qs, u"š"_qs,
        u"ž"_qs, u"ɓ"_qs, u"\u0181"_qs, u"Ω"_qs, u"ω"_qs, u"Ж"_qs, u"1. LHC"_qs, u"LHC"_qs, u"lhc "_qs,
    };
    for (const Collation collation : {Collation::Czech, Collation::International})
        for (const QString &a : texts)
            for (const QString &b : texts) {
                SCOPED_TRACE((a + u" / "_qs + b).toStdString());
                EXPECT_EQ(compareText(collation, 1250, a, b),
                          keyOrder(textSortKey(collation, 1250, a), textSortKey(collation, 1250, b)));
            }
}

TEST(ParadoxCollation, AsciiComparesTheCodePageBytes)
{
    struct Case
    {
        QString a;
        QString b;
        int order;
    };
    // 1250: č 0xE8, ž 0x9E, z 0x7A; Ω is not in it and orders by its unit.
    const QList<Case> cases{
        {u""_qs, u"a"_qs, -1},   {u"a"_qs, u"a"_qs, 0},   {u"a"_qs, u"ab"_qs, -1},    {u"a\u0000"_qs, u"a"_qs, 1},
        {u"Z"_qs, u"a"_qs, -1},  {u"č"_qs, u"z"_qs, 1},   {u"ž"_qs, u"č"_qs, -1},     {u"ž"_qs, u"z"_qs, 1},
        {u"Ω"_qs, u"a"_qs, 1},   {u"a"_qs, u"Ω"_qs, -1},  {u"žž"_qs, u"žžž"_qs, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.a + u" / "_qs + c.b).toStdString());
        EXPECT_EQ(compareText(Collation::Ascii, 1250, c.a, c.b), c.order);
        EXPECT_EQ(compareText(Collation::Ascii, 1250, c.b, c.a), -c.order);
    }
}

TEST(ParadoxCollation, AsciiAndInternational)
{
    EXPECT_LT(compareText(Collation::Ascii, 1252, u"Zebra", u"apple"), 0);
    EXPECT_GT(compareText(Collation::International, 1252, u"Zebra", u"apple"), 0);
    EXPECT_LT(compareText(Collation::International, 1252, u"cote", u"côte"), 0);
    EXPECT_LT(compareText(Collation::International, 1252, u"côte", u"coter"), 0);
    // Ascii orders by the code-page bytes: in 1250 'č' (0xE8) comes after 'z'.
    EXPECT_GT(compareText(Collation::Ascii, 1250, u"č", u"z"), 0);
}

TEST(ParadoxLanguageDriver, CzechDrivers)
{
    struct Case
    {
        const char16_t *id;
        int sortOrder;
        int codePage;
        const char *name;
    };
    const QList<Case> cases{
        {u"anczech", 0xDC, 1250, "Pdox ANSI Czech"},
        {u"czech", 13, 852, "Paradox Czech 852"},
        {u"cskamen", 226, 867, "Paradox Czech 867"},
        {u"anczechw", 83, 1250, "pdx ANSI Czech 'CH'"},
    };
    for (const Case &c : cases) {
        const LanguageDriver *driver = findLanguageDriver(QStringView(c.id));
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->sortOrder, c.sortOrder);
        EXPECT_EQ(driver->codePage, c.codePage);
        EXPECT_EQ(driver->name, QLatin1StringView(c.name));
        EXPECT_EQ(driver->collation, Collation::Czech);
        EXPECT_EQ(findLanguageDriver(c.sortOrder, c.codePage), driver);
    }
    EXPECT_EQ(findLanguageDriver(u"ANSII850")->collation, Collation::International);
    EXPECT_EQ(findLanguageDriver(u"nonsense"), nullptr);
}

TEST(ParadoxPassword, ChecksumOfTheHeader)
{
    // The corpus's encrypted tables were protected with "123".
    EXPECT_EQ(passwordChecksum("123"), 0x0A25E09Au);
    EXPECT_TRUE(checkPassword(0x0A25E09Au, "123"));
    EXPECT_FALSE(checkPassword(0x0A25E09Au, "124"));
    EXPECT_EQ(passwordChecksum(""), 0u);
}
