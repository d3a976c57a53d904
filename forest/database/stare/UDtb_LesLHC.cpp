// The whole-unit operations of the window "Seznam LHC": delete, copy,
// renumber and the emptying of the database.
#include "forest/database/stare/UDtb_Les.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

namespace {

const QString LHC = QStringLiteral("LHC");
const QString LHC_KOD = QStringLiteral("LHC_KOD");
const QString LHC_KOD_ID = QStringLiteral("LHC_KOD_ID");

/// The data tables in the order their rows are deleted or renumbered:
/// children before parents.
const QStringList &TabulkyOdSpodu()
{
    static const QStringList tabulky{"SKODY",   "DREVINA",  "DREV_ZALES", "ETAZ",    "PS_V_KU", "POROST_SKUP",
                                     "PREKRYV", "JINE_POZ", "BEZLESI",    "POROST",  "MAJETEK"};
    return tabulky;
}

/// The data tables in the order a copy fills them: parents before children.
const QStringList &TabulkyKopie()
{
    static const QStringList tabulky{"MAJETEK",     "POROST",  "BEZLESI", "JINE_POZ",   "PREKRYV", "POROST_SKUP",
                                     "PS_V_KU",     "ETAZ",    "DREV_ZALES", "DREVINA", "SKODY"};
    return tabulky;
}

/// The tables emptied with the whole database, in this order (LHC and PS_V_KU stay).
const QStringList &TabulkyVyprazdneni()
{
    static const QStringList tabulky{"SKODY",      "DREVINA", "DREV_ZALES",  "ETAZ",   "BEZLESI", "JINE_POZ",
                                     "PARC_PL_JP", "PREKRYV", "POROST_SKUP", "POROST", "MAJETEK"};
    return tabulky;
}

platform::data::ColumnValues Jednotka(const TKlicLHC_IDC &Klic)
{
    return {{LHC_KOD, Klic.LHC_KOD}, {LHC_KOD_ID, Klic.LHC_KOD_ID}};
}

/// The target commits every this many rows of a copied table.
constexpr int RadkuNaCommit = 100;

/// Inserts every row of `Zdroj` into the table of `Cil` with the unit's
/// columns set to `Novy`, through one prepared statement; commits on the
/// target every RadkuNaCommit rows and at the end.
void VlozRadkyLHC(platform::data::Table &Zdroj, platform::data::RemoteDatabase &Cil, const QString &Tabulka,
                  const TKlicLHC_IDC &Novy)
{
    QStringList sloupce;
    for (const platform::data::FieldDef &pole : Zdroj.fields())
        sloupce.append(pole.name);
    const int kod = Zdroj.field(LHC_KOD);
    const int varianta = Zdroj.field(LHC_KOD_ID);
    const auto vloz = Cil.prepareInsert(Tabulka, sloupce);
    Cil.transaction();
    int radku = 0;
    for (Zdroj.first(); !Zdroj.eof(); Zdroj.next()) {
        QVariantList hodnoty = Zdroj.values();
        hodnoty[kod] = Novy.LHC_KOD;
        hodnoty[varianta] = Novy.LHC_KOD_ID;
        vloz->insert(hodnoty);
        if (++radku % RadkuNaCommit == 0) {
            Cil.commit();
            Cil.transaction();
        }
    }
    Cil.commit();
}

/// Drops what `Databaze` has not committed when an error stopped the work;
/// that error is the one to tell, not a failed rollback.
void ZrusNepotvrzene(platform::data::RemoteDatabase &Databaze)
{
    try {
        Databaze.rollback();
    } catch (const platform::data::DataError &) {
    }
}

/// Runs `Prace` in one transaction of `Databaze`, rolled back when it throws.
void VJedneTransakci(platform::data::RemoteDatabase &Databaze, const std::function<void()> &Prace)
{
    Databaze.transaction();
    try {
        Prace();
        Databaze.commit();
    } catch (...) {
        ZrusNepotvrzene(Databaze);
        throw;
    }
}

} // namespace

std::optional<TKlicLHC_IDC> TDtbLesIDC::ZadejVolnyPar(const TZadejLHC &Zadej, const QString &Nelze,
                                                      platform::data::RemoteDatabase &Cil)
{
    TKlicLHC_IDC navrh = *AktualniLHC();
    for (;;) {
        const std::optional<TKlicLHC_IDC> zadano = Zadej(navrh);
        if (!zadano || Cil.count(LHC, Jednotka(*zadano)) == 0)
            return zadano;
        platform::ui::interaction().message(QStringLiteral("%1 LHC_KOD \"%2\", LHC_KOD_ID \"%3\" již existuje. Zadej znovu.")
                                                .arg(Nelze)
                                                .arg(zadano->LHC_KOD)
                                                .arg(zadano->LHC_KOD_ID));
        navrh = *zadano;
    }
}

bool TDtbLesIDC::ZrusLHC()
{
    const std::optional<TKlicLHC_IDC> klic = AktualniLHC();
    if (!klic)
        return false;
    const QString kod = QString::number(klic->LHC_KOD);
    const QString nazev = mSeznam->asString(u"LHC_NAZ");
    const QStringList otazka{
        QStringLiteral("LHC_KOD:%1 ID:%2  %3").arg(kod).arg(klic->LHC_KOD_ID).arg(nazev),
        // Deleting is one transaction now; the warning stays, as the unit is gone for good once done.
        QStringLiteral("bude nenávratně smazán (bez možnosti rollbacku). Mám to opravdu učinit ?")};
    if (TdotazF1(QStringLiteral("Zrus LHC"), otazka, false) != platform::ui::Answer::Yes)
        return false;
    VJedneTransakci(*mOrac, [&] {
        for (const QString &tabulka : TabulkyOdSpodu()) {
            Ukaz(QStringLiteral("Mazání řádků LHC %1*%2 v tabulce  %3 ").arg(kod, nazev, tabulka));
            mOrac->remove(tabulka, Jednotka(*klic));
        }
        Ukaz(QStringLiteral("Mazání řádků LHC provedeno "));
        Ukaz(QStringLiteral("Mažu řádek tabulky LHC"));
        mOrac->remove(LHC, Jednotka(*klic));
        Ukaz(QStringLiteral("Zavíráni tabulky commit"));
    });
    Ukaz(QStringLiteral("obnovuji seznam lhc"));
    // The unit that followed the deleted one, or the last.
    NastavLHC(klic->LHC_KOD, klic->LHC_KOD_ID);
    Ukaz(QStringLiteral("LHC smazáno"));
    return true;
}

bool TDtbLesIDC::KopirujLHC(const TZadejLHC &Zadej)
{
    const std::optional<TKlicLHC_IDC> stary = AktualniLHC();
    if (!stary)
        return false;
    mNova->close();
    if (!PripojDatabazi(*mNova))
        return false;
    const std::optional<TKlicLHC_IDC> novy = ZadejVolnyPar(Zadej, QStringLiteral("Nelze zkopírovat."), *mNova);
    if (!novy)
        return false;
    try {
        Ukaz(QStringLiteral("Kopíruju řádek LHC"));
        VlozRadkyLHC(*mOrac->select(LHC, Jednotka(*stary)), *mNova, LHC, *novy);
        for (const QString &tabulka : TabulkyKopie()) {
            Ukaz(QStringLiteral("Kopíruju tabulku ") + tabulka);
            const auto radky = mOrac->select(tabulka, Jednotka(*stary));
            Ukaz(QStringLiteral("Kopiruju tabulku %1 %2").arg(tabulka).arg(radky->recordCount()));
            VlozRadkyLHC(*radky, *mNova, tabulka, *novy);
        }
    } catch (...) {
        // What was committed stays; the rows since the last commit go.
        ZrusNepotvrzene(*mNova);
        throw;
    }
    Ukaz(QStringLiteral("Hotovo - zkopírováno LHC"));
    NastavLHC(novy->LHC_KOD, novy->LHC_KOD_ID);
    return true;
}

bool TDtbLesIDC::PreciselujLHC(const TZadejLHC &Zadej)
{
    const std::optional<TKlicLHC_IDC> stary = AktualniLHC();
    if (!stary)
        return false;
    const std::optional<TKlicLHC_IDC> novy = ZadejVolnyPar(Zadej, QStringLiteral("Nelze přejmenovat."), *mOrac);
    if (!novy)
        return false;
    VJedneTransakci(*mOrac, [&] {
        QStringList tabulky = TabulkyOdSpodu();
        tabulky.append(LHC);
        for (const QString &tabulka : tabulky) {
            Ukaz(QStringLiteral("Přečíslovávám LHC v tabulce ") + tabulka);
            mOrac->update(tabulka, Jednotka(*novy), Jednotka(*stary));
        }
        Ukaz(QStringLiteral("Zavíráni tabulky commit"));
    });
    Ukaz(QStringLiteral("Nastavuju přečíslované LHC "));
    NastavLHC(novy->LHC_KOD, novy->LHC_KOD_ID);
    Ukaz(QStringLiteral("Přečíslování LHC provedeno "));
    return true;
}

bool TDtbLesIDC::VyprazdniTabulky()
{
    // Every unit of the shared database goes: ask first.
    const QStringList otazka{QStringLiteral("Všechna LHC v databázi IDC budou nenávratně smazána."),
                             QStringLiteral("Mám to opravdu učinit ?")};
    if (TdotazF1(QStringLiteral("Smazat vše v IDC"), otazka, false) != platform::ui::Answer::Yes)
        return false;
    ZavriTabulky();
    Ukaz(QStringLiteral("Zajišťění exkluzivního přístupu "));
    if (!PripojDatabazi(*mOrac)) {
        platform::ui::interaction().message(QStringLiteral("Tabulky nebudou vyprázdněny."));
        return false;
    }
    for (const QString &tabulka : TabulkyVyprazdneni()) {
        if (tabulka != QStringLiteral("MAJETEK"))
            Ukaz(QStringLiteral("Probíhá vyprázdnění tabulky ") + tabulka);
        VJedneTransakci(*mOrac, [&] { mOrac->remove(tabulka, {}); });
    }
    Ukaz(QStringLiteral("Rušení exkluzivního nastavení"));
    Ukaz(QStringLiteral("Tabulky jsou prázdné"));
    return OtevriTabulky();
}
