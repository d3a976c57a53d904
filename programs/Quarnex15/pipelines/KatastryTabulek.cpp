#include "programs/Quarnex15/pipelines/KatastryTabulek.h"

#include "programs/Quarnex15/opravy/Katastry.h"

#include "platform/data/DataError.h"
#include "platform/data/Record.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QFileInfo>
#include <QSet>

#include <exception>

#include <limits>
#include <memory>
#include <optional>

namespace {

/// Codes above this are long ones that the conversion table knows.
constexpr qint64 NejvyssiKratkyKod = 10000000;

bool JeCeleCislo(const QVariant &Hodnota)
{
    bool cislo = false;
    Hodnota.toString().trimmed().toLongLong(&cislo);
    return cislo;
}

/// The column that holds the cadastre; empty when none fits.
QString SloupecKatastru(platform::data::Table &Tabulka, bool SKod)
{
    if (Tabulka.hasField(u"KATASTR") && (Tabulka.isEmpty() || JeCeleCislo(Tabulka.value(u"KATASTR"))))
        return QStringLiteral("KATASTR");
    for (const char *sloupec : {"KU_KOD", "KUKOD"})
        if (Tabulka.hasField(QString::fromLatin1(sloupec)))
            return QString::fromLatin1(sloupec);
    if (SKod && Tabulka.hasField(u"KOD"))
        return QStringLiteral("KOD");
    return {};
}

} // namespace

TPrevodKatastruTabulky PrevedKatastryTabulky(const QString &Cesta, const TPrevodKatastru &Prevod, bool SKod,
                                             const std::function<void(const QString &)> &Prubeh)
{
    const QFileInfo soubor(Cesta);
    platform::data::Database databaze(QStringLiteral("KatastryTabulky"), soubor.absolutePath());
    const std::unique_ptr<platform::data::Table> tabulka = databaze.openTable(soubor.fileName());
    TPrevodKatastruTabulky vysledek;
    vysledek.Sloupec = SloupecKatastru(*tabulka, SKod);
    if (vysledek.Sloupec.isEmpty())
        throw platform::data::DataError(QStringLiteral("V tabulce \"%1\" chybí pole pro katastr.").arg(Cesta));
    const int sloupec = tabulka->field(vysledek.Sloupec);

    const auto kodRadku = [&](const QVariantList &Hodnoty) { return Hodnoty.at(sloupec).toString().trimmed().toLongLong(); };
    QSet<qint64> nenalezene;
    // The row the cursor is on gets the six-digit code of `Kod`; false when the conversion table lacks it.
    const auto preved = [&](qint64 Kod) {
        const QString text = QString::number(Kod);
        if (Prubeh)
            Prubeh(text);
        const std::optional<TKatastr6> novy =
            Kod <= std::numeric_limits<qint32>::max() ? Prevod.Katastr6(qint32(Kod)) : std::nullopt;
        if (!novy) {
            if (!nenalezene.contains(Kod)) {
                nenalezene.insert(Kod);
                vysledek.Neprevedene.append(text);
            }
            return false;
        }
        tabulka->edit();
        tabulka->setValue(sloupec, novy->IDENTCIS);
        try {
            tabulka->post();
            ++vysledek.Prevedeno;
        } catch (const std::exception &) {
            // The table refused the new code (a key another row has): the row keeps its old one.
            tabulka->cancel();
            vysledek.Neulozene.append(QStringLiteral("%1 → %2").arg(text).arg(novy->IDENTCIS));
        }
        return true;
    };
    if (!tabulka->indexFieldNames().contains(vysledek.Sloupec, Qt::CaseInsensitive)) {
        for (tabulka->first(); !tabulka->eof(); tabulka->next())
            if (const qint64 kod = kodRadku(tabulka->values()); kod > NejvyssiKratkyKod)
                preved(kod);
        return vysledek;
    }
    // Keyed on the column: a converted row moves within the order, so each long
    // code is found again by its value.
    QList<qint64> dlouhe;
    for (tabulka->first(); !tabulka->eof(); tabulka->next())
        if (const qint64 kod = kodRadku(tabulka->values()); kod > NejvyssiKratkyKod)
            dlouhe.append(kod);
    for (const qint64 kod : dlouhe)
        if (!nenalezene.contains(kod) &&
            tabulka->locate([&](const platform::data::Record &r) { return kodRadku(r.values()) == kod; }))
            preved(kod);
    return vysledek;
}
