#include "platform/text/IniFile.h"

#include "platform/text/CodePage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace platform::text;

namespace {

QByteArray cp1250(const QString &text)
{
    return encode(Cp1250, text);
}

class IniFileTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }

    [[nodiscard]] QString path() const { return mDir.filePath(QStringLiteral("nastaveni.ini")); }

    void put(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    [[nodiscard]] QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    [[nodiscard]] QStringList folderEntries() const
    {
        return QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir mDir;
};

} // namespace

TEST_F(IniFileTest, CzechValueRoundTripsWhileAnUnrelatedSectionKeepsItsBytes)
{
    const QByteArray unrelated = cp1250(QStringLiteral("; Nastavení cest – neměnit\r\n"
                                                       "[Jiná sekce]\n"
                                                       "  Klíč  =  \"hodnota s mezerami\"  \r\n"
                                                       ";komentář=ne\r\n"
                                                       "řádek bez rovnítka\r\n"
                                                       "\r\n"
                                                       "[Cesty]\r\n"
                                                       "Data=C:\\LHP\\DATA\\\r\n"));
    put(unrelated);

    IniFile ini(path());
    ini.writeString(QStringLiteral("Celek"), QStringLiteral("Název"), QStringLiteral("Lesní hospodářský celek"));

    const QByteArray added = "\r\n[Celek]\r\nN\xE1zev=Lesn\xED hospod\xE1\xF8sk\xFD celek\r\n";
    EXPECT_EQ(bytes().toHex(' '), (unrelated + added).toHex(' '));
    EXPECT_EQ(ini.readString(QStringLiteral("celek"), QStringLiteral("NÁZEV"), {}),
              QStringLiteral("Lesní hospodářský celek"));
    EXPECT_EQ(ini.readString(QStringLiteral("Jiná sekce"), QStringLiteral("klíč"), {}),
              QStringLiteral("hodnota s mezerami"));
    EXPECT_EQ(ini.readString(QStringLiteral("Cesty"), QStringLiteral("Data"), {}), QStringLiteral("C:\\LHP\\DATA\\"));
    // The write went through a temporary file that is gone now.
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("nastaveni.ini")});
}

TEST_F(IniFileTest, WritesChangeOnlyTheLineConcerned)
{
    const struct
    {
        const char *name;
        std::optional<QByteArray> before;
        const char *section;
        const char *key;
        const char *value;
        QByteArray after;
    } cases[] = {
        {"missing file is created", std::nullopt, "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"empty file", QByteArray(""), "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"new section after a blank line", QByteArray("[A]\r\nx=1\r\n"), "B", "y", "2",
         "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"new key after the section's last line, before its blank lines", QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"),
         "a", "z", "3", "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"existing key keeps its spelling and line end", QByteArray("[A]\nKey = old\n[B]\n"), "a", "KEY", "new",
         "[A]\nKey=new\n[B]\n"},
        {"last line without a line end gets one", QByteArray("[A]\r\nx=1"), "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"first of duplicate keys is written", QByteArray("[A]\r\nk=1\r\nK=2\r\n"), "A", "k", "3",
         "[A]\r\nk=3\r\nK=2\r\n"},
        {"value kept as given, no escaping", QByteArray("[A]\r\n"), "A", "cesta", "\\\\server\\x;\"q\"",
         "[A]\r\ncesta=\\\\server\\x;\"q\"\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        if (c.before)
            put(*c.before);
        IniFile(path()).writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(bytes(), c.after);
    }
}

TEST_F(IniFileTest, ReadsFollowThePrivateProfileRules)
{
    const struct
    {
        const char *name;
        QString content;
        const char *section;
        const char *key;
        QString expected;
    } cases[] = {
        {"names without regard to case", QStringLiteral("[Database]\r\nDATA=x\r\n"), "DATABASE", "data", "x"},
        {"Czech names without regard to case", QStringLiteral("[Číselníky]\r\nŘada=1\r\n"), "ČÍSELNÍKY", "řada", "1"},
        {"first duplicate key wins", QStringLiteral("[A]\r\nk=1\r\nk=2\r\n"), "A", "k", "1"},
        {"first duplicate section wins", QStringLiteral("[A]\r\nk=1\r\n[a]\r\nk=2\r\n"), "A", "k", "1"},
        {"blanks around names and values trimmed", QStringLiteral(" [ A ] \r\n  k  =  v w  \r\n"), "A", "k", "v w"},
        {"inner blanks of a key kept", QStringLiteral("[A]\r\nTabulka 0    Titulní list=1\r\n"), "A",
         "Tabulka 0    Titulní list", "1"},
        {"one pair of double quotes dropped", QStringLiteral("[A]\r\nk=\"a b\"\r\n"), "A", "k", "a b"},
        {"one pair of single quotes dropped", QStringLiteral("[A]\r\nk='x'\r\n"), "A", "k", "x"},
        {"only one pair dropped", QStringLiteral("[A]\r\nk=\"\"q\"\"\r\n"), "A", "k", "\"q\""},
        {"unmatched quotes kept", QStringLiteral("[A]\r\nk=\"a'\r\n"), "A", "k", "\"a'"},
        {"comment is no key", QStringLiteral("[A]\r\n;k=1\r\nk=2\r\n"), "A", "k", "2"},
        {"value may hold =", QStringLiteral("[A]\r\nk=a=b\r\n"), "A", "k", "a=b"},
        {"key of another section unseen", QStringLiteral("[A]\r\nk=1\r\n[B]\r\n"), "B", "k", "default"},
        {"empty value is a value", QStringLiteral("[A]\r\nk=\r\n"), "A", "k", ""},
        {"LF line ends", QStringLiteral("[A]\nk=1\n"), "A", "k", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        put(cp1250(c.content));
        EXPECT_EQ(IniFile(path()).readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                             QStringLiteral("default")),
                  c.expected);
    }
}

TEST_F(IniFileTest, RefusedWritesLeaveTheFileAsItWas)
{
    const QByteArray before = "[A]\r\nk=1\r\n";
    put(before);
    IniFile ini(path());
    const auto refused = [&](const QString &section, const QString &key, const QString &value) {
        try {
            ini.writeString(section, key, value);
            ADD_FAILURE() << "written: " << section.toStdString() << "/" << key.toStdString();
        } catch (const std::runtime_error &error) {
            EXPECT_STRNE(error.what(), "");
        }
        EXPECT_EQ(bytes(), before);
    };
    refused(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("dva\nřádky"));
    refused(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("dva\rřádky"));
    refused(QStringLiteral("A"), QStringLiteral("k=x"), QStringLiteral("1"));
    refused(QStringLiteral("A]"), QStringLiteral("k"), QStringLiteral("1"));
    refused(QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("1"));
    refused(QStringLiteral("A"), QStringLiteral(";k"), QStringLiteral("1"));
    EXPECT_THROW(ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("ψ")), EncodeError);
    EXPECT_EQ(bytes(), before);
    EXPECT_THROW(ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("a\nb")), IniFileError);
}

TEST_F(IniFileTest, MissingFileReadsAsEmptyAndOnlyAWriteCreatesIt)
{
    IniFile ini(path());
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("A"), QStringLiteral("k"), 7), 7);
    EXPECT_TRUE(ini.readBool(QStringLiteral("A"), QStringLiteral("k"), true));
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("A")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("A"), QStringLiteral("k")));
    EXPECT_TRUE(ini.readSections().isEmpty());
    EXPECT_TRUE(ini.readSectionValues(QStringLiteral("A")).isEmpty());
    ini.eraseSection(QStringLiteral("A"));
    ini.deleteKey(QStringLiteral("A"), QStringLiteral("k"));
    EXPECT_FALSE(QFile::exists(path()));

    ini.writeInteger(QStringLiteral("A"), QStringLiteral("k"), 1);
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(IniFileTest, MissingFolderIsAnError)
{
    const QString inMissingFolder = QFileInfo(path()).dir().filePath(QStringLiteral("chybi/x.ini"));
    IniFile ini(inMissingFolder);
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    try {
        ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
        ADD_FAILURE() << "written into a missing folder";
    } catch (const IniFileError &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("chybi"))) << error.what();
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(inMissingFolder).path()));
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites)
{
    IniFile first(path());
    IniFile second(path());
    EXPECT_EQ(first.readString(QStringLiteral("A"), QStringLiteral("k"), {}), QString());
    second.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"));
    EXPECT_EQ(first.readString(QStringLiteral("A"), QStringLiteral("k"), {}), QStringLiteral("1"));
    first.writeString(QStringLiteral("a"), QStringLiteral("K"), QStringLiteral("2"));
    EXPECT_EQ(second.readString(QStringLiteral("A"), QStringLiteral("k"), {}), QStringLiteral("2"));
}

TEST_F(IniFileTest, IntegersAndBooleansReadLeniently)
{
    const struct
    {
        QString stored;
        int integer; // read with the default 99
        bool boolean; // read with the default false
    } cases[] = {
        {QStringLiteral("42"), 42, true},
        {QStringLiteral("-7"), -7, true},
        {QStringLiteral("+3"), 3, true},
        {QStringLiteral("0"), 0, false},
        {QStringLiteral("$FF"), 255, true},
        {QStringLiteral("0x10"), 16, true},
        {QStringLiteral("$FFFFFFFF"), -1, true},
        {QStringLiteral("2147483647"), std::numeric_limits<int>::max(), true},
        {QStringLiteral("-2147483648"), std::numeric_limits<int>::min(), true},
        {QStringLiteral("2147483648"), 99, false},
        {QStringLiteral("$100000000"), 99, false},
        {QStringLiteral("12abc"), 99, false},
        {QStringLiteral("- 3"), 99, false},
        {QStringLiteral("ano"), 99, false},
        {QStringLiteral(""), 99, false},
    };
    IniFile ini(path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        ini.writeString(QStringLiteral("A"), QStringLiteral("k"), c.stored);
        EXPECT_EQ(ini.readInteger(QStringLiteral("A"), QStringLiteral("k"), 99), c.integer);
        EXPECT_EQ(ini.readBool(QStringLiteral("A"), QStringLiteral("k"), false), c.boolean);
    }
    ini.writeBool(QStringLiteral("A"), QStringLiteral("b"), true);
    ini.writeBool(QStringLiteral("A"), QStringLiteral("c"), false);
    ini.writeInteger(QStringLiteral("A"), QStringLiteral("i"), -5);
    EXPECT_EQ(ini.readSectionValues(QStringLiteral("A")),
              (QStringList{QStringLiteral("k="), QStringLiteral("b=1"), QStringLiteral("c=0"), QStringLiteral("i=-5")}));
}

TEST_F(IniFileTest, ListsSectionsAndKeysInFileOrderOnce)
{
    put("[A]\r\nb=2\r\n;c=0\r\nA=\"1\"\r\nB=3\r\nbez rovnitka\r\n[Empty]\r\n[a]\r\nz=9\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readSections(), (QStringList{QStringLiteral("A"), QStringLiteral("Empty")}));
    EXPECT_EQ(ini.readSection(QStringLiteral("a")), (QStringList{QStringLiteral("b"), QStringLiteral("A")}));
    EXPECT_EQ(ini.readSectionValues(QStringLiteral("A")), (QStringList{QStringLiteral("b=2"), QStringLiteral("A=1")}));
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("a")));
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Empty")));
    EXPECT_TRUE(ini.valueExists(QStringLiteral("A"), QStringLiteral("B")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("A"), QStringLiteral("z")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("A"), QStringLiteral("c")));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKeyRemoveOnlyTheirLines)
{
    put("; hlava\r\n[A]\r\nx=1\r\n;c\r\n[B]\r\ny=2\r\nz=3\n");
    IniFile ini(path());
    ini.eraseSection(QStringLiteral("a"));
    EXPECT_EQ(bytes(), "; hlava\r\n[B]\r\ny=2\r\nz=3\n");
    ini.deleteKey(QStringLiteral("B"), QStringLiteral("Y"));
    EXPECT_EQ(bytes(), "; hlava\r\n[B]\r\nz=3\n");
    ini.deleteKey(QStringLiteral("B"), QStringLiteral("missing"));
    ini.eraseSection(QStringLiteral("missing"));
    EXPECT_EQ(bytes(), "; hlava\r\n[B]\r\nz=3\n");
}

TEST_F(IniFileTest, SeveralKeysOfASectionAreWrittenAtOnceOrNotAtAll)
{
    put("[A]\r\nk=1\r\n");
    IniFile ini(path());
    ini.writeStrings(QStringLiteral("A"), {{QStringLiteral("k"), QStringLiteral("2")}, {QStringLiteral("m"), QStringLiteral("3")}});
    ini.writeStrings(QStringLiteral("B"), {{QStringLiteral("n"), QStringLiteral("4")}});
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nk=2\r\nm=3\r\n\r\n[B]\r\nn=4\r\n"));
    const QByteArray before = bytes();
    EXPECT_THROW(ini.writeStrings(QStringLiteral("A"), {{QStringLiteral("k"), QStringLiteral("5")},
                                                        {QStringLiteral("x=y"), QStringLiteral("6")}}),
                 IniFileError);
    EXPECT_EQ(bytes(), before);
}
