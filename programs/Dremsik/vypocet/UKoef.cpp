#include "programs/Dremsik/vypocet/UKoef.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <algorithm>

namespace {

int SkupinaRustTab(const QString &zkratka)
{
    static const QString skupiny[] = {QStringLiteral("SM"), QStringLiteral("BO"), QStringLiteral("DB"),
                                      QStringLiteral("BK")};
    const QString z = zkratka.trimmed();
    for (int i = 0; i < 4; ++i)
        if (z == skupiny[i])
            return i;
    return -1;
}

int BlokBonity(int bonita)
{
    return std::clamp(bonita / 2 - 5, 1, 13);
}

int RadekVeku(int vek)
{
    return std::clamp(vek / 10, 1, 12);
}

int SloupecVeku(int vek)
{
    return std::clamp(vek / 5 - 1, 1, 25);
}

int DekadniSloupec(int vek)
{
    return std::clamp(2 * (vek / 10) - 1, 1, 25);
}

} // namespace

QList<TRadekRustTab> RadkyRustTab(platform::data::Database &ciselnik)
{
    const std::unique_ptr<platform::data::Table> t = ciselnik.openTable(QStringLiteral("RustTab.DB"));
    const int zkr = t->field(u"DR_ZKR");
    const int bonita = t->field(u"BONITA");
    const int vek = t->field(u"VEK");
    const int vekPred = t->field(u"VEK_PRED");
    const int zasoba = t->field(u"Z_HR_H");
    QList<TRadekRustTab> radky;
    for (t->first(); !t->eof(); t->next())
        radky.append({t->asString(zkr), int(t->asInteger(bonita)), int(t->asInteger(vek)),
                      int(t->asInteger(vekPred)), t->asFloat(zasoba)});
    return radky;
}

TKoefic::TKoefic()
{
    NactiTabulkuZasob({});
}

void TKoefic::NactiTabulkuZasob(const QList<TRadekRustTab> &radky)
{
    for (TSkupina &s : mSkupiny) {
        s = TSkupina{};
        for (TBlok &b : s.Bloky)
            for (auto &radek : b.Bunky)
                radek.fill(-1);
    }
    for (const TRadekRustTab &r : radky) {
        const int skupina = SkupinaRustTab(r.DR_ZKR);
        if (r.VEK_PRED <= 0 || skupina < 0)
            continue;
        TSkupina &s = mSkupiny[std::size_t(skupina)];
        s.NejvyssiBonita = std::max(s.NejvyssiBonita, r.BONITA);
        s.NejnizsiBonita = std::min(s.NejnizsiBonita, r.BONITA);
        s.Bloky[std::size_t(BlokBonity(r.BONITA))].Bunky[std::size_t(RadekVeku(r.VEK))]
               [std::size_t(SloupecVeku(r.VEK_PRED))] = r.Z_HR_H;
    }
    // The first and last row age of each block that holds a value.
    for (TSkupina &s : mSkupiny)
        for (TBlok &b : s.Bloky)
            for (int k = 1; k <= Radku; ++k)
                for (int l = 1; l <= Sloupcu; ++l)
                    if (b.Bunky[std::size_t(k)][std::size_t(l)] != -1) {
                        b.PosledniVek = 10 * k;
                        if (b.PrvniVek == 0)
                            b.PrvniVek = 10 * k;
                    }
}

const TKoefic::TBlok *TKoefic::BlokProLookup(int skupina, int bonita) const
{
    if (bonita == 0 || skupina < 0 || skupina >= Skupin)
        return nullptr;
    const TSkupina &s = mSkupiny[std::size_t(skupina)];
    // An empty group keeps its highest site 0 and lowest 100: every site
    // then reads 100, whose block holds nothing.
    bonita = std::min(std::max(bonita, s.NejnizsiBonita), std::max(s.NejvyssiBonita, s.NejnizsiBonita));
    return &s.Bloky[std::size_t(BlokBonity(bonita))];
}

double TKoefic::Bunka(const TBlok &blok, int radek, int sloupec, double prazdna)
{
    const double v = blok.Bunky[std::size_t(radek)][std::size_t(sloupec)];
    return v == -1 ? prazdna : v;
}

double TKoefic::ZasobaZTabulky(int skupina, int bonita, int vek, int zakladniVek) const
{
    const TBlok *blok = BlokProLookup(skupina, bonita);
    if (!blok)
        return 0;
    const int d = RadekVeku(zakladniVek);
    const int e = RadekVeku(zakladniVek + 10);
    const int f = DekadniSloupec(vek);
    const int g = DekadniSloupec(vek + 10);
    const double t = Bunka(*blok, d, f, 0);
    const double v = Bunka(*blok, e, e == d ? f : g, t);
    if (t == v)
        return t;
    return t + (v - t) * (zakladniVek - 10.0 * d) / (10.0 * e - 10.0 * d);
}

double TKoefic::ZasobaMladehoPorostu(int skupina, int bonita, int vek) const
{
    const TBlok *blok = BlokProLookup(skupina, bonita);
    if (!blok)
        return 0;
    const int radek = RadekVeku(blok->PrvniVek);
    const int c1 = SloupecVeku(vek);
    const int c2 = SloupecVeku(vek + 5);
    const double t = Bunka(*blok, radek, c1, 0);
    const double v = Bunka(*blok, radek, c2, t);
    if (t == v)
        return t;
    return t + (v - t) * (vek - (5.0 * c1 + 5)) / ((5.0 * c2 + 5) - (5.0 * c1 + 5));
}

int TKoefic::PrvniVekBloku(int skupina, int bonita) const
{
    if (skupina < 0 || skupina >= Skupin)
        return 0;
    return mSkupiny[std::size_t(skupina)].Bloky[std::size_t(BlokBonity(bonita))].PrvniVek;
}
