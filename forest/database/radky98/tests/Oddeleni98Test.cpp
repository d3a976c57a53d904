// Loading and saving a compartment: the round trip through an empty
// database, the rows the load reads or reports, and what a change save
// writes.

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/tests/ModulSRadky.h"
#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/database/tests/RadkyOvr98.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"
#include "platform/data/TableData.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>
#include <vector>

using platform::data::Table;
using Kind = platform::ui::ScriptedInteraction::Kind;
using K = TKomponentaOvr98;

namespace {

// The ASSERT ends this helper alone, not the test that calls it: an unknown property or refused
// value is recorded with the property's name, and the caller carries on. Later mismatches in the
// same test may follow from that first failure.
void Nastav(TElement &Prvek, const char *Vlastnost, const QString &Hodnota)
{
    ASSERT_TRUE(SetPropValueByName(&Prvek, QString::fromLatin1(Vlastnost), Hodnota)) << Vlastnost;
}

/// Compartment 12 with one element of every kind, Czech texts and colours.
TOddeleni &PostavOddeleni(TLHC &Lhc)
{
    // Tests depend on the values set from here down: the golden tables, the felling texts such as
    // "SM 40, BK 40; TV_P=1,5 TV_NAL=1" and the stand path "12A1". A change here means changing
    // those expectations too.
    TOddeleni &odd = Novy<TOddeleni>(Lhc.OddeleniMN(), QStringLiteral("12"));
    odd.SetODD(12);
    TDilec &dilec = Novy<TDilec>(odd.DilecMN(), QStringLiteral("A"));
    dilec.SetDIL(QStringLiteral("A"));
    TPorost &porost = Novy<TPorost>(dilec.PorostMN(), QStringLiteral("1"));
    porost.SetPOR(QStringLiteral("1"));
    porost.SetLES_OBL(QStringLiteral("16"));
    Nastav(porost, "OLH_98", QStringLiteral("12"));
    // The stand's properties are created before one of them is coloured two lines below. The stand
    // group and the species line further down keep the same order.
    porost.VytvorVlastnosti();
    Nastav(porost, "POR_TEXT_Vse", QStringLiteral("Smrková tyčovina, příliš žluťoučký kůň"));
    NastavBarvuProperty(&porost, QStringLiteral("LES_OBL"), clYellow);
    Nastav(Novy<TKategorie1>(porost.Kategorie1MN(), QStringLiteral("10a")), "KATEGORIE", QStringLiteral("10a"));
    porost.SetZVL_STATUTn(1, QStringLiteral("55"));
    Novy<TBezlesi>(porost.BezlesiMN(), QStringLiteral("1")).SetBZL(1);
    // Numbers set by property name are text with a decimal comma, so a quarter is "0,25"; the
    // typed setters take plain numbers, as SetPlocha(2.5) does.
    Nastav(*porost.AktualniBezlesi(), "BZL_P_st", QStringLiteral("0,25"));
    Novy<TJinyPozemek>(porost.JinyPozemekMN(), QStringLiteral("2")).SetJP(2);
    Novy<TOstatni>(porost.OstatniMN(), QStringLiteral("3")).SetOP(3);
    TPorostniSkupina &skupina = Novy<TPorostniSkupina>(porost.PorostniSkupinaMN(), QStringLiteral("1a"));
    skupina.SetPSK(QStringLiteral("1a"));
    skupina.SetPlocha(2.5);
    Nastav(skupina, "LT", QStringLiteral("4K9"));
    Nastav(skupina, "PSK_TEXT", QStringLiteral("Okraj poškozen větrem, doplnit jedlí."));
    skupina.VytvorVlastnosti();
    NastavBarvuProperty(&skupina, QStringLiteral("LT"), clAqua);
    TEtaz &etaz = Novy<TEtaz>(skupina.EtazMN(), QStringLiteral("1"));
    etaz.SetETAZ(QStringLiteral("1"));
    Nastav(etaz, "VEK", QStringLiteral("45"));
    Nastav(etaz, "HS", QStringLiteral("245"));
    Nastav(etaz, "ETAZ_PS", QStringLiteral("2,5"));
    Nastav(etaz, "ZAKM", QStringLiteral("8"));
    Nastav(etaz, "Rok_zjisteni_zasoby", QStringLiteral("2011"));
    Nastav(etaz, "TV_P", QStringLiteral("1,5"));
    Nastav(etaz, "TV_NAL", QStringLiteral("1"));
    // The order matters to the tests, which take SM as the first line of the storey and BK as the
    // second. The two shares of 50 make up 100.
    for (const char *zkratka : {"SM", "BK"}) {
        TDrevina &drevina = Novy<TDrevina>(etaz.DrevinaMN(), QString::fromLatin1(zkratka));
        drevina.SetDR_ZKR(QString::fromLatin1(zkratka));
        Nastav(drevina, "ZAST", QStringLiteral("50"));
        Nastav(drevina, "TLOUSTKA", QStringLiteral("24"));
        Nastav(drevina, "VYSKA", QStringLiteral("19"));
        Nastav(drevina, "DR_ZAS_CEL", QStringLiteral("310"));
        Nastav(drevina, "DR_TV", QStringLiteral("40"));
    }
    // After the loop the current line is the last one added, BK. The round trip therefore looks
    // for the yellow ZAST on the line at index 1.
    etaz.AktualniDrevina()->VytvorVlastnosti();
    NastavBarvuProperty(etaz.AktualniDrevina(), QStringLiteral("ZAST"), clYellow);
    TPoskozeni &poskozeni = Novy<TPoskozeni>(etaz.DrevinaMN()->Drevina()->PoskozeniMN(), QStringLiteral("11"));
    poskozeni.SetPOSKOZ_D(11);
    Nastav(poskozeni, "POSKOZ_R", QStringLiteral("10"));
    auto *zalesneni = new TZalesneni;
    // The set receives the raw pointer and nothing here deletes it; the pointer is used below just
    // to fill in the element already attached.
    etaz.ZalesneniMN()->SetNextElement(zalesneni);
    Nastav(*zalesneni, "ZAL_DR", QStringLiteral("JD"));
    Nastav(*zalesneni, "ZAL_DR_P", QStringLiteral("100"));
    Nastav(*zalesneni, "ZAL_P_st", QStringLiteral("0,3"));
    Nastav(etaz, "ZAL_DRUH", QStringLiteral("2"));
    return odd;
}

/// A hash of every file of a folder, by name.
QMap<QString, QByteArray> Otisky(const QString &Slozka)
{
    // The map is sorted by file name, so two calls can be compared with == whatever order the
    // iterator gives. Subfolders are not entered. A file that cannot be opened is recorded as a
    // test failure and the loop goes on to the next.
    QMap<QString, QByteArray> otisky;
    for (QDirIterator it(Slozka, QDir::Files); it.hasNext();) {
        QFile soubor(it.next());
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        otisky.insert(it.fileName(), QCryptographicHash::hash(soubor.readAll(), QCryptographicHash::Sha1));
    }
    return otisky;
}

// Compartments are built in `mLhc`, saved through the inherited module `mOvr`, and read back into
// `mNactene` or, after a change save, into an owner of their own in `mZnovu`. The pointers that
// the helpers return are borrowed from those owners and stay usable until the fixture goes. Otevri
// has to run before anything that uses `mOvr`.
class Oddeleni98 : public ModulSRadky
{
protected:
    /// An empty database with one unit row, and `Radky`.
    void Otevri(const std::function<void(TRadkyOvr98 &)> &Radky = {})
    {
        // The unit row is added before the caller's rows, so that a compartment row with VAZBA 1
        // has a parent to hang on.
        ModulSRadky::Otevri([&](TRadkyOvr98 &radky) {
            radky.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
            if (Radky)
                Radky(radky);
        });
    }

    /// Loads a compartment into `mNactene`.
    TOddeleni *Nacti(const QString &Cislo)
    {
        // The number is passed on as text, exactly as the test gives it, which lets tests try " 1
        // 2" or "x". A null result means no such compartment was loaded, and nothing is added to
        // `mNactene`.
        std::unique_ptr<TOddeleni> odd = NactiOddeleni98(Cislo, *mOvr, false);
        if (!odd)
            return nullptr;
        // The address has to be taken before release() empties the unique_ptr. From the next line
        // on the set holds the element, and the caller gets a borrowed pointer.
        TOddeleni *vysledek = odd.get();
        mNactene.OddeleniMN()->SetNextElement(odd.release());
        return vysledek;
    }

    /// Compartment 12 saved whole into an empty database and loaded again.
    TOddeleni *UlozANacti()
    {
        Otevri();
        // A failed save is passed on as nullptr, so a test needs one ASSERT_NE to cover both the
        // save and the load.
        if (!UlozOddeleni_DB98(PostavOddeleni(mLhc), *mOvr, false))
            return nullptr;
        return Nacti(QStringLiteral("12"));
    }

    /// Saves the changes of a loaded compartment (the removed elements' rows
    /// first) and loads it again with a fresh module, as the next program
    /// run does.
    TOddeleni *UlozZmenyANacti(TOddeleni &Odd)
    {
        // EXPECT is used because ASSERT needs a function returning void. The reload therefore
        // still runs after a failed save, and the test sees both results.
        EXPECT_TRUE(UlozZmenyOddeleni_DB98(Odd, *mOvr, false));
        // The messages collected since the start of the test are compared, not just those of this
        // save. A test that has already provoked a message cannot use this helper without failing
        // here.
        EXPECT_EQ(S(Zpravy()), S(QStringList()));
        // The module with its open tables is destroyed before the new one is made, so the reload
        // cannot be answered from rows held in memory. A Table reference taken through T()
        // earlier, and a hook set on it, do not outlive this line. `Odd` does, because it belongs
        // to a TLHC and not to the module.
        mOvr.reset();
        mOvr.emplace();
        std::unique_ptr<TOddeleni> odd = NactiOddeleni98(QString::number(Odd.ODD()), *mOvr, false);
        if (!odd)
            return nullptr;
        TOddeleni *vysledek = odd.get();
        // Each reload gets its own TLHC, so the compartment that was saved stays alive beside the
        // new one and the two can be compared. Growth of the vector moves the unique_ptrs, not the
        // objects they point to.
        mZnovu.emplace_back(std::make_unique<TLHC>())->OddeleniMN()->SetNextElement(odd.release());
        return vysledek;
    }

    // The chain is dereferenced without checks: the compartment needs a sub-compartment and a
    // current stand, and for Etaz also a current stand group and storey.
    static TPorost &Porost(TOddeleni &Odd) { return *Odd.Dilec()->AktualniPorost(); }
    static TEtaz &Etaz(TOddeleni &Odd) { return *Porost(Odd).AktualniPorostniSkupina()->AktualniEtaz(); }

    // The list grows through the whole test and is not emptied by reading it. A test that expects
    // a second message has to skip the first, for example with mid(1).
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}); }

    /// The rows of a stand table, as tabledump lists them.
    [[nodiscard]] QString Vypis(const QString &Soubor) const { return VypisTabulek(mSlozky.Data()).value(Soubor); }

    // Owner of the compartments built by PostavOddeleni, which are the source of the full saves.
    TLHC mLhc;
    // Owner of the compartments read by Nacti.
    TLHC mNactene;
    // One owner for each reload made by UlozZmenyANacti, in the order of the saves.
    std::vector<std::unique_ptr<TLHC>> mZnovu;
};

// ---------------------------------------------------------------------------
// The round trip

/// The stand tables a compartment of every element kind fills.
const QStringList TabulkyOddeleni{"ODDELENI.DB", "DILEC.DB",    "POROST.DB",   "POR_POZN.DB", "PREKRYV.DB",
                                  "ZvlSt.DB",    "BEZLESI.DB",  "JINE_POZ.DB", "OST_POZ.DB",  "PS.DB",
                                  "PS_POZN.DB",  "ETAZ.DB",     "DREVINA.DB",  "NAVRH.DB",    "POSKOZ.DB"};

// Two independent checks: the rows are compared with stored dumps, and the loaded model with the
// built one. The dumps catch a save and a load that are wrong in the same way, which the round
// trip alone would let pass.
TEST_F(Oddeleni98, ACompartmentSavedWholeLoadsAsItWasAndItsRowsAreTheGoldenOnes)
{
    Otevri();
    TOddeleni &odd = PostavOddeleni(mLhc);
    ASSERT_TRUE(UlozOddeleni_DB98(odd, *mOvr, false));
    EXPECT_EQ(S(Zpravy()), S(QStringList()));
    // The save writes back into the model: the compartment now has its row's identifier, and its
    // original designation is the number it was saved under.
    EXPECT_GT(odd.RId(), 0);
    EXPECT_EQ(odd.Puvodni_oznaceni(), QStringLiteral("12"));

    const QMap<QString, QString> vypis = VypisTabulek(mSlozky.Data());
    for (const QString &tabulka : TabulkyOddeleni) {
        // Each dump is named after its table, for example ODDELENI.DB.txt. A table missing from
        // the listing gives an empty string and so differs from a dump that has content.
        QFile vzor(QStringLiteral(SUITE_SOURCE_DIR "/testdata/oddeleni98/") + tabulka + QStringLiteral(".txt"));
        ASSERT_TRUE(vzor.open(QIODevice::ReadOnly)) << tabulka.toStdString();
        EXPECT_EQ(vypis.value(tabulka), QString::fromUtf8(vzor.readAll())) << tabulka.toStdString();
    }

    // Blanks inside the number do not matter: " 1 2" finds compartment 12.
    TOddeleni *nactene = Nacti(QStringLiteral(" 1 2"));
    ASSERT_NE(nactene, nullptr);
    EXPECT_EQ(S(Zpravy()), S(QStringList()));
    // Porovnej collects the differences as texts, so a failure lists them all at once instead of
    // stopping at the first.
    QStringList rozdily;
    Porovnej(odd, *nactene, QStringLiteral("ODD 12"), rozdily);
    EXPECT_EQ(S(rozdily), S(QStringList()));
    TPorost &porost = *nactene->Dilec()->AktualniPorost();
    // The three colours given by PostavOddeleni are checked one by one, on the stand, the stand
    // group and the second species line.
    EXPECT_EQ(BarvaProperty(&porost, QStringLiteral("LES_OBL")), clYellow);
    EXPECT_EQ(BarvaProperty(porost.AktualniPorostniSkupina(), QStringLiteral("LT")), clAqua);
    EXPECT_EQ(BarvaProperty(PrvkyMnoziny<TDrevina>(porost.AktualniPorostniSkupina()->AktualniEtaz()->DrevinaMN()).at(1),
                            QStringLiteral("ZAST")),
              clYellow);
}

// Two measures are compared with the number of rows added to each file: the changes counted by its
// data, which must be equal, and the runs of the rule before a post, which must not be more. A
// file that gained two rows must show exactly two changes.
TEST_F(Oddeleni98, AWholeSaveWritesEachNewRowOnce)
{
    Otevri();
    // State of one file before the save: a table that reads it, its change counter and its number
    // of rows.
    struct Stav
    {
        Table *Tabulka;
        quint64 Zmeny;
        int Radky;
    };
    // Counting goes through a new cursor, so the position of the module's own table is left alone.
    const auto radky = [](const Table &t) { return t.newCursor()->recordCount(); };
    QMap<QString, Stav> pred; // several cursors share the rows of one file
    // The rules before a post run once for each row stored, not again for
    // rows posted before: counted around the module's own rules.
    QMap<QString, int> posty;
    QList<std::pair<Table *, Table::Hook>> pravidla;
    for (Table *tabulka : TabulkyDat98(*mOvr)) {
        // Tables sharing a file have the same path and overwrite each other's entry. That does no
        // harm, because nothing is written between the snapshots.
        pred.insert(tabulka->path(), {tabulka, tabulka->data().changeCount(), radky(*tabulka)});
        const Table::Hook pravidlo = tabulka->hook(Table::Event::BeforePost);
        pravidla.append({tabulka, pravidlo});
        // The wrapper counts and then calls the module's own rule, so the save behaves as it would
        // without the test. Counts are added up by path, which puts all the tables of one file
        // together.
        tabulka->setHook(Table::Event::BeforePost, [&posty, pravidlo](Table &t) {
            ++posty[t.path()];
            if (pravidlo)
                pravidlo(t);
        });
    }
    // The result is kept and asserted only after the rules are back. An ASSERT here could leave
    // the test with wrappers still installed that refer to the local `posty`.
    const bool ulozeno = UlozOddeleni_DB98(PostavOddeleni(mLhc), *mOvr, false);
    for (const auto &[tabulka, pravidlo] : std::as_const(pravidla))
        tabulka->setHook(Table::Event::BeforePost, pravidlo);
    ASSERT_TRUE(ulozeno);
    for (const Stav &s : pred) {
        if (QFileInfo(s.Tabulka->path()).fileName() == u"ID.DB")
            continue; // the counters are written as their blocks are reserved
        const int pridano = radky(*s.Tabulka) - s.Radky;
        // A row written again after it was first stored would make the change count larger than
        // the number of rows added, even though the final contents were the same.
        EXPECT_EQ(s.Tabulka->data().changeCount() - s.Zmeny, quint64(pridano)) << s.Tabulka->path().toStdString();
        // An upper bound is enough: a row may be stored without the rule having run, but the rule
        // must not run more often than rows were added.
        EXPECT_LE(posty.value(s.Tabulka->path()), pridano) << s.Tabulka->path().toStdString();
    }
    // Guards the loop above against passing for nothing: without a single counted post, zero would
    // be within every bound.
    EXPECT_GT(posty.value(T(K::TB_ETAZ).path()), 0);
}

TEST_F(Oddeleni98, AStandWhoseRowCannotBeWrittenKeepsItsIdentifiersForTheRowsBelowIt)
{
    Otevri();
    TOddeleni &odd = PostavOddeleni(mLhc);
    TPorost &porost = Porost(odd);
    // The designation "12" has two characters and the column takes one, so writing the stand's
    // data fails although its identifiers can be stored.
    porost.SetPOR(QStringLiteral("12")); // one character wide
    // The save answers false and reports one message, yet it goes on to the levels below the
    // stand. The rows checked next show how far it got.
    EXPECT_FALSE(UlozOddeleni_DB98(odd, *mOvr, false));
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().front().startsWith(QStringLiteral("Chyba při ukládání porostu : "))) << S(Zpravy());
    // The stand's row holds its ID and parent alone, and its group hangs on it.
    const std::unique_ptr<Table> porosty = T(K::TB_Porost).newCursor();
    // One row and not none: the row with ID and VAZBA survives the failed write. Without it the
    // stand group below would point to a parent that does not exist.
    ASSERT_EQ(porosty->recordCount(), 1);
    EXPECT_EQ(porosty->asInteger(u"ID"), porost.RId());
    EXPECT_EQ(porosty->asInteger(u"VAZBA"), odd.Dilec()->RId());
    EXPECT_TRUE(porosty->isNull(u"POR"));
    const std::unique_ptr<Table> skupiny = T(K::TB_SK).newCursor();
    ASSERT_EQ(skupiny->recordCount(), 1);
    EXPECT_EQ(skupiny->asInteger(u"VAZBA"), porost.RId());
}

// The first half compares whole files, the second the table listings. Hashes show that nothing at
// all was touched; listings tell which table changed once something should.
TEST_F(Oddeleni98, AChangeSaveWithoutEditsWritesNoByteAndAnEditedSpeciesLineOnlyItsRows)
{
    TOddeleni *odd = UlozANacti();
    ASSERT_NE(odd, nullptr);
    const QMap<QString, QByteArray> pred = Otisky(mSlozky.Data());
    EXPECT_TRUE(UlozZmenyOddeleni_DB98(*odd, *mOvr, false));
    // The hashes cover every file of the data folder, the counters among them, so a save without
    // edits may not reserve identifiers either.
    EXPECT_EQ(Otisky(mSlozky.Data()), pred);

    const QMap<QString, QString> vypisPred = VypisTabulek(mSlozky.Data());
    TPorost &porost = *odd->Dilec()->AktualniPorost();
    TDrevina &bk = *PrvkyMnoziny<TDrevina>(porost.AktualniPorostniSkupina()->AktualniEtaz()->DrevinaMN()).at(1);
    Nastav(bk, "ZAST", QStringLiteral("35"));
    // The value is set by property name and the line is then marked as edited by hand, as the
    // other tests here do when they change a stored species line.
    bk.SetBylEditovan(true);
    EXPECT_TRUE(UlozZmenyOddeleni_DB98(*odd, *mOvr, false));
    EXPECT_EQ(S(Zpravy()), S(QStringList()));
    const QMap<QString, QString> vypisPo = VypisTabulek(mSlozky.Data());
    QStringList zmenene;
    // Tables whose listing differs are collected by name. A table that is new in the second
    // listing counts as changed if it has any text, because the missing earlier entry reads as an
    // empty string.
    for (auto it = vypisPo.cbegin(); it != vypisPo.cend(); ++it)
        if (it.value() != vypisPred.value(it.key()))
            zmenene.append(it.key());
    EXPECT_EQ(S(zmenene), S(QStringList{QStringLiteral("DREVINA.DB")}));
    EXPECT_EQ(S(RadkyTabulky(T(K::TB_DR), {QStringLiteral("DR_ZKR"), QStringLiteral("ZAST")})), S((QStringList{QStringLiteral("DR_ZKR=SM ZAST=50"), QStringLiteral("DR_ZKR=BK ZAST=35")})));
}

// ---------------------------------------------------------------------------
// The load

TEST_F(Oddeleni98, TheLoadReportsDuplicatesAndNamesRepeatedDesignations)
{
    Otevri([](TRadkyOvr98 &r) {
        r.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 3}, {u"ID", 10}});
        r.Pridej(QStringLiteral("DILEC.DB"), {{u"VAZBA", 10}, {u"DIL", QStringLiteral("A")}, {u"ID", 11}});
        r.Pridej(QStringLiteral("POROST.DB"),
                 {{u"VAZBA", 11}, {u"POR", QStringLiteral("1")}, {u"ID", 12}, {u"ZVL_STATUS", 1}});
        // The same stand again, with a stand group that must not be read.
        r.Pridej(QStringLiteral("POROST.DB"), {{u"VAZBA", 11}, {u"POR", QStringLiteral("1")}, {u"ID", 13}});
        // It hangs on stand 13, the duplicate. Had the load gone on below that stand, group "9"
        // would have been read.
        r.Pridej(QStringLiteral("PS.DB"), {{u"VAZBA", 13}, {u"PSK", QStringLiteral("9")}, {u"ID", 14}});
        // Three rows with the same designation 5 are kept and told apart by a letter: 20 stays
        // "5", 21 becomes "5a" and 22 becomes "5b".
        for (qint64 id : {20, 21, 22})
            r.Pridej(QStringLiteral("BEZLESI.DB"), {{u"VAZBA", 12}, {u"BZL", 5}, {u"ID", id}});
        // Designation 0 is not valid: the row is reported and left out of the stand, which is why
        // ID 23 is missing from the expected list.
        r.Pridej(QStringLiteral("BEZLESI.DB"), {{u"VAZBA", 12}, {u"BZL", 0}, {u"ID", 23}});
        // The stand row says status 1, but the stand's own status rows say 2 and 3. This sets up
        // the case where the first row is taken over.
        r.Pridej(QStringLiteral("ZvlSt.DB"), {{u"VAZBA", 12}, {u"ID", 30}, {u"ZVL_STATUT", QStringLiteral("2")}});
        r.Pridej(QStringLiteral("ZvlSt.DB"), {{u"VAZBA", 12}, {u"ID", 31}, {u"ZVL_STATUT", QStringLiteral("3")}});
        r.Pridej(QStringLiteral("PS.DB"), {{u"VAZBA", 12}, {u"PSK", QStringLiteral("1")}, {u"ID", 40}});
        r.Pridej(QStringLiteral("ETAZ.DB"), {{u"VAZBA", 40}, {u"ETAZ", QStringLiteral("1")}, {u"ID", 41}});
        // SM of the mixture first, then SM; BK, then BK of the mixture.
        r.Pridej(QStringLiteral("DREVINA.DB"),
                 {{u"VAZBA", 41}, {u"ID", 50}, {u"DR_ZKR", QStringLiteral("SM")}, {u"PROC_SOUS", 100}});
        r.Pridej(QStringLiteral("DREVINA.DB"), {{u"VAZBA", 41}, {u"ID", 51}, {u"DR_ZKR", QStringLiteral("SM")}});
        r.Pridej(QStringLiteral("DREVINA.DB"), {{u"VAZBA", 41}, {u"ID", 52}, {u"DR_ZKR", QStringLiteral("BK")}});
        r.Pridej(QStringLiteral("DREVINA.DB"),
                 {{u"VAZBA", 41}, {u"ID", 53}, {u"DR_ZKR", QStringLiteral("BK")}, {u"PROC_SOUS", 100}});
        r.Pridej(QStringLiteral("POSKOZ.DB"), {{u"Vazba", 51}, {u"Druh_poskozeni", 0}, {u"Stupen_poskozeni", 0}});
        r.Pridej(QStringLiteral("POSKOZ.DB"), {{u"Vazba", 51}, {u"Druh_poskozeni", 4}, {u"Stupen_poskozeni", 2}});
    });
    TOddeleni *odd = Nacti(QStringLiteral("3"));
    ASSERT_NE(odd, nullptr);
    // The order follows the reading: the wrong treeless area belongs to stand 12 and is met before
    // the second stand row, 13. In "3A1" the parts are compartment 3, sub-compartment A and stand
    // 1.
    EXPECT_EQ(S(Zpravy()), S({
                               QStringLiteral("Porost: 3A1 vyskytuje se chybné označení bezlesi."),
                               QStringLiteral("3A1 vyskytuje se duplicitní označení porostu.vazba=11  id=13"),
                           }));
    TDilec &dilec = *odd->Dilec();
    ASSERT_EQ(dilec.PorostMN()->PocetPrvku(), 1);
    TPorost &porost = *dilec.AktualniPorost();
    // The first of the two equal rows wins, and the later one is dropped.
    EXPECT_EQ(porost.RId(), 12);
    QStringList bezlesi;
    for (TBezlesi *b : PrvkyMnoziny<TBezlesi>(porost.BezlesiMN()))
        bezlesi.append(b->GetName() + u'=' + QString::number(b->RId()));
    EXPECT_EQ(S(bezlesi), S((QStringList{"BZL 5=20", "BZL 5a=21", "BZL 5b=22"})));

    // The stand row's "1" had no row of its own: the first row takes it.
    const QList<TZvlSt *> statuty = PrvkyMnoziny<TZvlSt>(porost.ZvlStMN());
    ASSERT_EQ(statuty.size(), 2);
    EXPECT_EQ(statuty[0]->ZVL_STATUT(), QStringLiteral("1"));
    // Row 30 held "2" in the file and now carries "1". The model differs from its row, so the
    // element is expected to be marked as edited, and so is the stand.
    EXPECT_EQ(statuty[0]->RId(), 30);
    EXPECT_TRUE(statuty[0]->BylEditovan());
    EXPECT_EQ(statuty[1]->ZVL_STATUT(), QStringLiteral("3"));
    EXPECT_TRUE(porost.BylEditovan());

    TEtaz &etaz = *porost.AktualniPorostniSkupina()->AktualniEtaz();
    QStringList dreviny;
    for (TDrevina *d : PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()))
        dreviny.append(d->GetName() + u'=' + QString::number(d->RId()) + u'/'
                       + QString::number(d->PoskozeniMN()->PocetPrvku()));
    // Two SM lines and two BK lines remain without a duplicate message, because one of each pair
    // belongs to the mixture (PROC_SOUS 100). The number after the slash is the count of damage
    // elements.
    EXPECT_EQ(S(dreviny), S({"SMs DREV=50/0", "DREV SM =51/1", "DREV BK =52/0", "DREV BKs=53/0"}));
}

TEST_F(Oddeleni98, EachSpeciesLineOfAStoreyOfManyTakesItsOwnAbbreviationAndARepeatIsADuplicate)
{
    // More abbreviations than a load keeps normalised, in several spellings;
    // the repeats come after the first of them was given up, while the
    // second is still kept, and as the very text read before.
    const char *const zkratky[] = {"sm", "bk", " db", "JD", "bo ", "md", "lp", "js", "jv", "SM", " bk", "jv"};
    // The twelve rows get the identifiers 50 to 61 in the order of the array, so the position of
    // an abbreviation gives its ID: the second "SM" is at index 9 and has ID 59.
    Otevri([&](TRadkyOvr98 &r) {
        r.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 3}, {u"ID", 10}});
        r.Pridej(QStringLiteral("DILEC.DB"), {{u"VAZBA", 10}, {u"DIL", QStringLiteral("A")}, {u"ID", 11}});
        r.Pridej(QStringLiteral("POROST.DB"), {{u"VAZBA", 11}, {u"POR", QStringLiteral("1")}, {u"ID", 12}});
        r.Pridej(QStringLiteral("PS.DB"), {{u"VAZBA", 12}, {u"PSK", QStringLiteral("1")}, {u"ID", 40}});
        r.Pridej(QStringLiteral("ETAZ.DB"), {{u"VAZBA", 40}, {u"ETAZ", QStringLiteral("1")}, {u"ID", 41}});
        qint64 id = 50;
        for (const char *zkratka : zkratky)
            r.Pridej(QStringLiteral("DREVINA.DB"),
                     {{u"VAZBA", 41}, {u"ID", id++}, {u"DR_ZKR", QString::fromLatin1(zkratka)}});
    });
    TOddeleni *odd = Nacti(QStringLiteral("3"));
    ASSERT_NE(odd, nullptr);
    TEtaz &etaz = *odd->Dilec()->AktualniPorost()->AktualniPorostniSkupina()->AktualniEtaz();
    QStringList dreviny;
    for (TDrevina *d : PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()))
        dreviny.append(d->DR_ZKR() + u'=' + QString::number(d->RId()));
    // Nine of the twelve rows stay. Abbreviations come out in capitals, without leading blanks and
    // padded to three characters, so " db" reads as "DB ".
    EXPECT_EQ(S(dreviny), S({"SM =50", "BK =51", "DB =52", "JD =53", "BO =54", "MD =55", "LP =56", "JS =57",
                             "JV =58"}));
    const QStringList zpravy = Zpravy();
    ASSERT_EQ(zpravy.size(), 3) << S(zpravy);
    // Pairs of abbreviation and row, in reading order. The ID must be that of the repeat, not of
    // the line kept: BK was first read from row 51, but the message names row 60.
    const char *const duplicitni[][2] = {{"SM", "id=59"}, {"BK", "id=60"}, {"JV", "id=61"}};
    for (int i = 0; i < 3; ++i) {
        const QString duplicita = QString::fromLatin1(duplicitni[i][0]) + QStringLiteral(" vyskytuje se duplicitní drevina.");
        EXPECT_TRUE(zpravy[i].contains(duplicita)) << S(zpravy);
        EXPECT_TRUE(zpravy[i].endsWith(QString::fromLatin1(duplicitni[i][1]))) << S(zpravy);
    }
}

// Counterpart of the case above where a status was taken over: here the stand row's status 55 is
// found among the status rows, so there is nothing to correct.
TEST_F(Oddeleni98, AStatusOfTheStandRowFoundInItsOwnRowMarksNothingEdited)
{
    Otevri([](TRadkyOvr98 &r) {
        r.CeleOddeleni(1, 4, 100);
        r.Uprav(QStringLiteral("POROST.DB"), 103, u"ZVL_STATUS", 55);
        r.Pridej(QStringLiteral("ZvlSt.DB"), {{u"VAZBA", 103}, {u"ID", 900}, {u"ZVL_STATUT", QStringLiteral("56")}});
    });
    TOddeleni *odd = Nacti(QStringLiteral("4"));
    ASSERT_NE(odd, nullptr);
    TPorost &porost = *odd->Dilec()->AktualniPorost();
    ASSERT_EQ(porost.RId(), 103);
    QStringList statuty;
    // An asterisk after the status shows an element marked as edited; the expected list has none.
    for (TZvlSt *z : PrvkyMnoziny<TZvlSt>(porost.ZvlStMN()))
        statuty.append(z->ZVL_STATUT() + (z->BylEditovan() ? QStringLiteral("*") : QString()));
    EXPECT_EQ(S(statuty), S((QStringList{"55", "56"})));
    // The question goes down through the whole compartment, so an element wrongly marked at a
    // lower level would be noticed too.
    EXPECT_FALSE(odd->BylEditovanNeboNoveVytvorenRekurz());
}

TEST_F(Oddeleni98, TheWalkFromTheFirstRowVisitsEveryCompartmentAndAnUnknownNumberIsNil)
{
    Otevri([](TRadkyOvr98 &r) {
        r.CeleOddeleni(1, 7, 100);
        r.CeleOddeleni(1, 2, 1000);
        r.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 9}, {u"ID", 5000}});
    });
    Table &oddeleni = T(K::TB_ODD);
    QStringList navstivene;
    // The loop has no step of its own because the load moves the table on to the next compartment.
    // If it stopped doing so, this loop would not end.
    for (oddeleni.first(); !oddeleni.eof();) {
        std::unique_ptr<TOddeleni> odd = NactiOddeleniCele_DB98(*mOvr, false);
        QString popis = QString::number(odd->ODD());
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(odd->DilecMN()))
            popis += u' ' + dilec->DIL() + u':' + QString::number(dilec->PorostMN()->PocetPrvku());
        navstivene.append(popis);
    }
    // Compartment 9 has no rows below it: sub-compartment "-" with stand "-".
    EXPECT_EQ(S(navstivene), S({"2 A:2 B:2", "7 A:2 B:2", "9 -:1"}));
    // An unknown number and a text that is no number both give nullptr, and neither may add a
    // message, so the count is taken beforehand.
    const qsizetype zprav = Zpravy().size();
    EXPECT_EQ(Nacti(QStringLiteral("8")), nullptr);
    EXPECT_EQ(Nacti(QStringLiteral("x")), nullptr);
    EXPECT_EQ(Zpravy().size(), zprav);
}

TEST_F(Oddeleni98, AnErrorReadingSpecialStatusesIsToldAndTheLoadGoesOn)
{
    // Reading the second status row of stand 103 fails.
    Otevri([](TRadkyOvr98 &r) {
        r.CeleOddeleni(1, 4, 100);
        r.Pridej(QStringLiteral("ZvlSt.DB"), {{u"VAZBA", 103}, {u"ID", 900}, {u"ZVL_STATUT", QStringLiteral("56")}});
    });
    (void)T(K::Tb_ZvlSt).setHook(Table::Event::AfterScroll, [selhalo = std::make_shared<bool>(false)](Table &t) {
        // The error is thrown the first time row 900 is reached and not again: exchange sets the
        // flag and returns its old value, and it is evaluated only when the ID matches. The flag
        // is held by a shared_ptr so that copies of the hook use the same one.
        if (!t.isEmpty() && t.asInteger(u"ID") == 900 && !std::exchange(*selhalo, true))
            throw std::runtime_error("poškozený řádek");
    });
    TOddeleni *odd = Nacti(QStringLiteral("4"));
    ASSERT_NE(odd, nullptr);
    // Both sub-compartments are there, so the error in one stand's statuses did not end the load.
    EXPECT_EQ(odd->DilecMN()->PocetPrvku(), 2);
    // This failure is shown as an error and not as a message, so Zpravy() would not list it. The
    // text carries the place, "4A1", and on a second line the text of the exception.
    const QStringList chyby = mUi->texts({Kind::Error});
    ASSERT_FALSE(chyby.isEmpty());
    EXPECT_EQ(chyby.first(), QStringLiteral("Chyba při načítání zvláštních statutů : Porost: 4A1\npoškozený řádek"));
    // The stand where the statuses failed still has its own groups: what follows the statuses in
    // the same stand is read as well.
    EXPECT_EQ(PrvkyMnoziny<TPorostniSkupina>(odd->Dilec()->AktualniPorost()->PorostniSkupinaMN()).size(), 2);
}

// ---------------------------------------------------------------------------
// The change save

TEST_F(Oddeleni98, AChangeSaveAppendsNewElementsAndRewritesTheStandForANewStatus)
{
    TOddeleni *odd = UlozANacti();
    ASSERT_NE(odd, nullptr);
    TPorost &porost = *odd->Dilec()->AktualniPorost();
    // The group is attached to a stand that is already stored, so the change save has to append a
    // row for it while the group beside it keeps its own.
    TPorostniSkupina &skupina = Novy<TPorostniSkupina>(porost.PorostniSkupinaMN(), QStringLiteral("2"));
    skupina.SetPSK(QStringLiteral("2"));
    skupina.SetPlocha(1);
    porost.SetZVL_ST_Pridej(QStringLiteral("56"));
    // A category removed and added again under its designation: one row.
    TKategorie1 &stara = *PrvkyMnoziny<TKategorie1>(porost.Kategorie1MN()).first();
    // The removal and the addition meet in one save. Deleting after appending by designation could
    // take the new row away, and skipping the deletion would leave two; the one row "10a" expected
    // below excludes both.
    porost.PresunKategoriiDoSmazanych(&stara);
    Nastav(Novy<TKategorie1>(porost.Kategorie1MN(), QStringLiteral("10a")), "KATEGORIE", QStringLiteral("10a"));

    // The stand row is written for its new status only.
    int zapisyPorostu = 0;
    (void)T(K::TB_Porost).setHook(Table::Event::AfterPost, [&zapisyPorostu](Table &) { ++zapisyPorostu; });
    EXPECT_TRUE(UlozZmenyOddeleni_DB98(*odd, *mOvr, false));
    (void)T(K::TB_Porost).setHook(Table::Event::AfterPost, {});
    // The hook is taken off before the checks start, because it refers to a local counter that
    // ends with this test while the table lives on in the fixture.
    EXPECT_EQ(S(Zpravy()), S(QStringList()));
    EXPECT_GE(zapisyPorostu, 1);
    // The new group received its identifier from the change save, as elements do from the full
    // save.
    EXPECT_GT(skupina.RId(), 0);
    EXPECT_EQ(RadkyTabulky(T(K::TB_SK), {QStringLiteral("PSK")}).size(), 2);
    EXPECT_EQ(S(RadkyTabulky(T(K::Tb_ZvlSt), {QStringLiteral("ZVL_STATUT")})), S((QStringList{QStringLiteral("ZVL_STATUT=55"), QStringLiteral("ZVL_STATUT=56")})));
    EXPECT_EQ(S(RadkyTabulky(T(K::TB_PREKRYV1), {QStringLiteral("KTG_STR")})), S(QStringList{QStringLiteral("KTG_STR=10a")}));
    // The module is first placed on the new group; the note rows listed next are then expected to
    // be a single one, with ID 0.
    ASSERT_TRUE(mOvr->NajdiPorostniSkupinu(skupina));
    EXPECT_EQ(S(RadkyTabulky(T(K::TB_PS_POZN), {QStringLiteral("ID")})), S(QStringList{QStringLiteral("ID=0")}));
}

TEST_F(Oddeleni98, AStoreyWithoutAfforestationAndALineWithoutDamageAreSavedAndLoadedWithoutThemAndTakeNewOnes)
{
    Otevri();
    TOddeleni &odd = PostavOddeleni(mLhc);
    TPorostniSkupina &skupina = *Porost(odd).AktualniPorostniSkupina();
    // This second storey deliberately gets no afforestation and its species line no damage, in
    // contrast to the storey made by PostavOddeleni.
    TEtaz &druha = Novy<TEtaz>(skupina.EtazMN(), QStringLiteral("2"));
    druha.SetETAZ(QStringLiteral("2"));
    Nastav(druha, "VEK", QStringLiteral("120"));
    Nastav(druha, "Rok_zjisteni_zasoby", QStringLiteral("2011"));
    TDrevina &db = Novy<TDrevina>(druha.DrevinaMN(), QStringLiteral("DB"));
    db.SetDR_ZKR(QStringLiteral("DB"));
    Nastav(db, "ZAST", QStringLiteral("100"));
    ASSERT_TRUE(UlozOddeleni_DB98(odd, *mOvr, false));
    EXPECT_EQ(S(Zpravy()), S(QStringList()));
    // The save reads the storey's lines without making empty sets for them.
    EXPECT_EQ(druha.ExistujiciZalesneniMN(), nullptr);
    EXPECT_EQ(db.ExistujiciPoskozeniMN(), nullptr);

    TOddeleni *nactene = Nacti(QStringLiteral("12"));
    ASSERT_NE(nactene, nullptr);
    QStringList rozdily;
    Porovnej(odd, *nactene, QStringLiteral("ODD 12"), rozdily);
    EXPECT_EQ(S(rozdily), S(QStringList()));
    const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(Porost(*nactene).AktualniPorostniSkupina()->EtazMN());
    ASSERT_EQ(etaze.size(), 2);
    TEtaz &nactena = *etaze.at(1);
    // Again the accessor that creates nothing, so that the check does not prepare the set that the
    // next lines are meant to add to.
    EXPECT_TRUE(PrvkyMnoziny<TZalesneni>(nactena.ExistujiciZalesneniMN()).isEmpty());
    // Lines added to them later are appended by the change save.
    Nastav(Novy<TZalesneni>(nactena.ZalesneniMN(), QStringLiteral("BO")), "ZAL_DR", QStringLiteral("BO"));
    Nastav(nactena, "ZAL_DRUH", QStringLiteral("2"));
    TDrevina &nactenyDb = *PrvkyMnoziny<TDrevina>(nactena.DrevinaMN()).first();
    Novy<TPoskozeni>(nactenyDb.PoskozeniMN(), QStringLiteral("12")).SetPOSKOZ_D(12);
    // The comparison that follows needs both compartments alive: `nactene` stays in `mNactene`,
    // while the reloaded one has an owner of its own.
    TOddeleni *znovu = UlozZmenyANacti(*nactene);
    ASSERT_NE(znovu, nullptr);
    rozdily.clear();
    Porovnej(*nactene, *znovu, QStringLiteral("ODD 12"), rozdily);
    EXPECT_EQ(S(rozdily), S(QStringList()));
    TEtaz &ulozena = *PrvkyMnoziny<TEtaz>(Porost(*znovu).AktualniPorostniSkupina()->EtazMN()).at(1);
    const QList<TZalesneni *> radky = PrvkyMnoziny<TZalesneni>(ulozena.ExistujiciZalesneniMN());
    ASSERT_EQ(radky.size(), 1);
    EXPECT_EQ(radky.first()->ZAL_DR().trimmed(), QStringLiteral("BO"));
    const QList<TPoskozeni *> poskozeni =
        PrvkyMnoziny<TPoskozeni>(PrvkyMnoziny<TDrevina>(ulozena.DrevinaMN()).first()->ExistujiciPoskozeniMN());
    ASSERT_EQ(poskozeni.size(), 1);
    EXPECT_EQ(poskozeni.first()->POSKOZ_D(), 12);
}

TEST_F(Oddeleni98, AChangeSaveWhoseRowIsMissingSaysSoAndAnswersFalse)
{
    TOddeleni *odd = UlozANacti();
    ASSERT_NE(odd, nullptr);
    const QMap<QString, QByteArray> pred = Otisky(mSlozky.Data());

    // A stand group whose row went away under it (another program deleted it).
    TPorostniSkupina &skupina = *odd->Dilec()->AktualniPorost()->AktualniPorostniSkupina();
    Nastav(skupina, "LT", QStringLiteral("5S1"));
    skupina.SetBylEditovan(true);
    // Adding 1000 moves the identifier well away from the few rows of this database, so the lookup
    // of the group finds nothing. The edit made just before gives the save a reason to look for
    // it.
    skupina.SetRId(skupina.RId() + 1000);
    EXPECT_FALSE(UlozZmenyOddeleni_DB98(*odd, *mOvr, false));
    EXPECT_EQ(S(Zpravy()), S(QStringList{QStringLiteral("Nemužu nastavit porostní skupinu Porost: ODD 12A1 Skup:  1a")}));

    // With parent 77 the compartment itself cannot be found, and the save stops there. The group's
    // message does not come a second time, although its identifier is still wrong.
    odd->SetVazba(77);
    EXPECT_FALSE(UlozZmenyOddeleni_DB98(*odd, *mOvr, false));
    EXPECT_EQ(S(Zpravy().mid(1)), S(QStringList{QStringLiteral(" Nepodařilo se mi nastavit oddělení 12 pravděpodobně není vyplněna "
                                                   "vazba v tabulce ODDELENI.DB. Změny nebudou uloženy.")}));
    // Neither failed save may leave a trace: the files are compared byte for byte with their state
    // before both.
    EXPECT_EQ(Otisky(mSlozky.Data()), pred);
}

TEST_F(Oddeleni98, AFailingDamageLineShowsTheSpeciesTraceAndTheOtherLinesAreWritten)
{
    TOddeleni *odd = UlozANacti();
    ASSERT_NE(odd, nullptr);
    TEtaz &etaz = *odd->Dilec()->AktualniPorost()->AktualniPorostniSkupina()->AktualniEtaz();
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz.DrevinaMN());
    // A kind of damage the short column cannot hold.
    Novy<TPoskozeni>(dreviny[0]->PoskozeniMN(), QStringLiteral("99999")).SetPOSKOZ_D(99999);
    Nastav(*dreviny[1], "ZAST", QStringLiteral("45"));
    dreviny[1]->SetBylEditovan(true);
    // The answer is false because of one line, but the BK line after it is still written with its
    // new share of 45. A caller must not read false as "nothing was saved".
    EXPECT_FALSE(UlozZmenyOddeleni_DB98(*odd, *mOvr, false));
    EXPECT_EQ(S(Zpravy()), S(QStringList{QStringLiteral("cajPorost: ODD 12A1 Skup:  1a Etáž:  1  Drev: SM ** 1 9 10 11 12")}));
    EXPECT_EQ(S(RadkyTabulky(T(K::TB_DR), {QStringLiteral("DR_ZKR"), QStringLiteral("ZAST")})), S((QStringList{QStringLiteral("DR_ZKR=SM ZAST=50"), QStringLiteral("DR_ZKR=BK ZAST=45")})));
}

TEST_F(Oddeleni98, TheFullSavePutsTheRulesBackWhenItFails)
{
    Otevri();
    TOddeleni &odd = PostavOddeleni(mLhc);
    // The species table's rules are back after a save that an error ended.
    Table &dreviny = T(K::TB_DR);
    // setHook returns the hook it replaces, so setting an empty one is used here to read the rule.
    // It is put back at once, two lines below.
    const Table::Hook pravidlo = dreviny.setHook(Table::Event::BeforeInsert, {});
    ASSERT_TRUE(pravidlo);
    (void)dreviny.setHook(Table::Event::BeforeInsert, pravidlo);
    // The error comes from the insert of a sub-compartment row, so it ends the save before any
    // species line is reached, at a point where the rules still have to be restored.
    T(K::TB_DL).setHook(Table::Event::BeforeInsert, [](Table &) { throw std::runtime_error("disk"); });
    EXPECT_THROW((void)UlozOddeleni_DB98(odd, *mOvr, false), std::runtime_error);
    // The returned hook is the one the failed save left behind. An empty one would mean that the
    // save had taken the rules off and not put them back.
    EXPECT_TRUE(dreviny.setHook(Table::Event::BeforeInsert, pravidlo));
}

TEST_F(Oddeleni98, AFullSaveEndedByAnErrorLeavesTheCountersAboveTheRowsOfTheNextSave)
{
    // The failed save took identifiers from reservations that its dropped
    // commit took back out of ID.DB; the next save of the same module must
    // reserve again rather than hand out from the lost reservations.
    Otevri();
    // The same compartment is saved twice, so the second save starts with a model that the failed
    // one may already have given identifiers.
    TOddeleni &odd = PostavOddeleni(mLhc);
    const Table::Hook pravidlo =
        T(K::TB_DL).setHook(Table::Event::BeforeInsert, [](Table &) { throw std::runtime_error("disk"); });
    // The exception passes through to the caller. The original rule is then put back, otherwise
    // the next save would end in the same way.
    EXPECT_THROW((void)UlozOddeleni_DB98(odd, *mOvr, false), std::runtime_error);
    (void)T(K::TB_DL).setHook(Table::Event::BeforeInsert, pravidlo);
    ASSERT_TRUE(UlozOddeleni_DB98(odd, *mOvr, false));

    Table &citace = T(K::TB_ID);
    for (const K komponenta : {K::TB_ODD, K::TB_DL, K::TB_Porost, K::TB_ETAZ, K::TB_DR}) {
        // ID.DB keeps one counter row for each table, found by its name in the column TABULKA.
        const QString &nazev = CitacKomponenty(komponenta);
        ASSERT_TRUE(citace.locate(QStringLiteral("TABULKA"), {nazev})) << nazev.toStdString();
        const qint64 citac = citace.asInteger(u"ID");
        Table &radky = T(komponenta);
        // An empty table would make the loop below pass without checking a single row.
        ASSERT_FALSE(radky.isEmpty());
        // If a row's ID were above the counter, a later reservation could hand out the same number
        // again. A counter that is higher than the rows is harmless.
        for (radky.first(); !radky.eof(); radky.next())
            EXPECT_LE(radky.asInteger(u"ID"), citac) << nazev.toStdString();
    }
}

// ---------------------------------------------------------------------------
// Edits that a change save keeps

/// The species lines of a storey with their tending volume, and its storey's
/// tending and regeneration values.
std::string Tezby(TEtaz &Etaz)
{
    // Gives one line such as "SM 40, BK 40; TV_P=1,5 TV_NAL=1 TO_P=0,38". Abbreviations and values
    // are trimmed because they may come padded. One std::string lets a failed comparison print
    // both texts in full.
    QStringList dreviny;
    for (TDrevina *d : PrvkyMnoziny<TDrevina>(Etaz.DrevinaMN()))
        dreviny.append(d->DR_ZKR().trimmed() + u' ' + d->GetPropertyAsString(QStringLiteral("DR_TV")).trimmed());
    QStringList etaz;
    for (const char *vlastnost : {"TV_P", "TV_NAL", "TO_P"})
        etaz.append(QString::fromLatin1(vlastnost) + u'='
                    + Etaz.GetPropertyAsString(QString::fromLatin1(vlastnost)).trimmed());
    return (dreviny.join(QStringLiteral(", ")) + QStringLiteral("; ") + etaz.join(u' ')).toStdString();
}

TEST_F(Oddeleni98, RemovingTheFirstSpeciesLineKeepsTheStoreysFellingAreas)
{
    // The storey's areas are stored on the first line's felling rows only.
    TOddeleni *odd = UlozANacti();
    ASSERT_NE(odd, nullptr);
    // PostavOddeleni proposes no regeneration, so the area 0,38 is added and saved first. The
    // removal is then tried on areas of both kinds that are really stored.
    Nastav(Etaz(*odd), "TO_P", QStringLiteral("0,38"));
    Etaz(*odd).SetBylEditovan(true);
    odd = UlozZmenyANacti(*odd);
    ASSERT_NE(odd, nullptr);
    ASSERT_EQ(Tezby(Etaz(*odd)), "SM 40, BK 40; TV_P=1,5 TV_NAL=1 TO_P=0,38");

    TEtaz &etaz = Etaz(*odd);
    // With SM goes the line whose felling rows held the areas. The save has to carry them over to
    // BK, now the first line, or the storey would come back without TV_P, TV_NAL and TO_P.
    etaz.PresunDrevinuDoSmazanych(PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()).first());
    odd = UlozZmenyANacti(*odd);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(Tezby(Etaz(*odd)), "BK 40; TV_P=1,5 TV_NAL=1 TO_P=0,38");
}

/// A species abbreviation changed, with the storey's tending values or not.
struct TZmenaZkratky
{
    // Becomes part of the test's name, so googletest wants it unique and made of ASCII letters,
    // digits and underscores.
    const char *Jmeno;
    bool ZmenitEtaz;
    // The text that Tezby must give after the reload.
    const char *Ocekavane;
};

/// The name of a case of a table: its first member.
template <class P> std::string JmenoPripadu(const ::testing::TestParamInfo<P> &Pripad)
{
    return Pripad.param.Jmeno;
}

class ZmenaZkratky : public Oddeleni98, public ::testing::WithParamInterface<TZmenaZkratky>
{
};

// The felling rows carry the species abbreviation themselves. When SM becomes JD its row must be
// renamed with it; otherwise the volume 40 would be lost or a row for SM would stay behind.
TEST_P(ZmenaZkratky, TakesTheLinesFellingRowsAlong)
{
    TOddeleni *odd = UlozANacti();
    ASSERT_NE(odd, nullptr);
    TEtaz &etaz = Etaz(*odd);
    TDrevina &sm = *PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()).first();
    sm.SetDR_ZKR(QStringLiteral("JD"));
    sm.SetBylEditovan(true);
    // In this case the storey's own values change in the same save, so the renamed rows must also
    // take the new areas instead of the stored ones.
    if (GetParam().ZmenitEtaz) {
        Nastav(etaz, "TV_P", QStringLiteral("0,33"));
        Nastav(etaz, "TV_NAL", QStringLiteral("3"));
        etaz.SetBylEditovan(true);
    }
    odd = UlozZmenyANacti(*odd);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(Tezby(Etaz(*odd)), GetParam().Ocekavane);
    EXPECT_EQ(S(RadkyTabulky(T(K::TB_NAVRH), {QStringLiteral("N_Zkratka_dreviny")})),
              S({QStringLiteral("N_Zkratka_dreviny=JD"), QStringLiteral("N_Zkratka_dreviny=BK")}))
        << "no row of a species the storey no longer has";
}

INSTANTIATE_TEST_SUITE_P(Oddeleni98, ZmenaZkratky,
                         ::testing::Values(TZmenaZkratky{"Line", false, "JD 40, BK 40; TV_P=1,5 TV_NAL=1 TO_P=0"},
                                           TZmenaZkratky{"LineAndStorey", true,
                                                         "JD 40, BK 40; TV_P=0,33 TV_NAL=3 TO_P=0"}),
                         JmenoPripadu<TZmenaZkratky>);

/// Species lines added to a stored storey (saved beforehand, or in the save
/// under test) and a regeneration felling proposed for it: the felling
/// rules of the species table run on every post of the change save.
struct TTezbyDrevin
{
    const char *Jmeno;
    // Species added and saved before the save under test, so that they count as stored lines
    // there.
    QStringList PredemPridane;
    QStringList Pridane;
    // Whether the save under test also sets the storey's regeneration area.
    bool NavrhnoutObnovni;
    // Species expected in the tending rows (TB_NAVRH), in file order.
    QStringList Vychovne;
    // Species expected in the regeneration rows (TB_TEZOB), in file order; empty when none was
    // proposed.
    QStringList Obnovni;
};

class TezbyDrevin : public Oddeleni98, public ::testing::WithParamInterface<TTezbyDrevin>
{
protected:
    static void Pridej(TEtaz &Etaz, const QStringList &Zkratky)
    {
        for (const QString &zkratka : Zkratky) {
            TDrevina &drevina = Novy<TDrevina>(Etaz.DrevinaMN(), zkratka);
            drevina.SetDR_ZKR(zkratka);
            Nastav(drevina, "ZAST", QStringLiteral("20"));
            // The tending volume gives the new line a reason for a tending row of its own, which
            // the expected lists count on.
            Nastav(drevina, "DR_TV", QStringLiteral("15"));
        }
    }

    /// The species of the storey's felling rows of a view, in file order.
    QStringList Druhy(K Pohled) { return RadkyTabulky(T(Pohled), {QStringLiteral("N_Zkratka_dreviny")}); }
};

TEST_P(TezbyDrevin, GiveEachLineOneFellingRowOfEachKind)
{
    TOddeleni *odd = UlozANacti();
    ASSERT_NE(odd, nullptr);
    // Without lines to add beforehand this extra save is left out, so the save under test is the
    // first change save of the compartment.
    if (!GetParam().PredemPridane.isEmpty()) {
        Pridej(Etaz(*odd), GetParam().PredemPridane);
        odd = UlozZmenyANacti(*odd);
        ASSERT_NE(odd, nullptr);
    }
    Pridej(Etaz(*odd), GetParam().Pridane);
    if (GetParam().NavrhnoutObnovni) {
        // The area is set on the storey, not on a line, and still each of its lines is expected to
        // get a regeneration row.
        Nastav(Etaz(*odd), "TO_P", QStringLiteral("0,4"));
        Etaz(*odd).SetBylEditovan(true);
    }
    odd = UlozZmenyANacti(*odd);
    ASSERT_NE(odd, nullptr);
    // Turns abbreviations into the form in which RadkyTabulky lists rows: "JD" becomes
    // "N_Zkratka_dreviny=JD".
    const auto radky = [](const QStringList &Zkratky) {
        QStringList radky;
        for (const QString &zkratka : Zkratky)
            radky.append(QStringLiteral("N_Zkratka_dreviny=") + zkratka);
        return radky;
    };
    EXPECT_EQ(S(Druhy(K::TB_NAVRH)), S(radky(GetParam().Vychovne)));
    EXPECT_EQ(S(Druhy(K::TB_TEZOB)), S(radky(GetParam().Obnovni)));
}

// Rows belong to lines and not to species, as the case with a second SM shows: it expects SM, BK,
// SM. The last two cases propose regeneration for three and four lines already stored, so a line
// that is skipped or written twice shows up.
INSTANTIATE_TEST_SUITE_P(
    Oddeleni98, TezbyDrevin,
    ::testing::Values(TTezbyDrevin{"ASpeciesAdded", {}, {"JD"}, false, {"SM", "BK", "JD"}, {}},
                      TTezbyDrevin{"TwoSpeciesAdded", {}, {"JD", "DB"}, false, {"SM", "BK", "JD", "DB"}, {}},
                      TTezbyDrevin{"ASecondLineOfASpecies", {}, {"SM"}, false, {"SM", "BK", "SM"}, {}},
                      TTezbyDrevin{"RegenerationWithASpeciesAdded", {}, {"JD"}, true, {"SM", "BK", "JD"},
                                   {"SM", "BK", "JD"}},
                      TTezbyDrevin{"RegenerationOfThreeStoredSpecies", {"JD"}, {}, true, {"SM", "BK", "JD"},
                                   {"SM", "BK", "JD"}},
                      TTezbyDrevin{"RegenerationOfFourStoredSpecies", {"JD", "DB"}, {}, true,
                                   {"SM", "BK", "JD", "DB"}, {"SM", "BK", "JD", "DB"}}),
    JmenoPripadu<TTezbyDrevin>);

TEST_F(Oddeleni98, AVolumeOfOneLineGivesEveryLineOfItsStoreyItsFellingRow)
{
    // The storey proposes nothing of its own: the volumes of its lines decide,
    // the tending one on the last line, the regeneration one on the first.
    Otevri();
    TOddeleni &odd = PostavOddeleni(mLhc);
    TEtaz &etaz = Etaz(odd);
    // Area and number of the storey are cleared, which leaves BK's volume of 40 from
    // PostavOddeleni as the sole reason for tending rows, and SM's 30 set below as the one for
    // regeneration rows.
    Nastav(etaz, "TV_P", QStringLiteral("0"));
    Nastav(etaz, "TV_NAL", QString());
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz.DrevinaMN());
    ASSERT_EQ(dreviny.size(), 2);
    Nastav(*dreviny[0], "DR_TV", QStringLiteral("0"));
    Nastav(*dreviny[0], "DR_TO", QStringLiteral("30"));
    Nastav(*dreviny[1], "DR_TO", QStringLiteral("0"));
    ASSERT_TRUE(UlozOddeleni_DB98(odd, *mOvr, false));
    TOddeleni *nactene = Nacti(QStringLiteral("12"));
    ASSERT_NE(nactene, nullptr);
    const QStringList obe{QStringLiteral("N_Zkratka_dreviny=SM"), QStringLiteral("N_Zkratka_dreviny=BK")};
    // Both lines have a row of both kinds, although each has a zero volume in one of them: SM in
    // tending, BK in regeneration.
    EXPECT_EQ(S(RadkyTabulky(T(K::TB_NAVRH), {QStringLiteral("N_Zkratka_dreviny")})), S(obe));
    EXPECT_EQ(S(RadkyTabulky(T(K::TB_TEZOB), {QStringLiteral("N_Zkratka_dreviny")})), S(obe));

    // The change save of the storey: the last tending volume gone, every
    // line loses its tending row.
    Nastav(*PrvkyMnoziny<TDrevina>(Etaz(*nactene).DrevinaMN())[1], "DR_TV", QStringLiteral("0"));
    // The storey is marked as edited, not the BK line whose volume changed. SM's tending row has
    // to go as well, so the save must look at the storey as a whole.
    Etaz(*nactene).SetBylEditovan(true);
    nactene = UlozZmenyANacti(*nactene);
    ASSERT_NE(nactene, nullptr);
    EXPECT_EQ(RadkyTabulky(T(K::TB_NAVRH), {QStringLiteral("N_Zkratka_dreviny")}), QStringList());
    EXPECT_EQ(S(RadkyTabulky(T(K::TB_TEZOB), {QStringLiteral("N_Zkratka_dreviny")})), S(obe));
}

/// `Delka` characters of words of five letters, a blank between them.
QString Slova(qsizetype Delka)
{
    QString text;
    // The current length decides the next character: remainders 0 to 4 give the letters a to e and
    // remainder 5 a blank, so Slova(8) is "abcde ab".
    while (text.size() < Delka)
        text += text.size() % 6 == 5 ? QChar(u' ') : QChar(char16_t(u'a' + text.size() % 6));
    return text;
}

/// A stand note: rows of 255 characters, the cut inside a word or at a blank.
struct TPoznamkaPorostu
{
    const char *Jmeno;
    QString Text;
};

class PoznamkaPorostu : public Oddeleni98, public ::testing::WithParamInterface<TPoznamkaPorostu>
{
};

TEST_P(PoznamkaPorostu, LoadsAsItWasSaved)
{
    TOddeleni *odd = UlozANacti();
    ASSERT_NE(odd, nullptr);
    Nastav(Porost(*odd), "POR_TEXT_Vse", GetParam().Text);
    Porost(*odd).SetBylEditovan(true);
    // What the model holds after the setting is the measure, not the raw parameter, so a change
    // made by the property itself does not count as a fault of the save. It must be read before
    // `odd` is replaced by the reloaded compartment.
    const QString ulozena = Porost(*odd).GetPropertyAsString(QStringLiteral("POR_TEXT_Vse"));
    odd = UlozZmenyANacti(*odd);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(Porost(*odd).GetPropertyAsString(QStringLiteral("POR_TEXT_Vse")).toStdString(), ulozena.toStdString());
}

// Lengths are chosen around 255. Slova(254) + "x" fills one row exactly, and Slova(509) + "x"
// fills two, with the x standing where a blank would fall. Slova(300) is cut between the c and the
// d of a word, and 900 characters need four rows. The two blank cases put the blank at index 254,
// the end of the first row, and at 255, the start of the second.
INSTANTIATE_TEST_SUITE_P(
    Oddeleni98, PoznamkaPorostu,
    ::testing::Values(TPoznamkaPorostu{"OneRow", Slova(200)}, TPoznamkaPorostu{"FullRow", Slova(254) + u'x'},
                      TPoznamkaPorostu{"WordAcrossTheCut", Slova(300)},
                      TPoznamkaPorostu{"TwoFullRows", Slova(509) + u'x'}, TPoznamkaPorostu{"FourRows", Slova(900)},
                      TPoznamkaPorostu{"BlankLastInARow", Slova(254) + QStringLiteral(" konec")},
                      TPoznamkaPorostu{"BlankFirstInARow", QString(255, u'x') + QStringLiteral(" konec")},
                      // lines of the stand's text, joined as the model joins them
                      TPoznamkaPorostu{"Lines", QStringLiteral("první@$&druhý@$&třetí@$&čtvrtý ") + Slova(300)}),
    JmenoPripadu<TPoznamkaPorostu>);

TEST_F(Oddeleni98, ANoteOfOlderFilesKeepsALineInEachRow)
{
    Otevri([](TRadkyOvr98 &r) {
        // The compartment comes with a note row of its own, "Poznámka porostu", so the three rows
        // added here are the second to the fourth of stand 103.
        r.CeleOddeleni(1, 4, 100);
        for (const auto &[id, radek] : {std::pair{901, "druhý"}, {902, "třetí"}, {903, "čtvrtý"}})
            r.Pridej(QStringLiteral("POR_POZN.DB"),
                     {{u"VAZBA", 103}, {u"ID", id}, {u"POZNAMKA", QString::fromUtf8(radek)}});
    });
    TOddeleni *odd = Nacti(QStringLiteral("4"));
    ASSERT_NE(odd, nullptr);
    ASSERT_EQ(Porost(*odd).RId(), 103);
    // None of these rows is full, so they cannot simply be run together as the pieces of a long
    // text are. A blank joins the first three, and the line separator "@$&" stands before the
    // fourth.
    EXPECT_EQ(Porost(*odd).GetPropertyAsString(QStringLiteral("POR_TEXT_Vse")),
              QStringLiteral("Poznámka porostu druhý třetí@$&čtvrtý"));
}

TEST_F(Oddeleni98, ASubCompartmentAddedAndRemovedBeforeASaveIsNoFailure)
{
    TOddeleni *odd = UlozANacti();
    ASSERT_NE(odd, nullptr);
    const QMap<QString, QByteArray> pred = Otisky(mSlozky.Data());
    TDilec &novy = Novy<TDilec>(odd->DilecMN(), QStringLiteral("B"));
    novy.SetDIL(QStringLiteral("B"));
    // The sub-compartment goes to the removed elements without having had a row. The save must not
    // treat the missing row as an error, and must not reserve an identifier for it either, since
    // ID.DB is among the files compared.
    odd->PresunDilecDoSmazanych(&novy);
    EXPECT_TRUE(UlozZmenyOddeleni_DB98(*odd, *mOvr, false));
    EXPECT_EQ(S(Zpravy()), S(QStringList()));
    EXPECT_EQ(Otisky(mSlozky.Data()), pred);
}

} // namespace
