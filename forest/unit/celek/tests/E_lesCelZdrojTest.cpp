// What a folder holds: the source kinds, the unit code, the messages and
// what is recorded in vqv.ini, on folders built here.

#include "forest/unit/celek/E_lesCel.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The starting settings: both folders are set and MANAGER is absent, so a changed key and an added
// one can both be noticed. A key ends at the first equals sign, so "PATH=" belongs to the value of
// DATA.
const QByteArray kVqv = "[DATABASE]\r\nDATA=PATH=C:\\zuv\\data\\zdroj\r\nDATA_OBECNE=C:\\zuv\r\n";

// Creates the missing parent folders and replaces the whole content of an existing file, which is
// how the tests reset vqv.ini between cases.
void Napis(const QString &Soubor, const QByteArray &Obsah)
{
    QDir().mkpath(QFileInfo(Soubor).path());
    QFile f(Soubor);
    // A failed ASSERT leaves only this helper, which therefore has to return void; the calling
    // test goes on with a recorded failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Obsah);
}

/// A data-standard data file with these columns and no line.
QByteArray HlavickaFst(const QStringList &Sloupce)
{
    // For the columns ODD and JP the result is the lines @, &, 2, ODD, JP and 0, each closed by CR
    // LF; the final 0 is the number of data lines.
    QByteArray text = "@\r\n&\r\n" + QByteArray::number(Sloupce.size()) + "\r\n";
    for (const QString &sloupec : Sloupce)
        text += sloupec.toLatin1() + "\r\n";
    return text + "0\r\n";
}

/// A table of the catalogue without the columns `Bez`, with one row of `Radek`.
void Tabulka(const QString &Slozka, const QString &Soubor, const QStringList &Bez = {}, const QVariantMap &Radek = {})
{
    QDir().mkpath(Slozka);
    platform::data::Database databaze(QStringLiteral("DB_QV98"), Slozka);
    platform::data::FieldDefs pole;
    // The columns come from the catalogue, so the table differs from the regular one only by what
    // `Bez` names, in upper or lower case. `Soubor` must be in the catalogue, as the entry found
    // is dereferenced at once.
    for (const auto &sloupec : PoleTabulky(*TabulkaKatalogu(Soubor), 0))
        if (!Bez.contains(sloupec.name, Qt::CaseInsensitive))
            pole.append(sloupec);
    const auto tabulka = databaze.createTable(Soubor, pole);
    // Without values no record is appended: the table exists with its columns but has no rows.
    if (Radek.isEmpty())
        return;
    tabulka->append();
    for (auto it = Radek.cbegin(); it != Radek.cend(); ++it)
        tabulka->setValue(it.key(), it.value());
    // append() opens a new record and setValue() fills it; post() stores it and so has to come
    // last.
    tabulka->post();
}

/// A stand database as UrciZdroj looks into it.
void Databaze(const QString &Slozka, bool Verze98, bool PodilEtazi = true)
{
    Tabulka(Slozka, QStringLiteral("OST_POZ.DB"));
    // Leaving out LHC_PN_PRO is what makes the folder count as Zorvan97 instead of Zorvan98. The
    // row supplies the unit code 4321 that the tests expect.
    Tabulka(Slozka, QStringLiteral("LHC.DB"), Verze98 ? QStringList() : QStringList{QStringLiteral("LHC_PN_PRO")},
            {{QStringLiteral("LHC_KOD"), 4321}, {QStringLiteral("LHC_NAZ"), QStringLiteral("Horní Les")}});
    // A storey table without PODIL_ET stands for data too old for the program.
    Tabulka(Slozka, QStringLiteral("ETAZ.DB"), PodilEtazi ? QStringList() : QStringList{QStringLiteral("PODIL_ET")});
}

// Points the search places into a temporary folder, so the vqv.ini that is read and written
// belongs to the test. Each test gets a new fixture and with it a new root folder and fresh
// settings.
class UrciZdroj : public ::testing::Test
{
protected:
    UrciZdroj()
    {
        QDir(mKoren.path()).mkpath(QStringLiteral("nastaveni"));
        NastavMistaVyhledavani({Cesta(u"nastaveni"), Cesta(u"sada"), mKoren.path()});
        Napis(Vqv(), kVqv);
    }
    [[nodiscard]] QString Cesta(QStringView Relativni) const
    {
        return QDir(mKoren.path()).filePath(Relativni.toString());
    }
    [[nodiscard]] QString Vqv() const { return Cesta(u"nastaveni/vqv.ini"); }
    [[nodiscard]] QByteArray ObsahVqv() const
    {
        QFile f(Vqv());
        // A file that cannot be opened reads as empty, which never equals kVqv, so a lost vqv.ini
        // fails the comparisons.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    [[nodiscard]] QString Klic(const QString &Jmeno) const
    {
        // The file is opened anew at each call and so shows the last state written. The answer "-"
        // means that the key is missing.
        return platform::text::IniFile(Vqv()).readString(QStringLiteral("DATABASE"), Jmeno, QStringLiteral("-"));
    }

    // Records what the user would be shown and holds the answers queued for the choosers. The
    // records add up over a whole test.
    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mKoren;
};

TEST_F(UrciZdroj, KindCodeMessagesAndSettingsOfEachFolderWrittenOnlyWhenTold)
{
    // One folder with the function that fills it and the results expected from it. In the messages
    // and in DATA, %1 stands for the folder path, known only at run time.
    struct Pripad
    {
        const char *Slozka;
        std::function<void(const QString &)> Vytvor;
        quint8 Druh;
        qint32 Kod;
        QStringList Zpravy;
        /// DATA as written; "-" when vqv.ini is left as it was.
        QString Data;
    };
    // The returned function runs later, from the table of cases, so it keeps its own copy of the
    // names.
    const auto zaznamy = [](const QStringList &jmena) {
        return [jmena](const QString &slozka) {
            for (const QString &jmeno : jmena)
                Napis(QDir(slozka).filePath(jmeno), "160 znaku\r\n");
        };
    };
    const auto standard = [](bool por, const QByteArray &katalog) {
        return [=](const QString &slozka) {
            Napis(QDir(slozka).filePath("PP.FST"), HlavickaFst({"ODD", "DIL", "POR", "PSK"}));
            // One variant has its column names in lower case, as the file name is in both, so
            // recognition must not depend on case.
            Napis(QDir(slozka).filePath("jp.fst"), HlavickaFst(por ? QStringList{"odd", "por", "jp"}
                                                                   : QStringList{"ODD", "JP"}));
            // A null `katalog` means no catalogue file at all, which differs from a file without
            // content.
            if (!katalog.isNull())
                Napis(QDir(slozka).filePath("KATALOG.FST"), katalog);
        };
    };
    const QString puvodniData = QStringLiteral("PATH=C:\\zuv\\data\\zdroj");
    // The standards differ by two signs: std97 has 2000 in its catalogue but no POR in jp.fst,
    // std98 has POR but not the 2000, and std2000 has both. In lhpIDatabaze the database wins over
    // the record file, so the code is 4321 and not 1111.
    const Pripad pripady[] = {
        {"lhp", zaznamy({"1234.01V", "1234.02v", "poznamka.txt", "abc.01V"}), DruhZdrojeLHP160, 1234, {}, puvodniData},
        {"dvaCelky", zaznamy({"1234.01V", "1234.02V", "5678.01V"}), DruhZdrojeLHP160, 1234, {"V adresáři %1jsou data lhc č.1234 i lhc č.5678. Načítám pouze lhc č.1234 ."}, puvodniData},
        {"std97", standard(false, "2000\r\n"), DruhZdrojeStandard97, 0, {}, puvodniData},
        {"std98", standard(true, ",\r\n0\r\n"), DruhZdrojeStandard98, 0, {}, puvodniData},
        {"std2000", standard(true, " 2000 \r\n1\r\n"), DruhZdrojeStandard2000, 0, {}, puvodniData},
        {"bezJP", [](const QString &s) { Napis(QDir(s).filePath("PP.FST"), HlavickaFst({"ODD"})); }, DruhZdrojeStandard97, 0, {}, puvodniData},
        {"db98", [](const QString &s) { Databaze(s, true); }, DruhZdrojeZorvan98, 4321, {}, "PATH=%1"},
        {"db97", [](const QString &s) { Databaze(s, false); }, DruhZdrojeZorvan97, 4321, {}, "PATH=%1"},
        {"lhpIDatabaze", [&](const QString &s) { zaznamy({"1111.01V"})(s); Databaze(s, true); }, DruhZdrojeZorvan98, 4321, {}, "PATH=%1"},
        {"prazdny", [](const QString &) {}, DruhZdrojeNenastaven, 0, {}, "-"},
    };
    for (const Pripad &pripad : pripady) {
        SCOPED_TRACE(pripad.Slozka);
        // The case before may have rewritten the settings, so every case starts from the same
        // bytes.
        Napis(Vqv(), kVqv);
        const QString slozka = Cesta(QString::fromLatin1("data/") + QString::fromLatin1(pripad.Slozka));
        QDir().mkpath(slozka);
        pripad.Vytvor(slozka);
        // Messages of earlier cases stay in the records; only those after this position belong to
        // the current case.
        const int zpravyPred = mUi->records().size();
        TLesniCelek celek;
        // Found first, written only when told (UrciZdroj does both).
        celek.ZjistiZdroj(false, slozka + u'/', true, false);
        EXPECT_EQ(ObsahVqv(), kVqv);
        celek.ZapisZdroj();
        EXPECT_EQ(celek.DruhZdroje(), pripad.Druh);
        EXPECT_EQ(celek.LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), pripad.Kod);
        QStringList zpravy;
        for (const auto &zaznam : mUi->records().mid(zpravyPred))
            zpravy.append(zaznam.text);
        QStringList ocekavane;
        for (const QString &zprava : pripad.Zpravy)
            ocekavane.append(zprava.arg(slozka));
        EXPECT_EQ(zpravy, ocekavane);
        // A folder of no known kind must leave the settings alone even though ZapisZdroj was
        // called. The checks further down expect written values and are skipped.
        if (pripad.Druh == DruhZdrojeNenastaven) {
            EXPECT_EQ(ObsahVqv(), kVqv);
            EXPECT_EQ(celek.adresarObecnychDatLHP(), QString());
            continue;
        }
        // Only the database cases carry %1 and get the folder filled in; for the others DATA must
        // still hold the path from kVqv.
        EXPECT_EQ(Klic(QStringLiteral("DATA")), pripad.Data.contains(u'%') ? pripad.Data.arg(slozka) : pripad.Data);
        // The folder was handed over with a closing slash but is recorded without it.
        EXPECT_EQ(Klic(QStringLiteral("DATA_OBECNE")), slozka);
        EXPECT_EQ(celek.adresarObecnychDatLHP(), slozka);
        const bool databaze = pripad.Druh == DruhZdrojeZorvan97 || pripad.Druh == DruhZdrojeZorvan98;
        // MANAGER is written for databases only; for the other kinds the key stays missing.
        EXPECT_EQ(Klic(QStringLiteral("MANAGER")), databaze ? QStringLiteral("NE") : QStringLiteral("-"));
        const bool standardni = pripad.Druh == DruhZdrojeStandard97 || pripad.Druh == DruhZdrojeStandard98
                                || pripad.Druh == DruhZdrojeStandard2000;
        EXPECT_EQ(celek.AdresarStandardu(), standardni ? slozka : QString());
    }
}

TEST_F(UrciZdroj, OracleAnswersAreKindsWithoutDataWritten)
{
    struct Pripad
    {
        QString Slozka;
        quint8 Druh;
    };
    // These are connection names and not folders, so nothing is created on disk. The second one
    // has spaces around it to show that the name is trimmed before it is recorded.
    for (const Pripad &pripad : {Pripad{QStringLiteral("ALIAS"), DruhZdrojeIDC},
                                 Pripad{QStringLiteral(" spojeni ZIR-Oracle 2 "), DruhZdrojeZIR}}) {
        Napis(Vqv(), kVqv);
        TLesniCelek celek;
        celek.UrciZdroj(false, pripad.Slozka, true, false);
        EXPECT_EQ(celek.DruhZdroje(), pripad.Druh);
        // DATA keeps its starting value, while DATA_OBECNE takes the trimmed name.
        EXPECT_EQ(Klic(QStringLiteral("DATA")), QStringLiteral("PATH=C:\\zuv\\data\\zdroj"));
        EXPECT_EQ(Klic(QStringLiteral("DATA_OBECNE")), pripad.Slozka.trimmed());
        EXPECT_EQ(celek.adresarObecnychDatLHP(), pripad.Slozka.trimmed());
    }
    EXPECT_TRUE(mUi->records().isEmpty());
}

TEST_F(UrciZdroj, StoreyTableWithoutShareEndsTheProgramUnlessTheCheckIsSkipped)
{
    const QString slozka = Cesta(u"data/stara");
    Databaze(slozka, true, false);
    {
        TLesniCelek celek;
        // The exception comes before anything is settled: the kind stays unset and vqv.ini keeps
        // its bytes, as checked next.
        EXPECT_THROW(celek.UrciZdroj(false, slozka, true, false), EUkonceniAplikace);
        EXPECT_EQ(celek.DruhZdroje(), DruhZdrojeNenastaven);
        EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{"Data nejsou kompatibilní s Zorvan2011."});
        EXPECT_EQ(ObsahVqv(), kVqv);
    }
    TLesniCelek celek;
    // The same folder with the last two arguments swapped: the missing PODIL_ET is now tolerated
    // and the kind is recognised from the header table.
    celek.UrciZdroj(false, slozka, false, true);
    EXPECT_EQ(celek.DruhZdroje(), DruhZdrojeZorvan98);
    // MANAGER is not written: the stand database module is told instead.
    EXPECT_EQ(Klic(QStringLiteral("MANAGER")), QStringLiteral("-"));
    EXPECT_TRUE(PromenneSp_ovr98().NevyhledavatAdresar);
    EXPECT_EQ(Klic(QStringLiteral("DATA")), QStringLiteral("PATH=") + slozka);
}

TEST_F(UrciZdroj, FolderIsOnlyReadAndAnUnreadableHeaderTableSaysSo)
{
    const QString slozka = Cesta(u"data/db");
    Databaze(slozka, true);
    // Another program's lock files stay where they are.
    Napis(QDir(slozka).filePath("PARADOX.LCK"), "zamek");
    Napis(QDir(slozka).filePath("PDOXUSRS.LCK"), "zamek");
    // Taken after the lock files were added, so the comparison below covers them too.
    const auto pred = OtiskySlozky(slozka);
    TLesniCelek celek;
    celek.UrciZdroj(false, slozka, true, false);
    EXPECT_EQ(celek.DruhZdroje(), DruhZdrojeZorvan98);
    EXPECT_EQ(OtiskySlozky(slozka), pred);

    // The name stays but the content is no table, so the kind cannot be decided. That ends in one
    // error message and an unset kind, not in an exception.
    Napis(QDir(slozka).filePath("LHC.DB"), "not a table");
    // The successful call above has written its folder here; without the reset the last check
    // could not show that the failed call writes nothing.
    Napis(Vqv(), kVqv);
    TLesniCelek poskozeny;
    poskozeny.UrciZdroj(false, slozka, true, false);
    EXPECT_EQ(poskozeny.DruhZdroje(), DruhZdrojeNenastaven);
    // An ASSERT, because front() in the next check needs at least one text.
    ASSERT_EQ(mUi->count(Kind::Error), 1);
    EXPECT_TRUE(mUi->texts({Kind::Error}).front().startsWith(QStringLiteral("Druh dat v adresáři ") + slozka));
    EXPECT_EQ(ObsahVqv(), kVqv);
}

TEST_F(UrciZdroj, WithoutFolderTheUserPicksOneFromDataObecne)
{
    const QString slozka = Cesta(u"data/lhp");
    // The code is the number before the dot: 0815 is read as the integer 815, without its leading
    // zero.
    Napis(QDir(slozka).filePath("0815.03V"), "x");
    // The answer has to be queued before UrciZdroj opens the chooser.
    mUi->pushFileName(slozka);
    TLesniCelek celek;
    celek.UrciZdroj(true, QString(), true, false);
    EXPECT_EQ(celek.DruhZdroje(), DruhZdrojeLHP160);
    EXPECT_EQ(celek.LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 815);
    ASSERT_EQ(mUi->count(Kind::Folder), 1);
    EXPECT_EQ(Klic(QStringLiteral("DATA_OBECNE")), slozka);

    // A cancelled chooser finds nothing and writes nothing.
    Napis(Vqv(), kVqv);
    // An empty name is the answer of a cancelled chooser.
    mUi->pushFileName(QString());
    TLesniCelek zruseny;
    zruseny.UrciZdroj(false, QString(), true, false);
    EXPECT_EQ(zruseny.DruhZdroje(), DruhZdrojeNenastaven);
    EXPECT_EQ(ObsahVqv(), kVqv);
}

} // namespace
