#include "programs/Dremsik/vypocet/LadeniVyhledu.h"

#include "programs/Dremsik/vypocet/UVyhGlob.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

namespace {

using platform::data::FieldDef;
using platform::data::FieldDefs;
using platform::data::FieldType;

const QString NazevTabulky = QStringLiteral("pracdatT.db");

FieldDefs PoleLadeni()
{
    const auto cele = [](const char *n) { return FieldDef{QString::fromLatin1(n), FieldType::Integer, 0, 0}; };
    const auto realne = [](const QString &n) { return FieldDef{n, FieldType::Float, 0, 0}; };
    const auto text = [](const char *n) { return FieldDef{QString::fromLatin1(n), FieldType::String, 3, 0}; };
    FieldDefs pole{cele("CisRec"), text("Kat"),     cele("hs"),      cele("obmyti"),  cele("ObnDoba"),
                   cele("Vek"),    realne(QStringLiteral("PlochaEt")), cele("Zakm"), text("DrevZkr"),
                   cele("DrevKod"), cele("DrevTab"), cele("Zast"),   cele("Bonita")};
    for (const char *skupina : {"Zas", "Prir", "TV"})
        for (int i = 1; i <= 4; ++i)
            pole.append(realne(QString::fromLatin1(skupina) + QString::number(i)));
    return pole;
}

} // namespace

TTabulkaLadeni::TTabulkaLadeni(const QString &slozka)
    : mDatabaze(std::make_unique<platform::data::Database>(QStringLiteral("LadVyst"), slozka))
{
    if (mDatabaze->tableExists(QStringLiteral("pracdata.db")))
        mDatabaze->deleteTable(QStringLiteral("pracdata.db"));
    mTabulka = mDatabaze->createTable(NazevTabulky, PoleLadeni());
}

TTabulkaLadeni::~TTabulkaLadeni() = default;

void TTabulkaLadeni::Zapis(const TRadekLadeni &r)
{
    platform::data::Table &t = *mTabulka;
    t.append();
    const QVariant hodnoty[] = {r.CisRec, r.Kat.left(3), r.HS,     r.Obmyti, r.ObnDoba, r.Vek,   r.PlochaEt,
                                r.Zakm,   r.DrevZkr.left(3), r.DrevKod, r.DrevTab, r.Zast, r.Bonita};
    int i = 0;
    for (const QVariant &h : hodnoty)
        t.setValue(i++, h);
    for (const auto *rada : {&r.Zas, &r.Prir, &r.TV})
        for (const std::optional<double> &h : *rada) {
            if (h)
                t.setValue(i, *h);
            ++i;
        }
    t.post();
}
