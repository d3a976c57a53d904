/*
 * Draws the area table of one compartment, or the sum of the whole unit, on a canvas for the
 * printer or a preview. TiskniPlochovouTabulku picks the form; both run Zacatek for the page
 * measures and Zahlavi for the heading before a row is drawn. Rows move the cursor mY down, and
 * Kontrola and Zlom close a full page and start the next. The column edges in mX are set anew with
 * each heading, and its texts and rules are placed by them. TFPTCanvas supplies a recording canvas
 * in place of the printer's.
 */
#include "programs/Folivar15/areatables/PlochovaTabulkaStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/office/Rtf.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

using namespace platform::canvas;

namespace {

/// A caption in Czech and English; lines separated by "|". German has no
/// captions of its own and shows the Czech ones.
struct TNadpis
{
    const char *cesky;
    const char *anglicky;
};

QStringList Radky(const TNadpis &nadpis, bool anglicky)
{
    // A trailing "|" yields an empty last line: "Majitel|" gives "Majitel" and "". ZahlaviTexty
    // chooses the layout of a turned heading by the number of parts.
    return QString::fromUtf8(anglicky ? nadpis.anglicky : nadpis.cesky).split(u'|');
}

// Column widths in cm; column 3 only with the stand column, 27 only without
// the owner column.
constexpr double SirkaVyuziti = 0.807;

/// The headings of the 17 land-use columns.
constexpr TNadpis NadpisyVyuziti[PocetDruhuVyuziti] = {
    {"Rozčleňovací průseky|širší než 4 m", "Rides over 4m |in width"},
    {"Nezpevněné lesní|cesty širší než 4M", "Unsurfaced forest| roads over 4m width"},
    {"Lesní skládky", "Forest depots"},
    {"Lesní školky", "Nurseries"},
    {"Semenišťě", "Seedling nurseries"},
    {"Produktovody a|elektrovody", "Power transmission|lines"},
    {"Okusové plochy", "Browsing areas"},
    {"Semenné sady", "Seed orchards"},
    {"Matečnice", "Ortet´s area"},
    {"Klonové archívy", "Clone archive"},
    {"Další bezlesí", "Other forest-free|areas"},
    {"Zpevněné lesní cesty", "Surfaced forest|roads"},
    {"Drobné vodní plochy", "Small water areas"},
    {"Pozemky nad horní|hranicí lesa", "Lands above|the timber line"},
    {"Lesní pastviny a|políčka pro zvěř", "Pasture lands"},
    {"Neplodné půdy", "Barren lands"},
    {"Další jiné pozemky", "Other lands"},
};

/// A heading written horizontally, line under line, in its column.
struct TVodorovnyNadpis
{
    int sloupec;
    TNadpis nadpis;
};
constexpr TVodorovnyNadpis VodorovneNadpisy[] = {
    {6, {"Katastrální|území", "Cadastral|area"}},
    {7, {"Porostní|půda|( ha )", "Wooded|land|( ha )"}},
    {25, {"PUPFL|celkem|( ha )", "PDFF|Total|( ha )"}},
    {26, {"Kategorie|s překryvem", "Category|with overlay"}},
};
constexpr TNadpis NadpisMajitele = {"Majitel|", "Property|"};
constexpr TNadpis NadpisOstatnich = {"Pozemky|mimo|PUPFL|( ha )", "Lands|out of|PDFF|( ha )"};
constexpr TNadpis NadpisBezlesi = {"Bezlesí ( ha )", "Wooded land (ha)"};
constexpr TNadpis NadpisJinych = {"Jiné pozemky ( ha )", "Other land (ha)"};

/// A heading written turned by 90°, one line in each part of its column.
struct TSvislyNadpis
{
    int sloupec;
    TNadpis nadpis;
};
constexpr TSvislyNadpis SvisleNadpisy[] = {
    {1, {"Oddělení", "Compartment"}},
    {2, {"Dílec", "Subcompartment"}},
    {3, {"Porost", "Stand"}},
    {4, {"Bezlesí a|jiné pozemky", "Forest-free|and other areas"}},
    {5, {"Pozemky |mimo PUPFL ", "Land out of PDFF |(plots determined |for forest function)"}},
};

constexpr TNadpis TitulOddeleni = {"A. Přehledné sestavení ploch a výměr dle základních jednotek rozdělení lesa",
                                   "A. Register of stand area"};
constexpr TNadpis TitulSouhrnu = {" Sumář ", " Summary "};

/// The RTF heading: tab stops in points and the caption line.
const QList<int> RtfZarazky = {15,  30,  45,  65,  80,  120, 140, 155, 170, 185, 200, 215, 230, 245,
                               260, 275, 290, 305, 320, 335, 350, 365, 380, 395, 415, 455, 470};
// 27 captions in page order, parted by tabs; a new column needs a caption here and a stop in
// RtfZarazky.
constexpr const char *RtfTitulek = "Odd\tDil\tPor\tBzl,JP\tOst\tK.U.\tPor.P.\tRP\tNC\tSK\tLS\tSP\tPE\tOP\tSS\tMA\tKA\tDB"
                                   "\tZC\tVP\tHP\tZP\tNP\tDJ\tPUPFL\tKTG\tOst";

} // namespace

QString NadpisSloupce(int sloupec, bool majitel)
{
    // Joining leaves doubled and trailing blanks, which simplified() removes: "Pozemky |mimo PUPFL
    // " becomes "Pozemky mimo PUPFL".
    const auto radek = [](const TNadpis &nadpis) { return Radky(nadpis, false).join(u' ').simplified(); };
    // Must come before the search below, where column 5 also has an entry, the one for land
    // outside PUPFL.
    if (majitel && sloupec == 5)
        return radek(NadpisMajitele);
    if (sloupec == 27)
        return radek(NadpisOstatnich);
    // Columns 8 to 24 map to entries 0 to 16, so column 10 is entry 2, "Lesní skládky".
    if (sloupec >= PrvniSloupecVyuziti && sloupec < PrvniSloupecVyuziti + PocetDruhuVyuziti)
        return radek(NadpisyVyuziti[size_t(sloupec - PrvniSloupecVyuziti)]);
    for (const TSvislyNadpis &nadpis : SvisleNadpisy) {
        if (nadpis.sloupec == sloupec)
            return radek(nadpis.nadpis);
    }
    for (const TVodorovnyNadpis &nadpis : VodorovneNadpisy) {
        if (nadpis.sloupec == sloupec)
            return radek(nadpis.nadpis);
    }
    // Numbers outside 1..27 get an empty heading; PopiskyPoli passes 0 for a field name it does
    // not know.
    return {};
}

QString Plocha(double hodnota, int presnost)
{
    return platform::text::formatFixed(hodnota, 2, presnost);
}

// Keeps references to the options and the caller's page counter, so both must outlive the object.
TPlochovaTabulka::TPlochovaTabulka(const TVolbyPlochoveTabulky &volby, qint32 &strana)
    : mVolby(volby), mStrana(strana), mStrany(*volby.platno, volby.naTiskarnu)
{
}

void TPlochovaTabulka::Pismo(int velikost, bool tucne)
{
    Platno().setFont(Font(mVolby.pismo, velikost, tucne ? FontStyles(FontStyle::Bold) : FontStyles()));
}

int TPlochovaTabulka::Sirka(double cm) const
{
    return CmNaSirku(mW, cm);
}

int TPlochovaTabulka::Vyska(double cm) const
{
    return CmNaVysku(mH, cm);
}

void TPlochovaTabulka::Zacatek()
{
    mW = mVolby.sirkaStranky;
    mH = mVolby.vyskaStranky;
    mT = Vyska((1 - mVolby.meritkoY) / 2 * 20 + 1.8);
    mR = Vyska(0.5);
    mB = mT + Vyska(3.5);
    mOdsazeni = Vyska(0.1);
    // The lowest point a row may reach: on the printer 95 % of the page, 1900 of 2000 units; in a
    // preview the screen height, although the page of TFPTCanvas is 1.5 times as high.
    mDole = mVolby.naTiskarnu ? int(platform::text::roundHalfEven(0.95 * mH)) : mVolby.vyskaObrazovky;
}

// Returns the right edge of column s in x[s] and the left edge of the table in x[0]. The variants
// trade width between columns, so the total stays 25.819 cm: columns 1 to 5 take 3.30 cm with or
// without the stand column, and the 1.55 cm of column 27 pass to column 5 when it shows the owner.
// A width changed in one variant needs its counterpart in the other.
std::array<int, PocetSloupcu + 1> SloupcePlochoveTabulky(const TVolbyPlochoveTabulky &volby, bool pravaStrana)
{
    const bool porost = volby.tisknoutPorost;
    const bool majitel = volby.majitelVKazdemRadku;
    std::array<double, PocetSloupcu + 1> sirky{};
    sirky[1] = 0.75;
    sirky[2] = 0.45;
    sirky[3] = porost ? 0.45 : 0;
    sirky[4] = porost ? 0.82 : 1.0;
    sirky[5] = (porost ? 0.83 : 1.1) + (majitel ? 1.55 : 0);
    sirky[6] = 2.5;
    sirky[7] = 1.5;
    for (int s = PrvniSloupecVyuziti; s <= PosledniSloupecVyuziti; ++s)
        sirky[size_t(s)] = SirkaVyuziti;
    sirky[25] = 1.4;
    sirky[26] = 1.85;
    sirky[27] = majitel ? 0 : 1.55;
    // Each boundary from the page's left side, so that no rounding adds up.
    std::array<int, PocetSloupcu + 1> x{};
    // At scale 1 the table starts 0.9 cm from the left, on a right page 2.0 cm. Scale 0.9 adds 0.1
    // / 2 * 28.6 = 1.43 cm.
    double cm = (1 - volby.meritkoX) / 2 * 28.6 + (pravaStrana ? 2.0 : 0.9);
    x[0] = CmNaSirku(volby.sirkaStranky, cm);
    for (int s = 1; s <= PocetSloupcu; ++s) {
        cm += sirky[size_t(s)];
        x[size_t(s)] = CmNaSirku(volby.sirkaStranky, cm);
    }
    return x;
}

void TPlochovaTabulka::Sloupce()
{
    mX = SloupcePlochoveTabulky(mVolby, mPrava);
}

void TPlochovaTabulka::Cara(int x1, int y1, int x2, int y2, int sirka, bool teckovana)
{
    Canvas &platno = Platno();
    platno.setPen(Pen{clBlack, sirka, teckovana ? PenStyle::Dot : PenStyle::Solid});
    platno.moveTo(x1, y1);
    platno.lineTo(x2, y2);
}

void TPlochovaTabulka::Zahlavi()
{
    if (mVolby.richEdit)
        platform::ui::interaction().processEvents();
    // Raises the caller's own counter, so numbering runs on when the same variable is passed
    // again. With the counter at 4 the new page is 5: mode 1 leaves it out, mode 2 outputs it,
    // mode 3 outputs it as a right page.
    const qint32 n = ++mStrana;
    // Page mode: whether the page is output, whether it is a right page.
    switch (mVolby.rezimStran) {
    case 1:
        mStrany.SetVystup(n % 2 == 0);
        mPrava = false;
        break;
    case 2:
        mStrany.SetVystup(n % 2 != 0);
        mPrava = true;
        break;
    case 3:
        mStrany.SetVystup(true);
        mPrava = n % 2 != 0;
        break;
    case 4:
        mStrany.SetVystup(true);
        mPrava = true;
        break;
    default:
        mStrany.SetVystup(true);
        mPrava = false;
        break;
    }
    // mPrava moves the left edge, so the columns are laid out once the page side is known and
    // before texts and rules read mX.
    Sloupce();
    ZahlaviTexty();
    ZahlaviCary();
    if (platform::office::RtfLines *rtf = mVolby.richEdit) {
        rtf->setParagraph(RtfZarazky, 0);
        rtf->addLine(QStringLiteral("   "), 4, true);
        rtf->addLine(QStringLiteral("   "), 4, true);
        rtf->addLine(QString::fromLatin1(RtfTitulek), 4, true);
    }
    mY = mB;
}

void TPlochovaTabulka::ZahlaviTexty()
{
    Canvas &platno = Platno();
    const bool en = Anglicky();
    const int x0 = mX[0];
    Pismo(12, true);
    platno.textOut(x0, mT - 2 * mR, Radky(mOddeleni ? TitulOddeleni : TitulSouhrnu, en).first());
    if (mVolby.tisknoutMajitele) {
        Pismo(7, true);
        const QString majitel = en ? QStringLiteral("Property:  ") : QStringLiteral("Majitel:  ");
        if (mOddeleni) {
            TDilec *dilec = mOddeleni->Dilec();
            // The owner comes from the current stand, so after a page break the heading names the
            // owner of the stand in progress. If no sub-compartment or stand is current,
            // ZalozChybejiciDilecAPorost is called first; if there is still no stand, the owner
            // line is left out.
            if (!mOddeleni->DilecMN()->AktualniPrvekJeVMnozine() || !dilec ||
                !dilec->PorostMN()->AktualniPrvekJeVMnozine())
                mOddeleni->ZalozChybejiciDilecAPorost();
            TPorost *porost = mOddeleni->Dilec() ? mOddeleni->Dilec()->AktualniPorost() : nullptr;
            if (porost) {
                platno.textOut(x0, mT - mR,
                               majitel + TextNaJedenRadek(TextVlastnosti(*porost, QStringLiteral("MAJ_NAZ"))));
                TextVpravo(platno, Pravy(), mT - mR,
                           (en ? QStringLiteral("No:  ") : QStringLiteral("Číslo:  ")) +
                               TextVlastnosti(*porost, QStringLiteral("MAJ_KOD")));
            }
        } else {
            platno.textOut(x0, mT - mR, majitel + mSumar->MajitelLHC);
        }
    }

    // Turned headings, a two-line one split at the middle of its column.
    Pismo(9);
    NatocPismo(&platno, 90);
    const auto svisle = [&](int sloupec, const QStringList &radky, double mezera, int y) {
        const int l = mX[size_t(sloupec - 1)];
        const int p = mX[size_t(sloupec)];
        if (radky.size() == 1) {
            SvislyTextNaStred(platno, l, p, y, radky[0]);
        } else if (radky.size() == 2) {
            // The two lines get overlapping strips, which draws them towards the middle. In a
            // column 100 wide with a gap of 10, h is 40: the strips are 0..60 and 40..100, centred
            // on 30 and 70 instead of 25 and 75.
            const int h = (p - l - 2 * Sirka(mezera)) / 2;
            SvislyTextNaStred(platno, l, p - h, y, radky[0]);
            SvislyTextNaStred(platno, l + h, p, y, radky[1]);
        } else {
            // Multiplying before dividing makes the strips meet and end on the right edge: 100 in
            // three parts gives 0..33, 33..66 and 66..100.
            const int n = int(radky.size());
            for (int i = 0; i < n; ++i)
                SvislyTextNaStred(platno, l + (p - l) * i / n, l + (p - l) * (i + 1) / n, y, radky[i]);
        }
    };
    for (const TSvislyNadpis &nadpis : SvisleNadpisy) {
        if ((nadpis.sloupec == 3 && !mVolby.tisknoutPorost) || (nadpis.sloupec == 5 && mVolby.majitelVKazdemRadku))
            continue;
        svisle(nadpis.sloupec, Radky(nadpis.nadpis, en), 0.11, mB - mR - Vyska(0.2));
    }
    Pismo(7);
    NatocPismo(&platno, 90);
    for (int i = 0; i < PocetDruhuVyuziti; ++i)
        svisle(PrvniSloupecVyuziti + i, Radky(NadpisyVyuziti[i], en), 0.15, mB - mR - Vyska(0.1));

    // Horizontal headings; setting the size turns the font back.
    Pismo(9);
    const auto vodorovne = [&](int sloupec, const QStringList &radky, int y) {
        for (const QString &radek : radky) {
            TextNaStred(platno, mX[size_t(sloupec - 1)], mX[size_t(sloupec)], y, radek);
            y += mR;
        }
    };
    // The heading of column 27 has four lines and starts one row higher than the others, so its
    // last line is level with that of the three-line headings, 2.4 cm under the top.
    const int prvniRadek = mT + Vyska(1.4);
    if (mVolby.majitelVKazdemRadku)
        vodorovne(5, Radky(NadpisMajitele, en), prvniRadek);
    for (const TVodorovnyNadpis &nadpis : VodorovneNadpisy)
        vodorovne(nadpis.sloupec, Radky(nadpis.nadpis, en), prvniRadek);
    if (!mVolby.majitelVKazdemRadku)
        vodorovne(27, Radky(NadpisOstatnich, en), prvniRadek - mR);
    const int skupiny = mT + Vyska(0.1);
    TextNaStred(platno, mX[PrvniSloupecVyuziti - 1], mX[PosledniSloupecBezlesi], skupiny,
                Radky(NadpisBezlesi, en).first());
    TextNaStred(platno, mX[PosledniSloupecBezlesi], mX[PosledniSloupecVyuziti], skupiny,
                Radky(NadpisJinych, en).first());
    // The codes fill the lowest row of the heading, which stays empty in English. German counts as
    // not English here and gets them too.
    if (!en) {
        for (int i = 0; i < PocetDruhuVyuziti; ++i)
            TextNaStred(platno, mX[size_t(PrvniSloupecVyuziti - 1 + i)], mX[size_t(PrvniSloupecVyuziti + i)],
                        mB - mR + Vyska(0.1), QString::fromLatin1(KodyVyuziti[size_t(i)]));
    }
}

void TPlochovaTabulka::ZahlaviCary()
{
    const int vpravo = Pravy();
    Cara(mX[0], mT, vpravo, mT, 5);
    for (const int s : {0, 6, 7, PosledniSloupecBezlesi, PosledniSloupecVyuziti, 25, 26})
        Cara(mX[size_t(s)], mT, mX[size_t(s)], mB, 5);
    Cara(vpravo, mT, vpravo, mB, 5);
    for (int s = 1; s <= 5; ++s) {
        if (s != 3 || mVolby.tisknoutPorost)
            Cara(mX[size_t(s)], mT, mX[size_t(s)], mB, 1);
    }
    // These rules stop one row under the top so that they do not cut through the group captions;
    // the border between the two groups is already drawn at full height.
    for (int s = PrvniSloupecVyuziti; s < PosledniSloupecVyuziti; ++s) {
        if (s != PosledniSloupecBezlesi)
            Cara(mX[size_t(s)], mB, mX[size_t(s)], mT + mR, 1);
    }
    const int l = mX[PrvniSloupecVyuziti - 1];
    const int p = mX[PosledniSloupecVyuziti];
    Cara(l, mB - mR, p, mB - mR, 1);
    Cara(l, mT + mR, p, mT + mR, 3);
    Cara(mX[0], mB, vpravo, mB, 3);
}

void TPlochovaTabulka::Zlom()
{
    // The old page is closed first, since Zahlavi raises the page number and decides the output
    // anew.
    mStrany.Konec();
    Zahlavi();
}

void TPlochovaTabulka::Kontrola(int vyska)
{
    // Without the first test a block taller than the page would leave a page with nothing but its
    // heading. With mDole 1900 and mY 1880 a row of 20 still fits, ending exactly on the limit,
    // while one of 30 breaks the page.
    if (mY > mB && mY + vyska > mDole)
        Zlom();
}

// ---- the two forms ----

bool TPlochovaTabulka::Oddeleni(TOddeleni &oddeleni)
{
    // The last page is left open at the end, unlike in Souhrn on the printer, so ending it is up
    // to the caller.
    mOddeleni = &oddeleni;
    Zacatek();
    Zahlavi();
    TDilecMN *dilce = oddeleni.DilecMN();
    const QList<TDilec *> seznam = PrvkyMnoziny<TDilec>(dilce);
    bool prvni = true;
    for (qsizetype d = 0; d < seznam.size(); ++d) {
        TDilec *dilec = seznam[d];
        // The current entries follow the loop because a page break inside Porost makes Zahlavi
        // read the owner from the current stand.
        dilce->SetJmenoAktualnihoPrvku(dilec->DIL());
        const QList<TPorost *> porosty = PrvkyMnoziny<TPorost>(dilec->PorostMN());
        for (qsizetype p = 0; p < porosty.size(); ++p) {
            dilec->PorostMN()->SetJmenoAktualnihoPrvku(porosty[p]->POR());
            Porost(*porosty[p], prvni, d == seznam.size() - 1 && p == porosty.size() - 1);
            prvni = false;
        }
    }
    SoucetOddeleni();
    return mStrany.Vystup();
}

bool TPlochovaTabulka::Souhrn()
{
    Zacatek();
    // Must be loaded before Zahlavi, which takes the owner from it when no compartment is set.
    mSumar = Sumar(mVolby.oddeleniCelku);
    Zahlavi();
    SouctovyPas();
    TextNaStred(Platno(), mX[1], mX[6], mY + mOdsazeni,
                Anglicky() ? QStringLiteral("Total per forest management plan area:")
                           : QStringLiteral("Celkem za celek : "));
    std::array<double, PocetDruhuVyuziti> vyuziti{};
    // Vyuziti numbers the kinds from 1, the array from 0.
    for (int i = 0; i < PocetDruhuVyuziti; ++i)
        vyuziti[size_t(i)] = mSumar->Vyuziti(i + 1);
    SoucetBunky(mSumar->PorostniPuda, vyuziti, mSumar->PlochaPUPFL, mSumar->Plochaostatni);
    TZaznam zaznam = {{QStringLiteral("por"), QStringLiteral("LHC:")},
                      {QStringLiteral("POR_PUD"), mSumar->PorostniPuda},
                      {QStringLiteral("PUPFL"), mSumar->PlochaPUPFL}};
    for (int i = 0; i < PocetDruhuVyuziti; ++i)
        zaznam.append({QString::fromLatin1(KodyVyuziti[size_t(i)]), vyuziti[size_t(i)]});
    if (!mVolby.majitelVKazdemRadku)
        zaznam.append({QStringLiteral("OST_PUD"), mSumar->Plochaostatni});
    Zaznam(zaznam);
    // Cell 3 takes the label, 4 the wooded land, 5 to 21 the land uses, 22 PUPFL and 24 the land
    // outside it; cell 23 stays empty. Land uses up to 0.0001 are left blank rather than shown as
    // zero.
    QStringList bunky(25);
    bunky[3] = QStringLiteral("Celkem za celé LHC: ");
    bunky[4] = Plocha(mSumar->PorostniPuda, 8);
    for (int i = 0; i < PocetDruhuVyuziti; ++i)
        bunky[5 + i] = vyuziti[size_t(i)] > 0.0001 ? Plocha(vyuziti[size_t(i)], 6) : QString();
    bunky[22] = Plocha(mSumar->PlochaPUPFL, 8);
    bunky[24] = mSumar->Plochaostatni > 0.001 ? Plocha(mSumar->Plochaostatni, 6) : QString();
    Rtf(bunky, 4, false);
    mY += mR;
    const bool vystup = mStrany.Vystup();
    // The sum stands on a sheet of its own; a preview has no page after it.
    if (mVolby.naTiskarnu)
        mStrany.Konec();
    mSumar.reset();
    return vystup;
}

// ---- entries ----

bool TiskniPlochovouTabulku(const TVolbyPlochoveTabulky &volby, qint32 &strana)
{
    TPlochovaTabulka tabulka(volby, strana);
    // The sum takes precedence over a compartment. With neither, nothing is drawn, the page
    // counter stays as it was and the result is false.
    if (volby.souhrnZaCelek)
        return tabulka.Souhrn();
    return volby.oddeleni ? tabulka.Oddeleni(*volby.oddeleni) : false;
}

bool TiskniOddeleniNaTiskarnu(TOddeleni &oddeleni, qint32 &strana, bool tisknoutPorost, bool tisknoutMajitele,
                              const QString &pismo, bool majitelVKazdemRadku, bool majiteleJenCislem, int rezimStran,
                              double meritkoX, double meritkoY, int jazyk)
{
    TPrinter &tiskarna = PrinterF();
    TVolbyPlochoveTabulky volby;
    volby.oddeleni = &oddeleni;
    volby.platno = &tiskarna.GetCanvas();
    // The scale shrinks the page measures here and also pushes the table in from the edges later:
    // a page 7000 units wide counts as 6300 at 0.9.
    volby.sirkaStranky = int(platform::text::roundHalfEven(meritkoX * tiskarna.GetPageWidth()));
    volby.vyskaStranky = int(platform::text::roundHalfEven(meritkoY * tiskarna.GetPageHeight()));
    volby.naTiskarnu = true;
    volby.tisknoutPorost = tisknoutPorost;
    volby.tisknoutMajitele = tisknoutMajitele;
    volby.pismo = pismo;
    volby.majitelVKazdemRadku = majitelVKazdemRadku;
    volby.majiteleJenCislem = majiteleJenCislem;
    volby.rezimStran = rezimStran;
    volby.meritkoX = meritkoX;
    volby.meritkoY = meritkoY;
    volby.jazyk = jazyk;
    return TiskniPlochovouTabulku(volby, strana);
}

// ---- preview ----

TFPTCanvas::TFPTCanvas(int sirkaObrazovky, int vyskaObrazovky, int dotsPerInch)
    : mVyskaObrazovky(vyskaObrazovky),
      mObrazek(std::make_unique<RecordingCanvas>(
          QSize(int(platform::text::roundHalfEven(1.5 * sirkaObrazovky)),
                int(platform::text::roundHalfEven(1.5 * vyskaObrazovky))),
          dotsPerInch))
{
}

TFPTCanvas::~TFPTCanvas() = default;

// The recorded page is 1.5 times the screen both ways: 1920 by 1080 gives 2880 by 1620.
int TFPTCanvas::SirkaStranky() const
{
    return mObrazek->recording().pageSize().width();
}

int TFPTCanvas::VyskaStranky() const
{
    return mObrazek->recording().pageSize().height();
}

// Hands out a plain pointer to the canvas owned here, so this object must live until the drawing
// is done.
void TFPTCanvas::Nastav(TCilTisku &cil)
{
    cil.platno = mObrazek.get();
    cil.sirkaStranky = SirkaStranky();
    cil.vyskaStranky = VyskaStranky();
    cil.naTiskarnu = false;
    cil.vyskaObrazovky = mVyskaObrazovky;
}

// Shows what has been recorded so far, so the table has to be drawn beforehand.
void TFPTCanvas::ZobrazModalne() const
{
    showPrintPreview(QStringLiteral("FPTCanvas"), mObrazek->recording());
}
