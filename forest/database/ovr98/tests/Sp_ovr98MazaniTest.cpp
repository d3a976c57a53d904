// Deleting rows: a compartment with everything below it, and the rows of the
// elements removed from a compartment in the model.

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/RadkyOvr98.h"
#include "forest/database/tests/SlozkyOvr98.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <optional>

using platform::data::Table;
using Kind = platform::ui::ScriptedInteraction::Kind;
using K = TKomponentaOvr98;

namespace {

// Two databases come from the same writer, one with compartments 7 and 8, the other with 8 alone.
// Compartment 7 is deleted from the first and the dumps are compared file by file, so a row left
// behind and a row deleted too much both show as a difference.
TEST(Ovr98Mazani, ACompartmentGoesWithEveryRowBelowItAndNothingElse)
{
    platform::ui::ScopedInteraction ui;
    TSlozkyOvr98 slozky;
    // The writer is local to the lambda, so it is destroyed before the folder is dumped or opened
    // by the module. The last argument of CeleOddeleni sets where the identifiers start: with 100
    // the row of compartment 7 gets 101, the RId used for the deletion below.
    const auto zapis = [](const QString &slozka, bool obe) {
        TRadkyOvr98 radky(slozka);
        radky.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
        if (obe)
            radky.CeleOddeleni(1, 7, 100);
        radky.CeleOddeleni(1, 8, 1000);
    };
    zapis(slozky.Data(), true);
    // The same unit without compartment 7.
    QTemporaryDir jen8;
    QDir(jen8.path()).mkpath(QStringLiteral("ZDROJ"));
    QDir(jen8.path()).mkpath(QStringLiteral("DEZ"));
    VytvorSablony(jen8.filePath(QStringLiteral("ZDROJ")), jen8.filePath(QStringLiteral("DEZ")), 0);
    zapis(jen8.filePath(QStringLiteral("ZDROJ")), false);
    const QMap<QString, QString> ocekavane = VypisTabulek(jen8.filePath(QStringLiteral("ZDROJ")));

    // Compartment 7 has rows in every table below the unit.
    const QMap<QString, QString> pred = VypisTabulek(slozky.Data());
    // A table without rows of compartment 7 would match the expected dump even if the deletion
    // skipped it, so a difference is required first. LHC.DB has the same unit row in both
    // databases, and ID.DB holds counters.
    for (auto it = pred.cbegin(); it != pred.cend(); ++it)
        if (it.key() != u"LHC.DB" && it.key() != u"ID.DB") {
            EXPECT_NE(it.value(), ocekavane.value(it.key())) << it.key().toStdString();
        }

    {
        // The inner block closes the module before the folder is dumped again.
        TOvr98 ovr;
        TOddeleni oddeleni;
        oddeleni.SetVazba(1);
        oddeleni.SetPuvodni_oznaceni(QStringLiteral("7"));
        oddeleni.SetRId(101);
        EXPECT_TRUE(ovr.NajdiASmazOddeleni(oddeleni));
        EXPECT_FALSE(ovr.NajdiASmazOddeleni(oddeleni)) << "gone";
    }
    const QMap<QString, QString> po = VypisTabulek(slozky.Data());
    for (auto it = ocekavane.cbegin(); it != ocekavane.cend(); ++it)
        EXPECT_EQ(po.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    EXPECT_TRUE(ui->records().isEmpty());
}

/// A compartment (ID 2) of unit 1, sub-compartment A (3), stand 1 (4), stand
/// group " 1" (5), storey 1 (6), written together with the elements of the
/// model that a reader would have made of them.
class OdstranenePrvky : public ::testing::Test
{
protected:
    // Members are initialised in the order of their declaration, so mSlozky has to stay declared
    // before mRadky, which is built on its data folder.
    OdstranenePrvky()
        : mRadky(std::in_place, mSlozky.Data())
    {
        RegisterLesOddClasses();
        mRadky->Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
        // Each row takes the ID of the level above as its parent: 1 here, then 2, 3, 4 and 5 down
        // to the storey. The storey's own ID 6 is the parent that Drevina writes.
        mOddeleni = Prvek<TOddeleni>(mLhc.OddeleniMN(), QStringLiteral("ODDELENI.DB"), u"ODD", 1, 7, 2);
        mDilec = Prvek<TDilec>(mOddeleni->DilecMN(), QStringLiteral("DILEC.DB"), u"DIL", 2, QStringLiteral("A"), 3);
        mPorost = Prvek<TPorost>(mDilec->PorostMN(), QStringLiteral("POROST.DB"), u"POR", 3, QStringLiteral("1"), 4);
        mSkupina = Prvek<TPorostniSkupina>(mPorost->PorostniSkupinaMN(), QStringLiteral("PS.DB"), u"PSK", 4,
                                           QStringLiteral(" 1"), 5);
        mEtaz = Prvek<TEtaz>(mSkupina->EtazMN(), QStringLiteral("ETAZ.DB"), u"ETAZ", 5, QStringLiteral("1"), 6);
    }

    /// A row of the table and its element in the set (a row without ID for Id 0).
    template <class E>
    E *Prvek(TLesniMnozina *Mnozina, const QString &Tabulka, const char16_t *Pole, qint32 Vazba,
             const QVariant &Oznaceni, qint32 Id)
    {
        // Damage rows have no ID; categories and statuses no designation.
        if (!Pole)
            mRadky->Pridej(Tabulka, {{u"VAZBA", Vazba}, {u"ID", Id}});
        else if (Id == 0)
            mRadky->Pridej(Tabulka, {{u"VAZBA", Vazba}, {Pole, Oznaceni}});
        else
            mRadky->Pridej(Tabulka, {{u"VAZBA", Vazba}, {Pole, Oznaceni}, {u"ID", Id}});
        auto *prvek = new E;
        Mnozina->SetNextElement(prvek);
        // These marks have to agree with the row just written, because the module looks rows up by
        // them. An empty QVariant gives an empty designation.
        prvek->SetVazba(Vazba);
        prvek->SetPuvodni_oznaceni(Oznaceni.toString());
        prvek->SetRId(Id);
        return prvek;
    }

    /// A species line with a tending and a regeneration row of its species.
    TDrevina *Drevina(const QString &Zkratka, qint32 Id)
    {
        auto *drevina = Prvek<TDrevina>(mEtaz->DrevinaMN(), QStringLiteral("DREVINA.DB"), u"DR_ZKR", 6, Zkratka, Id);
        for (int druh : {11, 10})
            mRadky->Pridej(QStringLiteral("NAVRH.DB"), {{u"Vazba", 6},
                                                        {u"N_Druh_vykonu", druh},
                                                        {u"ID", Id * 10 + druh},
                                                        {u"N_Zkratka_dreviny", Zkratka}});
        return drevina;
    }

    /// Moves an element of a set into the set of removed ones.
    static void Odstran(TLesniMnozina *Mnozina, TLesniMnozina *Smazane, TElement *Prvek)
    {
        Mnozina->SetElementToRemove(Prvek);
        Smazane->SetNextElement(Prvek);
    }

    /// Closes the fixture's rows and opens the module.
    TOvr98 &Otevri()
    {
        // From here on mRadky is empty. Prvek and Drevina dereference it, so a test has to write
        // its rows before it calls Otevri.
        mRadky.reset();
        return mOvr.emplace();
    }

    /// The IDs of the rows of a table (file), in key order.
    QList<qint64> Id(const QString &Soubor, const char16_t *Pole = u"ID")
    {
        // A second Database on the same folder reads the stored rows while the module is still
        // open, without moving the module's own tables.
        platform::data::Database data(QStringLiteral("JINA"), mSlozky.Data());
        auto tabulka = data.openTable(Soubor);
        QList<qint64> id;
        for (tabulka->first(); !tabulka->eof(); tabulka->next())
            id.append(tabulka->asInteger(Pole));
        return id;
    }

    platform::ui::ScopedInteraction mUi;
    TSlozkyOvr98 mSlozky;
    std::optional<TRadkyOvr98> mRadky;
    TLHC mLhc;
    TOddeleni *mOddeleni = nullptr;
    TDilec *mDilec = nullptr;
    TPorost *mPorost = nullptr;
    TPorostniSkupina *mSkupina = nullptr;
    TEtaz *mEtaz = nullptr;
    std::optional<TOvr98> mOvr;
};

TEST_F(OdstranenePrvky, ARemovedSpeciesTakesItsOwnRowsNotThoseOfAnEarlierLineOfItsSpecies)
{
    Drevina(QStringLiteral("SM"), 11);
    Drevina(QStringLiteral("BK"), 12);
    TDrevina *druhySM = Drevina(QStringLiteral("SM"), 13);
    mRadky->Pridej(QStringLiteral("POSKOZ.DB"), {{u"Vazba", 11}, {u"Druh_poskozeni", 1}});
    mRadky->Pridej(QStringLiteral("POSKOZ.DB"), {{u"Vazba", 13}, {u"Druh_poskozeni", 1}});
    mEtaz->PresunDrevinuDoSmazanych(druhySM);
    TOvr98 &ovr = Otevri();

    EXPECT_TRUE(ovr.SmazOdstranenePrvky(*mOddeleni));
    EXPECT_EQ(Id(QStringLiteral("DREVINA.DB")), (QList<qint64>{11, 12}));
    EXPECT_EQ(Id(QStringLiteral("NAVRH.DB")), (QList<qint64>{120, 130, 121, 131})) << "kinds 10, then 11";
    EXPECT_EQ(Id(QStringLiteral("POSKOZ.DB"), u"Vazba"), QList<qint64>{11});
    EXPECT_EQ(mEtaz->SmazanyDrevinaMN()->GetCount(), 0);
    EXPECT_FALSE(mOddeleni->GetMaSmazanyRekurz());
    EXPECT_TRUE(ovr.SmazOdstranenePrvky(*mOddeleni)) << "nothing left to do";
}

TEST_F(OdstranenePrvky, ARemovedSpeciesWithTwoTendingRowsTakesTheFirst)
{
    TDrevina *sm = Drevina(QStringLiteral("SM"), 11);
    mRadky->Pridej(QStringLiteral("NAVRH.DB"),
                   {{u"Vazba", 6}, {u"N_Druh_vykonu", 11}, {u"ID", 200}, {u"N_Zkratka_dreviny", QStringLiteral("SM")}});
    // The storey has one SM line but tending rows 121 and 200. As the first of its abbreviation
    // the line takes the first row, 121, along with its regeneration row 120, and 200 stays.
    mEtaz->PresunDrevinuDoSmazanych(sm);
    EXPECT_TRUE(Otevri().SmazOdstranenePrvky(*mOddeleni));
    EXPECT_EQ(Id(QStringLiteral("NAVRH.DB")), QList<qint64>{200});
}

TEST_F(OdstranenePrvky, EveryKindOfRemovedElementTakesItsRow)
{
    auto *bezlesi = Prvek<TBezlesi>(mPorost->BezlesiMN(), QStringLiteral("BEZLESI.DB"), u"BZL", 4, 12, 20);
    auto *jiny = Prvek<TJinyPozemek>(mPorost->JinyPozemekMN(), QStringLiteral("JINE_POZ.DB"), u"JP", 4, 501, 21);
    auto *ostatni = Prvek<TOstatni>(mPorost->OstatniMN(), QStringLiteral("OST_POZ.DB"), u"OST", 4, 901, 22);
    auto *kategorie = Prvek<TKategorie1>(mPorost->Kategorie1MN(), QStringLiteral("PREKRYV.DB"), nullptr, 4, {}, 23);
    auto *zvlSt = Prvek<TZvlSt>(mPorost->ZvlStMN(), QStringLiteral("ZvlSt.DB"), nullptr, 4, {}, 24);
    // This status stays in its set. Neither status row has a designation, so 24 and 25 under the
    // same stand are told apart by ID.
    Prvek<TZvlSt>(mPorost->ZvlStMN(), QStringLiteral("ZvlSt.DB"), nullptr, 4, {}, 25);
    auto *skupina = Prvek<TPorostniSkupina>(mPorost->PorostniSkupinaMN(), QStringLiteral("PS.DB"), u"PSK", 4,
                                            QStringLiteral(" 2"), 26);
    // Storey 27 is not moved to a removed set itself. It has to go with its group 26, which leaves
    // row 6 alone in ETAZ.DB.
    Prvek<TEtaz>(skupina->EtazMN(), QStringLiteral("ETAZ.DB"), u"ETAZ", 26, QStringLiteral("1"), 27);
    auto *etaz = Prvek<TEtaz>(mSkupina->EtazMN(), QStringLiteral("ETAZ.DB"), u"ETAZ", 5, QStringLiteral("2"), 28);
    TDrevina *drevina = Drevina(QStringLiteral("SM"), 30);
    // Id 0 makes Prvek write a row without ID, known by its parent 30 and kind 3. The species
    // itself is not removed, so the module has to descend through it to reach the damage.
    auto *poskozeni = Prvek<TPoskozeni>(drevina->PoskozeniMN(), QStringLiteral("POSKOZ.DB"), u"Druh_poskozeni", 30, 3, 0);
    auto *zalesneni = Prvek<TZalesneni>(mEtaz->ZalesneniMN(), QStringLiteral("NAVRH.DB"), u"N_Druh_vykonu", 6, 4, 31);
    mPorost->PresunBezlesiDoSmazanych(bezlesi);
    mPorost->PresunJinyPozemekDoSmazanych(jiny);
    mPorost->PresunOstatniDoSmazanych(ostatni);
    mPorost->PresunKategoriiDoSmazanych(kategorie);
    mPorost->PresunZvlStDoSmazanych(zvlSt);
    mPorost->PresunPorostniSkupinuDoSmazanych(skupina);
    mSkupina->PresunEtazDoSmazanych(etaz);
    Odstran(drevina->PoskozeniMN(), drevina->SmazanyPoskozeniMN(), poskozeni);
    mEtaz->PresunZalesneniDoSmazanych(zalesneni);
    TOvr98 &ovr = Otevri();

    EXPECT_TRUE(ovr.SmazOdstranenePrvky(*mOddeleni));
    // POSKOZ.DB is read by Vazba because its rows have no ID. The std::string turns the comparison
    // into one of text, where two char pointers would be compared by address.
    for (const char *soubor : {"BEZLESI.DB", "JINE_POZ.DB", "OST_POZ.DB", "PREKRYV.DB", "POSKOZ.DB"})
        EXPECT_TRUE(Id(QString::fromLatin1(soubor), soubor == std::string("POSKOZ.DB") ? u"Vazba" : u"ID").isEmpty())
            << soubor;
    EXPECT_EQ(Id(QStringLiteral("ZvlSt.DB")), QList<qint64>{25});
    EXPECT_EQ(Id(QStringLiteral("PS.DB")), QList<qint64>{5});
    EXPECT_EQ(Id(QStringLiteral("ETAZ.DB")), QList<qint64>{6});
    EXPECT_EQ(Id(QStringLiteral("NAVRH.DB")), (QList<qint64>{310, 311})) << "the species' fellings stay";
    EXPECT_TRUE(mPorost->BylEditovan()) << "its special statuses are written anew";
    EXPECT_FALSE(mOddeleni->GetMaSmazanyRekurz());
}

/// A removed stand or sub-compartment: its RId, and whether the save may go on.
struct TOdstranenyBezRadku
{
    // True for a sub-compartment, false for a stand. An RId of -1 marks an element that was never
    // written, 99 one whose row should exist but does not.
    bool Dilec;
    qint32 RId;
    bool Vysledek;
};

class OdstranenyBezRadku : public OdstranenePrvky, public ::testing::WithParamInterface<TOdstranenyBezRadku>
{
};

TEST_P(OdstranenyBezRadku, CountsOnlyWhenItWasStored)
{
    // A removed set read from an older stored file may hold what was
    // never written.
    const TOdstranenyBezRadku &p = GetParam();
    TLesniPrvek *prvek = p.Dilec ? static_cast<TLesniPrvek *>(new TDilec) : new TPorost;
    (p.Dilec ? static_cast<TLesniMnozina *>(mOddeleni->DilecMN()) : mDilec->PorostMN())->SetNextElement(prvek);
    prvek->SetPuvodni_oznaceni(QStringLiteral("2"));
    // The parent row exists, compartment 2 or sub-compartment 3, so it is the element's own row
    // alone that cannot be found.
    prvek->SetVazba(p.Dilec ? 2 : 3);
    prvek->SetRId(p.RId);
    if (p.Dilec)
        mOddeleni->PresunDilecDoSmazanych(prvek);
    else
        mDilec->PresunPorostDoSmazanych(prvek);
    TOvr98 &ovr = Otevri();
    EXPECT_EQ(ovr.SmazOdstranenePrvky(*mOddeleni), p.Vysledek);
    // The removed set is emptied even when the result is false, so a caller learns of the failure
    // once: the same call repeated returns true.
    EXPECT_EQ(mOddeleni->SmazanyDilecMN()->GetCount() + mDilec->SmazanyPorostMN()->GetCount(), 0);
    EXPECT_TRUE(ovr.SmazOdstranenePrvky(*mOddeleni)) << "a second call finds nothing to do";
    EXPECT_EQ(Id(QStringLiteral("DILEC.DB")), QList<qint64>{3});
    EXPECT_EQ(Id(QStringLiteral("POROST.DB")), QList<qint64>{4});
}

INSTANTIATE_TEST_SUITE_P(OdstranenePrvky, OdstranenyBezRadku,
                         ::testing::Values(TOdstranenyBezRadku{false, -1, true}, TOdstranenyBezRadku{false, 99, false},
                                           TOdstranenyBezRadku{true, -1, true}, TOdstranenyBezRadku{true, 99, false}));

TEST_F(OdstranenePrvky, AnElementWhoseRowIsMissingIsReportedAndPassedOver)
{
    auto *skupina = new TPorostniSkupina; // never written
    mPorost->PorostniSkupinaMN()->SetNextElement(skupina);
    skupina->SetPSK(QStringLiteral(" 9"));
    skupina->SetPuvodni_oznaceni(QStringLiteral(" 9"));
    skupina->SetVazba(4);
    skupina->SetRId(77);
    // Storey 78 has a row with parent 77, although group 77 has none. The group itself is not
    // removed; the module has to pass through it to reach the removed storey.
    auto *etaz = Prvek<TEtaz>(skupina->EtazMN(), QStringLiteral("ETAZ.DB"), u"ETAZ", 77, QStringLiteral("1"), 78);
    skupina->PresunEtazDoSmazanych(etaz);
    TOvr98 &ovr = Otevri();

    // A group that cannot be found gives a message and the result stays true, whereas a
    // compartment that cannot be found makes the call return false.
    EXPECT_TRUE(ovr.SmazOdstranenePrvky(*mOddeleni));
    const QStringList zpravy = mUi->texts({Kind::Message});
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy.first().startsWith(QStringLiteral("Nemužu nastavit porostní skupinu "))) << zpravy.first().toStdString();
    EXPECT_EQ(Id(QStringLiteral("ETAZ.DB")), (QList<qint64>{6, 78})) << "its subtree is left alone";
}

TEST_F(OdstranenePrvky, ACompartmentWithoutItsRowOrRemovedChildren)
{
    // Nothing removed: true without looking for the row.
    mOddeleni->SetRId(999);
    TOvr98 &ovr = Otevri();
    EXPECT_TRUE(ovr.SmazOdstranenePrvky(*mOddeleni));
    // Something removed below a compartment whose row is gone: false.
    mPorost->PresunPorostniSkupinuDoSmazanych(mSkupina);
    // The stored row has ID 2 and the element says 999, so the look-up fails. With a group waiting
    // for deletion the row is now needed, and PS.DB stays untouched.
    EXPECT_FALSE(ovr.SmazOdstranenePrvky(*mOddeleni));
    EXPECT_EQ(Id(QStringLiteral("PS.DB")), QList<qint64>{5});
}

} // namespace
