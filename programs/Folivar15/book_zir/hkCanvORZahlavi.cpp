#include "programs/Folivar15/book_zir/hkCanvORKresleni.h"
#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOddTisk.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/U_ZobrazText.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"

#include <array>
#include <functional>

// The stand header: a framed block at the top of every page of a stand with
// the designations, areas, category, owner, region, unit, validity, page
// number, special statuses, pollution zone and organisational units, and on
// the stand's first page its description, nature protection and owner.

using namespace platform::canvas;

namespace {

int Zaokrouhli(double x)
{
    return int(platform::text::roundHalfEven(x));
}


const QString KonecRadku = QStringLiteral("@$&");

/// The part of a name after its first "-", on one line when shorter than
/// `mez` characters, else cut before the last blank of its first `mez`
/// characters into two lines placed from `T` by the text height.
void NazevZaPomlckou(Canvas &platno, int x, int yRadku, int T, const QString &nazev, int mez, bool zhustene)
{
    const QString cast = TextZaZnakem(nazev, u'-');
    if (cast.size() < mez) {
        platno.textOut(x, yRadku, cast);
        return;
    }
    const int th = platno.textHeight(cast);
    const QString prvni = TextPredPoslednimZnakem(cast.left(mez), u' ');
    platno.textOut(x, T + Zaokrouhli(th * (zhustene ? 0.05 : 0.15)), prvni);
    platno.textOut(x, T + Zaokrouhli(th * (zhustene ? 1.05 : 1.1)), cast.mid(prvni.size()));
}

QString Plocha(double plocha)
{
    return platform::text::formatFixed(plocha, 2, 6);
}

/// One stand header on the current page.
class TZahlavi
{
public:
    TZahlavi(TStrankyPorostu &strana, TPorost &porost, const TVolbyTiskuZIR &volby)
        : mStrana(strana), s(strana.Stav()), v(volby), mPorost(porost), mPlatno(strana.Platno()),
          mJazyk(volby.Jazyk <= 2 ? volby.Jazyk : 0), e(s.T + (volby.Zhusteny_Tisk ? s.h / 10 : s.h / 5))
    {
    }

    void Kresli(bool sPopisem);
    /// Grows the block by its description, nature protection and owner;
    /// draws them with `kresli`.
    void Vysky(bool sPopisem, bool kresli);
    void Cary(bool sPopisem);

    int bodyBottom = 0;
    int dalsiY = 0;

private:
    [[nodiscard]] bool UrovenPorostu() const { return v.Misto_Dilce_Porost || v.I_Dilec_I_Porost; }
    void Popisek(int x, int y, const TPopisek &popisek) { KresliPopisek(mPlatno, x, y, s.h, popisek); }
    void Popisek(int x, int y, const TPopisky &popisky) { Popisek(x, y, popisky[size_t(mJazyk)]); }
    void Text(int x, int y, const QString &text) { mPlatno.textOut(x, y, text); }
    void Vpravo(int x, int y, const QString &text) { TextVpravo(mPlatno, x, y, text); }
    void Pismo(int size, bool tucne) { mStrana.Pismo(size, tucne); }
    void Stetec(Color barva) { mPlatno.setBrushColor(barva); }
    void Pero(int sirka, PenStyle styl = PenStyle::Solid) { mPlatno.setPen(Pen{clBlack, sirka, styl}); }
    void Cara(int x1, int y1, int x2, int y2) { ::Cara(mPlatno, x1, y1, x2, y2); }
    void PopiskyOznaceni();
    void PopiskyPlochy();
    void PopiskyBunek(bool sPopisem);
    void Hodnoty();
    void Statuty();
    /// Writes the text from `horni` into a box of `dolni`(lines) that grows a
    /// line at a time until the text ends within it; the block grows with the
    /// box. The lines the box took.
    int RostouciText(const QString &text, int horni, const std::function<int(int)> &dolni, bool kresli);

    TStrankyPorostu &mStrana;
    TStavStranky &s;
    const TVolbyTiskuZIR &v;
    TPorost &mPorost;
    Canvas &mPlatno;
    int mJazyk;
    /// Text top of row 1 (row 2: e + h).
    int e;
    /// Where the region's and the special status's values start.
    int mXLO = 0;
    int mXZS = 0;
    /// Top of the owner's box.
    int mYM = 0;
};

void TZahlavi::PopiskyOznaceni()
{
    const TSloupceZahlavi &hx = s.hx;
    const int i = s.i;
    const int row2 = e + s.h;
    Popisek(hx.OznL + i, e, TPopisky{{{"Oddělení:"}, {"Abteilung:"}, {"Compartment:"}}});
    if (v.I_Dilec_I_Porost) {
        Popisek(hx.OznL + i / 2, row2, TPopisky{{{"Díl.:"}, {"Unter-", "abteil."}, {"Subcom-", "partment"}}});
        const int xPor = mJazyk == 0 ? hx.OznL + (hx.OznR + i - hx.OznL) / 2 : hx.OznR + i;
        Popisek(xPor, row2, TPopisky{{{"Por. :"}, {"Be-", "stand"}, {"Stand", ""}}});
    } else if (v.Misto_Dilce_Porost) {
        Popisek(hx.OznL + i, row2, TPopisky{{{"Porost:"}, {"Bestand:"}, {"Stand:"}}});
    } else {
        Popisek(hx.OznL + i, row2, TPopisky{{{"Dílec:"}, {"Unterab-", "teilung"}, {"Subcom-", "partment"}}});
    }
}

void TZahlavi::PopiskyPlochy()
{
    const int x = s.hx.PlochaL + s.i;
    if (!v.Tisk_Vymera) {
        if (!v.netiskODDPl)
            Popisek(x, e, TPopisky{{{"Plocha:"}, {"Fläche:"}, {"Area:"}}});
        Popisek(x, e + s.h, TPopisky{{{"Plocha:"}, {"Fläche:"}, {"area:"}}});
        return;
    }
    // Two half lines from the row's top line, and a colon on the text line
    // after the width of a measuring word.
    struct TRadekVymery
    {
        const char *prvni;
        const char *druhyPorost;
        const char *druhyDilec;
        const char *merici;
    };
    static constexpr TRadekVymery Radky[2][3] = {
        {{"Výměra", "porostu", "dílce", "porostu"},
         {"fläche", "Bestandes-", "Unterabt.", "Bestandes-"},
         {"stand area", "Stand", "Subcomp.", "Cadastral"}},
        {{"Plocha", "porostu", "dílce", "porostu"},
         {"Fläche", "Bestandes-", "Unterabt.", "Bestandes-"},
         {"area", "Stand", "Subcomp.", "Stand"}},
    };
    for (int radek = 0; radek < 2; ++radek) {
        const TRadekVymery &r = Radky[radek][mJazyk];
        const int y0 = s.T + radek * s.h;
        Text(x, y0, QString::fromUtf8(r.prvni));
        Text(x, y0 + s.h / 2, QString::fromUtf8(UrovenPorostu() ? r.druhyPorost : r.druhyDilec));
        Text(x + mPlatno.textWidth(QString::fromUtf8(r.merici)), e + radek * s.h, QStringLiteral(":"));
    }
}

void TZahlavi::PopiskyBunek(bool sPopisem)
{
    const TSloupceZahlavi &hx = s.hx;
    const int i = s.i;
    const int row2 = e + s.h;
    if (v.Tisk_Majitele)
        Popisek(hx.KatL + i, e, TPopisky{{{"Majitel:"}, {"Inhaber:"}, {"Property No:"}}});
    Popisek(hx.KatL + i, row2, TPopisky{{{"Kategorie/překryv:"}, {"Kategorie", "/Überdeckung"}, {"Category", ""}}});

    const TPopisky oblast{{{"LO:"}, {"NWG:"}, {"NFR:"}}};
    const int xOblast = mJazyk == 0 ? hx.KatR + i : hx.KatR + i / 3;
    Popisek(xOblast, e, oblast);
    mXLO = xOblast + mPlatno.textWidth(QString::fromUtf8(oblast[size_t(mJazyk)].radek1));
    Popisek(hx.KatR + i, row2, TPopisky{{{"Zvl.St.:"}, {"Besondere", "Statut"}, {"Special", "status"}}});
    static constexpr const char *MericiStatutu[3] = {"Zvl.St.:", "Besondere", "Special "};
    mXZS = hx.KatR + i + mPlatno.textWidth(QString::fromUtf8(MericiStatutu[mJazyk]));

    Popisek(hx.LhcL + i, e, TPopisky{{{"LHC:"}, {"WWG:"}, {"FMPA:"}}});
    Popisek(hx.LhcL + i, row2,
            TPopisky{{{"Pásmo ohrož:"}, {"Bedrohungs-", "gebiet"}, {"Air pollution", "damage zone"}}});
    Popisek(hx.PlatL + i, e, TPopisky{{{"Platnost:"}, {"Gültigkeit:"}, {"Validity:"}}});
    Popisek(hx.PlatL + i, row2,
            TPopisky{{{v.Organizacni_ur_Dle_VLS ? "Divize VLS:" : "LS(LZ):"}, {"Forstver-", "waltung"},
                      {"Organiz.", "level 1 "}}});
    if (mJazyk == 0) {
        if (v.Tisk_Useku)
            Text(hx.RevirL + i, e, QStringLiteral("Úsek:"));
        if (v.mistoUsekuRevir)
            Text(hx.RevirL + i, e, QStringLiteral("Revír:"));
    }
    const char *revir = v.Tisk_OLH                 ? "OLH:"
                        : v.Organizacni_ur_Dle_VLS ? "LS VLS:"
                        : v.misto_Rev_polesi       ? "Polesí:"
                                                   : "Revír:";
    Popisek(hx.RevirL + i, row2,
            v.Tisk_OLH ? TPopisky{{{revir}, {"Forst-", "wirt"}, {"Forest", "manager"}}}
                       : TPopisky{{{revir}, {"Revier:"}, {"Org.level 2:"}}});
    Popisek(hx.StranaL + i, e, TPopisky{{{"Strana:"}, {"Seite:"}, {"Page No:"}}});
    if (sPopisem)
        Popisek(hx.Left + i, e + s.radkyZahlavi * s.h,
                UrovenPorostu() ? TPopisky{{{"Popis porostu:"}, {""}, {"Stand description"}}}
                                : TPopisky{{{"Popis dílce:"}, {""}, {"Subcompartment description"}}});
}

void TZahlavi::Hodnoty()
{
    const TSloupceZahlavi &hx = s.hx;
    const int h = s.h;
    const int i = s.i;
    TDilec *dilec = mPorost.OwnerDilec();
    TOddeleni *oddeleni = dilec ? dilec->OwnerOddeleni() : nullptr;
    TLHC *lhc = mPorost.OwnerLHC();
    const auto stetecOznaceni = [this] { Stetec(v.BilePodFontem ? clWhite : s.barvaZahlavi); };

    // Designations on the header colour.
    Pismo(s.velkePismo, true);
    stetecOznaceni();
    const int yD = v.Zhusteny_Tisk ? (e + 2 * s.T) / 3 : e;
    Vpravo(hx.OznR - i, yD, oddeleni ? QString::number(oddeleni->ODD()) : QString());
    Pismo(s.normalniPismo, true);
    Stetec(clWhite);

    if (!v.netiskODDPl && !v.Tisk_Vymera && oddeleni)
        Vpravo(hx.PlochaR - i, e, Plocha(POR_P(*oddeleni)));

    // Natural forest region, with the part of its name after "-".
    const QString lesObl = TextVlastnosti(mPorost, QStringLiteral("LES_OBL"));
    Text(mXLO + i, e, lesObl);
    const int x2 = mXLO + i + mPlatno.textWidth(lesObl);
    const QString nazevOblasti = TextVlastnosti(mPorost, QStringLiteral("LES_OBL_nazev"));
    if (nazevOblasti != lesObl) {
        Pismo(s.malePismo - 1, true);
        NazevZaPomlckou(mPlatno, x2 + i, e, s.T, nazevOblasti, 23, v.Zhusteny_Tisk);
        Pismo(s.normalniPismo, true);
    }

    Vpravo(hx.PlatL - i, e, lhc ? QString::number(CelaVlastnost(*lhc, QStringLiteral("LHC_KOD"))) : QString());
    Vpravo(hx.StranaR - i, e, QString::number(mStrana.Beh().P));
    const QString platnost = lhc ? TextVlastnosti(*lhc, QStringLiteral("LHP_OD")) + u'-' +
                                       TextVlastnosti(*lhc, QStringLiteral("LHP_DO"))
                                 : QStringLiteral("-");
    if (v.Tisk_Useku || v.mistoUsekuRevir) {
        Vpravo(hx.RevirL, e, platnost);
        if (v.Tisk_Useku)
            Vpravo(hx.StranaL, e, TextVlastnosti(mPorost, QStringLiteral("ORG_UROVEN3_nazev")));
        if (v.mistoUsekuRevir)
            Vpravo(hx.StranaL, e, TextVlastnosti(mPorost, QStringLiteral("ORG_UROVEN2_nazev")));
    } else {
        TextNaStred(mPlatno, hx.PlatL, hx.StranaL, e, platnost);
    }

    // Sub-compartment and stand in row 2.
    Pismo(s.velkePismo, true);
    stetecOznaceni();
    const QString dil = dilec ? dilec->DIL() : QString();
    if (v.I_Dilec_I_Porost) {
        Vpravo(hx.OznR - (hx.OznR - hx.OznL) / 2 - i, yD + h, dil);
        Vpravo(hx.OznR - i / 2, yD + h, mPorost.POR());
    } else {
        Vpravo(hx.OznR - i, yD + h, v.Misto_Dilce_Porost ? mPorost.POR() : dil);
    }
    Pismo(s.normalniPismo, true);
    Stetec(clWhite);

    // The stand's area, and with Tisk_Vymera its official area above it.
    const QString jakoVymeru = QStringLiteral("PouzivatPlochuJakoVymeru");
    if (v.Tisk_Vymera)
        NastavVeStromu(mPorost, jakoVymeru, false);
    Vpravo(hx.PlochaR - i, e + h, Plocha(POR_P(mPorost)));
    NastavVeStromu(mPorost, jakoVymeru, true);
    if (v.Tisk_Vymera)
        Vpravo(hx.PlochaR - i, e, Plocha(POR_P(mPorost)));
    NastavVeStromu(mPorost, jakoVymeru, false);

    Vpravo(hx.KatR - i, e + h, TextVlastnosti(*mPorost.Kategorie1MN(), QStringLiteral("KategorieVcetnePrekryvu")));
    if (v.Tisk_Majitele) {
        const QString majitel = TextVlastnosti(mPorost, QStringLiteral("MAJ_KOD"));
        Vpravo(hx.KatR - i, e,
               v.Tisk_Druh_maj ? TextVlastnosti(mPorost, QStringLiteral("MAJ_DRUH")) + u'/' + majitel : majitel);
    }
    Statuty();

    Pismo(s.normalniPismo, true);
    Vpravo(hx.PlatL - i, e + h, TextVlastnosti(mPorost, QStringLiteral("PAS_OHR")));
    Vpravo(hx.RevirL - i, e + h, TextVlastnosti(mPorost, QStringLiteral("ORG_UROVEN1_nazev")));
    Vpravo(hx.StranaR - i, e + h,
           TextVlastnosti(mPorost, v.Tisk_OLH ? QStringLiteral("OLH_nazev") : QStringLiteral("ORG_UROVEN2_nazev")));
}

void TZahlavi::Statuty()
{
    const int i = s.i;
    const QList<TZvlSt *> statuty = mPorost.ZvlStMN()->Statuty();
    if (statuty.size() > 1) {
        Pismo(s.malePismo, true);
        QStringList nazvy;
        for (TZvlSt *status : statuty)
            nazvy.append(TextVlastnosti(*status, QStringLiteral("ZVL_STATUT_nazevZkr")));
        VypisTextZmensenymFontem(mPlatno, mXZS + i, s.hx.LhcL - i, e + s.h, s.radkyZahlavi * s.h + e,
                                 nazvy.join(KonecRadku), 0);
        return;
    }
    const QString statut = TextVlastnosti(mPorost, QStringLiteral("ZVL_STATUT"));
    const QString kod = statut.trimmed();
    if (kod.isEmpty() || kod == QLatin1String("0"))
        return;
    Text(mXZS + i, e + s.h, kod);
    const int x3 = mXZS + i + mPlatno.textWidth(kod);
    const QString nazev = TextVlastnosti(mPorost, QStringLiteral("ZVL_STATUT_nazev"));
    if (nazev != statut) {
        Pismo(s.malePismo, true);
        NazevZaPomlckou(mPlatno, x3 + i, e + s.h, s.T + s.h, nazev, 27, v.Zhusteny_Tisk);
    }
}

void TZahlavi::Kresli(bool sPopisem)
{
    const TSloupceZahlavi &hx = s.hx;
    Pismo(s.malePismo, false);
    Stetec(s.barvaZahlavi);
    if (v.barvaPozDleKategorie) {
        // A category's colour stays the header colour for the rest of the stand.
        const TBarvaKategorie barva = BarvaDleKategorie(mPorost);
        Stetec(barva.barva);
        if (barva.meniZahlavi)
            s.barvaZahlavi = barva.barva;
    }
    mPlatno.fillRect(hx.OznL, s.T, hx.OznR, s.T + s.h);
    mPlatno.fillRect(hx.OznL, s.T + s.h, hx.OznR, s.T + s.radkyZahlavi * s.h);
    if (v.BilePodFontem)
        Stetec(clWhite);
    PopiskyOznaceni();
    Stetec(clWhite);
    PopiskyPlochy();
    PopiskyBunek(sPopisem);
    Hodnoty();
}

void TZahlavi::Vysky(bool sPopisem, bool kresli)
{
    const TSloupceZahlavi &hx = s.hx;
    const int h = s.h;
    const int i = s.i;
    const int radky = s.radkyZahlavi;
    bodyBottom += (radky - 2) * h;
    dalsiY += (radky - 2) * h;
    Pismo(s.normalniPismo, true);
    if (!sPopisem)
        return;

    // The description gets as many lines as it needs.
    const int n = RostouciText(TextVlastnosti(mPorost, QStringLiteral("POR_TEXT_Vse")),
                               Zaokrouhli((radky + 0.6) * h) + e,
                               [&](int radku) { return Zaokrouhli((radky + 0.3) * h + radku * h) + e; }, kresli);

    // Nature protection common to the whole stand, in three columns.
    const int k = OchranaPrirodyPocetRadku(mPorost);
    const int vyskaOchrany = k > 0 ? Zaokrouhli(h * k * 0.8) : 0;
    if (k > 0) {
        const int yN = bodyBottom;
        bodyBottom += vyskaOchrany;
        dalsiY += vyskaOchrany;
        if (kresli) {
            Pismo(s.malePismo, false);
            KresliOchranuPrirody(mPlatno, hx.Left + i, hx.Right, yN, bodyBottom,
                                 {OchranaPrirodyVelkoplosna(mPorost), OchranaPrirodyMaloplosna(mPorost),
                                  OchranaPrirodyNatura(mPorost)});
            Pero(1);
            Cara(hx.Left, yN - h / 10, hx.Right, yN - h / 10);
            // The owner's name is measured as in the measuring pass.
            Pismo(s.normalniPismo, true);
        }
    }

    // The owner's name in a box of its own under the block.
    if (!v.textMajitele)
        return;
    mYM = bodyBottom + h;
    dalsiY += h;
    RostouciText(TextVlastnosti(mPorost, QStringLiteral("MAJ_NAZ")),
                 Zaokrouhli((radky + 0.6) * h + n * h) + e + vyskaOchrany,
                 [&](int radku) { return Zaokrouhli((radky + 0.3) * h + n * h + radku * h) + e + vyskaOchrany; },
                 kresli);
}

int TZahlavi::RostouciText(const QString &text, int horni, const std::function<int(int)> &dolni, bool kresli)
{
    const int xL = s.hx.Left + s.i;
    const int xR = s.hx.StranaR - s.i;
    bool vejdeSeNaSirku = true;
    int radku = 1;
    while (s.h > 0 && !VypisTextDoObdelniku(mPlatno, xL, xR, vejdeSeNaSirku, false, text, 0, dolni(radku), horni)) {
        ++radku;
        bodyBottom += s.h;
        dalsiY += s.h;
    }
    if (kresli)
        VypisTextDoObdelniku(mPlatno, xL, xR, vejdeSeNaSirku, true, text, 0, dolni(radku), horni);
    return radku;
}

void TZahlavi::Cary(bool sPopisem)
{
    const TSloupceZahlavi &hx = s.hx;
    const int T = s.T;
    const int h = s.h;
    const int dole = T + s.radkyZahlavi * h;
    const bool prava = s.pravaStrana;
    const int b = v.Tisk_Majitele ? T : T + h;
    if (v.Tisk_Majitele) {
        Pero(1, PenStyle::Dot);
        Cara(hx.Left, T + h, hx.KatL, T + h);
        Pero(1);
        if (prava)
            mPlatno.polyline({{hx.Left, T + h}, {hx.KatR, T + h}, {hx.KatR, T}});
        else
            mPlatno.polyline({{hx.KatL, T}, {hx.KatL, T + h}, {hx.KatR, T + h}, {hx.KatR, T}});
    }
    const QList<QPoint> obrys =
        prava ? QList<QPoint>{{hx.Left, b},          {hx.KatR, b},           {hx.KatR, T},
                              {hx.Right, T},         {hx.Right, bodyBottom}, {hx.Left, bodyBottom},
                              {hx.Left, b}}
              : QList<QPoint>{{hx.Left, T},          {hx.KatL, T},           {hx.KatL, b},
                              {hx.KatR, b},          {hx.KatR, T},           {hx.Right, T},
                              {hx.Right, bodyBottom}, {hx.Left, bodyBottom}, {hx.Left, T}};
    Pero(1, PenStyle::Dot);
    mPlatno.polyline(obrys);
    Pero(s.tloustkaSilneCary);
    mPlatno.polyline(obrys);
    if (v.textMajitele && sPopisem)
        mPlatno.polyline({{hx.Left, bodyBottom}, {hx.Left, mYM}, {hx.Right, mYM}, {hx.Right, bodyBottom}});

    Pero(1);
    Cara(hx.Left, T + h, hx.KatL, T + h);
    Cara(hx.KatR, T + h, hx.Right, T + h);
    Cara(hx.Left, dole, hx.Right, dole);
    if (prava) {
        for (int x : {hx.OznL, hx.StranaR, hx.PlochaR})
            Cara(x, T, x, dole);
    }
    Cara(hx.PlochaL, T, hx.PlochaL, dole);
    Cara(hx.KatL, T + h, hx.KatL, dole);
    Cara(hx.KatR, T + h, hx.KatR, dole);
    Cara(hx.LhcL, T, hx.LhcL, dole);
    Cara(hx.PlatL, T, hx.PlatL, dole);
    Cara(hx.StranaL, T, hx.StranaL, T + h);
    if (v.Tisk_Useku || v.mistoUsekuRevir)
        Cara(hx.RevirL, T, hx.RevirL, T + h);
    Cara(hx.RevirL, T + h, hx.RevirL, dole);
}

} // namespace

void TStrankyPorostu::TiskZahlavi(bool sPopisem, bool jenMerit)
{
    if (!jenMerit)
        NovaStrana(++mBeh.P);
    TZahlavi zahlavi(*this, mPorost, mVolby);
    zahlavi.bodyBottom = mStav.T + (sPopisem ? int(platform::text::roundHalfEven(3.6 * mStav.h)) : 2 * mStav.h);
    zahlavi.dalsiY = zahlavi.bodyBottom + mStav.h / 2;
    if (!jenMerit)
        zahlavi.Kresli(sPopisem);
    zahlavi.Vysky(sPopisem, !jenMerit);
    if (!jenMerit)
        zahlavi.Cary(sPopisem);
    mStav.cerstveZahlavi = true;
    mStav.dalsiY = zahlavi.dalsiY;
    mStav.zbyva = mStav.bottom - zahlavi.dalsiY;
}
