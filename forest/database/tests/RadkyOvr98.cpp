#include "forest/database/tests/RadkyOvr98.h"

#include "platform/data/Database.h"
#include "forest/database/ovr98/KatalogTabulek.h"
#include "platform/data/Table.h"
#include "tools/tabledump/TableDump.h"

#include <QDir>
#include <QTextStream>

#include <stdexcept>

using platform::data::Table;

TRadkyOvr98::TRadkyOvr98(const QString &SlozkaDat)
    : mData(std::make_unique<platform::data::Database>(QStringLiteral("DB_QV98"), SlozkaDat))
{
}

TRadkyOvr98::~TRadkyOvr98() = default;

Table &TRadkyOvr98::Tabulka(const QString &Soubor)
{
    std::unique_ptr<Table> &tabulka = mTabulky[Soubor.toUpper()];
    if (!tabulka)
        tabulka = mData->openTable(Soubor);
    return *tabulka;
}

void TRadkyOvr98::Pridej(const QString &Tabulka, THodnoty Hodnoty)
{
    Table &t = this->Tabulka(Tabulka);
    t.append();
    for (const auto &[pole, hodnota] : Hodnoty)
        t.setValue(pole, hodnota);
    t.post();
}

void TRadkyOvr98::Pridej(const QString &Tabulka, const QVariantMap &Hodnoty)
{
    Table &t = this->Tabulka(Tabulka);
    t.append();
    for (auto it = Hodnoty.cbegin(); it != Hodnoty.cend(); ++it)
        t.setValue(it.key(), it.value());
    t.post();
}

void TRadkyOvr98::Uprav(const QString &Tabulka, qint64 Id, const char16_t *Sloupec, const QVariant &Hodnota)
{
    Table &t = this->Tabulka(Tabulka);
    if (!t.locate(QStringLiteral("ID"), {Id}))
        throw std::invalid_argument("no row of that ID");
    t.edit();
    t.setValue(Sloupec, Hodnota);
    t.post();
}

void TRadkyOvr98::NastavCitac(const QString &Citac, qint64 Hodnota)
{
    Table &id = Tabulka(QStringLiteral("ID.DB"));
    if (id.locate(QStringLiteral("Tabulka"), {Citac})) {
        id.edit();
        id.setValue(u"ID", Hodnota);
        id.post();
        return;
    }
    Pridej(QStringLiteral("ID.DB"), {{u"Tabulka", Citac}, {u"ID", Hodnota}});
}

qint64 TRadkyOvr98::Dite(const QString &Tabulka, qint64 Vazba, qint64 &Id, THodnoty Hodnoty)
{
    Table &t = this->Tabulka(Tabulka);
    t.append();
    t.setValue(u"VAZBA", Vazba);
    if (t.hasField(u"ID"))
        t.setValue(u"ID", ++Id);
    for (const auto &[pole, hodnota] : Hodnoty)
        t.setValue(pole, hodnota);
    t.post();
    return Id;
}

void TRadkyOvr98::DetiPorostu(qint64 Porost, qint64 &Id)
{
    Dite(QStringLiteral("BEZLESI.DB"), Porost, Id, {{u"BZL", 1}});
    Dite(QStringLiteral("JINE_POZ.DB"), Porost, Id, {{u"JP", 2}});
    Dite(QStringLiteral("OST_POZ.DB"), Porost, Id, {{u"OST", 3}});
    Dite(QStringLiteral("PREKRYV.DB"), Porost, Id, {{u"Ktg_str", QStringLiteral("10")}});
    Dite(QStringLiteral("ZvlSt.DB"), Porost, Id, {{u"ZVL_STATUT", QStringLiteral("55")}});
    Dite(QStringLiteral("POR_POZN.DB"), Porost, Id, {{u"POZNAMKA", QStringLiteral("Poznámka porostu")}});
}

void TRadkyOvr98::CeleOddeleni(qint64 VazbaLHC, int Odd, qint64 Id)
{
    const qint64 odd = Dite(QStringLiteral("ODDELENI.DB"), VazbaLHC, Id, {{u"ODD", Odd}});
    for (const QString &dil : {QStringLiteral("A"), QStringLiteral("B")}) {
        const qint64 dilec = Dite(QStringLiteral("DILEC.DB"), odd, Id, {{u"DIL", dil}});
        const qint64 porost = Dite(QStringLiteral("POROST.DB"), dilec, Id, {{u"POR", QStringLiteral("1")}});
        DetiPorostu(porost, Id);
        for (const QString &psk : {QStringLiteral(" 1"), QStringLiteral(" 2")}) {
            const qint64 skupina = Dite(QStringLiteral("PS.DB"), porost, Id, {{u"PSK", psk}});
            Dite(QStringLiteral("PS_POZN.DB"), skupina, Id, {{u"Poznamka", QStringLiteral("Poznámka skupiny")}});
            const qint64 etaz =
                Dite(QStringLiteral("ETAZ.DB"), skupina, Id, {{u"ETAZ", QStringLiteral("1")}, {u"VEK", 50}});
            for (const QString &zkratka : {QStringLiteral("SM"), QStringLiteral("BK")}) {
                const qint64 drevina = Dite(QStringLiteral("DREVINA.DB"), etaz, Id, {{u"DR_ZKR", zkratka}});
                Dite(QStringLiteral("POSKOZ.DB"), drevina, Id, {{u"Druh_poskozeni", 1}, {u"Stupen_poskozeni", 2}});
            }
            for (int druh : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12})
                Dite(QStringLiteral("NAVRH.DB"), etaz, Id,
                     {{u"N_Druh_vykonu", druh}, {u"N_Zkratka_dreviny", QStringLiteral("SM")}});
        }
        const qint64 bezSkupin = Dite(QStringLiteral("POROST.DB"), dilec, Id, {{u"POR", QStringLiteral("2")}});
        DetiPorostu(bezSkupin, Id);
    }
}

QStringList RadkyTabulky(Table &Tabulka, const QStringList &Sloupce)
{
    QStringList radky;
    for (Tabulka.first(); !Tabulka.eof(); Tabulka.next()) {
        QStringList hodnoty;
        for (const QString &sloupec : Sloupce)
            hodnoty.append(sloupec + u'=' + Tabulka.asString(sloupec));
        radky.append(hodnoty.join(u' '));
    }
    return radky;
}

QMap<QString, QString> VypisTabulek(const QString &Slozka)
{
    QMap<QString, QString> vypis;
    for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu()) {
        if (tabulka.Databaze != TDatabazeOvr98::DB_QV98)
            continue;
        QString text;
        QTextStream out(&text);
        tabledump::dumpTable(QDir(Slozka).filePath(QString::fromLatin1(tabulka.Soubor)), out);
        out.flush();
        vypis.insert(QString::fromLatin1(tabulka.Soubor), text);
    }
    return vypis;
}
