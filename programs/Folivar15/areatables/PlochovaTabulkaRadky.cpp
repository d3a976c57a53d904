// The rows of the area table: a stand's cadastral rows, its plots, its total
// and the compartment total, each drawn, written as an RTF line and as an
// output record.
#include "programs/Folivar15/areatables/PlochovaTabulkaStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/U_ZobrazText.h"
#include "platform/data/Table.h"
#include "platform/office/Rtf.h"

using namespace platform::canvas;

namespace {

/// The land-use column of a plot's code within its group (non-forest land:
/// RP .. DB, other land: ZC .. DJ); 0 when the code is not of the group.
int SloupecVyuziti(TLesniPlosnyPrvek &pozemek, bool bezlesi)
{
    const int radek = RadekVyuziti(TextVlastnosti(pozemek, QStringLiteral("VYUZITI")));
    const bool veSkupine = bezlesi ? radek >= 1 && radek <= PocetDruhuBezlesi : radek > PocetDruhuBezlesi;
    return veSkupine ? PrvniSloupecVyuziti + radek - 1 : 0;
}

QString Cele(TElement &prvek, const char *vlastnost)
{
    return TextVlastnosti(prvek, QString::fromLatin1(vlastnost));
}

/// Sub-compartment and stand designation, as the output records name a stand.
QString Dil(TPorost &porost)
{
    TDilec *dilec = porost.OwnerDilec();
    return dilec ? dilec->DIL() : QString();
}

QString DilPor(TPorost &porost)
{
    return Dil(porost) + u' ' + porost.POR();
}

std::array<double, PocetDruhuVyuziti> Vyuziti(TLesniSlozenyPrvek &prvek, TPametPloch &pamet)
{
    return pamet.Vyuziti(prvek);
}

constexpr int RtfOddelovac = 693;

} // namespace

// ---- cells ----

QString TPlochovaTabulka::Majitel(TPorost &porost) const
{
    return Cele(porost, mVolby.majiteleJenCislem ? "MAJ_KOD" : "MAJ_NAZ");
}

bool TPlochovaTabulka::VejdeSe(int sloupec, const QString &text)
{
    Canvas &platno = Platno();
    const int velikost = platno.font().size;
    platno.setFontSize(7);
    bool naSirku = true;
    const bool vejde = VypisTextDoObdelniku(platno, mX[size_t(sloupec - 1)], mX[size_t(sloupec)], naSirku, false, text,
                                            2, mY + mR, mY + mOdsazeni);
    platno.setFontSize(velikost);
    return vejde;
}

void TPlochovaTabulka::Bunka(int sloupec, const QString &text, int vyska)
{
    VypisTextPrizpusobeny(Platno(), mX[size_t(sloupec - 1)], mX[size_t(sloupec)], text, 2, true, mY + vyska,
                          mY + mOdsazeni);
}

void TPlochovaTabulka::BunkaKategorie(TPorost &porost)
{
    Bunka(26, TextVlastnosti(*porost.Kategorie1MN(), QStringLiteral("KategorieVcetnePrekryvu")), mR);
}

void TPlochovaTabulka::Cislo(int sloupec, double plocha, int presnost, int y)
{
    TextVpravoOdsazeny(Platno(), mX[size_t(sloupec)], y, Plocha(plocha, presnost));
}

void TPlochovaTabulka::BunkaVyuziti(int sloupec, double plocha, int y)
{
    VypisTextPrizpusobeny(Platno(), mX[size_t(sloupec - 1)] + Sirka(0.1), mX[size_t(sloupec)], Plocha(plocha, 6), 1,
                          true, y + mR, y + mOdsazeni);
}

void TPlochovaTabulka::SvisleCary(int horni, int dolni, bool detail)
{
    const int vpravo = Pravy();
    for (const int s : {0, 6, 7, PosledniSloupecBezlesi, PosledniSloupecVyuziti, 25, 26})
        Cara(mX[size_t(s)], horni, mX[size_t(s)], dolni, 5);
    Cara(vpravo, horni, vpravo, dolni, 5);
    for (const int s : {1, 2, 3, 4, 5}) {
        if ((s == 3 && !mVolby.tisknoutPorost) || (s >= 4 && !detail))
            continue;
        Cara(mX[size_t(s)], horni, mX[size_t(s)], dolni, 1);
    }
    for (int s = PrvniSloupecVyuziti; s < PosledniSloupecVyuziti; ++s) {
        if (s != PosledniSloupecBezlesi)
            Cara(mX[size_t(s)], horni, mX[size_t(s)], dolni, 1);
    }
}

void TPlochovaTabulka::KonecDetailu(int vyska)
{
    for (int y = mY; y < mY + vyska; y += mR)
        SvisleCary(y, y + mR, true);
    Cara(mX[0], mY + vyska, Pravy(), mY + vyska, 1, true);
    mY += vyska;
}

void TPlochovaTabulka::SouctovyPas()
{
    Canvas &platno = Platno();
    platno.setBrushColor(mVolby.barvaPasu);
    platno.fillRect(mX[0], mY + Vyska(0.03), Pravy(), mY + mR);
    platno.setBrush(Brush{});
    SvisleCary(mY, mY + mR, false);
    Cara(mX[0], mY + mR, Pravy(), mY + mR, 5);
    Pismo(9);
}

void TPlochovaTabulka::SoucetBunky(double porostni, const std::array<double, PocetDruhuVyuziti> &vyuziti, double pupfl,
                                   double ostatni)
{
    const int y = mY + mOdsazeni;
    Cislo(7, porostni, 8, y);
    Cislo(25, pupfl, 8, y);
    if (!mVolby.majitelVKazdemRadku && ostatni > 0.001)
        Cislo(27, ostatni, 6, y);
    for (int i = 0; i < PocetDruhuVyuziti; ++i) {
        if (vyuziti[size_t(i)] > 0.0001)
            BunkaVyuziti(PrvniSloupecVyuziti + i, vyuziti[size_t(i)], mY);
    }
}

void TPlochovaTabulka::Zaznam(const TZaznam &hodnoty)
{
    if (mVolby.vystup)
        ZapisZaznam(*mVolby.vystup, hodnoty);
}

void TPlochovaTabulka::Rtf(const QStringList &bunky, int velikost, bool tucne)
{
    if (mVolby.richEdit)
        mVolby.richEdit->addLine(bunky.join(u'\t'), velikost, tucne);
}

// ---- a stand ----

QList<TPlochovaTabulka::TRadek> TPlochovaTabulka::RadkyPorostu(TPorost &porost)
{
    Pismo(9);
    const bool majitel = mVolby.majitelVKazdemRadku;
    const bool majitelVejde = !majitel || VejdeSe(5, Majitel(porost));
    // A row is two rows high when its cadastre or its owner does not fit;
    // of the cadastral rows only the first has the owner.
    const auto vyska = [&](const QString &katastr, bool sMajitelem) {
        return VejdeSe(6, katastr) && (majitelVejde || !sMajitelem) ? mR : 2 * mR;
    };
    QList<TRadek> radky;
    const QList<TRadekKatastru> &katastry = mPamet.Katastry(porost);
    for (int i = 1; i <= katastry.size(); ++i) {
        porost.SetPoradiAktualnihoKatastruZeSkupin(i);
        radky.append({TRadek::Druh::Katastr, i, nullptr, vyska(NazevKatastruRadku(porost, &mPamet), i == 1)});
    }
    for (TBezlesi *pozemek : PrvkyMnoziny<TBezlesi>(porost.BezlesiMN()))
        radky.append({TRadek::Druh::Bezlesi, 0, pozemek, vyska(Cele(*pozemek, "NazevKatastru"), true)});
    for (TJinyPozemek *pozemek : PrvkyMnoziny<TJinyPozemek>(porost.JinyPozemekMN()))
        radky.append({TRadek::Druh::Jiny, 0, pozemek, vyska(Cele(*pozemek, "NazevKatastru"), true)});
    if (!majitel) {
        for (TOstatni *pozemek : PrvkyMnoziny<TOstatni>(porost.OstatniMN()))
            radky.append({TRadek::Druh::Ostatni, 0, pozemek, mR});
    }
    return radky;
}

void TPlochovaTabulka::Porost(TPorost &porost, bool prvni, bool posledni)
{
    const QList<TRadek> radky = RadkyPorostu(porost);
    // The totals that must stay on the page of the stand's last row.
    const int soucty = mR + (posledni ? mR : 0);
    if (!prvni) {
        int blok = soucty;
        for (const TRadek &radek : radky)
            blok += radek.vyska;
        Kontrola(blok);
    }
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const TRadek &radek = radky[i];
        Kontrola(radek.vyska + (i == radky.size() - 1 ? soucty : 0));
        switch (radek.druh) {
        case TRadek::Druh::Katastr:
            RadekKatastru(porost, radek.katastr, radek.vyska);
            break;
        case TRadek::Druh::Bezlesi:
        case TRadek::Druh::Jiny:
            RadekPozemku(porost, *radek.pozemek, radek.druh == TRadek::Druh::Bezlesi, radek.vyska);
            break;
        case TRadek::Druh::Ostatni:
            RadekOstatnich(porost, *radek.pozemek);
            break;
        }
    }
    if (radky.isEmpty())
        Kontrola(soucty);
    SoucetPorostu(porost);
}

void TPlochovaTabulka::RadekKatastru(TPorost &porost, int radek, int vyska)
{
    Canvas &platno = Platno();
    Pismo(9);
    porost.SetPoradiAktualnihoKatastruZeSkupin(radek);
    const int y = mY + mOdsazeni;
    const QString nazev = NazevKatastruRadku(porost, &mPamet);
    const double plocha = PlochaKatastruRadku(porost, &mPamet);
    const QString kategorie = TextVlastnosti(*porost.Kategorie1MN(), QStringLiteral("KategorieVcetnePrekryvu"));
    TZaznam zaznam;
    QStringList bunky(26);
    if (radek == 1) {
        TextVpravoOdsazeny(platno, mX[1], y, Cele(*mOddeleni, "ODD"));
        TextNaStred(platno, mX[1], mX[2], y, porost.OwnerDilec()->DIL());
        if (mVolby.tisknoutPorost)
            TextNaStred(platno, mX[2], mX[3], y, porost.POR());
        if (mVolby.majitelVKazdemRadku)
            Bunka(5, Majitel(porost), vyska);
        zaznam = {{QStringLiteral("ODD"), mOddeleni->ODD()},
                  {QStringLiteral("DIL"), Dil(porost)},
                  {QStringLiteral("por"), DilPor(porost)}};
        bunky[0] = Cele(*mOddeleni, "ODD");
        bunky[1] = porost.OwnerDilec()->DIL();
        bunky[2] = porost.POR();
    }
    Bunka(6, nazev, vyska);
    Cislo(7, plocha, 6, y);
    Cislo(25, plocha, 6, y);
    BunkaKategorie(porost);
    KonecDetailu(vyska);
    zaznam.append({{QStringLiteral("KU"), nazev},
                   {QStringLiteral("POR_PUD"), plocha},
                   {QStringLiteral("PUPFL"), plocha},
                   {QStringLiteral("KTG"), kategorie}});
    if (mVolby.majitelVKazdemRadku)
        zaznam.append({QStringLiteral("MAJIT"), Cele(porost, "MAJ_KOD")});
    Zaznam(zaznam);
    bunky[5] = KodKatastruRadku(porost, &mPamet);
    bunky[6] = Plocha(plocha, 6);
    bunky[24] = bunky[6];
    bunky[25] = kategorie;
    Rtf(bunky, 4, false);
}

void TPlochovaTabulka::RadekPozemku(TPorost &porost, TLesniPlosnyPrvek &pozemek, bool bezlesi, int vyska)
{
    Canvas &platno = Platno();
    Pismo(9);
    const int y = mY + mOdsazeni;
    const QString cislo = Cele(pozemek, bezlesi ? "BZL" : "JP");
    const QString nazev = Cele(pozemek, "NazevKatastru");
    const QString kategorie = TextVlastnosti(*porost.Kategorie1MN(), QStringLiteral("KategorieVcetnePrekryvu"));
    const double plocha = pozemek.Plocha();
    const int sloupec = SloupecVyuziti(pozemek, bezlesi);
    TextNaStred(platno, mX[3], mX[4], y, cislo);
    if (mVolby.majitelVKazdemRadku)
        Bunka(5, Majitel(porost), vyska);
    Bunka(6, nazev, vyska);
    if (plocha > 0.0001) {
        if (sloupec)
            BunkaVyuziti(sloupec, plocha, mY);
        else
            TextVpravoOdsazeny(platno, mX[size_t(bezlesi ? PosledniSloupecBezlesi : PosledniSloupecVyuziti)], y,
                               Plocha(plocha, 6));
    }
    Cislo(25, plocha, 6, y);
    BunkaKategorie(porost);
    KonecDetailu(vyska);

    TZaznam zaznam = {{QStringLiteral("bzl,jp"), cislo},
                      {QStringLiteral("KU"), nazev},
                      {QStringLiteral("PUPFL"), plocha},
                      {QStringLiteral("KTG"), kategorie}};
    const QString kod = TextVlastnosti(pozemek, QStringLiteral("VYUZITI")).trimmed().toUpper();
    if (!kod.isEmpty())
        zaznam.append({kod, plocha});
    if (mVolby.majitelVKazdemRadku)
        zaznam.append({QStringLiteral("MAJIT"), Cele(pozemek, "MAJ_KOD")});
    Zaznam(zaznam);

    // Without a cell of its code the following cells stand further left.
    const int posun = sloupec ? 0 : (bezlesi ? 12 : 6);
    QStringList bunky(27 - posun);
    bunky[3] = cislo;
    bunky[5] = Cele(pozemek, "KU_KOD_xml");
    if (sloupec)
        bunky[sloupec - 1] = Plocha(plocha, 6);
    bunky[24 - posun] = Plocha(plocha, 6);
    bunky[25 - posun] = kategorie;
    Rtf(bunky, 4, false);
}

void TPlochovaTabulka::RadekOstatnich(TPorost &porost, TLesniPlosnyPrvek &pozemek)
{
    Canvas &platno = Platno();
    Pismo(9);
    const int y = mY + mOdsazeni;
    const QString cislo = Cele(pozemek, "OP");
    const QString nazev = Cele(pozemek, "NazevKatastru");
    const double plocha = pozemek.Plocha();
    TextNaStred(platno, mX[4], mX[5], y, cislo);
    Cislo(27, plocha, 6, y);
    Bunka(6, nazev, VejdeSe(6, nazev) ? mR : 2 * mR);
    KonecDetailu(mR);
    Zaznam({{QStringLiteral("ost"), cislo},
            {QStringLiteral("KU"), nazev},
            {QStringLiteral("OST_PUD"), plocha},
            {QStringLiteral("KTG"),
             TextVlastnosti(*porost.Kategorie1MN(), QStringLiteral("KategorieVcetnePrekryvu"))}});
    QStringList bunky(27);
    bunky[4] = cislo;
    bunky[5] = Cele(pozemek, "KU_KOD_xml");
    bunky[26] = Plocha(plocha, 6);
    Rtf(bunky, 4, false);
}

// ---- totals ----

void TPlochovaTabulka::SoucetPorostu(TPorost &porost)
{
    Canvas &platno = Platno();
    SouctovyPas();
    const int y = mY + mOdsazeni;
    const QString odd = Cele(*mOddeleni, "ODD");
    const QString dil = porost.OwnerDilec()->DIL();
    TextVpravoOdsazeny(platno, mX[1], y, odd);
    TextNaStred(platno, mX[1], mX[2], y, dil);
    if (mVolby.tisknoutPorost)
        TextNaStred(platno, mX[2], mX[3], y, porost.POR());
    const double porostni = POR_P(porost);
    const double pupfl = PlochaPUPFL(porost);
    const double ostatni = PlochaOstatnich(porost);
    const auto vyuziti = Vyuziti(porost, mPamet);
    SoucetBunky(porostni, vyuziti, pupfl, ostatni);
    BunkaKategorie(porost);
    mY += mR;

    const QString kategorie = TextVlastnosti(*porost.Kategorie1MN(), QStringLiteral("KategorieVcetnePrekryvu"));
    TZaznam zaznam = {{QStringLiteral("ODD"), mOddeleni->ODD()},
                      {QStringLiteral("DIL"), Dil(porost)},
                      {QStringLiteral("por"), DilPor(porost)},
                      {QStringLiteral("POR_PUD"), porostni}};
    for (int i = 0; i < PocetDruhuVyuziti; ++i)
        zaznam.append({QString::fromLatin1(KodyVyuziti[size_t(i)]), vyuziti[size_t(i)]});
    zaznam.append({{QStringLiteral("PUPFL"), pupfl}, {QStringLiteral("KTG"), kategorie}});
    if (mVolby.majitelVKazdemRadku)
        zaznam.append({QStringLiteral("MAJIT"), Cele(porost, "MAJ_KOD")});
    else
        zaznam.append({QStringLiteral("OST_PUD"), ostatni});
    Zaznam(zaznam);

    QStringList bunky(27);
    bunky[0] = odd;
    bunky[1] = dil;
    bunky[2] = porost.POR();
    bunky[6] = Plocha(porostni, 8);
    for (int i = 0; i < PocetDruhuVyuziti; ++i)
        bunky[7 + i] = vyuziti[size_t(i)] > 0.0001 ? Plocha(vyuziti[size_t(i)], 6) : QString();
    bunky[24] = Plocha(pupfl, 8);
    bunky[25] = kategorie;
    bunky[26] = ostatni > 0.001 ? Plocha(ostatni, 6) : QString();
    Rtf(bunky, 4, true);
    if (mVolby.richEdit)
        mVolby.richEdit->addLine(QString(RtfOddelovac, u'-'), 2, false);
}

void TPlochovaTabulka::SoucetOddeleni()
{
    Kontrola(mR);
    Cara(mX[0], mY + mR, Pravy(), mY + mR, 5);
    SouctovyPas();
    const int y = mY + mOdsazeni;
    TextNaStred(Platno(), mX[1], mX[6], y,
                Anglicky() ? QStringLiteral("Compartment total:") : QStringLiteral("Celkem za oddělení : "));
    const QString odd = Cele(*mOddeleni, "ODD");
    TextVpravoOdsazeny(Platno(), mX[1], y, odd);
    const double porostni = POR_P(*mOddeleni);
    const double pupfl = PlochaPUPFL(*mOddeleni);
    const double ostatni = PlochaOstatnich(*mOddeleni);
    const auto vyuziti = Vyuziti(*mOddeleni, mPamet);
    SoucetBunky(porostni, vyuziti, pupfl, ostatni);
    mY += mR;

    TZaznam zaznam = {{QStringLiteral("ODD"), mOddeleni->ODD()},
                      {QStringLiteral("por"), QStringLiteral("celkem")},
                      {QStringLiteral("POR_PUD"), porostni}};
    for (int i = 0; i < PocetDruhuVyuziti; ++i)
        zaznam.append({QString::fromLatin1(KodyVyuziti[size_t(i)]), vyuziti[size_t(i)]});
    zaznam.append({{QStringLiteral("PUPFL"), pupfl}, {QStringLiteral("KTG"), QString()}});
    if (!mVolby.majitelVKazdemRadku)
        zaznam.append({QStringLiteral("OST_PUD"), ostatni});
    Zaznam(zaznam);

    QStringList bunky(25);
    bunky[0] = odd;
    bunky[3] = QStringLiteral("Celkem za oddělení : ");
    bunky[4] = Plocha(porostni, 8);
    for (int i = 0; i < PocetDruhuVyuziti; ++i)
        bunky[5 + i] = vyuziti[size_t(i)] > 0.0001 ? Plocha(vyuziti[size_t(i)], 6) : QString();
    bunky[22] = Plocha(pupfl, 8);
    bunky[24] = ostatni > 0.001 ? Plocha(ostatni, 6) : QString();
    Rtf(bunky, 4, true);
}
