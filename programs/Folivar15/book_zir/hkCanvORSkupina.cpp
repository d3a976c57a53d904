#include "programs/Folivar15/book_zir/hkCanvORKresleni.h"
#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddTisk.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/ZalomenyText.h"

#include <algorithm>

// The stand-group block under the stand header: designation and area,
// forest type and zone, target management set, forest authority, cadastre,
// the description, the group's own nature protection, the land-register
// sheet and the edition row, then its storeys. Skipped pages compute the
// same heights without drawing, so that every page breaks where it does in
// the whole book.

using namespace platform::canvas;

namespace {

/// The group's description: its text, the number of its parts in words,
/// its old designation and, with `sPoznamkou`, the internal note.
QString PopisSkupiny(TPorostniSkupina &skupina, const TVolbyTiskuZIR &v, bool sPoznamkou)
{
    QString text = TextVlastnosti(skupina, QStringLiteral("PSK_TEXT"));
    if (v.tiskPocetCasti)
        text += u' ' + TextVlastnosti(skupina, QStringLiteral("PocetCastiSlovne"));
    if (v.StareOznDoPozn)
        text += QStringLiteral(" Pův.ozn:") + TextVlastnosti(skupina, QStringLiteral("StareOzn"));
    if (sPoznamkou && v.InterniPoznamka)
        text += TextVlastnosti(skupina, QStringLiteral("TxtNepis"));
    return text;
}

/// One stand-group block on the current page.
class TBlokSkupiny
{
public:
    TBlokSkupiny(TStrankyPorostu &strana, TPorostniSkupina &skupina)
        : mStrana(strana), s(strana.Stav()), v(strana.Volby()), mSkupina(skupina), mPlatno(strana.Platno()),
          mJazyk(v.Jazyk <= 2 ? v.Jazyk : 0), mKresli(strana.Kreslit()), yG0(s.dalsiY), r(strana.TextRadku(yG0))
    {
    }

    void Tisk();

private:
    void Popisek(int x, int y, const TPopisky &popisky) { KresliPopisek(mPlatno, x, y, s.h, popisky[size_t(mJazyk)]); }
    /// A cell of the header row from x1 to x2: its label and its value.
    void Bunka(int x1, int x2, const TPopisky &popisky, const QString &hodnota, int velikost);
    void Vpravo(int x, int y, const QString &text) { TextVpravo(mPlatno, x, y, text); }
    void Pismo(int size, bool tucne) { mStrana.Pismo(size, tucne); }
    void Pero(int sirka) { mPlatno.setPen(Pen{clBlack, sirka, PenStyle::Solid}); }
    /// Grows the block (and r) by dy.
    void Roste(int dy)
    {
        r += dy;
        s.dalsiY += dy;
    }
    void Hlavicka();
    void Popis();
    void Ochrana();
    void ListVlastnictvi();
    void Ramecek();
    void RadekVerze();
    void Etaze();

    TStrankyPorostu &mStrana;
    TStavStranky &s;
    const TVolbyTiskuZIR &v;
    TPorostniSkupina &mSkupina;
    Canvas &mPlatno;
    int mJazyk;
    bool mKresli;
    /// The top of the block, and the text top of its current line.
    int yG0;
    int r;
};

void TBlokSkupiny::Tisk()
{
    s.dalsiY = yG0 + 2 * s.h;
    if (mKresli)
        Hlavicka();
    r += s.h;
    Popis();
    Ochrana();
    ListVlastnictvi();
    if (mKresli)
        Ramecek();
    RadekVerze();
    Etaze();
}

void TBlokSkupiny::Hlavicka()
{
    const TSloupceSkupiny &sx = s.sx;
    const int i = s.i;
    Pismo(s.malePismo, false);
    Color barva = s.barvaZahlavi;
    if (v.barvaPozDleKategorie) {
        if (TPorost *porost = mSkupina.OwnerPorost())
            barva = BarvaDleKategorie(*porost).barva;
    }
    mPlatno.setBrushColor(barva);
    mPlatno.fillRect(sx.Left, yG0, sx.PlochaL, yG0 + s.h);
    if (v.BilePodFontem)
        mPlatno.setBrushColor(clWhite);
    Popisek(sx.Left + i, r, TPopisky{{{"Por.skupina:"}, {"Bestan-", "desgruppe"}, {"Part of", " a stand"}}});
    mPlatno.setBrushColor(clWhite);
    Popisek(sx.PlochaL + i, r,
            TPopisky{{{"Plocha por.skup.:"}, {"Bestandes-", "gruppefläche"}, {"Part", " area"}}});
    Popisek(sx.Left + i, r + s.h, TPopisky{{{"Popis por.skup:"}, {""}, {"Stand part description"}}});
    if (v.tiskPribVzd)
        Popisek(sx.PribVzd + i, r + s.h, TPopisky{{{"Prib.vzd.:"}, {""}, {""}}});

    // Values: the designation on the header colour, the rest on white.
    Pismo(s.velkePismo, true);
    const int yD = v.Zhusteny_Tisk ? (2 * yG0 + r) / 3 : r;
    mPlatno.setBrushColor(v.BilePodFontem ? clWhite : s.barvaZahlavi);
    Vpravo(sx.PlochaL - i, yD, mSkupina.PSK());
    mPlatno.setBrushColor(clWhite);
    Pismo(s.normalniPismo, true);
    Vpravo(sx.LtL - i, r, Pevne(mSkupina.Plocha(), 6));

    const int normalni = s.normalniPismo;
    Bunka(sx.LtL, sx.LvsL, TPopisky{{{"Les.typ:"}, {"Standorttyp:"}, {"Forest type:"}}},
          TextVlastnosti(mSkupina, QStringLiteral("LT")), normalni);
    Bunka(sx.LvsL, sx.ChsL, TPopisky{{{"LVS:"}, {""}, {""}}}, CeleBezNuly(mSkupina, QStringLiteral("LVS")), normalni);
    if (v.CilovyHospSoub)
        Bunka(sx.ChsL, sx.OrpL, TPopisky{{{"CHS: "}, {""}, {""}}}, CeleBezNuly(mSkupina, QStringLiteral("CIL_HS")),
              normalni);
    // Names print only where they differ from their codes.
    const int skupinove = s.skupinovePismo;
    const QString urad = TextVlastnosti(mSkupina, QStringLiteral("LES_URAD_Nazev"));
    Bunka(sx.OrpL, sx.KuKodL, TPopisky{{{"  ORP  : "}, {"Forstamt:"}, {"Competent state", "forest authority"}}},
          urad != TextVlastnosti(mSkupina, QStringLiteral("LES_URAD")) ? urad : QString(), skupinove);
    const QString kodKatastru = TextVlastnosti(mSkupina, QStringLiteral("KU_KOD"));
    if (v.Tisk_Ter_Typu) {
        const int stred = (sx.KuKodL + sx.KuNazL) / 2;
        Bunka(sx.KuKodL, stred, TPopisky{{{"Ter.typ:"}, {"KG Code:"}, {"Terrain", "type:"}}},
              TextVlastnosti(mSkupina, QStringLiteral("TER_TYP")), skupinove);
        Bunka(stred, sx.KuNazL, TPopisky{{{"Ter.sk.:"}, {""}, {"Group of", "terrain types:"}}},
              TextVlastnosti(mSkupina, QStringLiteral("Terenni_skupina")), skupinove);
    } else {
        Bunka(sx.KuKodL, sx.KuNazL, TPopisky{{{"Kód KÚ:"}, {"KG Code:"}, {"Cadastral", "area code:"}}}, kodKatastru,
              skupinove);
    }
    const QString katastr = TextVlastnosti(mSkupina, QStringLiteral("NazevKatastru"));
    Bunka(sx.KuNazL, sx.Right, TPopisky{{{"Název KÚ:"}, {"KG Name:"}, {"Cadastral", "area name:"}}},
          katastr != kodKatastru ? katastr : QString(), skupinove);
}

void TBlokSkupiny::Bunka(int x1, int x2, const TPopisky &popisky, const QString &hodnota, int velikost)
{
    // The label after the left edge, the value right-aligned before the
    // right one, in its size when it has room beside the label, else in a
    // smaller one down to the small size; a value that still has none goes
    // under its label, which then moves up to the row's top.
    const int i = s.i;
    const TPopisek &popisek = popisky[size_t(mJazyk)];
    Pismo(s.malePismo, false);
    int konecPopisku = x1 + i;
    for (const char *radek : {popisek.radek1, popisek.radek2}) {
        if (radek)
            konecPopisku = std::max(konecPopisku, x1 + i + mPlatno.textWidth(QString::fromUtf8(radek)));
    }
    const int misto = x2 - i - konecPopisku;
    int velikostHodnoty = velikost;
    Pismo(velikostHodnoty, true);
    while (mPlatno.textWidth(hodnota) > misto && velikostHodnoty > s.malePismo)
        Pismo(--velikostHodnoty, true);
    if (hodnota.isEmpty() || mPlatno.textWidth(hodnota) <= misto || popisek.radek2) {
        if (!hodnota.isEmpty())
            Vpravo(x2 - i, r, hodnota);
        Pismo(s.malePismo, false);
        Popisek(x1 + i, r, popisky);
        return;
    }
    const int horni = yG0 + s.h / 15;
    Pismo(s.malePismo, false);
    const int podPopiskem = horni + mPlatno.textHeight(QString::fromUtf8(popisek.radek1));
    Popisek(x1 + i, horni, popisky);
    Pismo(s.malePismo, true);
    Vpravo(x2 - i, std::max(podPopiskem, yG0 + s.h - s.h / 15 - mPlatno.textHeight(hodnota)), hodnota);
}

void TBlokSkupiny::Popis()
{
    const TSloupceSkupiny &sx = s.sx;
    if (mKresli && v.tiskPribVzd) {
        Pismo(s.normalniPismo, true);
        Vpravo(sx.PribVzd, r,
               QString::number(qint64(CelaVlastnost(mSkupina, QStringLiteral("PRIB_VZD"))) * 100) + u'm');
    }
    // Each line but the last grows the block; a word wider than the line
    // stands on a line of its own, so that the cutting always ends.
    Pismo(s.skupinovePismo, true);
    const int sirka = (v.tiskPribVzd ? sx.PribVzd : sx.Right) - sx.PlochaL - 2 * s.i;
    const QStringList radky = ZalomText(mPlatno, PopisSkupiny(mSkupina, v, true), sirka);
    for (qsizetype k = 0; k < radky.size(); ++k) {
        if (mKresli)
            mPlatno.textOut(sx.PlochaL + s.i, r, radky[k]);
        if (k + 1 < radky.size())
            Roste(s.h);
    }
}

void TBlokSkupiny::Ochrana()
{
    // The entries the stand header leaves to the group, on drawn and
    // skipped pages alike.
    const int k = OchranaPrirodyVlastniPocetRadku(mSkupina);
    if (k <= 0)
        return;
    if (mKresli) {
        const TSloupceSkupiny &sx = s.sx;
        Pismo(s.malePismo, false);
        KresliOchranuPrirody(mPlatno, sx.Left + s.i, sx.Right, r + s.h, s.dalsiY + k * s.h,
                             {OchranaPrirodyVlastniVelkoplosna(mSkupina), OchranaPrirodyVlastniMaloplosna(mSkupina),
                              OchranaPrirodyVlastniNatura(mSkupina)});
        Pero(1);
        Cara(mPlatno, sx.Right, s.dalsiY, sx.Left, s.dalsiY);
    }
    Roste(int(Zaokrouhlene(k * s.h * 0.8)));
}

void TBlokSkupiny::ListVlastnictvi()
{
    if (!v.tisknoutLV)
        return;
    const TSloupceSkupiny &sx = s.sx;
    if (mKresli) {
        Pero(1);
        Cara(mPlatno, sx.Right, s.dalsiY, sx.Left, s.dalsiY);
    }
    Roste(s.h);
    if (!mKresli)
        return;
    Pismo(s.malePismo, false);
    const QString popisek = QStringLiteral("Č. listu vlastnictví:  ");
    mPlatno.textOut(sx.Left + s.i, r, popisek);
    const int x = sx.Left + 2 * s.i + mPlatno.textWidth(popisek);
    Pismo(s.skupinovePismo, true);
    mPlatno.textOut(x, r, TextVlastnosti(mSkupina, QStringLiteral("CISLO_TEL_Lom")));
}

void TBlokSkupiny::Ramecek()
{
    const TSloupceSkupiny &sx = s.sx;
    const int dole = s.dalsiY;
    Pero(s.tloustkaSilneCary);
    mPlatno.polyline({{sx.Left, yG0}, {sx.Right, yG0}, {sx.Right, dole}, {sx.Left, dole}, {sx.Left, yG0}});
    Pero(1);
    Cara(mPlatno, sx.Left, yG0 + s.h, sx.Right, yG0 + s.h);
    for (int x : {sx.PlochaL, sx.LtL, sx.LvsL, sx.ChsL})
        Cara(mPlatno, x, yG0, x, yG0 + s.h);
    // Without the target management set its cell has no width.
    if (v.CilovyHospSoub)
        Cara(mPlatno, sx.OrpL, yG0, sx.OrpL, yG0 + s.h);
    for (int x : {sx.KuKodL, sx.KuNazL})
        Cara(mPlatno, x, yG0, x, yG0 + s.h);
}

void TBlokSkupiny::RadekVerze()
{
    // The customer editions' row over a group of several storeys.
    if (!(s.hoval || s.jelmensko) || PrvkyMnoziny<TEtaz>(mSkupina.EtazMN()).size() < 2)
        return;
    if (mKresli) {
        const TSloupceTabulky &tx = s.tx;
        const int i = s.i;
        const int y = s.dalsiY;
        const int yE = mStrana.TextRadku(y);
        if (s.hoval) {
            Pismo(s.malePismo, false);
            mPlatno.textOut(tx.Left + i, yE, QStringLiteral("Botan.lok.:"));
            mPlatno.textOut(tx.Vys + i, yE, QStringLiteral("Face:"));
            mPlatno.textOut(tx.BonA + i, yE, QStringLiteral("Segm. vývoje:"));
            Pismo(s.normalniPismo, true);
            Vpravo(tx.Vys - i, yE, TextVlastnosti(mSkupina, QStringLiteral("BotanLok")));
            Vpravo(tx.BonA - i, yE, TextVlastnosti(mSkupina, QStringLiteral("Face")));
        }
        if (s.jelmensko) {
            Pismo(s.malePismo, false);
            mPlatno.textOut(tx.Left + i, yE, QStringLiteral("Typ managementu:"));
            Vpravo(s.sy.KodL - i, yE, TextVlastnosti(mSkupina, QStringLiteral("TypManag_Nazev")));
        }
        Pero(s.tloustkaSilneCary);
        for (int x : {tx.Left, s.sx.Right})
            Cara(mPlatno, x, y, x, y + s.h);
        Pero(1);
        if (!s.jelmensko) {
            for (int x : {tx.Vys, tx.BonA})
                Cara(mPlatno, x, y, x, y + s.h);
        }
        Cara(mPlatno, s.sy.KodL, y, s.sy.KodL, y + s.h);
    }
    s.dalsiY += s.h;
}

void TBlokSkupiny::Etaze()
{
    const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(mSkupina.EtazMN());
    const bool vice = etaze.size() > 1;
    for (TEtaz *etaz : etaze) {
        mStrana.TiskEtaze(*etaz, s.cerstveZahlavi, vice);
        s.zbyva = s.bottom - s.dalsiY;
        s.cerstveZahlavi = false;
    }
    if (vice) {
        // In the row after the last storey's totals.
        mStrana.TiskMrizkyRadku();
        mStrana.TiskSouctuPorostniSkupiny(mSkupina);
        mStrana.DalsiRadek();
        s.dalsiY = s.yRadku;
    }
    s.zbyva = s.bottom - s.dalsiY;
}

} // namespace

int TStrankyPorostu::VyskaPorostniSkupiny(TPorostniSkupina &skupina)
{
    const int h = mStav.h;
    int odhad = 0;
    if (mStav.cerstveZahlavi)
        odhad = VyskaHlavickyTabulky() + int(PopisSkupiny(skupina, mVolby, false).size() / 80) * h - h;
    odhad += int(Zaokrouhlene(OchranaPrirodyVlastniPocetRadku(skupina) * h * 0.8)) + 2 * h;
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina.EtazMN()))
        odhad += (PocetRadkuEtaze(*etaz) + 4) * h;
    return odhad;
}

void TStrankyPorostu::TiskPorostniSkupiny(TPorostniSkupina &skupina)
{
    TBlokSkupiny(*this, skupina).Tisk();
}
