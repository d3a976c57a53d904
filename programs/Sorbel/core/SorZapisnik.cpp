/*
 * Keeps four text grids in step while points and species are added, renamed or removed, and
 * derives basal area, mean stem and stock per hectare from them. SGZaujKm leads: its rows are the
 * points, its leading non-blank headers the species, and the other grids take their widths from
 * it. Numbers are parsed from the cells when a calculation runs and written back as text. Labels
 * are copied first, then the sums are formed, then form height and Z/ha follow from the sums. Code
 * that writes cells directly has to ask for the recalculation itself.
 */
#include "programs/Sorbel/core/SorZapisnik.h"

#include "programs/Sorbel/core/SorKoef.h"

#include <cmath>
#include <numbers>

namespace sorbel {

namespace {

/// The largest point number the 16-bit column STANOVISKO holds.
constexpr int MaxStanovisko = 32767;

/// The heights grid is as wide as the counts grid allows: two columns per
/// species slot after the label column.
int SloupcuVysek(int sloupcu)
{
    // The counts grid has sloupcu − 2 species slots, so the width is 2(sloupcu − 2) + 1: five
    // columns there make seven here, six make nine.
    return 2 * sloupcu - 3;
}

} // namespace

void TMrizka::Rozmer(int radku, int sloupcu)
{
    mSloupcu = std::max(sloupcu, 0);
    // Negative sizes count as 0. Rows are added or cut at the bottom, and the loop then brings old
    // and new rows to one width, which Bunka relies on when it checks against mSloupcu alone.
    mBunky.resize(static_cast<std::size_t>(std::max(radku, 0)));
    for (QStringList &r : mBunky)
        r.resize(mSloupcu);
}

QString TMrizka::Bunka(int radek, int sloupec) const
{
    if (radek < 0 || radek >= Radku() || sloupec < 0 || sloupec >= mSloupcu)
        return {};
    return mBunky[static_cast<std::size_t>(radek)][sloupec];
}

void TMrizka::NastavBunku(int radek, int sloupec, const QString &text)
{
    // A write outside the grid is dropped without notice, so a grid has to be widened before its
    // new cells are filled.
    if (radek >= 0 && radek < Radku() && sloupec >= 0 && sloupec < mSloupcu)
        mBunky[static_cast<std::size_t>(radek)][sloupec] = text;
}

QStringList TMrizka::Radek(int radek) const
{
    return radek >= 0 && radek < Radku() ? mBunky[static_cast<std::size_t>(radek)] : QStringList();
}

void TMrizka::Vymaz()
{
    for (QStringList &r : mBunky)
        r.fill(QString());
}

// The coefficients are held by reference and must outlive the notebook.
TSorZapisnik::TSorZapisnik(const TFSorKoef &koeficienty) : mKoeficienty(koeficienty)
{
    VycistiZapisnik();
}

int TSorZapisnik::PocetDrevin() const
{
    // The first blank header ends the count: SM, blank, BK gives 1, and VycistiPrazdneSloupce
    // would then blank the BK column too.
    int n = 0;
    while (2 + n < SGZaujKm.Sloupcu() && !SGZaujKm.Bunka(0, 2 + n).trimmed().isEmpty())
        ++n;
    return n;
}

// Slopes, heights and diameters do not matter here, while any non-blank text in a species column
// does, even a 0.
bool TSorZapisnik::JeZapisnikPrazdny() const
{
    for (int r = 1; r < SGZaujKm.Radku(); ++r)
        for (int c = 2; c < SGZaujKm.Sloupcu(); ++c)
            if (!SGZaujKm.Bunka(r, c).trimmed().isEmpty())
                return false;
    return true;
}

void TSorZapisnik::VycistiZapisnik()
{
    // Rozmer keeps the texts of surviving cells, so they are blanked first. VekPorostu and Zmeneno
    // stay as they are.
    SGZaujKm.Vymaz();
    SGZaujKm.Rozmer(2, 5);
    SGZaujKm.NastavBunku(0, 0, QStringLiteral("Stan."));
    SGZaujKm.NastavBunku(0, 1, QStringLiteral("Svah °"));
    for (int r = 1; r < SGZaujKm.Radku(); ++r)
        SGZaujKm.NastavBunku(r, 0, QString::number(r));
    SGZaujKmCel.Vymaz();
    SGVysTlCel.Vymaz();
    SGZaujKmCel.NastavBunku(0, 0, QStringLiteral("G/ha"));
    SGZaujKmCel.NastavBunku(1, 0, QStringLiteral("Z/ha"));
    SGVysTlCel.NastavBunku(0, 0, QStringLiteral("Stř.km."));
    SGVysTlCel.NastavBunku(1, 0, QStringLiteral("JVT"));
    SGVysTlou.Vymaz();
    SGVysTlou.Rozmer(SGZaujKm.Radku(), SloupcuVysek(SGZaujKm.Sloupcu()));
    SGVysTlou.NastavBunku(0, 0, QStringLiteral("Stan."));
    for (int r = 1; r < SGZaujKm.Radku(); ++r)
        SGVysTlou.NastavBunku(r, 0, SGZaujKm.Bunka(r, 0));
    EOprKoef = QStringLiteral("1");
    VycistiPrazdneSloupce();
}

void TSorZapisnik::VycistiPrazdneSloupce()
{
    const int n = PocetDrevin();
    SGVysTlou.Rozmer(SGZaujKm.Radku(), SloupcuVysek(SGZaujKm.Sloupcu()));
    SGZaujKmCel.NastavSloupcu(SGZaujKm.Sloupcu());
    SGVysTlCel.NastavSloupcu(SGVysTlou.Sloupcu());
    // Row 0 is included, so stray headers go as well. With two species blanking starts at column 4
    // in the counts and at 5 in the heights.
    for (TMrizka *m : {&SGZaujKm, &SGZaujKmCel})
        for (int r = 0; r < m->Radku(); ++r)
            for (int c = 2 + n; c < m->Sloupcu(); ++c)
                m->NastavBunku(r, c, {});
    for (TMrizka *m : {&SGVysTlou, &SGVysTlCel})
        for (int r = 0; r < m->Radku(); ++r)
            for (int c = 2 * n + 1; c < m->Sloupcu(); ++c)
                m->NastavBunku(r, c, {});
}

// The two grids pair their rows by index, so the operations that add, delete or renumber a point
// call this first.
void TSorZapisnik::UpravCislaStanovisek()
{
    SGVysTlou.NastavRadku(SGZaujKm.Radku());
    for (int r = 1; r < SGZaujKm.Radku(); ++r) {
        const QString cislo = SGZaujKm.Bunka(r, 0).trimmed();
        SGZaujKm.NastavBunku(r, 0, cislo);
        SGVysTlou.NastavBunku(r, 0, cislo);
    }
}

void TSorZapisnik::SpoctiSouctyDrevin()
{
    const int n = PocetDrevin();
    if (n == 0)
        return;
    const double k = CisloZTextu(EOprKoef, 1);
    VycistiPrazdneSloupce();
    const int bodu = PocetStanovisek();
    for (int i = 1; i <= n; ++i) {
        double sumG = 0, sumH = 0, sumD = 0;
        int pocetH = 0, pocetD = 0;
        for (int r = 1; r <= bodu; ++r) {
            // The root of tan² + 1 equals 1/|cos|: at 20° a count of 3 adds 3 × 1.0642, about
            // 3.19, times k. Close to 90° the tangent grows without bound, so t = 0 treats such a
            // slope as flat.
            const double theta = CisloZTextu(SGZaujKm.Bunka(r, 1), 0) * std::numbers::pi / 180;
            const double t = std::abs(std::cos(theta)) <= 0.001 ? 0 : std::tan(theta);
            sumG += k * std::sqrt(t * t + 1) * CisloZTextu(SGZaujKm.Bunka(r, 1 + i), 0);
            const double h = CisloZTextu(SGVysTlou.Bunka(r, 2 * i), 0);
            const double d = CisloZTextu(SGVysTlou.Bunka(r, 2 * i - 1), 0);
            sumH += h;
            sumD += d;
            pocetH += h > 0;
            pocetD += d > 0;
        }
        // G/ha is divided by the number of points, blank ones included, but the means by the
        // number of values above 0. Counts 4, blank, 2 give 2, while heights 24, blank, 26 give
        // 25.
        SGZaujKmCel.NastavBunku(0, 1 + i, bodu > 0 ? TextCisla(sumG / bodu) : QString());
        SGVysTlCel.NastavBunku(0, 2 * i, pocetH > 0 ? TextCisla(sumH / pocetH) : QString());
        SGVysTlCel.NastavBunku(0, 2 * i - 1, pocetD > 0 ? TextCisla(sumD / pocetD) : QString());
    }
    const QStringList radekG = SGZaujKmCel.Radek(0);
    const QStringList radekVys = SGVysTlCel.Radek(0);
    // The age also enters the form height but is not compared here, so after a change of
    // VekPorostu SpoctiZasobuNaHa has to be called directly.
    if (radekG != mRadekG || radekVys != mRadekVys) {
        mRadekG = radekG;
        mRadekVys = radekVys;
        SpoctiZasobuNaHa();
    }
    Zmeneno = true;
}

void TSorZapisnik::SpoctiZasobuNaHa()
{
    // Inputs are read back from row 0 of the totals grids, so the sums must be current. A form
    // height of 12 and G/ha of 4 give a Z/ha of 48.
    for (int i = 1; i <= PocetDrevin(); ++i) {
        const double h = CisloZTextu(SGVysTlCel.Bunka(0, 2 * i), 0);
        const double d = CisloZTextu(SGVysTlCel.Bunka(0, 2 * i - 1), 0);
        const double g = CisloZTextu(SGZaujKmCel.Bunka(0, 1 + i), 0);
        const double jvt = mKoeficienty.SpoctiJVT(SGZaujKm.Bunka(0, 1 + i), VekPorostu, d, h);
        // A value from an earlier state never stays beside the new mean stem.
        SGVysTlCel.NastavBunku(1, 2 * i, jvt > 0 ? TextCisla(jvt) : QString());
        SGZaujKmCel.NastavBunku(1, 1 + i, jvt * g > 0 ? TextCisla(jvt * g) : QString());
    }
}

void TSorZapisnik::Prepocti()
{
    UpravCislaStanovisek();
    SpoctiSouctyDrevin();
}

int TSorZapisnik::DalsiCisloStanoviska() const
{
    const auto pouzito = [this](int cislo) {
        for (int r = 1; r < SGZaujKm.Radku(); ++r)
            if (SGZaujKm.Bunka(r, 0).trimmed() == QString::number(cislo))
                return true;
        return false;
    };
    // The search starts at the row count, header included, and does not fill gaps below it: labels
    // 1, 7, 3 give 4, and labels 1, 3, 4 give 5.
    int cislo = SGZaujKm.Radku();
    for (int pokus = 0; pokus < 1000 && pouzito(cislo); ++pokus)
        ++cislo;
    return cislo;
}

void TSorZapisnik::NoveStanovisko()
{
    UpravCislaStanovisek();
    const int radek = SGZaujKm.Radku();
    // The number is taken before the row is added, because the search starts from the row count.
    const QString cislo = QString::number(DalsiCisloStanoviska());
    SGZaujKm.NastavRadku(radek + 1);
    SGVysTlou.NastavRadku(radek + 1);
    SGZaujKm.NastavBunku(radek, 0, cislo);
    // A new point inherits the slope of the one above; the test for radek > 1 keeps the header
    // text out of the first point.
    SGZaujKm.NastavBunku(radek, 1, radek > 1 ? SGZaujKm.Bunka(radek - 1, 1) : QString());
    SGVysTlou.NastavBunku(radek, 0, cislo);
    SpoctiSouctyDrevin();
}

void TSorZapisnik::ZrusStanovisko(int radek)
{
    UpravCislaStanovisek();
    if (radek < 1 || radek >= SGZaujKm.Radku())
        return;
    if (SGZaujKm.Radku() > 2) {
        // Following rows move up with their labels, so the remaining points keep their numbers.
        for (TMrizka *m : {&SGZaujKm, &SGVysTlou}) {
            for (int r = radek; r + 1 < m->Radku(); ++r)
                for (int c = 0; c < m->Sloupcu(); ++c)
                    m->NastavBunku(r, c, m->Bunka(r + 1, c));
            m->NastavRadku(m->Radku() - 1);
        }
    } else {
        for (TMrizka *m : {&SGZaujKm, &SGVysTlou})
            for (int c = 1; c < m->Sloupcu(); ++c)
                m->NastavBunku(1, c, {});
    }
    SpoctiSouctyDrevin();
    SpoctiZasobuNaHa();
    // SpoctiSouctyDrevin returns early when there is no species, so stray columns are cleared here
    // in that case.
    VycistiPrazdneSloupce();
}

QString TSorZapisnik::ZmenCisloStanoviska(int radek, const QString &text)
{
    UpravCislaStanovisek();
    bool cislo = false;
    const int n = text.trimmed().toInt(&cislo);
    if (!cislo || n < 1 || n > MaxStanovisko)
        return QStringLiteral("Chybná hodnota !");
    // The row's own present number is found as well, so entering it again is refused. Plain
    // comparison works because the labels were trimmed above.
    for (int r = 1; r < SGZaujKm.Radku(); ++r)
        if (SGZaujKm.Bunka(r, 0) == QString::number(n))
            return QStringLiteral("Nelze použít, číslo již existuje !");
    SGZaujKm.NastavBunku(radek, 0, QString::number(n));
    SGVysTlou.NastavBunku(radek, 0, QString::number(n));
    return {};
}

void TSorZapisnik::HlavickyVysek()
{
    for (int i = 1; i <= PocetDrevin(); ++i) {
        const QString zkratka = SGZaujKm.Bunka(0, 1 + i);
        SGVysTlou.NastavBunku(0, 2 * i - 1, zkratka + QStringLiteral(" (d)"));
        SGVysTlou.NastavBunku(0, 2 * i, zkratka + QStringLiteral(" (h)"));
    }
}

void TSorZapisnik::NovaDrevina(const QString &zkratka)
{
    const int sloupec = 2 + PocetDrevin();
    if (sloupec >= SGZaujKm.Sloupcu())
        SGZaujKm.NastavSloupcu(sloupec + 1);
    SGZaujKm.NastavBunku(0, sloupec, zkratka);
    // This widens the heights grid to match; without it HlavickyVysek would write a fourth
    // species' headers outside the grid and lose them.
    VycistiPrazdneSloupce();
    HlavickyVysek();
    Prepocti();
}

void TSorZapisnik::ZmenDrevinu(int drevina, const QString &zkratka)
{
    if (drevina < 1 || drevina > PocetDrevin())
        return;
    SGZaujKm.NastavBunku(0, 1 + drevina, zkratka);
    HlavickyVysek();
    Prepocti();
}

void TSorZapisnik::ZrusDrevinu(int drevina)
{
    const int n = PocetDrevin();
    if (drevina < 1 || drevina > n)
        return;
    const auto posun = [](TMrizka &m, int kam, int odkud) {
        for (int r = 0; r < m.Radku(); ++r)
            m.NastavBunku(r, kam, m.Bunka(r, odkud));
    };
    // Deleting species 2 of 4 copies counts columns 4 to 3 and 5 to 4, and heights columns 5, 6 to
    // 3, 4 and 7, 8 to 5, 6, headers included.
    for (int j = drevina; j < n; ++j) {
        posun(SGZaujKm, 1 + j, 2 + j);
        posun(SGZaujKmCel, 1 + j, 2 + j);
        for (TMrizka *m : {&SGVysTlou, &SGVysTlCel}) {
            posun(*m, 2 * j - 1, 2 * j + 1);
            posun(*m, 2 * j, 2 * j + 2);
        }
    }
    // The old last column still holds its header, and PocetDrevin would go on returning n if it
    // stayed.
    for (int r = 0; r < SGZaujKm.Radku(); ++r)
        SGZaujKm.NastavBunku(r, 1 + n, {});
    if (n > 5)
        SGZaujKm.NastavSloupcu(SGZaujKm.Sloupcu() - 1);
    VycistiPrazdneSloupce();
    Prepocti();
}

} // namespace sorbel
