/*
 * Checks how sets of result rows are filled from a forest compartment and written out as tables. A
 * typical test builds a small compartment in the model, passes it through a set, which adds areas
 * to rows found by key, then writes the table and compares its rows, fields and key count with
 * literal values. Other tests drive the inputs that several sets can share, which must be told to
 * forget before the same compartment is read anew. Two small sets defined here open up the row
 * look-up and the field description, so that both can be tested without a compartment.
 */
#include "forest/unit/vypocty/LesVypoc.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "forest/unit/vypocty/LesVypocLesniTypy.h"
#include "forest/unit/vypocty/LesVypocPlochy.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVek.h"
#include "forest/unit/tests/VysledkyTestu.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

class SpolecneTest : public VysledkyTest
{
protected:
    /// A compartment with one stand group whose storeys have these
    /// afforestation kinds, each afforested 0.5 ha.
    TOddeleni &Zalesnene(const QStringList &druhy)
    {
        TPorostniSkupina &skupina = PridejSkupinu(mCelek.NovyPorost(3), {"1", 5.0, "4K", 4});
        for (int i = 0; i < druhy.size(); ++i) {
            // The byte array is a named local because the storey is described by a bare pointer
            // from constData(), which has to stay valid until PridejEtaz returns. Storeys are
            // named from "1" up in the order of the list, so the last kind given belongs to the
            // last storey.
            const QByteArray etaz = QByteArray::number(i + 1);
            PridejZalesneni(PridejEtaz(skupina, {etaz.constData(), 10, 1.0}), "SM", "0.5", druhy[i]);
        }
        return *mCelek.Lhc().AktualniOddeleni();
    }
    [[nodiscard]] QByteArray Obsah(const QString &soubor) const
    {
        QFile file(Cesta(soubor));
        // A file that cannot be opened reads the same as an empty one, so a caller comparing two
        // readings must first make sure that the earlier one had content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SpolecneTest, SetWithItsFlagOffTakesNothingAndLeavesTheTableFileAlone)
{
    {
        // A first set, in its own scope, leaves a real table on disk. Without it the test could
        // not tell a set that leaves the file alone from one that has nothing to replace.
        TPlochyZAl_DRUHMN dnes;
        Zpracuj(dnes, Zalesnene({QStringLiteral("1")}));
        (void)Uloz(dnes, QStringLiteral("plZAl_DR.db"));
    }
    const QByteArray pred = Obsah(QStringLiteral("plZAl_DR.db"));
    // The time is kept beside the bytes because a rewrite with equal content would pass the
    // comparison of bytes.
    const QDateTime cas = QFileInfo(Cesta(QStringLiteral("plZAl_DR.db"))).lastModified();
    ASSERT_FALSE(pred.isEmpty());

    // The steps are called one by one here and SetProvadetVypocet(true) is left out, so the set
    // keeps the flag it was constructed with. The compartment does hold 0.5 ha of kind "2", so a
    // sum of 0.0 means that the area was refused, not that there was none.
    TPlochyZAl_DRUHMN vypnuta;
    vypnuta.SetAktualniOddeleni(&Zalesnene({QStringLiteral("2")}));
    vypnuta.ZpracujOddeleni();
    vypnuta.UlozDoTabulky(mVypocty, QStringLiteral("plZAl_DR.db"));
    EXPECT_EQ(vypnuta.SumaProperty(QStringLiteral("nPlocha")), 0.0);
    EXPECT_EQ(Obsah(QStringLiteral("plZAl_DR.db")), pred);
    EXPECT_EQ(QFileInfo(Cesta(QStringLiteral("plZAl_DR.db"))).lastModified(), cas);
}

TEST_F(SpolecneTest, SetWithoutRowsWritesAnEmptyTableWithItsFieldsAndIndex)
{
    // The flag is on but no compartment is processed, so the fields and the key come from the
    // set's own description and not from any row.
    TPlochyLvsMN zony;
    zony.SetProvadetVypocet(true);
    const TZapsanaTabulka tabulka = Uloz(zony, QStringLiteral("Lvs.db"));
    // The field line lists name, type and length, parted by tabs: LVS is a text of 3 characters
    // and PLOCHA a number.
    EXPECT_EQ(tabulka.Pole, QStringLiteral("#\tLVS:A:3\tPLOCHA:N:8"));
    EXPECT_EQ(tabulka.KlicovaPole, 1);
    EXPECT_TRUE(tabulka.Radky.isEmpty());
}

TEST_F(SpolecneTest, CodesDifferingInCaseShareARowAndLongTextsArriveCut)
{
    TPlochyZAl_DRUHMN druhy;
    // Three storeys of 0.5 ha: "sm" makes a row, "ABCDE" makes another, and "SM" finds the first
    // again because keys ignore case. That row ends with 0.5 + 0.5 = 1.0 ha.
    Zpracuj(druhy, Zalesnene({QStringLiteral("sm"), QStringLiteral("ABCDE"), QStringLiteral("SM")}));
    // The row found last is the current one once the compartment is added.
    ASSERT_TRUE(druhy.AktualniPrvek());
    // The row's name stays with the code that made it, "sm", while the code written to the table
    // is that of the storey added last, "SM".
    EXPECT_EQ(druhy.AktualniPrvek()->GetName(), QStringLiteral("ZAl_DRUH sm"));
    const TZapsanaTabulka tabulka = Uloz(druhy, QStringLiteral("plZAl_DR.db"));
    // Key order of the table: the five built-in kinds, then "ABC" and "SM".
    OcekavaneRadky(tabulka.Radky, {{QStringLiteral("1"), 0.0},
                                   {QStringLiteral("2"), 0.0},
                                   {QStringLiteral("3"), 0.0},
                                   {QStringLiteral("4"), 0.0},
                                   {QStringLiteral("5"), 0.0},
                                   {QStringLiteral("ABC"), 0.5},
                                   {QStringLiteral("SM"), 1.0}}); // 0.5 + 0.5, the code of the last storey
}

TEST_F(SpolecneTest, RowsWhoseKeysMeetOnceCutAreLeftOutAndReported)
{
    // The protocol has to exist before the table is written, since the refused row is reported
    // during the writing.
    TTestovaciProtokol protokol;
    TPlochyZAl_DRUHMN druhy;
    // In the set the two codes differ and make two rows. The key field holds 3 characters, so both
    // arrive as "ABC" and the second would break the unique key. It is dropped with a message,
    // leaving five built-in kinds + 1 = 6 rows.
    Zpracuj(druhy, Zalesnene({QStringLiteral("ABCD"), QStringLiteral("ABCE")}));
    const TZapsanaTabulka tabulka = Uloz(druhy, QStringLiteral("plZAl_DR.db"));
    ASSERT_EQ(tabulka.Radky.size(), 6);
    EXPECT_EQ(tabulka.Radky.last()[0].toString(), QStringLiteral("ABC"));
    EXPECT_EQ(protokol.Texty(),
              QStringList{QStringLiteral("plZAl_DR.db: řádek \"ZAl_DRUH ABCE\" nezapsán, jeho klíč už v tabulce je")});
}

TEST_F(SpolecneTest, WriterReportsEachStepAndEachRow)
{
    TPlochyTrofickychRadMN rady;
    rady.SetProvadetVypocet(true);
    // This makes the eight built-in rows without any compartment, enough for the writer to have
    // something to insert.
    rady.PripravRadky();
    const auto prubeh = mInteraction->beginProgress(QStringLiteral("Výpočty"), 0);
    rady.UlozDoTabulky(mVypocty, QStringLiteral("TROF.db"), prubeh.get());
    // The second set has a key but no rows, the reverse of the first, so the two writings together
    // show both optional parts of the sequence.
    TPlochyLvsMN zony;
    zony.SetProvadetVypocet(true);
    zony.UlozDoTabulky(mVypocty, QStringLiteral("Lvs.db"), prubeh.get());
    // Both writings go to one progress, hence one list. TROF.db has no key field and so no
    // "Indexuju" step, but one "Vkládám" for each of its eight rows. Lvs.db has a key, indexed
    // between creating and opening the table, and no row to insert.
    EXPECT_EQ(mInteraction->texts({Kind::ProgressText}),
              (QStringList{QStringLiteral("Tvořím TROF.db "), QStringLiteral("Otvírám TROF.db "),
                           QStringLiteral("Vkládám Trof Extremni"), QStringLiteral("Vkládám Trof Kysela"),
                           QStringLiteral("Vkládám Trof Zivna"), QStringLiteral("Vkládám Trof ObohHumus"),
                           QStringLiteral("Vkládám Trof ObohVodou"), QStringLiteral("Vkládám Trof Oglejena"),
                           QStringLiteral("Vkládám Trof Podmacena"), QStringLiteral("Vkládám Trof Raselina"),
                           QStringLiteral("Pred close TROF.db "), QStringLiteral("Za close TROF.db "),
                           QStringLiteral("Tvořím Lvs.db "), QStringLiteral("Indexuju Lvs.db "),
                           QStringLiteral("Otvírám Lvs.db "), QStringLiteral("Pred close Lvs.db "),
                           QStringLiteral("Za close Lvs.db ")}));
}

TEST_F(SpolecneTest, WritingTwiceReplacesTheTableWithTheSameRows)
{
    TPlochyZAl_DRUHMN druhy;
    // Kind "1" falls on a built-in row and "9" adds a sixth. If the second writing appended to the
    // old table instead of replacing it, the keys would meet and the rows or their number would
    // differ.
    Zpracuj(druhy, Zalesnene({QStringLiteral("1"), QStringLiteral("9")}));
    const TZapsanaTabulka prvni = Uloz(druhy, QStringLiteral("plZAl_DR.db"));
    const TZapsanaTabulka druha = Uloz(druhy, QStringLiteral("plZAl_DR.db"));
    EXPECT_EQ(prvni.Radky, druha.Radky);
    EXPECT_EQ(druha.Radky.size(), 6);
}

TEST_F(SpolecneTest, StoreysAndGroupsAreShownAsProgressWhileAdded)
{
    // Three sets take the same compartment through the same progress, so the order of the texts
    // shows which set reported what.
    TOddeleni &odd = Zalesnene({QStringLiteral("1"), QStringLiteral("2")});
    const auto prubeh = mInteraction->beginProgress(QStringLiteral("Výpočty"), 0);
    TPlochyZAl_DRUHMN druhy;
    Zpracuj(druhy, odd, prubeh.get());
    TPlochyLvsMN zony;
    Zpracuj(zony, odd, prubeh.get());
    TPlochyLesnichTypuMN typy; // shows nothing
    Zpracuj(typy, odd, prubeh.get());
    // Zalesnene returns the compartment alone, so the group is reached by walking down the model:
    // part, stand, group. Each first() needs a set that is not empty, which holds because
    // Zalesnene has put a storey at the bottom of this path.
    TPorostniSkupina *skupina = PrvkyMnoziny<TPorostniSkupina>(
        PrvkyMnoziny<TPorost>(PrvkyMnoziny<TDilec>(odd.DilecMN()).first()->PorostMN()).first()->PorostniSkupinaMN())
                                    .first();
    const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina->EtazMN());
    // The first set names each of the two storeys, the second names the one group, and the third
    // adds nothing. The areas by afforestation kind are thus gathered per storey, those by zone
    // per group.
    EXPECT_EQ(mInteraction->texts({Kind::ProgressText}),
              (QStringList{TNazvyLesOdd::CeleOznaceni(*etaze[0]), TNazvyLesOdd::CeleOznaceni(*etaze[1]),
                           TNazvyLesOdd::CeleOznaceni(*skupina)}));
}

TEST_F(SpolecneTest, SetsSharingTheInputsReadEachCompartmentOnce)
{
    auto podklady = std::make_shared<TPodkladyOddeleni>();
    TPlochyLvsMN sdilena;
    TPlochyLvsMN vlastni;
    // The shared inputs are handed over before the first compartment is processed; the other set
    // keeps inputs of its own and serves as the control at the end.
    sdilena.SdilejPodklady(podklady);
    TOddeleni &odd = Zalesnene({QStringLiteral("1")});
    Zpracuj(sdilena, odd);
    // The inputs can be looked at from outside because the test holds the same object as the set.
    // The one group has the forest type "4K" and 5.0 ha, which gave zone 4 its first 5.0.
    ASSERT_EQ(podklady->Skupiny().size(), 1u);
    // What was read stays for the other sets of the compartment ...
    podklady->Skupiny()[0].LVS = 8;
    // The zone was changed in the shared inputs and not in the model. If the compartment were read
    // again, the change would be lost and zone 4 would grow to 10.0; instead a row for zone 8
    // appears and the sum over both rows is 5.0 + 5.0.
    Zpracuj(sdilena, odd);
    EXPECT_EQ(sdilena.SumaProperty(QStringLiteral("nPlocha")), 10.0);
    EXPECT_EQ(PrvkyMnoziny<TPlochyLvs>(sdilena).last()->mLvs, QStringLiteral("8"));
    // ... and another compartment, or a forgotten one, is read anew.
    podklady->Zapomen();
    Zpracuj(sdilena, odd);
    EXPECT_EQ(PrvkyMnoziny<TPlochyLvs>(sdilena).first()->mPlocha, 10.0); // zone 4 twice
    // The set with its own inputs reads the model, where the zone was never changed, and so has a
    // single row.
    Zpracuj(vlastni, odd);
    EXPECT_EQ(PrvkyMnoziny<TPlochyLvs>(vlastni).size(), 1);
}

TEST_F(SpolecneTest, StoreyTotalsAreTheModelsAndCodeListNamesAreReadAgainInTheNextPass)
{
    using platform::data::FieldType;
    // Replaces both code lists at once, keeping the codes and changing the names, so that a second
    // call alters what the same group should be called. The texts with accents come as UTF-8, the
    // region code is plain ASCII.
    const auto ciselniky = [&](const char *obec, const char *kraj, const char *katastr) {
        mCelek.Ciselnik().Tabulka(TCiselnikTab::tb_ORP,
                                  PametovaTabulka({{QStringLiteral("KOD"), FieldType::String, 6},
                                                   {QStringLiteral("POPIS"), FieldType::String, 40},
                                                   {QStringLiteral("KN"), FieldType::String, 6}},
                                                  {{QStringLiteral("201234"), QString::fromUtf8(obec),
                                                    QString::fromLatin1(kraj)}},
                                                  1));
        mCelek.Ciselnik().Tabulka(TCiselnikTab::tb_KU6a,
                                  PametovaTabulka({{QStringLiteral("KOD"), FieldType::String, 6},
                                                   {QStringLiteral("POPIS"), FieldType::String, 40}},
                                                  {{QStringLiteral("654321"), QString::fromUtf8(katastr)}}, 1));
    };
    ciselniky("1234 - Kolín", "CZ020", "Horní Les");
    TPorostniSkupina &skupina = PridejSkupinu(mCelek.NovyPorost(3), {"1", 5.0, "4K"});
    Nastav(skupina, "ORP", 1234);
    Nastav(skupina, "KU_KOD", 654321);
    TEtaz &smisena = PridejEtaz(skupina, {"1", 80, 2.0});
    // The two species lines give the storey a felling of 120 + 31 = 151, a thinning of 15 + 0 = 15
    // and a stock of 400 + 95 = 495.
    for (const auto &[kod, tezba, probirka, zasoba] : {std::tuple{"SM", 120, 15, 400}, {"BK", 31, 0, 95}}) {
        TDrevina &drevina = PridejDrevinu(smisena, kod, 50);
        Nastav(drevina, "DR_TO", tezba);
        Nastav(drevina, "DR_TV", probirka);
        Nastav(drevina, "DR_ZAS_CEL", zasoba);
    }
    // A storey with nothing to add up must also agree with the model.
    PridejEtaz(skupina, {"2", 20, 1.0}); // no species line
    TOddeleni &odd = *mCelek.Lhc().AktualniOddeleni();

    TPodkladyOddeleni podklady;
    podklady.Nacti(odd);
    ASSERT_EQ(podklady.Etaze().size(), 2u);
    // One total is held against a literal, because the loop below compares two computed values and
    // would pass if both were wrong in the same way.
    EXPECT_EQ(podklady.Etaz_TO(podklady.Etaze()[0]), 151);
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        SCOPED_TRACE(etaz.ETAZ.toStdString());
        EXPECT_EQ(podklady.Etaz_TO(etaz), etaz.Etaz->GetPropertyAsInteger(QStringLiteral("Etaz_TO")));
        EXPECT_EQ(podklady.Etaz_TV(etaz), etaz.Etaz->GetPropertyAsInteger(QStringLiteral("Etaz_TV")));
        EXPECT_EQ(podklady.Etaz_ZAS_CELK(etaz), etaz.Etaz->GetPropertyAsInteger(QStringLiteral("Etaz_ZAS_CELK")));
    }

    // The names as the model gives them, in one pass and in the next one
    // after the code lists changed.
    const auto nazvy = [&] {
        // The group is fetched on each call instead of being kept, since the inputs are forgotten
        // and read again between the two calls.
        TPodkladySkupiny &sk = podklady.Skupiny()[0];
        return QStringList{podklady.LES_URAD_NazevBezCisla(podklady.Plocha(sk)), podklady.KRAJ(sk),
                           podklady.KU_NAZ(sk)};
    };
    const auto modelu = [&] {
        return QStringList{skupina.GetPropertyAsString(QStringLiteral("LES_URAD_NazevBezCisla")),
                           skupina.GetPropertyAsString(QStringLiteral("KRAJ")),
                           skupina.GetPropertyAsString(QStringLiteral("KU_NAZ"))};
    };
    const QStringList prvni = nazvy();
    EXPECT_EQ(prvni, modelu());
    EXPECT_EQ(prvni[2], QStringLiteral("Horní Les"));
    ciselniky("1234 - Pečky", "CZ031", "Dolní Les");
    // The compartment is the same as before, so without forgetting it would count as already read
    // and the old names could stay.
    podklady.Zapomen();
    podklady.Nacti(odd);
    const QStringList druhy = nazvy();
    EXPECT_EQ(druhy, modelu());
    // Each of the three names has to change, since agreement with the model alone would also hold
    // if the new lists had reached neither side.
    for (qsizetype i = 0; i < prvni.size(); ++i)
        EXPECT_NE(druhy[i], prvni[i]) << i;
}

TEST(PodkladyOddeleniTest, EqualTextsOfAPassShareOneCopyAndEmptyOnesStayAsTheyWere)
{
    TPodkladyOddeleni podklady;
    const QString prvni = QString::fromLatin1("1a");
    const QString druhy = QString::fromLatin1("1a");
    // The two texts must start as separate buffers; otherwise the sharing found below would prove
    // nothing.
    ASSERT_FALSE(prvni.isSharedWith(druhy));
    EXPECT_TRUE(podklady.Sdileny(prvni).isSharedWith(prvni));
    // The second text is equal to the first but comes back as the first one's buffer: the pool
    // returns the copy it already holds.
    const QString sdileny = podklady.Sdileny(druhy);
    EXPECT_EQ(sdileny, druhy);
    EXPECT_TRUE(sdileny.isSharedWith(prvni));
    // Null and empty compare equal but are not taken for each other.
    EXPECT_FALSE(podklady.Sdileny(QStringLiteral("")).isNull());
    // Null is asked for between two requests for the empty text, so neither may be answered with
    // what was stored for the other, whichever came first.
    EXPECT_TRUE(podklady.Sdileny(QString()).isNull());
    EXPECT_FALSE(podklady.Sdileny(QStringLiteral("")).isNull());
    // A new pass holds its own.
    podklady.Zapomen();
    // After forgetting, the second text is the first of its value and is returned as itself. Had
    // the pool survived, it would come back sharing the buffer of the first.
    EXPECT_TRUE(podklady.Sdileny(druhy).isSharedWith(druhy));
}

TEST_F(SpolecneTest, RegionNamesAreKeptByTheCodeTheStandStores)
{
    // Stands of one pass, a code repeated, and a stand of a source that
    // shows its code cut to two characters: each name is the model's.
    struct Porost
    {
        const char *Kod;
        quint8 DruhZdroje;
    };
    // The last two stands are the point of the list: from source kind 6, "107" is shown as "10",
    // just like the genuine "10" after it. Names kept by the shown code would give both stands the
    // same name; kept by the stored code, they differ.
    const Porost porosty[] = {{"16", 0}, {"10", 0}, {"16", 0}, {"107", 6}, {"10", 6}};
    TDilec &dilec = *mCelek.NovyPorost(3).OwnerDilec();
    mCelek.Ciselnik().Tabulka(TCiselnikTab::tb_LeOb98,
                              PametovaTabulka({{QStringLiteral("KOD"), platform::data::FieldType::String, 3},
                                               {QStringLiteral("POPIS"), platform::data::FieldType::String, 40}},
                                              {{QStringLiteral("10"), QStringLiteral("Středočeská pahorkatina")},
                                               {QStringLiteral("107"), QStringLiteral("Jiná oblast")},
                                               {QStringLiteral("16"), QStringLiteral("Českomoravská vrchovina")}},
                                              1));
    QList<TPorost *> zalozene;
    for (const Porost &p : porosty) {
        // The number is taken from the list before the stand is appended, so the new stands are
        // numbered 2 to 6, after the one NovyPorost has made.
        TPorost &porost = PridejPorost(dilec, QString::number(zalozene.size() + 2), QString::fromLatin1(p.Kod),
                                       QStringLiteral("10a"));
        porost.NastavDruhZdroje(p.DruhZdroje);
        PridejEtaz(PridejSkupinu(porost, {"1", 1.0, "4K"}), {"1", 50, 1.0});
        zalozene.append(&porost);
    }
    TPodkladyOddeleni podklady;
    podklady.Nacti(*mCelek.Lhc().AktualniOddeleni());
    for (TPodkladyPorostu &porost : podklady.Porosty()) {
        SCOPED_TRACE(porost.Porost->LES_OBL().toStdString());
        EXPECT_EQ(podklady.LES_OBL_nazev(porost), porost.Porost->GetPropertyAsString(QStringLiteral("LES_OBL_nazev")));
    }
    // Looks a stand up by its address, so the test does not depend on the order in which the
    // inputs list the stands. One that is not found gives an empty name, which fails the
    // comparisons below.
    const auto nazev = [&](TPorost *porost) {
        for (TPodkladyPorostu &p : podklady.Porosty())
            if (p.Porost == porost)
                return podklady.LES_OBL_nazev(p);
        return QString();
    };
    EXPECT_EQ(nazev(zalozene[3]), QStringLiteral("Jiná oblast"));
    EXPECT_EQ(nazev(zalozene[4]), QStringLiteral("Středočeská pahorkatina"));
}

/// A set that shows its row look-ups.
class TRadkyLvs : public TVysledkovaMnozina
{
public:
    TRadkyLvs() : TVysledkovaMnozina(TPlochyLvs::StaticClass(), QStringLiteral("LVS")) {}
    using TVysledkovaMnozina::NovyRadek;
    using TVysledkovaMnozina::Radek;

protected:
    void Zpracuj(TPodkladyOddeleni &, platform::ui::Progress *) override {}
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override
    {
        // The table is static because it is returned by reference. It has no fields, as this set
        // is used for look-ups and not written.
        static const TTabulkaVysledku tabulka{{}};
        return tabulka;
    }
};

TEST_F(SpolecneTest, RowsAreFoundByKeyWhateverMadeThem)
{
    TRadkyLvs radky;
    // Rows appended whatever their names: a key finds the first, in any case.
    TElement &prvni = radky.NovyRadek(QStringLiteral("Ab"));
    radky.NovyRadek(QStringLiteral("ab"));
    EXPECT_EQ(&radky.Radek(QStringLiteral("AB")), &prvni);
    // A row the set did not make is found too, and not made again.
    radky.SetNovyPrvek(QStringLiteral("x"));
    TElement *cizi = radky.AktualniPrvek();
    ASSERT_NE(cizi, nullptr);
    EXPECT_EQ(&radky.Radek(QStringLiteral("X")), cizi);
    // A row that went is made anew.
    radky.FreeElement(&prvni);
    TElement &znovu = radky.Radek(QStringLiteral("ab"));
    EXPECT_EQ(znovu.GetName(), QStringLiteral("LVS ab")) << "the second of the name";
    EXPECT_EQ(radky.GetCount(), 2);
    TElement &novy = radky.Radek(QStringLiteral("new"));
    // A key not found is appended at the end, here at index 2 as the third row.
    EXPECT_EQ(&novy, radky.GetElement(2));
    // Sorted, the rows keep their keys; renamed, a row answers to its new
    // name only, a key beyond ASCII in any case too.
    radky.SeradPodleRetezce(QStringLiteral("NAME"), false);
    EXPECT_EQ(&radky.Radek(QStringLiteral("AB")), &znovu);
    novy.SetName(QStringLiteral("LVS Čáp"));
    EXPECT_EQ(&radky.Radek(QStringLiteral("čÁP")), &novy);
    // The old key of the renamed row finds nothing, so a fresh row is made and the count goes from
    // 3 to 4: "ab", "x", "Čáp" and "new".
    EXPECT_EQ(radky.Radek(QStringLiteral("new")).GetName(), QStringLiteral("LVS new"));
    EXPECT_EQ(radky.GetCount(), 4);
    // Renamed with the prefix in another case, a row keeps answering to its key.
    TElement *posledni = radky.GetElement(3);
    posledni->SetName(QStringLiteral("lvs Kos"));
    EXPECT_EQ(&radky.Radek(QStringLiteral("KOS")), posledni);
    EXPECT_EQ(radky.GetCount(), 4);
    // Keys longer than a few characters, ASCII and beyond, in any case.
    TElement &dlouhy = radky.Radek(QStringLiteral("Dub-ABCDEFgh1"));
    TElement &cesky = radky.Radek(QStringLiteral("Dub-Čáp-xyz"));
    EXPECT_EQ(&radky.Radek(QStringLiteral("dub-abcdefGH1")), &dlouhy);
    EXPECT_EQ(&radky.Radek(QStringLiteral("DUB-čÁP-XYZ")), &cesky);
    // The key differs from the long one in its last character only, so a comparison of beginnings
    // would find the wrong row. It makes the seventh row, after the 4 above and the two long ones.
    EXPECT_NE(&radky.Radek(QStringLiteral("Dub-ABCDEFgh2")), &dlouhy);
    EXPECT_EQ(radky.GetCount(), 7);
}

/// A set of forest-type rows written through the table it is given.
class TRadkyPodlePopisu : public TVysledkovaMnozina
{
public:
    explicit TRadkyPodlePopisu(std::vector<TPoleVysledku> pole)
        : TVysledkovaMnozina(TPlochyLesnichTypu::StaticClass(), QStringLiteral("LT"))
        , mTabulka(std::move(pole))
    {
        // Switched on here, so that a set made from a list of fields can be written straight away.
        SetProvadetVypocet(true);
    }
    void Pridej(const QString &lt, qint32 chs, double plocha)
    {
        // The cast holds because the constructor gives the base class TPlochyLesnichTypu as the
        // class of its rows. Rows are appended without a look-up, so equal texts would not be
        // merged.
        auto &radek = static_cast<TPlochyLesnichTypu &>(NovyRadek(lt));
        radek.mLT = lt;
        radek.mCHS = chs;
        radek.mPlocha = plocha;
    }

protected:
    void Zpracuj(TPodkladyOddeleni &, platform::ui::Progress *) override {}
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override { return mTabulka; }

private:
    TTabulkaVysledku mTabulka;
};

bool LicheCHS(TElement &radek)
{
    // The remainder is compared with 0 and not with 1, because in C++ it takes the sign of the
    // left operand: -7 % 2 is -1, which is odd too.
    return static_cast<TPlochyLesnichTypu &>(radek).mCHS % 2 != 0;
}

TEST_F(SpolecneTest, EachFieldKindIsFilledFromEachKindOfPropertyItTakes)
{
    // Texts and numbers cut to a text field, whole and real numbers in real
    // fields, those rounded half to even, the row's position, and a field
    // only some rows fill.
    TRadkyPodlePopisu radky({{"POR", TDruhPole::I, 0, PoradiRadku},
                             {"PORF", TDruhPole::F, 0, PoradiRadku},
                             {"LT", TDruhPole::A, 3, "nLT"},
                             {"CHSA", TDruhPole::A, 2, "nCHS"},
                             {"CHS", TDruhPole::I, 0, "nCHS"},
                             {"CHSF", TDruhPole::F, 0, "nCHS"},
                             {"CHSC", TDruhPole::FCele, 0, "nCHS"},
                             {"PL", TDruhPole::F, 0, "nPlocha"},
                             {"PLC", TDruhPole::FCele, 0, "nPlocha"},
                             {"JEN", TDruhPole::F, 0, "nPlocha", LicheCHS}});
    // The values are picked for the edges: "ABCDE" is cut to 3 characters and 123 as text to 2,
    // giving "12". The area 2.5 rounds to 2.0, and 3.5 in the next row to 4.0, both to the even
    // neighbour.
    radky.Pridej(QStringLiteral("ABCDE"), 123, 2.5);
    radky.Pridej(QStringLiteral("x"), -7, 3.5);
    // CHS is 4, an even number, so LicheCHS refuses the last field for this row.
    radky.Pridej(QStringLiteral("ab"), 4, 1.25);
    const TZapsanaTabulka tabulka = Uloz(radky, QStringLiteral("druhy.db"));
    OcekavaneRadky(tabulka.Radky, {{0, 0.0, "ABC", "12", 123, 123.0, 123.0, 2.5, 2.0, 2.5},
                                   {1, 1.0, "x", "-7", -7, -7.0, -7.0, 3.5, 4.0, 3.5},
                                   {2, 2.0, "ab", "4", 4, 4.0, 4.0, 1.25, 1.0, QVariant()}});
    ASSERT_EQ(tabulka.Radky.size(), 3);
    EXPECT_FALSE(tabulka.Radky[2][9].isValid()) << "a field the row does not fill is blank";

    // A field that cannot hold its property's values stops the writing
    // before anything is written.
    const TPoleVysledku nelze[] = {{"N", TDruhPole::I, 0, "nLT"},
                                   {"N", TDruhPole::I, 0, "nPlocha"},
                                   {"N", TDruhPole::A, 5, "nPlocha"},
                                   {"N", TDruhPole::F, 0, "nLT"},
                                   {"N", TDruhPole::FCele, 0, "nLT"},
                                   {"N", TDruhPole::A, 5, PoradiRadku}};
    // Each wrong pairing gets a table of its own, so that one refusal cannot hide another.
    for (const TPoleVysledku &pole : nelze) {
        SCOPED_TRACE(int(pole.Druh));
        TRadkyPodlePopisu spatne({pole});
        spatne.Pridej(QStringLiteral("A"), 1, 1.0);
        EXPECT_THROW(spatne.UlozDoTabulky(mVypocty, QStringLiteral("spatne.db")), std::logic_error);
        // The missing file shows that the fields are checked before the table is created, even
        // though the set has a row to write.
        EXPECT_FALSE(QFileInfo::exists(Cesta(QStringLiteral("spatne.db"))));
    }
}

/// One result table: the set that writes it, the file, tabledump's field
/// line and the number of key fields.
struct TSchema
{
    // A function that makes the set, not the set itself, so each one is created inside the loop
    // and goes away before the next.
    std::function<std::unique_ptr<TVysledkovaMnozina>()> Mnozina;
    const char *Soubor;
    const char *Pole;
    int KlicovaPole;
};

template <class M> std::unique_ptr<TVysledkovaMnozina> Nova()
{
    // The set is handed out as its base class, which lets one list hold sets of different types.
    return std::make_unique<M>();
}

TEST_F(SpolecneTest, ResultTablesHaveTheirFieldsInOrderAndTheirKeys)
{
    const TSchema schemata[] = {
        {Nova<TPlochyVEK_STMN>, "plVek.db", "VEK_ST:I:4\tPLOCHA:N:8\tNORPLOCH:N:8\tPODKNOR:N:8", 1},
        {Nova<TPlochyObmytObnDobaMN>, "ObmObnD.db", "OBMYTI:I:4\tOBN_DOBA:I:4\tPLOCHA:N:8", 0},
        {Nova<TPlochyLesnichTypuMN>, "CHS_LT.db", "CHS:I:4\tLT:A:3\tPLOCHA:N:8", 2},
        {Nova<TPlochyLesnichTypuKorbelMN>, "LT_LT.db", "LT:A:5\tNazevLT:A:60\tEkolRada:A:20\tPLOCHA:N:8", 0},
        {Nova<TPlochyTrofickychRadMN>, "TROF.db", "TROF_RAD:A:45\tPLOCHA:N:8", 0},
        {Nova<TPlochyLvsMN>, "Lvs.db", "LVS:A:3\tPLOCHA:N:8", 1},
        {Nova<TPlochyPLOMN>, "PLO.db", "PLO:A:3\tPLO_nazev:A:40\tPLOCHA:N:8", 1},
        {Nova<TPlochyCilHSzLTMN>, "CilHSzLT.db", "CilHS:A:3\tPLOCHA:N:8", 1},
        {Nova<TPlochyCilHSzHSMN>, "CilHSzHS.db", "CilHS:A:3\tPLOCHA:N:8", 1},
        {Nova<TPlochyZAl_DRUHMN>, "plZAl_DR.db", "ZAl_DRUH:A:3\tPLOCHA:N:8", 1},
    };
    for (const TSchema &schema : schemata) {
        // No set is given a compartment, so field order and keys are checked from the descriptions
        // alone. The file name goes with each expectation to tell which table failed, and the loop
        // carries on to the rest.
        const std::unique_ptr<TVysledkovaMnozina> mnozina = schema.Mnozina();
        mnozina->SetProvadetVypocet(true);
        const TZapsanaTabulka tabulka = Uloz(*mnozina, QString::fromLatin1(schema.Soubor));
        EXPECT_EQ(tabulka.Pole, QStringLiteral("#\t") + QString::fromLatin1(schema.Pole)) << schema.Soubor;
        EXPECT_EQ(tabulka.KlicovaPole, schema.KlicovaPole) << schema.Soubor;
    }
}

} // namespace
