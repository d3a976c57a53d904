#include "programs/Folivar15/areatables/PoKatastrech.h"

#include "programs/Folivar15/areatables/PlochovaTabulkaStrana.h"
#include "programs/Folivar15/areatables/Strankovani.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/data/Table.h"
#include "platform/office/Rtf.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <functional>

using namespace platform::canvas;

namespace {

/// One column of a summary.
struct TSloupec
{
    double sirka;
    /// Czech and English heading lines, separated by "|".
    const char *cesky;
    const char *anglicky;
    /// The number of the row; none for the two name columns.
    std::function<double(const TKatastr &)> hodnota;
    /// Significant digits in cadastral rows and in subtotal rows.
    int presnost = 0;
    int presnostSouctu = 0;
    /// The output record's field.
    const char *pole = nullptr;
};

/// What tells the two summaries apart.
struct TDruhSouhrnu
{
    const char *titulCesky;
    const char *titulAnglicky;
    QList<TSloupec> sloupce;
    const char *okresCesky;
    const char *okresAnglicky;
    const char *celkemCesky;
    const char *celkemAnglicky;
    /// English headings in 7 pt; a three-line English heading has its extra
    /// lines at (R div 5) × 3 and × 6 below the first.
    bool maRtfAZaznamy;
};

double Lesni(const TKatastr &k) { return k.porostniPuda + k.Bezlesi; }
double Pupfl(const TKatastr &k) { return k.porostniPuda + k.Bezlesi + k.jinePozemky; }

const TDruhSouhrnu &DruhyPozemku()
{
    static const TDruhSouhrnu druh{
        "Plochy dle obcí s rozšířenou půs., katastrů a druhů pozemků",
        "Lands according to  forest offices, cadastral areas and kinds of lands",
        {
            {4, "ORP", "Competent state forest authority", {}, 0, 0, "Les_URAD"},
            {4, "Katastr", "Cadastral area", {}, 0, 0, "KATASTR"},
            {2, "Porostní|půda", "Wooded|land", [](const TKatastr &k) { return k.porostniPuda; }, 8, 8, "POR_PUD"},
            {2, "Bezlesí", "Forest-free lands", [](const TKatastr &k) { return k.Bezlesi; }, 6, 6, "Bezlesi"},
            {2, "Lesní|pozemky", "Forest lands|(wooded +|forest-free ones)", &Lesni, 8, 8, "les_Poz"},
            {2, "Jiné|pozemky", "Other lands|(out of PDFF)", [](const TKatastr &k) { return k.jinePozemky; }, 6, 6,
             "Jin_Poz"},
            {2, "Celkem|PUPFL", "Total|PDFF", &Pupfl, 8, 8, "PUPFL"},
            {2, "Ostatní|pozemky", "Others |(except of PDFF)", [](const TKatastr &k) { return k.OstatniPozemky; }, 6,
             6, "Ostat"},
        },
        " Celkem  za  ORP:",
        "Totally in one state forest authority:",
        "Celkem:",
        "Totally:",
        true};
    return druh;
}

double Kategorie(const TKatastr &k, qint32 kategorie) { return k.PlochaKategorie(kategorie); }

const TDruhSouhrnu &KategorieParcel()
{
    const auto kategorie = [](qint32 n) { return [n](const TKatastr &k) { return Kategorie(k, n); }; };
    static const TDruhSouhrnu druh{
        "  Plochy dle pověřených obcí, katastrů a kategorií parcel",
        nullptr,
        {
            {4, " ORP ", nullptr, {}},
            {4, "Katastr", nullptr, {}},
            {2.6, "Nepochybný|vlastník", nullptr, kategorie(11), 6, 8},
            {2.6, "Potenciální|majetek církve", nullptr, kategorie(12), 6, 8},
            {2.6, "Ideální|spoluvlastnictví", nullptr, kategorie(13), 6, 8},
            {2.6, "Nedokončené|restituční řízení", nullptr, kategorie(14), 6, 8},
            {2.6, "Celkem|PUPFL", nullptr,
             [](const TKatastr &k) {
                 double soucet = 0;
                 for (qint32 n = PrvniPot_Vlast; n < PrvniPot_Vlast + PocetPot_Vlast; ++n)
                     soucet += k.PlochaKategorie(n);
                 return soucet;
             },
             6, 8},
        },
        "Celkem za o.r.p. :",
        nullptr,
        "Celkem :",
        nullptr,
        false};
    return druh;
}

const QList<int> RtfZarazky = {80, 160, 240, 280, 320, 360, 400, 440, 480};

/// One summary on its pages.
class TSouhrn
{
public:
    TSouhrn(const TVolbyPoKatastrech &volby, const TDruhSouhrnu &druh)
        : mVolby(volby), mDruh(druh), mStrany(*volby.platno, volby.naTiskarnu)
    {
        mW = volby.sirkaStranky;
        mH = volby.vyskaStranky;
        mT = CmNaVysku(mH, 1.8);
        mB = mT + CmNaVysku(mH, 1);
        mR = CmNaVysku(mH, 0.5);
        mOdsazeni = CmNaVysku(mH, 0.1);
        mDole = volby.naTiskarnu ? int(platform::text::roundHalfEven(0.95 * mH)) : volby.vyskaObrazovky;
        double cm = 2;
        mX.append(CmNaSirku(mW, cm));
        for (const TSloupec &sloupec : druh.sloupce) {
            cm += sloupec.sirka;
            mX.append(CmNaSirku(mW, cm));
        }
    }

    void Tiskni()
    {
        std::unique_ptr<TSumarLHC> sumar = Sumar(mVolby.oddeleni);
        Zahlavi();
        SeradKatastry(*sumar);
        qint64 okres = -1;
        for (TKatastr *katastr : sumar->Katastry()) {
            sumar->SetAktualniKatastr(katastr->OznKatastr());
            if (katastr->Okres() != okres && okres != -1)
                Soucet(*sumar, okres);
            okres = katastr->Okres();
            if (mY + 3 * mR > mDole) {
                Cara(mX.first(), mY, mX.last(), mY, 5);
                mStrany.Konec();
                Zahlavi();
            }
            Radek(*katastr);
        }
        Soucet(*sumar, okres);
        Soucet(*sumar, -1);
        // The summary ends its sheet; a preview has no page after it.
        if (mVolby.naTiskarnu)
            mStrany.Konec();
    }

private:
    [[nodiscard]] bool Anglicky() const { return mVolby.jazyk == 2 && mDruh.titulAnglicky; }
    [[nodiscard]] Canvas &Platno() { return mStrany.Platno(); }

    void Pismo(int velikost, bool tucne = false)
    {
        Platno().setFont(Font(mVolby.pismo, velikost, tucne ? FontStyles(FontStyle::Bold) : FontStyles()));
    }

    void Cara(int x1, int y1, int x2, int y2, int sirka, bool teckovana = false)
    {
        Platno().setPen(Pen{clBlack, sirka, teckovana ? PenStyle::Dot : PenStyle::Solid});
        Platno().moveTo(x1, y1);
        Platno().lineTo(x2, y2);
    }

    void Zahlavi()
    {
        Canvas &platno = Platno();
        const bool en = Anglicky();
        Pismo(12, true);
        platno.textOut(mX.first(), mT - 2 * mR, QString::fromUtf8(en ? mDruh.titulAnglicky : mDruh.titulCesky));
        Pismo(en ? 7 : 9);
        for (qsizetype s = 0; s < mDruh.sloupce.size(); ++s) {
            const TSloupec &sloupec = mDruh.sloupce[s];
            const QStringList radky = QString::fromUtf8(en ? sloupec.anglicky : sloupec.cesky).split(u'|');
            for (qsizetype i = 0; i < radky.size(); ++i) {
                const int posun = radky.size() == 3 ? (mR / 5) * 3 * int(i) : mR * int(i);
                TextNaStred(platno, mX[s], mX[s + 1], mT + mOdsazeni + posun, radky[i]);
            }
        }
        Cara(mX.first(), mT, mX.last(), mT, 5);
        Cara(mX.first(), mB, mX.last(), mB, 5);
        for (const int x : mX)
            Cara(x, mT, x, mB, 5);
        if (platform::office::RtfLines *rtf = mDruh.maRtfAZaznamy ? mVolby.richEdit : nullptr) {
            platform::ui::interaction().processEvents();
            rtf->setParagraph(RtfZarazky, 0);
            rtf->addLine(QStringLiteral(" ORP    \tKatastr\tPorostní\tBezlesí\tLesní\tJiné\tCelkem\tOstatní"), 4, true);
            rtf->addLine(QStringLiteral("\t\tpůda\t\tpozemky\tpozemky\tPUPFL\tpozemky"), 4, true);
            rtf->addLine(QStringLiteral("   "), 4, true);
        }
        mY = mB;
    }

    /// The numbers of a row, each ending one "I" before its column's edge.
    void Cisla(const TKatastr &katastr, bool soucet, QStringList *texty)
    {
        for (qsizetype s = 0; s < mDruh.sloupce.size(); ++s) {
            const TSloupec &sloupec = mDruh.sloupce[s];
            if (!sloupec.hodnota)
                continue;
            const QString text = Plocha(sloupec.hodnota(katastr), soucet ? sloupec.presnostSouctu : sloupec.presnost);
            TextVpravoOdsazeny(Platno(), mX[s + 1], mY + mOdsazeni, text);
            if (texty)
                texty->append(text);
        }
    }

    void Zaznam(const QString &okres, const QString &katastr, const TKatastr &hodnoty)
    {
        platform::data::Table *tabulka = mDruh.maRtfAZaznamy ? mVolby.vystup : nullptr;
        if (!tabulka)
            return;
        TZaznam zaznam;
        for (const TSloupec &sloupec : mDruh.sloupce) {
            const QString pole = QString::fromLatin1(sloupec.pole);
            if (sloupec.hodnota)
                zaznam.append({pole, sloupec.hodnota(hodnoty)});
            else
                zaznam.append({pole, &sloupec == &mDruh.sloupce.front() ? okres : katastr});
        }
        ZapisZaznam(*tabulka, zaznam);
    }

    void Radek(TKatastr &katastr)
    {
        Canvas &platno = Platno();
        Cara(mX.first(), mY + mR, mX.last(), mY + mR, 1, true);
        for (const int x : mX)
            Cara(x, mY, x, mY + mR, 5);
        Pismo(9);
        const QString okres = katastr.NazevOkresu();
        const QString nazev = katastr.NazevKatastru();
        TextNaStred(platno, mX[0], mX[1], mY + mOdsazeni, okres);
        TextNaStred(platno, mX[1], mX[2], mY + mOdsazeni, nazev);
        QStringList bunky = {okres, nazev};
        Cisla(katastr, false, &bunky);
        Zaznam(okres, nazev, katastr);
        if (platform::office::RtfLines *rtf = mDruh.maRtfAZaznamy ? mVolby.richEdit : nullptr) {
            platform::ui::interaction().processEvents();
            rtf->addLine(bunky.join(u'\t'), 4, false);
        }
        mY += mR;
    }

    void Soucet(TSumarLHC &sumar, qint64 okres)
    {
        sumar.SetAktualniOkres(okres);
        const TKatastr &soucty = *sumar.KatastrZaOkres();
        Canvas &platno = Platno();
        platno.setBrushColor(mVolby.barvaPasu);
        platno.fillRect(mX.first(), mY + CmNaVysku(mH, 0.03), mX.last(), mY + mR);
        platno.setBrush(Brush{});
        Cara(mX.first(), mY, mX.last(), mY, 5);
        for (qsizetype i = 0; i < mX.size(); ++i) {
            if (i != 1)
                Cara(mX[i], mY, mX[i], mY + mR, 5);
        }
        Pismo(9);
        const bool en = Anglicky();
        const bool celkem = okres == -1;
        const char *popisek = celkem ? (en ? mDruh.celkemAnglicky : mDruh.celkemCesky)
                                     : (en ? mDruh.okresAnglicky : mDruh.okresCesky);
        TextNaStred(platno, mX[0], mX[2], mY + mOdsazeni, QString::fromUtf8(popisek));
        Cisla(soucty, true, nullptr);
        Zaznam(celkem ? QStringLiteral("Celkem :") : QStringLiteral("Celkem "),
               celkem ? QString() : QStringLiteral("za les.úrad"), soucty);
        mY += mR;
        Cara(mX.first(), mY, mX.last(), mY, 5);
    }

    const TVolbyPoKatastrech &mVolby;
    const TDruhSouhrnu &mDruh;
    TStrankovani mStrany;
    int mW = 0, mH = 0, mT = 0, mB = 0, mR = 0, mOdsazeni = 0, mDole = 0, mY = 0;
    QList<int> mX;
};

} // namespace

QString NadpisPolePoKatastrech(const QString &pole)
{
    for (const TSloupec &sloupec : DruhyPozemku().sloupce) {
        if (sloupec.pole && pole.compare(QLatin1String(sloupec.pole), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(sloupec.cesky).split(u'|').join(u' ');
    }
    return {};
}

void SeradKatastry(TSumarLHC &sumar)
{
    constexpr qint64 Nezarazeny = 999999999999999;
    const auto klic = [](const TKatastr *k) { return k->Okres() * 1000000000 + k->OznKatastr(); };
    QList<TKatastr *> katastry = sumar.Katastry();
    QList<TKatastr *> vpredu;
    QList<TKatastr *> serazene;
    for (TKatastr *katastr : katastry)
        (klic(katastr) < Nezarazeny ? serazene : vpredu).append(katastr);
    std::stable_sort(serazene.begin(), serazene.end(),
                     [&](const TKatastr *a, const TKatastr *b) { return klic(a) < klic(b); });
    const QList<TKatastr *> poradi = vpredu + serazene;
    // The children are the cadastral areas alone: their places are reused in the new order.
    for (qsizetype i = 0; i < poradi.size(); ++i)
        sumar.PutElement(int(i), poradi[i]);
}

void TiskniPoKatastrech(const TVolbyPoKatastrech &volby)
{
    TSouhrn(volby, DruhyPozemku()).Tiskni();
}

void TiskniPodleKategoriiParcel(const TVolbyPoKatastrech &volby)
{
    TSouhrn(volby, KategorieParcel()).Tiskni();
}
