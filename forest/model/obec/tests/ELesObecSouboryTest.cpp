#include "forest/model/obec/ELesObecSdileni.h"
#include "forest/model/obec/ELesObecSoubory.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "framework/elements/E_Class.h"
#include "framework/streams/T_saver.h"
#include "platform/text/IniFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <mutex>

namespace {

class SouboryTest : public LesniTest
{
protected:
    SouboryTest()
    {
        static std::once_flag once;
        std::call_once(once, [] {
            RegisterElementClass(TTestPrvek::StaticClass());
            RegisterElementClass(TTestMN::StaticClass());
        });
    }

    [[nodiscard]] QString Cesta(const QString &name) const { return mDir.filePath(name); }

    /// Stores a set whose one element carries `hodnota`.
    void Uloz(const QString &file, const QString &hodnota, int generations = 0)
    {
        TTestMN set;
        Pridej(set, "1", hodnota);
        UlozMnozinuDoSouboru(set, file, generations);
    }

    /// The value of the first element stored in `file`, read directly.
    [[nodiscard]] QString Hodnota(const QString &file)
    {
        std::unique_ptr<TElement> tree = NactiPrvekZeSouboru(file, false);
        if (!tree)
            return QStringLiteral("<nic>");
        auto *set = static_cast<TEntity *>(tree.get());
        return set->GetElement(0)->GetPropertyAsString("HODNOTA");
    }

    static void NastavCas(const QString &file, qint64 secondsAgo)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                  QFileDevice::FileModificationTime));
    }

    QTemporaryDir mDir;
};

TEST_F(SouboryTest, AStoredElementKeepsTheColoursOfItsCells)
{
    const QString file = Cesta("Barvy.NEX");
    {
        TTestMN set;
        TTestPrvek *element = Pridej(set, "1", "a");
        ZajistiVlastnosti(element);
        NastavBarvuProperty(element, "HODNOTA", clAqua);
        NastavBarvuProperty(element, "CISLO", clYellow);
        UlozMnozinuDoSouboru(set, file, 0);
    }
    std::unique_ptr<TElement> tree = NactiPrvekZeSouboru(file, true);
    ASSERT_NE(tree, nullptr);
    auto *element = static_cast<TObecnyLesniPrvek *>(static_cast<TEntity *>(tree.get())->GetElement(0));
    EXPECT_EQ(BarvaProperty(element, "HODNOTA"), clAqua);
    EXPECT_EQ(BarvaProperty(element, "CISLO"), clYellow);
    EXPECT_EQ(BarvaProperty(element, "RId"), clInfoBk);
}

TEST_F(SouboryTest, TemporaryCopyWinsOnlyWhenNewer)
{
    struct Case
    {
        const char *what;
        qint64 namedAge; // seconds; -1: the named file is missing
        qint64 tempAge;
        QString read;
        bool tempKept;
    };
    const Case cases[] = {
        {"newer copy", 100, 10, "kopie", true},
        {"older copy", 10, 100, "soubor", false},
        {"equally old copy", 50, 50, "soubor", false},
        {"copy alone", -1, 10, "kopie", true},
    };
    for (const Case &c : cases) {
        const QString named = Cesta("HsDez.NEX");
        const QString temp = Cesta("HsDeznn.NEX");
        QFile::remove(named);
        QFile::remove(temp);
        Uloz(temp, "kopie");
        NastavCas(temp, c.tempAge);
        if (c.namedAge >= 0) {
            Uloz(named, "soubor");
            NastavCas(named, c.namedAge);
        }
        EXPECT_EQ(Hodnota(named), c.read) << c.what;
        EXPECT_EQ(QFile::exists(temp), c.tempKept) << c.what;
    }
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST_F(SouboryTest, LoadFailuresGiveNilWithTheirMessage)
{
    const QString missing = Cesta("Chybi.NEX");
    EXPECT_EQ(NactiPrvekZeSouboru(missing, false), nullptr);
    EXPECT_TRUE(Zpravy().isEmpty());
    EXPECT_EQ(NactiPrvekZeSouboru(missing, true), nullptr);

    const QString damaged = Cesta("Vadny.NEX");
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("NEX0 nesmysl");
    f.close();
    EXPECT_EQ(NactiPrvekZeSouboru(damaged, true), nullptr);
    EXPECT_EQ(Zpravy(), QStringList({QStringLiteral("Soubor \"%1\" neexistuje.").arg(missing),
                                     QStringLiteral("Soubor \"%1\" nejde načíst jako Nex.").arg(damaged)}));
}

TEST_F(SouboryTest, BaUklRootGivesItsFirstChild)
{
    TOwnerEntity obal;
    obal.SetName("BaUKL");
    auto *inner = new TTestMN;
    inner->SetName("Vnitrni");
    Pridej(*inner, "1", "uvnitř");
    obal.SetNextElement(inner);
    const QString file = Cesta("Obal.NEX");
    SaveElementFile(obal, file);

    std::unique_ptr<TElement> tree = NactiPrvekZeSouboru(file, true);
    ASSERT_NE(tree, nullptr) << Zpravy().join("|").toStdString();
    EXPECT_EQ(tree->GetName(), "Vnitrni");
    EXPECT_EQ(static_cast<TEntity *>(tree.get())->GetElement(0)->GetPropertyAsString("HODNOTA"), "uvnitř");
}

TEST_F(SouboryTest, AOneElementSetListingItsElementTwiceLoadsWithIt)
{
    TTestMN set;
    TTestPrvek *prvek = Pridej(set, "1", "jediný");
    set.SetNextElement(prvek); // listed twice while the set still keeps more
    ASSERT_EQ(set.GetCount(), 2);
    set.SetNechavatJenJedenPrvek(true);
    const QString file = Cesta("Jeden.NEX");
    SaveElementFile(set, file);

    std::unique_ptr<TElement> tree = NactiPrvekZeSouboru(file, true);
    ASSERT_NE(tree, nullptr) << Zpravy().join("|").toStdString();
    auto *loaded = static_cast<TLesniMnozina *>(tree.get());
    EXPECT_EQ(loaded->GetCount(), 1);
    EXPECT_EQ(loaded->GetElement(0)->GetPropertyAsString("HODNOTA"), "jediný");
    EXPECT_EQ(loaded->AktualniPrvek(), loaded->GetElement(0));
}

TEST_F(SouboryTest, AStoredSetDoesNotChooseWhereItsLockIsWritten)
{
    TTestMN set;
    Pridej(set, "1", "a");
    set.SetAdresaNexu(Cesta("jinde/cizi.NEX"));
    set.SetKontrolovatSdileni(true);
    const QString file = Cesta("Mnozina.NEX");
    SaveElementFile(set, file);

    // Stored sets come from data folders: the lock goes beside the file the
    // program opened, never where the file says.
    std::unique_ptr<TElement> tree = NactiPrvekZeSouboru(file, true);
    ASSERT_NE(tree, nullptr);
    auto *loaded = static_cast<TTestMN *>(tree.get());
    EXPECT_EQ(loaded->AdresaNexu(), QString());
    EXPECT_TRUE(loaded->KontrolovatSdileni());
    EXPECT_EQ(loaded->GetElement(0)->GetPropertyAsString("HODNOTA"), "a");
}

TEST_F(SouboryTest, GenerationsRotateAfterTheNewFileIsWritten)
{
    const QString file = Cesta("sub/HsDez.NEX");
    Uloz(file, "v1", 2); // the folder is created
    Uloz(file, "v2", 2);
    Uloz(file, "v3", 2);
    Uloz(file, "v4", 2);
    EXPECT_EQ(Hodnota(file), "v4");
    EXPECT_EQ(Hodnota(Cesta("sub/HsDez1.NEX")), "v3");
    EXPECT_EQ(Hodnota(Cesta("sub/HsDez2.NEX")), "v2");
    EXPECT_FALSE(QFile::exists(Cesta("sub/HsDez3.NEX")));
    EXPECT_EQ(QDir(Cesta("sub")).entryList(QDir::Files).size(), 3);

    // Without generations the file is just replaced.
    Uloz(file, "v5", 0);
    EXPECT_EQ(Hodnota(file), "v5");
    EXPECT_EQ(Hodnota(Cesta("sub/HsDez1.NEX")), "v3");
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST_F(SouboryTest, FailedSaveKeepsFileAndGenerations)
{
    const QString file = Cesta("HsDez.NEX");
    Uloz(file, "v1", 2);
    Uloz(file, "v2", 2);
    // A folder where the new data would be written makes the write fail.
    ASSERT_TRUE(QDir().mkpath(file + ".novy/x"));
    Uloz(file, "v3", 2);
    EXPECT_EQ(Hodnota(file), "v2");
    EXPECT_EQ(Hodnota(Cesta("HsDez1.NEX")), "v1");
    EXPECT_EQ(Zpravy(), QStringList(QStringLiteral("Chyba při ukládání do bloku \"%1\"  č.5").arg(file)));
}

class SdileniTest : public LesniTest
{
protected:
    SdileniTest()
    {
        mSet.SetAdresaNexu(mDir.filePath("HsDez.NEX"));
        mSet.SetKontrolovatSdileni(true);
    }
    [[nodiscard]] QString Drzitel() const
    {
        return platform::text::IniFile(SouborSdileni(mSet.AdresaNexu())).readString("Sdileni", "Prave_uziva", "-");
    }
    void NastavDrzitele(const QString &value)
    {
        platform::text::IniFile(SouborSdileni(mSet.AdresaNexu())).writeString("Sdileni", "Prave_uziva", value);
    }
    [[nodiscard]] int Otazek() const
    {
        return mInteraction->count(platform::ui::ScriptedInteraction::Kind::Repeated);
    }

    QTemporaryDir mDir;
    TTestMN mSet;
};

TEST_F(SdileniTest, LockFileIsNamedAfterTheSetFile)
{
    EXPECT_EQ(SouborSdileni("/d/DEZ/HsDez.NEX"), "/d/DEZ/HsDez.UZI");
    EXPECT_EQ(SouborSdileni("/d/a.b/HsDez"), "/d/a.UZI"); // text before the last "."
}

TEST_F(SdileniTest, BecomingWritable)
{
    struct Case
    {
        const char *what;
        QString holder; // empty: no lock file
        int answers;    // -1: no question expected; else 1 yes, 0 no
        bool readOnly;
        QString holderAfter;
    };
    const QString ja = DrzitelSdileni();
    const Case cases[] = {
        {"no lock file", {}, -1, false, ja},
        {"free entry", "nikdo", -1, false, ja},
        {"held by this user", ja, -1, false, ja},
        {"foreign holder, no", "JINY-PC", 0, true, "JINY-PC"},
        {"foreign holder, yes", "JINY-PC", 1, false, ja},
    };
    for (const Case &c : cases) {
        QFile::remove(SouborSdileni(mSet.AdresaNexu()));
        if (!c.holder.isEmpty())
            NastavDrzitele(c.holder);
        mSet.SetKontrolovatSdileni(false);
        mSet.SetPouzeCteni(true);
        mSet.SetKontrolovatSdileni(true);
        const int before = Otazek();
        if (c.answers >= 0)
            mInteraction->pushAnswer(c.answers ? platform::ui::Answer::Yes : platform::ui::Answer::No);
        mSet.SetPouzeCteni(false);
        EXPECT_EQ(Otazek() - before, c.answers >= 0 ? 1 : 0) << c.what;
        EXPECT_EQ(mSet.PouzeCteni(), c.readOnly) << c.what;
        EXPECT_EQ(Drzitel(), c.holderAfter) << c.what;
    }
    const auto &last = mInteraction->records().back();
    EXPECT_EQ(last.text, QStringLiteral("Soubor \"%1\"\nje uživatelem \"JINY-PC\" již otevřen pro zápis.\n"
                                        "Pokud jej přepišete, nemusí se zapsat některé změny. Chcete přesto zapsat?")
                             .arg(mSet.AdresaNexu()));
}

TEST_F(SdileniTest, ReleaseOnlyWhenThisUserHolds)
{
    mSet.SetPouzeCteni(false);
    ASSERT_EQ(Drzitel(), DrzitelSdileni());
    mSet.SetPouzeCteni(true);
    EXPECT_EQ(Drzitel(), "nikdo");
    EXPECT_TRUE(mSet.PouzeCteni());

    mSet.SetPouzeCteni(false);
    NastavDrzitele("JINY-PC"); // taken over meanwhile
    mSet.SetPouzeCteni(true);
    EXPECT_EQ(Drzitel(), "JINY-PC");

    // A set outside the lock never touches the file.
    TTestMN volna;
    volna.SetAdresaNexu(mDir.filePath("Volna.NEX"));
    volna.SetPouzeCteni(false);
    volna.SetPouzeCteni(true);
    EXPECT_FALSE(QFile::exists(SouborSdileni(volna.AdresaNexu())));
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST_F(SdileniTest, UnwritableLockFolderReportsAndStaysReadOnly)
{
    mSet.SetAdresaNexu(mDir.filePath("chybi/HsDez.NEX"));
    mSet.SetKontrolovatSdileni(false);
    mSet.SetPouzeCteni(true);
    mSet.SetKontrolovatSdileni(true);
    mSet.SetPouzeCteni(false);
    EXPECT_TRUE(mSet.PouzeCteni());
    const QStringList zpravy = Zpravy();
    ASSERT_EQ(zpravy.size(), 3);
    EXPECT_TRUE(zpravy[0].startsWith(" chyba v TLesniMnozina.SetPouzeCteni chy="));
    EXPECT_EQ(zpravy[1], "AO=" + mSet.AdresaNexu());
    EXPECT_EQ(zpravy[2], "historie=" + mSet.Historie());
}

} // namespace
