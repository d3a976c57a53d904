/*
 * Turns inventory rows into compartments, sub-compartments, stands and stand-group values. The
 * table is first read whole into a list, then each row is applied to whatever elements are current
 * in the unit, and the elements it adds or renames become the starting point for the next row. Row
 * order therefore matters: each row is compared only with the current elements, and a new
 * compartment is added when the next row's number differs.
 */
#include "programs/Zorvan2015/core/ImportHoval.h"

#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/dbase/DbaseError.h"
#include "platform/dbase/Table.h"
#include "platform/ui/Interaction.h"
#include "programs/Zorvan2015/core/Urovne.h"

#include <QScopeGuard>

namespace {

const QString Pomlcka = QStringLiteral("-");

/// The row's values on the stand and its current stand group.
void NastavPorost(TPorost &Porost, const TRadekHoval &Radek)
{
    Porost.SetPOR(BezMezer(Radek.Porost));
    Porost.SetBylEditovan(true);
    // The categories are copied before the replacement because the row is const; "a,b" becomes
    // "a/b", matching the separator passed along.
    TKategorie1MN &kategorie = *Porost.Kategorie1MN();
    TKategorieLesOdd::NovaKategorieVcetnePrekryvu(kategorie, BezMezer(QString(Radek.Kats).replace(u',', u'/')),
                                                  QStringLiteral("/"));
    for (TKategorie1 *kategorie1 : PrvkyMnoziny<TKategorie1>(&kategorie))
        kategorie1->SetBylEditovan(true);
    TPorostniSkupina *skupina = Porost.AktualniPorostniSkupina();
    // Without a current stand group the stand still keeps its designation and categories.
    if (!skupina)
        return;
    skupina->SetPSK(QStringLiteral("99 "));
    // Text that is no whole number gives 0, so an empty TVL stores 0.
    skupina->SetPropertyAsInteger(QStringLiteral("CIL_HS"), Radek.Tvl.trimmed().toInt());
    skupina->SetPropertyAsString(QStringLiteral("TypManag"), Radek.Management);
    skupina->SetPropertyAsInteger(QStringLiteral("NP_KOD"), 66);
    skupina->SetPropertyAsInteger(QStringLiteral("NP_Z_KOD"), Radek.Zona.trimmed().toInt());
    skupina->SetBylEditovan(true);
}

/// One row on the current compartment; false when a level could not be added.
bool ZpracujRadek(TLesniCelek &Celek, const TRadekHoval &Radek)
{
    TLHC &lhc = Celek.LHC();
    TOddeleni *oddeleni = lhc.AktualniOddeleniKdyzJe();
    if (!oddeleni)
        return false;
    // This also numbers a compartment just added between two rows, which becomes current under a
    // number of its own.
    if (Radek.Oddeleni != oddeleni->ODD()) {
        if (!PrecislujOddeleni(Celek, QString::number(oddeleni->ODD()), QString::number(Radek.Oddeleni)))
            return false;
        // The compartment is fetched again rather than through the pointer taken before the
        // renumbering.
        lhc.AktualniOddeleniKdyzJe()->SetBylEditovan(true);
    }
    const QString dil = BezMezer(Radek.Dilec);
    TDilec *dilec = lhc.AktualniDilecKdyzJe();
    // A current sub-compartment "-" is a placeholder and is renamed to the row's designation; any
    // other is left alone and a new one is added beside it.
    if (!dilec || dil != dilec->DIL()) {
        if (!dilec || dilec->DIL() != Pomlcka) {
            // An existing sub-compartment of that designation is shown instead.
            (void)PridejDilec(lhc, dil);
            dilec = lhc.AktualniDilecKdyzJe();
            if (!dilec || dilec->DIL() != dil)
                return false;
        } else {
            dilec->SetDIL(dil);
            dilec->SetBylEditovan(true);
        }
    }
    TPorost *porost = lhc.AktualniPorostKdyzJe();
    // A row naming the stand that is already current changes nothing, so its categories and group
    // values are not applied.
    if (!porost || BezMezer(Radek.Porost) != porost->POR()) {
        if (!porost || porost->POR() != Pomlcka) {
            (void)PridejPorost(lhc);
            porost = lhc.AktualniPorostKdyzJe();
            // A stand "-" that could not be added leaves a named stand
            // current, which must not be renamed.
            if (!porost || porost->POR() != Pomlcka)
                return false;
        }
        // This also gives the placeholder stand its designation, so no separate renaming is
        // needed.
        NastavPorost(*porost, Radek);
    }
    return true;
}

} // namespace

QList<TRadekHoval> NactiTabulkuHoval(const QString &Cesta)
{
    const platform::dbase::Table tabulka = platform::dbase::Table::open(Cesta);
    const QStringList Sloupce{QStringLiteral("ODDELENI"), QStringLiteral("DILEC"), QStringLiteral("POROST"),
                              QStringLiteral("KATS"), QStringLiteral("TVL"), QStringLiteral("MANAGEMENT"),
                              QStringLiteral("ZONA")};
    // Positions follow the order of Sloupce, which is also the field order of TRadekHoval; text(0)
    // to text(6) below rely on it.
    QList<int> sloupce;
    for (const QString &sloupec : Sloupce) {
        const int index = tabulka.fieldIndex(sloupec);
        if (index < 0)
            throw platform::dbase::DbaseError(QStringLiteral("V tabulce %1 chybí sloupec %2.").arg(Cesta, sloupec));
        sloupce.append(index);
    }
    QList<TRadekHoval> radky;
    for (int i = 0; i < tabulka.recordCount(); ++i) {
        if (tabulka.isDeleted(i))
            continue;
        const auto text = [&](int sloupec) { return tabulka.value(i, sloupce[sloupec]).toString(); };
        // The number is read as a decimal and cut to a whole one, so "12.0" gives 12, where a
        // direct integer conversion would give 0.
        radky.append({qint32(text(0).trimmed().toDouble()), text(1), text(2), text(3), text(4), text(5), text(6)});
    }
    return radky;
}

bool VygenerujDataProHoval(TLesniCelek &Celek, const QList<TRadekHoval> &Radky)
{
    TNastaveniUkladani &nastaveni = NastaveniUkladani();
    const bool ptatSe = nastaveni.PtatSeNaUkladani;
    nastaveni.PtatSeNaUkladani = false;
    const auto obnov = qScopeGuard([&] { NastaveniUkladani().PtatSeNaUkladani = ptatSe; });
    for (qsizetype i = 0; i < Radky.size(); ++i) {
        // A failure ends the run without "hotovo"; rows already applied are not undone here.
        if (!ZpracujRadek(Celek, Radky[i]))
            return false;
        const TOddeleni *oddeleni = Celek.LHC().AktualniOddeleniKdyzJe();
        // For compartments 5, 5, 6 nothing is added after the first row, one is added after the
        // second, and the third row renumbers it to 6. Nothing is added after the last row.
        if (i + 1 < Radky.size() && oddeleni && Radky[i + 1].Oddeleni != oddeleni->ODD() && !PridejOddeleni(Celek))
            return false;
    }
    platform::ui::interaction().message(QStringLiteral("hotovo"));
    return true;
}
