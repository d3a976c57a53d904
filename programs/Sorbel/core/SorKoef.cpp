#include "programs/Sorbel/core/SorKoef.h"

#include "forest/mensuration/Ladeni.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/CzechFormat.h"

#include <QLocale>

#include <algorithm>

namespace sorbel {

void TFSorKoef::NactiKoeficienty(platform::data::Database &db)
{
    mDreviny.clear();
    struct TDruh
    {
        QString CKOD;
        int NKOD;
        QString CKOD_SOR;
    };
    std::multimap<qint64, TDruh> druhy;
    {
        auto drev = db.openTable(SorDrev);
        for (drev->first(); !drev->eof(); drev->next()) {
            druhy.emplace(drev->asInteger(u"NKOD_SOR"),
                          TDruh{drev->asString(u"CKOD"), static_cast<int>(drev->asInteger(u"NKOD")),
                                drev->asString(u"CKOD_SOR")});
        }
    }
    auto koef = db.openTable(SorKoefTab);
    for (koef->first(); !koef->eof(); koef->next()) {
        const qint64 nkodSor = koef->asInteger(u"NKOD_SOR");
        const TKoefDrev radek{koef->asFloat(u"MIN_VEK"), koef->asFloat(u"MAX_VEK"), koef->asFloat(u"MIN_D"),
                              koef->asFloat(u"MAX_D"),   koef->asFloat(u"A"),       koef->asFloat(u"B"),
                              koef->asFloat(u"C")};
        const auto [od, po] = druhy.equal_range(nkodSor);
        for (auto d = od; d != po; ++d) {
            auto [polozka, nova] = mDreviny.try_emplace(d->second.CKOD);
            if (nova) {
                polozka->second.NKOD = d->second.NKOD;
                polozka->second.CKOD_SOR = d->second.CKOD_SOR;
                polozka->second.NKOD_SOR = static_cast<int>(nkodSor);
            }
            polozka->second.Radky.push_back(radek);
        }
    }
}

double TFSorKoef::SpoctiJVT(const QString &zkratka, int vek, double d, double h) const
{
    const auto polozka = mDreviny.find(zkratka);
    if (polozka == mDreviny.end())
        return 0;
    for (const TKoefDrev &k : polozka->second.Radky)
        if (k.MIN_VEK <= vek && vek < k.MAX_VEK && k.MIN_D <= d && d < k.MAX_D)
            return k.A + k.B * h + k.C * h * h;
    return 0;
}

double CisloZTextu(const QString &text, double vychozi)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return vychozi;
    return platform::text::parseNumber(t).value_or(vychozi);
}

QString TextCisla(double cislo)
{
    return QString::number(cislo, 'g', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString SkupinaObjemu(const QString &zkratka)
{
    // The relascope program's volume groups are the calipering program's
    // table groups of its species, and "SOU" with the spruces.
    if (zkratka.compare(QLatin1StringView("SOU"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("sm");
    for (const TDrevinaVolmark &d : DrevinyVolmark())
        if (zkratka.compare(QLatin1StringView(d.Zkratka), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(d.Tab);
    return {};
}

std::vector<TDrevinaSeznamu> SeznamDrevin(platform::data::Database &db)
{
    std::vector<TDrevinaSeznamu> seznam;
    auto drev = db.openTable(SorDrev);
    for (drev->first(); !drev->eof(); drev->next())
        seznam.push_back({drev->asString(u"CKOD"), static_cast<int>(drev->asInteger(u"NKOD")), drev->asString(u"POPIS_CS")});
    std::stable_sort(seznam.begin(), seznam.end(),
                     [](const TDrevinaSeznamu &a, const TDrevinaSeznamu &b) { return a.NKOD < b.NKOD; });
    return seznam;
}

int KodDreviny(const std::vector<TDrevinaSeznamu> &seznam, const QString &zkratka)
{
    for (const TDrevinaSeznamu &d : seznam)
        if (d.CKOD == zkratka)
            return d.NKOD;
    return 0;
}

} // namespace sorbel
