#include "programs/Folivar15/workbooks/KnihaXls.h"

#include "programs/Folivar15/book_zir/hkCanvOR.h"
#include "programs/Folivar15/book_zir/hkCanvORKresleni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/utils/Conversions.h"
#include "platform/office/ExcelZapis.h"
#include "platform/ui/SessionState.h"

#include <QStringList>

using namespace platform::office;

namespace {

/// A cell's column on the left page and on the right page.
struct TSloupec
{
    int levy;
    int pravy;
};

/// A prototype block: its first row on either page and its row count.
struct TBlok
{
    int levy;
    int pravy;
    int radku;
};

constexpr TBlok BlokPorostu{15, 2, 5};
constexpr TBlok BlokSkupiny{20, 7, 2};
constexpr TBlok BlokEtaze{22, 9, 4};
constexpr TBlok BlokRadku{26, 13, 1};

/// The height of one line of a text block; a started 100 characters takes a line.
constexpr double VyskaRadkuTextu = 12.75;

// Cells read by name from properties the element publishes: an unknown name
// raises (OverVlastnost).
QString Text(TElement &prvek, const char *jmeno)
{
    return TextVlastnosti(prvek, QString::fromLatin1(jmeno));
}

double Cislo(TElement &prvek, const char *jmeno)
{
    return StrToFloatOrZero(Text(prvek, jmeno));
}

qint32 Cele(TElement &prvek, const char *jmeno)
{
    return CelaVlastnost(prvek, QString::fromLatin1(jmeno));
}

QString CeleText(TElement &prvek, const char *jmeno)
{
    return QString::number(Cele(prvek, jmeno));
}

QString NulaPrazdna(TElement &prvek, const char *jmeno)
{
    return NulaJakoPrazdna(Text(prvek, jmeno));
}

/// One walk over a stand or a stand group: with `kopirovat` the blocks are
/// copied to the running row and filled, without it only their heights are
/// added to the page height.
class TZapis
{
public:
    TZapis(TStavHkXls &stav, const TVolbyTiskuZIR &volby, bool kopirovat, double &vyska)
        : mStav(stav), v(volby), mKopirovat(kopirovat), mVyska(vyska)
    {
    }

    void Zahlavi(TPorost &porost, qint32 strana);
    void Skupina(TPorostniSkupina &skupina, platform::ui::Progress *prubeh);

private:
    /// Places the block; the row it stands at.
    int Blok(const TBlok &blok);
    [[nodiscard]] int S(TSloupec sloupec) const { return mStav.levaStrana ? sloupec.levy : sloupec.pravy; }
    void Napis(int radek, TSloupec sloupec, const QString &text)
    {
        if (mKopirovat)
            zapisText(radek, S(sloupec), text);
    }
    void Cislo(int radek, TSloupec sloupec, bool vynechatMale, double hodnota)
    {
        if (mKopirovat)
            zapisCislo(radek, S(sloupec), vynechatMale, hodnota);
    }
    void TextovyBlok(int radek, TSloupec sloupec, const QString &text);
    void Etaz(TEtaz &etaz, bool viceEtazi);
    void Drevina(int radek, TDrevina &drevina);
    void SoucetEtaze(int radek, TEtaz &etaz, bool viceEtazi);

    TStavHkXls &mStav;
    const TVolbyTiskuZIR &v;
    bool mKopirovat;
    double &mVyska;
};

int TZapis::Blok(const TBlok &blok)
{
    const int prvni = mStav.levaStrana ? blok.levy : blok.pravy;
    const int radek = mStav.radek;
    kopirujRadkySVyskou(prvni, prvni + blok.radku - 1, radek, mKopirovat, mVyska);
    if (mKopirovat)
        mStav.radek += blok.radku;
    return radek;
}

void TZapis::TextovyBlok(int radek, TSloupec sloupec, const QString &text)
{
    const double vyska = VyskaRadkuTextu * double(text.size() / 100 + 1);
    nastavVyskuRadku(radek, mKopirovat, mVyska, vyska, VyskaRadkuTextu);
    Napis(radek, sloupec, text);
}

void TZapis::Zahlavi(TPorost &porost, qint32 strana)
{
    const int a = Blok(BlokPorostu);
    TOddeleni *oddeleni = porost.OwnerDilec() ? porost.OwnerDilec()->OwnerOddeleni() : nullptr;
    if (oddeleni)
        Napis(a + 1, {6, 72}, QString::number(oddeleni->ODD()));
    const bool dilAPor = v.I_Dilec_I_Porost;
    if (dilAPor || !v.Misto_Dilce_Porost)
        Napis(a + 2, {3, 69}, porost.OwnerDilec() ? porost.OwnerDilec()->DIL() : QString());
    if (dilAPor || v.Misto_Dilce_Porost || !mStav.levaStrana)
        Napis(a + 2, {6, 72}, porost.POR());
    if (v.Tisk_Majitele) {
        const QString kod = Text(porost, "MAJ_KOD");
        Napis(a + 1, {17, 10}, v.Tisk_Druh_maj ? Text(porost, "MAJ_DRUH") + u'/' + kod : kod);
    }
    Napis(a + 1, {27, 18}, Text(porost, "LES_OBL"));
    Napis(a + 1, {29, 20}, Text(porost, "LES_OBL_nazev"));
    if (TLHC *lhc = porost.OwnerLHC()) {
        Napis(a + 1, {41, 34}, CeleText(*lhc, "LHC_KOD"));
        Napis(a + 1, {49, 42}, Text(*lhc, "LHP_OD") + u'-' + Text(*lhc, "LHP_DO"));
    }
    if (v.Tisk_Useku)
        Napis(a + 1, {60, 53}, Text(porost, "ORG_UROVEN3_nazev"));
    Napis(a + 1, {67, 60}, QString::number(strana));

    // The stand's area; with the official area on, the area proper below it.
    const QString jakoVymeru = QStringLiteral("PouzivatPlochuJakoVymeru");
    if (v.Tisk_Vymera)
        NastavVeStromu(porost, jakoVymeru, false);
    Cislo(a + 1, {11, 65}, false, POR_P(porost));
    NastavVeStromu(porost, jakoVymeru, true);
    if (v.Tisk_Vymera)
        Cislo(a + 2, {11, 65}, false, POR_P(porost));
    NastavVeStromu(porost, jakoVymeru, false);

    Napis(a + 2, {18, 11}, Text(*porost.Kategorie1MN(), "KategorieVcetnePrekryvu"));
    QStringList statuty;
    for (TZvlSt *status : porost.ZvlStMN()->Statuty())
        statuty.append(Text(*status, "ZVL_STATUT_nazev"));
    Napis(a + 2, {28, 19}, statuty.join(QStringLiteral(", ")));
    Napis(a + 2, {44, 37}, Text(porost, "PAS_OHR"));
    Napis(a + 2, {49, 42}, Text(porost, "ORG_UROVEN1_nazev"));
    Napis(a + 2, {61, 54}, Text(porost, v.Tisk_OLH ? "OLH_nazev" : "ORG_UROVEN2_nazev"));
    TextovyBlok(a + 3, {6, 11}, Text(porost, "POR_TEXT_Vse"));
}

void TZapis::Skupina(TPorostniSkupina &skupina, platform::ui::Progress *prubeh)
{
    if (prubeh && mKopirovat)
        ZobrazPrubeh(Text(skupina, "CeleOznaceni"), prubeh);
    const int a = Blok(BlokSkupiny);
    Napis(a, {6, 11}, skupina.PSK());
    Cislo(a, {17, 24}, false, skupina.Plocha());
    Napis(a, {25, 30}, Text(skupina, "LT"));
    Napis(a, {31, 36}, Text(skupina, "LES_URAD_Nazev"));
    Napis(a, {43, 48}, CeleText(skupina, "KU_KOD"));
    Napis(a, {55, 60}, Text(skupina, "NazevKatastru"));
    TextovyBlok(a + 1, {7, 14}, Text(skupina, "PSK_TEXT"));

    const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina.EtazMN());
    const bool viceEtazi = etaze.size() >= 2;
    for (TEtaz *etaz : etaze)
        Etaz(*etaz, viceEtazi);
    if (!viceEtazi)
        return;
    const int r = Blok(BlokRadku);
    Napis(r, {4, 9}, QStringLiteral("Por.sk.celkem:"));
    if (!v.Tisk_Kvality_Dreviny_Misto_Sousi && !v.mistoSousiRedPlDreviny)
        Napis(r, {37, 42}, NulaPrazdna(skupina, "SouseCelkem"));
    Napis(r, {35, 40}, NulaPrazdna(skupina, "HektarovaZasobaCelkem"));
    Napis(r, {40, 45}, NulaPrazdna(skupina, "ZasobaCelkem"));
}

void TZapis::Etaz(TEtaz &etaz, bool viceEtazi)
{
    const int a = Blok(BlokEtaze);
    if (viceEtazi) {
        Napis(a, {6, 11}, etaz.ETAZ());
        Cislo(a, {16, 21}, false, ::Cislo(etaz, "ETAZ_PP"));
        Cislo(a, {26, 30}, false, ::Cislo(etaz, "ETAZ_PS"));
    } else {
        for (const TSloupec sloupec : {TSloupec{4, 9}, TSloupec{10, 15}, TSloupec{21, 26}})
            Napis(a, sloupec, QString());
    }
    if (TPorostniSkupina *skupina = etaz.OwnerPorostniSkupina())
        Napis(a, {39, 44}, CeleText(*skupina, "KAT_PAR_KOD"));
    if (Cele(etaz, "PROC_HS") > 0 && Text(etaz, "ODVOZ_TEZ").trimmed() == u"D")
        Napis(a, {47, 52}, CeleText(etaz, "PROC_HS") + u'%');
    Napis(a, {55, 60}, CeleText(etaz, "OBMYTI") + u'/' + CeleText(etaz, "OBN_DOBA"));
    const QString mzd = Text(etaz, "MZDs");
    if (!BezMezer(mzd).isEmpty())
        Napis(a, {66, 71}, mzd + u'%');
    Napis(a + 3, {4, 9}, CeleText(etaz, "HS"));
    Napis(a + 3, {6, 11}, CeleText(etaz, "VEK"));

    // Species and their damage lines, one line each from row a+3 on.
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz.DrevinaMN());
    if (!dreviny.isEmpty())
        Napis(a + 3, {8, 13}, CeleText(etaz, "ZAKM"));
    QList<int> radky;
    const auto dalsiRadek = [&] { return radky.isEmpty() ? a + 3 : Blok(BlokRadku); };
    for (TDrevina *drevina : dreviny) {
        const int r = dalsiRadek();
        radky.append(r);
        Drevina(r, *drevina);
        const QList<TPoskozeni *> poskozeni = PrvkyMnoziny<TPoskozeni>(drevina->ExistujiciPoskozeniMN());
        for (qsizetype i = 0; i < poskozeni.size(); ++i) {
            const int rp = i == 0 ? r : Blok(BlokRadku);
            if (i > 0)
                radky.append(rp);
            Napis(rp, {29, 34}, CeleText(*poskozeni[i], "POSKOZ_D"));
            Napis(rp, {31, 36}, CeleText(*poskozeni[i], "POSKOZ_R"));
        }
    }

    // Afforestation lines beside the species and damage lines, then below them.
    const QList<TZalesneni *> zalesneni = PrvkyMnoziny<TZalesneni>(etaz.ZalesneniMN());
    for (qsizetype i = 0; i < zalesneni.size(); ++i) {
        int r = 0;
        if (i < radky.size())
            r = radky[i];
        else if (radky.isEmpty() && i == 0)
            r = a + 3;
        else
            r = Blok(BlokRadku);
        TZalesneni &z = *zalesneni[i];
        if (i == 0)
            Napis(r, {60, 65}, Text(z, "ZAL_DRUH"));
        Napis(r, {62, 67}, Text(z, "ZAL_DR"));
        Napis(r, {64, 69}, CeleText(z, "ZAL_DR_P"));
        Cislo(r, {66, 71}, false, ::Cislo(z, "ZAL_P"));
    }

    Blok(BlokRadku);
    SoucetEtaze(Blok(BlokRadku), etaz, viceEtazi);
}

void TZapis::Drevina(int r, TDrevina &d)
{
    Napis(r, {10, 15}, d.DR_ZKR());
    Napis(r, {12, 17}, CeleText(d, "ZAST"));
    Napis(r, {14, 19}, CeleText(d, "TLOUSTKA"));
    Napis(r, {16, 21}, CeleText(d, "VYSKA"));
    Cislo(r, {18, 23}, true, ::Cislo(d, "HMOT"));
    Napis(r, {21, 26}, CeleText(d, "BON_A"));
    Napis(r, {23, 28}, CeleText(d, "BON_R"));
    Napis(r, {27, 32}, Text(d, "GEN_KLAS"));
    QString imise = NulaPrazdna(d, "IMISE");
    if (imise.isEmpty() && v.Tisk_0_v_Imisich)
        imise = QStringLiteral("0");
    Napis(r, {33, 38}, imise);
    Napis(r, {35, 40}, NulaPrazdna(d, "DR_ZAS_HA"));
    if (v.Tisk_Kvality_Dreviny_Misto_Sousi)
        Napis(r, {37, 42}, Text(d, "DR_KVAL"));
    else if (v.mistoSousiRedPlDreviny)
        Cislo(r, {37, 42}, true, ::Cislo(d, "RedukovanaPlocha"));
    else
        Napis(r, {37, 42}, NulaPrazdna(d, "OBJ_SOUS"));
    Napis(r, {40, 45}, NulaPrazdna(d, "DR_ZAS_CEL"));
    Napis(r, {48, 53}, NulaPrazdna(d, "DR_TV"));
    Napis(r, {53, 58}, NulaPrazdna(d, "DR_TO"));
}

void TZapis::SoucetEtaze(int r, TEtaz &e, bool viceEtazi)
{
    Napis(r, {4, 9}, viceEtazi ? QStringLiteral("Etáž celkem:") : QStringLiteral("Por.sk.celkem:"));
    Napis(r, {12, 17}, NulaPrazdna(e, "ZastoupeniDrevin"));
    Napis(r, {35, 40}, NulaPrazdna(e, "Etaz_ZAS_HA"));
    Napis(r, {37, 42}, NulaPrazdna(e, "Etaz_OBJ_SOUS"));
    Napis(r, {40, 45}, NulaPrazdna(e, "Etaz_ZAS_CELK"));
    // A kind of intervention with its count (multiplicity on) and its area.
    const auto zasah = [&](const char *nalehavost, const char *pocet, const char *plocha, TSloupec sNal,
                           TSloupec sPlocha) {
        const double p = ::Cislo(e, plocha);
        if (p <= 0.001)
            return false;
        Napis(r, sNal, v.Tisk_Nasobnost ? Text(e, nalehavost) + u' ' + Text(e, pocet) : Text(e, nalehavost));
        Cislo(r, sPlocha, true, v.Tisk_Nasobnost_Zasahu ? Cele(e, pocet) * p : p);
        return true;
    };
    if (zasah("TV_NAL", "TV_POC", "TV_P", {43, 48}, {45, 50}))
        Napis(r, {48, 53}, NulaPrazdna(e, "Etaz_TV"));
    const double to = ::Cislo(e, "TO_P");
    if (to > 0.001)
        Cislo(r, {50, 55}, true, to);
    if (::Cislo(e, "Etaz_TO") > 0)
        Napis(r, {53, 58}, NulaPrazdna(e, "Etaz_TO"));
    zasah("PRO_NAL", "PRO_POC", "PRO_P", {55, 60}, {57, 62});
    const QList<TZalesneni *> zalesneni = PrvkyMnoziny<TZalesneni>(e.ZalesneniMN());
    if (!zalesneni.isEmpty()) {
        // The sums are the afforestation set's.
        TZalesneniMN &mn = *e.ZalesneniMN();
        Napis(r, {60, 65}, Text(*zalesneni.first(), "ZAL_DRUH"));
        Napis(r, {64, 69}, CeleText(mn, "ProcentoZalesneni"));
        Cislo(r, {66, 71}, true, ::Cislo(mn, "PlochaZalesneni"));
    }
}

/// The labels of the prototype rows, which travel with every copy.
void Popisky(const TVolbyTiskuZIR &v)
{
    if (!v.I_Dilec_I_Porost) {
        zapisText(17, v.Misto_Dilce_Porost ? 1 : 5, QString());
        zapisText(4, v.Misto_Dilce_Porost ? 68 : 70, QString());
    }
    if (!v.Tisk_Majitele) {
        zapisText(16, 14, QString());
        zapisText(3, 7, QString());
    }
    const QString organizace = v.Tisk_OLH             ? QStringLiteral("OLH:")
                               : v.misto_Rev_polesi ? QStringLiteral("Polesí:")
                                                      : QStringLiteral("Revír:");
    zapisText(4, 51, organizace);
    zapisText(17, 58, organizace);
}

/// Page modes 1, 2 and 3 follow the page number; 0 keeps the left page, 4 the right one.
bool LevaStrana(int rezim, qint32 strana)
{
    if (rezim >= 1 && rezim <= 3)
        return strana % 2 == 0;
    return rezim == 0;
}

} // namespace

TStavHkXls &StavHkXls()
{
    return platform::ui::SessionState::instance().slot<TStavHkXls>();
}

void ZacniHkXls()
{
    StavHkXls() = TStavHkXls{};
}

void ZapisPorostDoXls(platform::ui::Progress *prubeh, TPorost &porost, qint32 &strana, const TVolbyTiskuZIR &volby,
                      double vyskaStrany)
{
    TStavHkXls &stav = StavHkXls();
    Popisky(volby);
    stav.levaStrana = LevaStrana(volby.rezimStran, strana);
    double vyska = 0;
    TZapis(stav, volby, true, vyska).Zahlavi(porost, strana);
    int naStrane = 0;
    for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN())) {
        double zkusebni = vyska;
        TZapis(stav, volby, false, zkusebni).Skupina(*skupina, nullptr);
        ++naStrane;
        if (zkusebni > vyskaStrany && naStrane >= 2) {
            if (volby.rezimStran >= 1 && volby.rezimStran <= 3)
                stav.levaStrana = !stav.levaStrana;
            vlozKonecStranky(stav.radek + 1, 6);
            ++strana;
            vyska = 0;
            TZapis(stav, volby, true, vyska).Zahlavi(porost, strana);
            naStrane = 1;
        }
        TZapis(stav, volby, true, vyska).Skupina(*skupina, prubeh);
    }
    vlozKonecStranky(stav.radek + 1, 6);
    ++strana;
}

void SmazSablonuHkXls()
{
    smazRadkyListu(1, PosledniRadekSablonyHkXls, StavHkXls().radek);
}
