// The work tables of the computation and their shared writer.

#include "programs/Rendal13/vypocet/PracovniTabulky.h"

#include "programs/Rendal13/vypocet/PrumerneZakmeneni.h"
#include "programs/Rendal13/vypocet/SeznPlo.h"
#include "programs/Rendal13/vypocet/SeznamyDrevin.h"
#include "programs/Rendal13/vypocet/StavVypoctu.h"

#include "platform/data/Database.h"
#include "platform/data/NewRows.h"
#include "platform/data/Table.h"

#include <QHash>

#include <algorithm>

using platform::data::FieldDef;
using platform::data::FieldDefs;
using platform::data::FieldType;

// Turns lists of QVariant rows into whole database tables through one shared writer. The small
// field helpers give a column its type and width, and the later Zapis functions pair such a field
// list with rows. Values and fields are matched by position alone, so a value added to or moved in
// a row needs the same change in its field list. ZapisRadkyPodleKlice runs the writer a second
// time when the first, keyed pass reports a repeated key.
FieldDef PoleText(const char *jmeno, int delka)
{
    return {QString::fromLatin1(jmeno), FieldType::String, delka};
}

FieldDef PoleCele(const char *jmeno)
{
    return {QString::fromLatin1(jmeno), FieldType::Integer, 4};
}

// Shares FieldType::Integer with PoleCele; the size of 2 instead of 4 is the whole difference.
FieldDef PoleKratke(const char *jmeno)
{
    return {QString::fromLatin1(jmeno), FieldType::Integer, 2};
}

FieldDef PoleRealne(const char *jmeno)
{
    return {QString::fromLatin1(jmeno), FieldType::Float};
}

void ZapisRadky(platform::data::Database &databaze, const QString &tabulka, const FieldDefs &pole,
                const QList<QVariantList> &radky, int poliKlice, const std::function<void(qsizetype)> &vynechany)
{
    databaze.replaceTableFrom(tabulka, pole, poliKlice, [&](platform::data::NewRows &nove) {
        for (const QVariantList &hodnoty : radky) {
            nove.add();
            // The loop follows the row, not the field list: a shorter row leaves its last fields
            // unset, while a row must not hold more values than there are fields, because the
            // field is looked up by the same index.
            for (int i = 0; i < hodnoty.size(); ++i) {
                const QVariant &h = hodnoty.at(i);
                // The index still advances past an empty value, so the values after it stay in
                // their own columns.
                if (!h.isValid())
                    continue;
                // Only text is cut to the field's size: in a field of width 3, "ABCD" is stored as
                // "ABC".
                if (pole.at(i).type == FieldType::String)
                    nove.setText(i, h.toString().left(pole.at(i).size));
                else
                    nove.setValue(i, h);
            }
        }
    }, vynechany);
}

namespace {

// The key of a row as the table gives it back.
QString TextKlice(const FieldDefs &pole, const QVariantList &radek, int poliKlice)
{
    // Text is cut and trimmed here so that a key built from a source row equals the key built from
    // the row read back from the table.
    QStringList casti;
    for (int i = 0; i < poliKlice; ++i)
        casti << (pole.at(i).type == FieldType::String ? radek.at(i).toString().left(pole.at(i).size).trimmed()
                                                         : radek.at(i).toString());
    // The separator keeps neighbouring parts apart: without it the keys "1", "23" and "12", "3"
    // would both become "123".
    return casti.join(QChar(0x1f));
}

} // namespace

void ZapisRadkyPodleKlice(platform::data::Database &databaze, const QString &tabulka, const FieldDefs &pole,
                          QList<QVariantList> radky, int poliKlice)
{
    bool opakovane = false;
    ZapisRadky(databaze, tabulka, pole, radky, poliKlice, [&](qsizetype) { opakovane = true; });
    // With no repeated key the keyed table just written already holds every row and is the final
    // result.
    if (!opakovane)
        return;
    // The keyed table gives the order of the keys; the rows are then sorted
    // by it and written again without an index.
    QHash<QString, qsizetype> poradi;
    {
        // The inner block closes this table before the second write replaces it under the same
        // name.
        const std::unique_ptr<platform::data::Table> klicovana = databaze.openTable(tabulka);
        for (klicovana->first(); !klicovana->eof(); klicovana->next()) {
            QVariantList klic;
            for (int i = 0; i < poliKlice; ++i)
                klic << klicovana->asString(i);
            // The size is taken before the insertion, so the first key gets 0, the next one 1 and
            // so on.
            poradi.insert(TextKlice(pole, klic, poliKlice), poradi.size());
        }
    }
    // Stability keeps the given order among equal keys: with A at 0 and B at 1, the rows B1, A1,
    // B2 become A1, B1, B2. A key not found in the table gets the size of the map and so sorts
    // after the known ones.
    std::stable_sort(radky.begin(), radky.end(), [&](const QVariantList &a, const QVariantList &b) {
        return poradi.value(TextKlice(pole, a, poliKlice), poradi.size())
               < poradi.value(TextKlice(pole, b, poliKlice), poradi.size());
    });
    // The default key count of 0 writes the table without a key, so rows with a repeated key are
    // kept this time.
    ZapisRadky(databaze, tabulka, pole, radky);
}

void ZapisSeznamPloch(platform::data::Database &databaze, const QString &tabulka, const TSeznPlo &seznam)
{
    QList<QVariantList> radky;
    // The summed area of an entry is not stored; only the order of the list can still reflect it.
    for (const TObPlocha &polozka : seznam.polozky())
        radky.append({polozka.kod, polozka.nazev.trimmed()});
    ZapisRadky(databaze, tabulka, {PoleText("Kod", 10), PoleText("Nazev", 80)}, radky);
}

void ZapisPrumZakm(platform::data::Database &databaze, const QString &kodLHC, THSDrevPrIntVek &prumery,
                   const TSeznamyDrevin &drevin)
{
    // KatHS is as wide as the ten characters to which the store cuts its management set keys, so
    // no key is shortened here.
    const FieldDefs pole{PoleText("LHC_KOD", 6),     PoleText("KatHS", 10),        PoleText("DR_ZKR", 3),
                         PoleCele("DrCis"),          PoleCele("VekSt"),            PoleRealne("Plocha"),
                         PoleRealne("PlochaSkut"),   PoleRealne("RedPlocha"),      PoleRealne("RedPlochaSkut"),
                         PoleRealne("PrumZakm"),     PoleRealne("PrumZakmEt"),     PoleRealne("PrumZakmSkut")};
    QList<QVariantList> radky;
    // This call computes the means if that has not happened yet, which is why the store is not
    // taken as const. The two empty values leave PlochaSkut and RedPlochaSkut null.
    for (const THSDrevPrIntVek::RadekPrumeru &r : prumery.RadkyDeduktivni())
        radky.append({kodLHC, r.hs, drevin.Zkratka(r.cisloDreviny), r.cisloDreviny, r.stupen, r.plocha, QVariant(),
                      r.redukovanaPlocha, QVariant(), r.prumerSkupiny, r.prumerEtaze, r.prumerEtazeSkut});
    ZapisRadky(databaze, QStringLiteral("PRUMZAKM.DB"), pole, radky);
}

void ZapisProbirky(platform::data::Database &databaze, const QString &kodLHC,
                   const std::vector<TRadekProbirek> &radky)
{
    const FieldDefs pole{PoleText("LHC_KOD", 6),     PoleCele("ODD"),           PoleText("DIL", 1),
                         PoleText("POR", 1),         PoleText("PSK", 15),       PoleText("ETAZ", 3),
                         PoleText("Kat", 3),         PoleCele("ZvlSt"),         PoleText("EtKat", 6),
                         PoleText("OdvEtatu", 4),    PoleText("HS", 4),         PoleCele("U"),
                         PoleCele("O"),              PoleCele("VEK"),           PoleCele("VEK_ST"),
                         PoleRealne("ETAZ_PP"),      PoleText("DR_ZKR", 3),     PoleText("DR_SPOL", 3),
                         PoleCele("BONITA"),         PoleRealne("PRUM_ZAKM"),   PoleRealne("PRUM_ZAK_E"),
                         PoleRealne("ETAZ_ZAKM"),    PoleRealne("PSK_ZAKM"),    PoleRealne("DR_ZAS_CEL"),
                         PoleRealne("DR_TO"),        PoleRealne("PROB_PROC"),   PoleRealne("VYSLEDEK")};
    QList<QVariantList> hodnoty;
    for (const TRadekProbirek &r : radky) {
        // A thinning of 12 from a stock of 80 gives 15 percent; without stock the field stays null
        // instead of dividing by zero.
        const QVariant procento = r.zasoba > 0 ? QVariant(r.probirka / r.zasoba * 100) : QVariant();
        const QVariant skupina = r.skupinaProbirky.isEmpty() ? QVariant() : QVariant(r.skupinaProbirky);
        // The empty value in the middle holds the place of PRUM_ZAK_E, so that the values after it
        // stay under their fields.
        hodnoty.append({kodLHC, r.odd, r.dil, r.por, r.psk, r.etaz, r.kategorie, r.zvlastniStatut,
                        r.skupinaKategorii, r.odvozEtatu, r.hs, r.obmyti, r.obnovniDoba, r.vek, r.stupen,
                        r.plochaPorostni, r.zkratka, skupina, r.bonitaA, r.prumerEtaze, QVariant(), r.zakmeneniEtaze,
                        r.zakmeneniSkupiny, r.zasoba, r.obnova, procento, r.probirka});
    }
    ZapisRadky(databaze, QStringLiteral("PROBPROC.DB"), pole, hodnoty);
}
