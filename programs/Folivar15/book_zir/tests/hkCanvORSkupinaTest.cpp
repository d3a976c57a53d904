#include "programs/Folivar15/book_zir/tests/KnihaZIRTest.h"

#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/lesodd/E_LesOddTisk.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/text/Rounding.h"

#include <QRegularExpression>

#include <algorithm>

// The stand-group block: its description, its own nature protection, the
// edition row, the names printed beside their codes, the height estimate,
// and the same page numbers whether pages are output or skipped.

using namespace platform::canvas;

namespace {

class SkupinaTest : public KnihaZIRTest
{
protected:
    /// A code list of codes ("Kod") and their names ("POPIS").
    [[nodiscard]] static std::unique_ptr<platform::data::Table> Nazvy(const QList<QVariantList> &radky)
    {
        using platform::data::FieldDef;
        using platform::data::FieldType;
        return PametovaTabulka({FieldDef{QStringLiteral("Kod"), FieldType::String, 20, 0},
                                FieldDef{QStringLiteral("POPIS"), FieldType::String, 80, 0}},
                               radky, 1);
    }

    /// The y of the first thick closed frame of a stand group and its bottom.
    [[nodiscard]] static QPair<int, int> RamecekSkupiny(const QStringList &log, int xLeft)
    {
        static const QRegularExpression ramecek(
            QStringLiteral("^polyline (\\d+),(\\d+) (\\d+),\\2 \\3,(\\d+) \\1,\\4 \\1,\\2$"));
        for (const QString &line : log) {
            const QRegularExpressionMatch m = ramecek.match(line);
            if (m.hasMatch() && m.captured(1).toInt() == xLeft)
                return {m.captured(2).toInt(), m.captured(4).toInt()};
        }
        return {-1, -1};
    }
};

struct TPopisCase
{
    const char *nazev;
    QString popis;
    /// The lines the description takes beyond the first; -1: several.
    int radkyNavic;
};

void PrintTo(const TPopisCase &c, std::ostream *os)
{
    *os << c.nazev;
}

class PopisSkupinyTest : public SkupinaTest, public ::testing::WithParamInterface<TPopisCase>
{
};

// The block grows a line for every line of the description beyond the first,
// on an output page and on a skipped one alike; a word wider than the line
// has a line of its own, and the cutting ends.
TEST_P(PopisSkupinyTest, EachFurtherLineOfTheDescriptionAddsALine)
{
    const TPopisCase &c = GetParam();
    TPorost &porost = Porost(QStringLiteral("1"));
    Skupina(porost).SetPropertyAsString(QStringLiteral("PSK_TEXT"), c.popis);
    const QStringList log = KnizniStrana(porost, KnizniVolby());
    const auto [horni, dolni] = RamecekSkupiny(log, mStav.sx.Left);
    ASSERT_GT(horni, 0);
    const int yPopisu = horni + mStav.h / 5 + mStav.h;
    const QStringList radky = TextyVBunce(log, mStav.sx.PlochaL, mStav.sx.Right, yPopisu);
    ASSERT_EQ(radky.size(), 1) << "the first line";
    int navic = 0;
    while (!TextyVBunce(log, mStav.sx.PlochaL, mStav.sx.PlochaL + 1 + mStav.i, yPopisu + (navic + 1) * mStav.h)
                .isEmpty())
        ++navic;
    if (c.radkyNavic >= 0)
        EXPECT_EQ(navic, c.radkyNavic);
    else
        EXPECT_GE(navic, 2);
    EXPECT_EQ(dolni, horni + 2 * mStav.h + navic * mStav.h);
    const int dalsiY = mStav.dalsiY;

    TVolbyTiskuZIR preskocene = KnizniVolby();
    preskocene.Tisknout_jen_stranu = 99;
    KnizniStrana(porost, preskocene);
    EXPECT_EQ(mStav.dalsiY, dalsiY) << "a skipped page grows alike";
}

INSTANTIATE_TEST_SUITE_P(
    Popisy, PopisSkupinyTest,
    ::testing::Values(TPopisCase{"empty", QString(), 0}, TPopisCase{"short", QStringLiteral("Smrková tyčovina."), 0},
                      TPopisCase{"long", QStringLiteral("Smrková tyčovina s příměsí buku a jedle. ").repeated(8), -1},
                      TPopisCase{"one word of 200 characters", QString(200, u'x'), 0},
                      TPopisCase{"a word of 200 characters among others",
                                 QStringLiteral("ab ") + QString(200, u'x') + QStringLiteral(" cd"), 2}));

TEST_F(SkupinaTest, TheOptionsExtendTheDescription)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost);
    skupina.SetPropertyAsString(QStringLiteral("PSK_TEXT"), QStringLiteral("Smrčina"));
    skupina.SetPropertyAsString(QStringLiteral("StareOzn"), QStringLiteral("12B3"));
    skupina.SetPropertyAsString(QStringLiteral("TxtNepis"), QStringLiteral(" pozn."));
    TVolbyTiskuZIR volby = KnizniVolby();
    EXPECT_EQ(KnizniStrana(porost, volby).filter(QStringLiteral("\"Smrčina\"")).size(), 1);
    volby.StareOznDoPozn = true;
    volby.InterniPoznamka = true;
    EXPECT_EQ(KnizniStrana(porost, volby).filter(QStringLiteral("\"Smrčina Pův.ozn:12B3 pozn.\"")).size(), 1);
}

// The nature protection the stand header leaves to a group (what its other
// parts lack) is listed in the group and grows it by 0.8 of a line a line.
TEST_F(SkupinaTest, AGroupListsTheNatureProtectionOfItsOwn)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    Skupina(porost).SetPropertyAsString(QStringLiteral("OCHR_PRIR"), QStringLiteral("PP:4; PR:5"));
    porost.PorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("2a"));
    porost.AktualniPorostniSkupina()->SetPSK(QStringLiteral("2a"));
    const QStringList log = KnizniStrana(porost, KnizniVolby());
    EXPECT_EQ(log.filter(QStringLiteral("\"Ochrana přírody:\"")).size(), 1) << "none is common to the stand";
    const auto [horni, dolni] = RamecekSkupiny(log, mStav.sx.Left);
    EXPECT_EQ(dolni, horni + 2 * mStav.h + int(platform::text::roundHalfEven(2 * mStav.h * 0.8)));
    EXPECT_EQ(PolohaTextu(log, QStringLiteral("Ochrana přírody:")).y(), horni + mStav.h / 5 + 2 * mStav.h);
}

struct TNazevCase
{
    qint32 urad;
    qint32 katastr;
    QStringList vUrade;
    QStringList vKatastru;
};

class NazvySkupinyTest : public SkupinaTest, public ::testing::WithParamInterface<TNazevCase>
{
};

TEST_P(NazvySkupinyTest, ANameEqualToItsCodePrintsNothing)
{
    TTestovaciCiselnik ciselniky(mLhc);
    // The authority is a municipality with extended powers: its code is kept
    // with 200000 added, its name is looked up by that.
    ciselniky.Tabulka(TCiselnikTab::tb_ORP, Nazvy({{"200005", "5"}, {"200006", "Brdy"}}));
    ciselniky.Tabulka(TCiselnikTab::tb_KU6a, Nazvy({{"123456", "123456"}, {"654321", "Hořovice"}}));
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost);
    skupina.SetORP(GetParam().urad);
    skupina.SetKU_KOD(GetParam().katastr);
    const QStringList log = KnizniStrana(porost, KnizniVolby());
    const int r = RamecekSkupiny(log, mStav.sx.Left).first + mStav.h / 5;
    EXPECT_EQ(TextyVBunce(log, mStav.sx.OrpL + mStav.i + 1, mStav.sx.KuKodL, r), GetParam().vUrade);
    EXPECT_EQ(TextyVBunce(log, mStav.sx.KuNazL + mStav.i + 1, mStav.sx.Right, r), GetParam().vKatastru);
}

INSTANTIATE_TEST_SUITE_P(Nazvy, NazvySkupinyTest,
                         ::testing::Values(TNazevCase{5, 123456, {}, {}},
                                           TNazevCase{6, 654321, {"Brdy"}, {"Hořovice"}}));

struct TRadekHlavickyCase
{
    const char *nazev;
    bool zhustene;
    bool cilovyHS;
    bool terTyp;
};

void PrintTo(const TRadekHlavickyCase &c, std::ostream *os)
{
    *os << c.nazev;
}

class RadekHlavickyTest : public SkupinaTest, public ::testing::WithParamInterface<TRadekHlavickyCase>
{
};

// A value never overprints its label: where a cell has no room for both
// side by side, the value is set smaller or under the label, within the row.
TEST_P(RadekHlavickyTest, NoTextOfTheHeaderRowRunsIntoAnother)
{
    const TRadekHlavickyCase &c = GetParam();
    TTestovaciCiselnik ciselniky(mLhc);
    ciselniky.Tabulka(TCiselnikTab::tb_ORP, Nazvy({{"206107", "Havlíčkův Brod"}}));
    ciselniky.Tabulka(TCiselnikTab::tb_KU6a, Nazvy({{"600011", "Dlouhá Ves u Havlíčkova Brodu"}}));
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost);
    skupina.SetPropertyAsString(QStringLiteral("LT"), QStringLiteral("4K1"));
    skupina.SetPropertyAsInteger(QStringLiteral("LVS"), 4);
    skupina.SetPropertyAsInteger(QStringLiteral("CIL_HS"), 43);
    skupina.SetPropertyAsInteger(QStringLiteral("TER_TYP"), 12);
    skupina.SetPropertyAsString(QStringLiteral("Terenni_skupina"), QStringLiteral("B"));
    skupina.SetORP(6107);
    skupina.SetKU_KOD(600011);
    TVolbyTiskuZIR volby = KnizniVolby();
    volby.Zhusteny_Tisk = c.zhustene;
    volby.CilovyHospSoub = c.cilovyHS;
    volby.Tisk_Ter_Typu = c.terTyp;
    const QStringList log = KnizniStrana(porost, volby);
    const int horni = RamecekSkupiny(log, mStav.sx.Left).first;
    ASSERT_GT(horni, 0);
    QList<TRamecekTextu> radek;
    for (const TRamecekTextu &t : RamecekyTextu(log)) {
        if (t.box.top() >= horni && t.box.top() < horni + mStav.h)
            radek.append(t);
    }
    for (const char *text : {"4K1", "4", "Havlíčkův Brod", "600011", "Dlouhá Ves u Havlíčkova Brodu"}) {
        const auto hodnota = std::find_if(radek.begin(), radek.end(), [&](const TRamecekTextu &t) {
            return t.text == QString::fromUtf8(text);
        });
        EXPECT_EQ(hodnota != radek.end(), !c.terTyp || QLatin1String(text) != QLatin1String("600011")) << text;
        if (hodnota != radek.end()) {
            EXPECT_LE(hodnota->box.bottom(), horni + mStav.h) << text << " stays in the row";
        }
    }
    for (qsizetype i = 0; i < radek.size(); ++i) {
        for (qsizetype j = i + 1; j < radek.size(); ++j)
            EXPECT_FALSE(radek[i].box.intersects(radek[j].box))
                << radek[i].text.toStdString() << " and " << radek[j].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Radek, RadekHlavickyTest,
                         ::testing::Values(TRadekHlavickyCase{"plain", false, false, false},
                                           TRadekHlavickyCase{"target set", false, true, false},
                                           TRadekHlavickyCase{"terrain type", false, true, true},
                                           TRadekHlavickyCase{"condensed", true, true, false}));

struct TNulaCase
{
    qint32 lvs;
    qint32 cilHS;
    const char *lvsText;
    const char *cilHSText;
};

class NulySkupinyTest : public SkupinaTest, public ::testing::WithParamInterface<TNulaCase>
{
};

TEST_P(NulySkupinyTest, ZoneAndTargetSetOfZeroPrintEmpty)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost);
    skupina.SetPropertyAsInteger(QStringLiteral("LVS"), GetParam().lvs);
    skupina.SetPropertyAsInteger(QStringLiteral("CIL_HS"), GetParam().cilHS);
    TVolbyTiskuZIR volby = KnizniVolby();
    volby.CilovyHospSoub = true;
    const QStringList log = KnizniStrana(porost, volby);
    const int r = RamecekSkupiny(log, mStav.sx.Left).first + mStav.h / 5;
    const QPoint lvs = PolohaTextu(log, QStringLiteral("LVS:"));
    // An empty value writes nothing.
    const auto texty = [](const char *text) { return *text ? QStringList{QString::fromUtf8(text)} : QStringList(); };
    EXPECT_EQ(TextyVBunce(log, lvs.x() + 1, mStav.sx.ChsL, r), texty(GetParam().lvsText));
    EXPECT_EQ(TextyVBunce(log, mStav.sx.ChsL + mStav.i + 1, mStav.sx.OrpL, r), texty(GetParam().cilHSText));
}

INSTANTIATE_TEST_SUITE_P(Nuly, NulySkupinyTest,
                         ::testing::Values(TNulaCase{0, 0, "", ""}, TNulaCase{3, 43, "3", "43"}));

// The editions' row stands over a group of several storeys; a single
// storey's row carries the same texts itself.
TEST_F(SkupinaTest, TheEditionRowNeedsTwoStoreys)
{
    mLhc.SetPropertyAsBoolean(QStringLiteral("VerzeProJelmensko"), true);
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost);
    Drevina(Etaz(skupina, QStringLiteral("1")), QStringLiteral("SM"), 100);
    TVolbyTiskuZIR volby = KnizniVolby();
    volby.tisknoutPOT_VLAST = true;
    QStringList log = KnizniStrana(porost, volby);
    EXPECT_EQ(log.filter(QStringLiteral("\"Typ managementu:\"")).size(), 1);
    EXPECT_EQ(PolohaTextu(log, QStringLiteral("Typ managementu:")).y(), PolohaTextu(log, QStringLiteral("Kód majetku:")).y())
        << "in the storey row";

    Drevina(Etaz(skupina, QStringLiteral("2")), QStringLiteral("BK"), 100);
    log = KnizniStrana(porost, volby);
    EXPECT_EQ(log.filter(QStringLiteral("\"Typ managementu:\"")).size(), 1);
    EXPECT_EQ(PolohaTextu(log, QStringLiteral("Typ managementu:")).y() + mStav.h,
              PolohaTextu(log, QStringLiteral("Kód majetku:")).y())
        << "in a row of its own above the first storey";
    EXPECT_EQ(PolohaTextu(log, QStringLiteral("Typ managementu:")).y(),
              RamecekSkupiny(log, mStav.sx.Left).second + mStav.h / 5);
}

struct TVyskaCase
{
    bool cerstve;
    int delkaPopisu;
    bool ochrana;
    QList<int> druhyEtazi; ///< species lines of each storey
    /// The estimate beyond the table header (when fresh) and the protection, in lines.
    int radku;
};

class VyskaSkupinyTest : public SkupinaTest, public ::testing::WithParamInterface<TVyskaCase>
{
};

TEST_P(VyskaSkupinyTest, EstimateFollowsItsFormula)
{
    const TVyskaCase &c = GetParam();
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost);
    skupina.SetPropertyAsString(QStringLiteral("PSK_TEXT"), QString(c.delkaPopisu, u'a'));
    if (c.ochrana) {
        skupina.SetPropertyAsString(QStringLiteral("OCHR_PRIR"), QStringLiteral("PP:4; PR:5"));
        porost.PorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("2a"));
    }
    int e = 1;
    for (int dreviny : c.druhyEtazi) {
        TEtaz &etaz = Etaz(skupina, QString::number(e++));
        for (int k = 0; k < dreviny; ++k)
            Drevina(etaz, QStringLiteral("SM"), 10);
    }
    TBehTiskuZIR beh;
    TVolbyTiskuZIR volby = KnizniVolby();
    volby.Tisknout_jen_stranu = 99;
    TStrankyPorostu strany(porost, beh, volby);
    strany.TiskPorostu();
    strany.Stav().cerstveZahlavi = c.cerstve;
    const int h = strany.Stav().h;
    const int hlavicka = c.cerstve ? int(platform::text::roundHalfEven(2.5 * h)) : 0;
    const int ochrana = c.ochrana ? int(platform::text::roundHalfEven(2 * h * 0.8)) : 0;
    EXPECT_EQ(strany.VyskaPorostniSkupiny(skupina), hlavicka + ochrana + c.radku * h);
}

INSTANTIATE_TEST_SUITE_P(
    Vysky, VyskaSkupinyTest,
    ::testing::Values(
        // Not fresh: 2 lines and 4 a storey beyond its rows.
        TVyskaCase{false, 0, false, {}, 2}, TVyskaCase{false, 400, false, {}, 2},
        TVyskaCase{false, 0, false, {1, 3}, 2 + 5 + 7}, TVyskaCase{false, 0, true, {2}, 2 + 6},
        // Fresh: the table header and a line for each 80 characters, less one.
        TVyskaCase{true, 0, false, {}, 1}, TVyskaCase{true, 79, false, {}, 1}, TVyskaCase{true, 80, false, {}, 2},
        TVyskaCase{true, 250, true, {1}, 2 + 2 + 5}));

// Skipped pages are laid out as output ones: a whole compartment gives every
// stand the same page number and position whether its pages are output or
// not (a single page, a page list being built), so that those prints
// number their pages as the whole book does.
TEST_F(SkupinaTest, SkippedPagesNumberTheBookAsOutputOnes)
{
    QList<TPorost *> porosty;
    for (int p = 1; p <= 6; ++p) {
        TPorost &porost = Porost(QString::number(p));
        TPorostniSkupina &prvni = Skupina(porost);
        prvni.SetPropertyAsString(QStringLiteral("OCHR_PRIR"), QStringLiteral("PP:4; PR:5; SCHU:6"));
        prvni.SetPropertyAsString(QStringLiteral("PSK_TEXT"),
                                  QStringLiteral("Smrková tyčovina s příměsí buku. ").repeated(p));
        for (int e = 1; e <= 2; ++e) {
            TEtaz &etaz = Etaz(prvni, QString::number(e));
            for (int d = 0; d < 2 + p; ++d)
                Drevina(etaz, QStringLiteral("SM"), 10);
        }
        porost.PorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("2a"));
        TPorostniSkupina *druha = porost.AktualniPorostniSkupina();
        druha->SetPSK(QStringLiteral("2a"));
        Drevina(Etaz(*druha, QStringLiteral("1")), QStringLiteral("BK"), 100);
        porosty.append(&porost);
    }
    const auto rozlozeni = [&](const TVolbyTiskuZIR &volby) {
        QList<QPair<qint32, int>> po;
        TBehTiskuZIR beh;
        PrinterF().BeginDoc();
        for (TPorost *porost : porosty) {
            TiskPorostu(*porost, beh, volby);
            po.append({beh.P, beh.y});
        }
        PrinterF().EndDoc();
        return po;
    };
    TVolbyTiskuZIR volby = KnizniVolby();
    volby.Evidence_ZIR = true;
    const QList<QPair<qint32, int>> vystup = rozlozeni(volby);
    EXPECT_GT(vystup.last().first, 8) << "several pages";

    TVolbyTiskuZIR jednaStrana = volby;
    jednaStrana.Tisknout_jen_stranu = 99999;
    EXPECT_EQ(rozlozeni(jednaStrana), vystup);

    TSeznamStranek seznam;
    seznam.SetJenVytvoritSeznam(true);
    TVolbyTiskuZIR sestaveni = volby;
    sestaveni.seznamStranek = &seznam;
    EXPECT_EQ(rozlozeni(sestaveni), vystup);
}

} // namespace

