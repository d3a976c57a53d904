// The generated units: the committed sample is what the generator writes
// today (so it cannot drift from the table catalogue), generating is
// repeatable to the byte, and the sample opens, loads and saves as a
// planner's unit does.

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/StandardSady.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"
#include "tools/tabledump/TableDump.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <vector>

using Kind = platform::ui::ScriptedInteraction::Kind;
using K = TKomponentaOvr98;

namespace {

const QString Vzorek = QStringLiteral(SUITE_SOURCE_DIR "/testdata/sample");
const QString VzorekStandardu = QStringLiteral(SUITE_SOURCE_DIR "/testdata/standard");

/// Every file of a folder by its path inside it, told as text: tables and
/// indexes as tabledump prints them, other files byte for byte. The
/// folder's README.md is no generated file.
QMap<QString, QString> Obsah(const QString &Slozka)
{
    QMap<QString, QString> obsah;
    QDirIterator it(Slozka, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString soubor = it.next();
        const QString jmeno = QDir(Slozka).relativeFilePath(soubor);
        if (jmeno == u"README.md")
            continue;
        QString text;
        QTextStream out(&text);
        const QString pripona = it.fileInfo().suffix().toUpper();
        if (pripona == u"DB") {
            tabledump::dumpTable(soubor, out);
        } else if (pripona == u"PX") {
            tabledump::dumpIndex(soubor, out);
        } else {
            QFile f(soubor);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << jmeno.toStdString();
            text = QString::fromLatin1(f.readAll().toHex());
        }
        out.flush();
        obsah.insert(jmeno, text);
    }
    return obsah;
}

/// The files that differ between two digests of a folder.
QStringList Zmenene(const QMap<QString, QByteArray> &Pred, const QMap<QString, QByteArray> &Po)
{
    QStringList zmenene;
    for (auto it = Po.cbegin(); it != Po.cend(); ++it)
        if (Pred.value(it.key()) != it.value())
            zmenene.append(it.key());
    return zmenene;
}

class Generator : public testing::Test
{
protected:
    Generator() { RegisterLesOddClasses(); }

    QTemporaryDir mSlozka;
};

TEST_F(Generator, TheCommittedSampleIsWhatTheGeneratorWritesAndWritingTwiceGivesTheSameBytes)
{
    const QString prvni = mSlozka.filePath(QStringLiteral("prvni"));
    const QString druhy = mSlozka.filePath(QStringLiteral("druhy"));
    lhcgen::GenerujSadu(prvni, lhcgen::Vzorek());
    lhcgen::GenerujSadu(druhy, lhcgen::Vzorek());
    EXPECT_EQ(OtiskySlozky(prvni), OtiskySlozky(druhy));

    // Regenerate it with `lhcgen vzorek testdata/sample` when this fails
    // after a deliberate change of the catalogue or of the sample.
    const QMap<QString, QString> novy = Obsah(prvni), ulozeny = Obsah(Vzorek);
    EXPECT_EQ(novy.keys(), ulozeny.keys());
    for (auto it = novy.cbegin(); it != novy.cend(); ++it)
        EXPECT_EQ(it.value().toStdString(), ulozeny.value(it.key()).toStdString()) << it.key().toStdString();
}

TEST_F(Generator, TheCommittedDataStandardFolderIsWhatTheGeneratorWrites)
{
    // Regenerate it with `lhcgen standard testdata/standard` when this fails
    // after a deliberate change of the sample or of the columns.
    lhcgen::ZapisStandardSady(mSlozka.path(), lhcgen::Vzorek());
    const QMap<QString, QString> novy = Obsah(mSlozka.path()), ulozeny = Obsah(VzorekStandardu);
    EXPECT_EQ(novy.keys(), (QStringList{"BZL.FST", "JP.FST", "PP.FST"}));
    EXPECT_EQ(novy, ulozeny);
}

/// The sample copied, opened by the stand database module as a program
/// opens it.
class Vzorku : public Generator
{
protected:
    [[nodiscard]] QString Data() const { return lhcgen::SlozkaDat(mKopie.Sada()); }
    [[nodiscard]] QString Dez() const { return lhcgen::SlozkaDez(mKopie.Sada()); }

    /// Every compartment loaded in table order.
    static std::vector<std::unique_ptr<TOddeleni>> NactiVse(TOvr98 &Ovr)
    {
        std::vector<std::unique_ptr<TOddeleni>> vse;
        platform::data::Table &odd = Ovr.OtevriTabulku(K::TB_ODD);
        for (odd.first(); !odd.eof();)
            vse.push_back(NactiOddeleniCele_DB98(Ovr, false));
        return vse;
    }

    platform::ui::ScopedInteraction mUi; // first: it starts the session state the copy's places go into
    TKopieVzorku mKopie;
};

TEST_F(Vzorku, OpensWithoutAQuestionLoadsWithoutAMessageAndAnUneditedChangeSaveWritesNoByte)
{
    TOvr98 ovr;
    EXPECT_EQ(ovr.AdresarDat(), QDir::cleanPath(Data()));
    ovr.ZavriTabulky();
    const QMap<QString, QByteArray> pred = OtiskySlozky(Data());
    QList<int> cisla;
    for (const std::unique_ptr<TOddeleni> &oddeleni : NactiVse(ovr)) {
        ASSERT_NE(oddeleni, nullptr);
        cisla.append(oddeleni->ODD());
        EXPECT_TRUE(UlozZmenyOddeleni_DB98(*oddeleni, ovr, false)) << oddeleni->ODD();
    }
    EXPECT_EQ(cisla, (QList<int>{1, 2, 3, 4, 5}));
    ovr.ZavriTabulky();
    EXPECT_EQ(Zmenene(pred, OtiskySlozky(Data())), QStringList());
    EXPECT_EQ(mUi->records().size(), 0) << mUi->texts({Kind::Message, Kind::Warning, Kind::Error}).join(u'\n').toStdString();
}

TEST_F(Vzorku, EveryStandTableAndEveryManagementSetTableHasRows)
{
    TOvr98 ovr;
    for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu())
        if (tabulka.Sablona) {
            const std::unique_ptr<platform::data::Table> t =
                ovr.Databaze(tabulka.Databaze).openTable(QString::fromLatin1(tabulka.Soubor));
            EXPECT_GT(t->recordCount(), 0) << tabulka.Soubor;
        }
    for (const char *soubor : {"ORGUR3.DB", "Probir.DB", "KATEGPOR.DB"})
        EXPECT_GT(ovr.DB_ph98().openTable(QString::fromLatin1(soubor))->recordCount(), 0) << soubor;
    for (const char *soubor : {"HsDez.NEX", "LTDez.NEX", "DrKtgDez.NEX", "SpecPDez.NEX", "CisHsDez.NEX", "dez.ini"})
        EXPECT_TRUE(QFileInfo::exists(QDir(Dez()).filePath(QString::fromLatin1(soubor)))) << soubor;
    // The proposal rows of every kind the storeys hold: afforestation,
    // regeneration, tending and cleaning.
    const std::unique_ptr<platform::data::Table> navrhy = ovr.DB_zr98().openTable(QStringLiteral("NAVRH.DB"));
    QSet<int> druhy;
    for (navrhy->first(); !navrhy->eof(); navrhy->next())
        druhy.insert(navrhy->asInteger(u"N_Druh_vykonu") >= 10 ? navrhy->asInteger(u"N_Druh_vykonu") : 0);
    EXPECT_EQ(druhy, (QSet<int>{0, 10, 11, 12}));
}

TEST_F(Vzorku, EveryStandGroupHasTheTargetSetItsForestTypeAndRegionGive)
{
    TOvr98 ovr;
    tciselnik ciselnik;
    PrevezmiTabulky(ciselnik, ovr);
    int skupin = 0;
    for (const std::unique_ptr<TOddeleni> &oddeleni : NactiVse(ovr))
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni->DilecMN()))
            for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
                for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                    const int cil = int(skupina->GetPropertyAsInteger(QStringLiteral("CIL_HS")));
                    const QString oznaceni = skupina->GetPropertyAsString(QStringLiteral("CeleOznaceni"));
                    EXPECT_TRUE(cil >= 1 && cil <= 99) << "a two-digit target set: " << cil << " in "
                                                       << oznaceni.toStdString();
                    EXPECT_EQ(cil, ciselnik.CIHODleLTaOblasti(skupina->GetPropertyAsString(QStringLiteral("LT")),
                                                              porost->LES_OBL(),
                                                              porost->GetPropertyAsString(QStringLiteral("LES_PODOBL"))))
                        << oznaceni.toStdString();
                    ++skupin;
                }
    UvolniTabulky(ciselnik);
    EXPECT_GT(skupin, 5);
}

TEST_F(Generator, TheSyntheticUnitHasItsSize)
{
    const QString sada = mSlozka.filePath(QStringLiteral("celek"));
    lhcgen::GenerujSadu(sada, lhcgen::SyntetickyCelek(50));
    platform::data::Database data(QStringLiteral("DB_QV98"), lhcgen::SlozkaDat(sada));
    EXPECT_EQ(data.openTable(QStringLiteral("ODDELENI.DB"))->recordCount(), 50);
    EXPECT_EQ(data.openTable(QStringLiteral("DREVINA.DB"))->recordCount(), 50 * 48);
}

} // namespace
