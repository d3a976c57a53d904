#include "programs/Fendol15/prenos/tests/DveDatabaze.h"

#include "forest/database/ovr98/KatalogTabulek.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using platform::data::Table;
using H = THladinaPrenosu;

namespace {

/// Calls `Navsteva` for every row below the row `Id` of `Hladina`.
void ProjdiDeti(TOvr98 &Modul, H Hladina, qint64 Id, const std::function<void(H, const Table &)> &Navsteva)
{
    for (const TPopisHladiny &dite : Hladiny()) {
        if (dite.Rodic != Hladina)
            continue;
        auto deti = KurzorHladiny(Modul, dite.Hladina);
        deti->setRange({Id}, {Id});
        for (deti->first(); !deti->eof(); deti->next()) {
            Navsteva(dite.Hladina, *deti);
            if (deti->hasField(u"ID"))
                ProjdiDeti(Modul, dite.Hladina, deti->asInteger(u"ID"), Navsteva);
        }
    }
}

} // namespace

void Projdi(TOvr98 &Modul, H Hladina, qint64 Id, const std::function<void(H, const Table &)> &Navsteva)
{
    auto radek = KurzorHladiny(Modul, Hladina);
    ASSERT_TRUE(radek->locate(QStringLiteral("ID"), {Id}));
    Navsteva(Hladina, *radek);
    ProjdiDeti(Modul, Hladina, Id, Navsteva);
}

QStringList Otisk(TOvr98 &Modul, H Hladina, qint64 Id)
{
    QStringList otisk;
    Projdi(Modul, Hladina, Id, [&](H Uroven, const Table &Radek) {
        QStringList hodnoty{QString::number(int(Uroven))};
        for (int i = 0; i < Radek.fields().size(); ++i) {
            const QString nazev = Radek.fields()[i].name.toUpper();
            if (nazev != u"ID" && nazev != u"VAZBA")
                hodnoty << nazev + u'=' + Radek.value(i).toString();
        }
        otisk << hodnoty.join(u'|');
    });
    return otisk;
}

QList<qint64> Deti(TOvr98 &Modul, H Hladina, qint64 Rodic)
{
    auto kurzor = KurzorHladiny(Modul, Hladina);
    if (PopisHladiny(Hladina).Rodic != H::Pocet)
        kurzor->setRange({Rodic}, {Rodic});
    QList<qint64> ids;
    for (kurzor->first(); !kurzor->eof(); kurzor->next())
        ids << kurzor->asInteger(u"ID");
    return ids;
}

QString Oznaceni(TOvr98 &Modul, H Hladina, qint64 Id)
{
    auto kurzor = KurzorHladiny(Modul, Hladina);
    return kurzor->locate(QStringLiteral("ID"), {Id}) ? kurzor->asString(QString::fromLatin1(PopisHladiny(Hladina).Oznaceni))
                                                      : QString();
}

QHash<QString, QByteArray> OtiskTabulek(const QString &Slozka)
{
    QHash<QString, QByteArray> otisk;
    for (const QFileInfo &soubor : QDir(Slozka).entryInfoList({QStringLiteral("*.DB"), QStringLiteral("*.db")}, QDir::Files)) {
        QFile f(soubor.filePath());
        if (f.open(QIODevice::ReadOnly))
            otisk.insert(soubor.fileName(), QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return otisk;
}

QHash<QString, qint64> Citace(TOvr98 &Modul)
{
    QHash<QString, qint64> citace;
    auto id = Modul.OtevriTabulku(TKomponentaOvr98::TB_ID).newCursor();
    for (id->first(); !id->eof(); id->next())
        citace.insert(id->asString(u"TABULKA").trimmed(), id->asInteger(u"ID"));
    return citace;
}

