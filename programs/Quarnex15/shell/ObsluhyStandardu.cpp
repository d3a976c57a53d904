/*
 * Binds three kinds of runs: imports from a data standard, texts taken over from a second source,
 * and a comparison of two sources. The imports share NastavImport, which opens the database form
 * the target needs and passes it to the import in a TCilOracle. The other two work with a second,
 * temporary unit from DruhyCelek beside the window's own. The comparison fills a table of
 * differences and shows it modally before its handler ends.
 */
#include "programs/Quarnex15/shell/ObsluhyStandardu.h"

#include "programs/Quarnex15/shell/FPorovnOdd.h"
#include "programs/Quarnex15/shell/FZobrTable.h"
#include "programs/Quarnex15/shell/Prev_hl.h"

#include "programs/Quarnex15/pipelines/PrevodyZeStandardu.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"
#include "programs/Quarnex15/porovnani/PorovnaniZdroju.h"
#include "programs/Quarnex15/porovnani/TabulkaRozdilu.h"

#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/zir/SpOraZIR.h"
#include "forest/ui/okna/TFVybLHCID.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/Places.h"

#include <QApplication>

namespace {

using TImport = bool (*)(TRamecPrevodu &, quint8, const TCilOracle *, const QString &);

// Fits the function pointer in TCilOracle, so an import can ask for the key itself; the dialog
// opens over whichever window is active at that moment.
std::optional<TKlicLHC_IDC> ZadejLHC(const TKlicLHC_IDC &Predvyplneno)
{
    return TFVybLHCID::Zadej(Predvyplneno, QApplication::activeWindow());
}

void NastavImport(TPrev_hl &Prev_hl, const char *Tlacitko, TImport Import, quint8 Druh, const QString &Vysledek)
{
    Prev_hl.NastavObsluhu(QString::fromLatin1(Tlacitko), [&Prev_hl, Import, Druh, Vysledek] {
        // Both form pointers start as null and only the branch for the target fills one. For Ovr97
        // and Ovr98 neither branch runs, and the import gets no database form at all.
        TCilOracle oracle{nullptr, nullptr, &ZadejLHC};
        // The forms and their connections live for this run alone.
        std::unique_ptr<TDtbLesIDC> idc;
        // idc and zir are declared outside the branches because the oracle holds only plain
        // pointers to them; owned inside a branch, the form would be gone before Import runs.
        std::unique_ptr<TNacitaniZIR> zir;
        if (Druh == DruhCileStandardu::IDC) {
            Prev_hl.Ramec().Ukaz(QStringLiteral("Přihašení do databáze IDC "));
            idc = TCtenariZdroju::VytvorDtbLesIDC();
            oracle.Idc = idc.get();
        } else if (Druh == DruhCileStandardu::ZIR) {
            zir = TCtenariZdroju().VytvorFormOraZIR();
            oracle.Zir = dynamic_cast<TOraZIR *>(zir.get());
        }
        Import(Prev_hl.Ramec(), Druh, &oracle, VyberSiSam);
        return Vysledek;
    });
}

/// The second unit of a run over two sources, with the window's line.
std::unique_ptr<TLesniCelek> DruhyCelek(TPrev_hl &Prev_hl)
{
    // The caller owns this unit and it ends with the handler. It shares the window's status line,
    // so its progress appears in the same place as that of the main unit.
    auto druhy = std::make_unique<TLesniCelek>();
    druhy->SetEditPrubehu(&Prev_hl.Radek());
    return druhy;
}

} // namespace

void PripojObsluhyStandardu(TPrev_hl &Prev_hl)
{
    const QString provedena = QStringLiteral("Operace provedena");
    // The function picks the standard that is read and the kind picks the target, so one import
    // serves several buttons: PrevodZeStandardu97 writes to Ovr97 for ButPrenasec and to IDC for
    // ButzISdoMavex.
    NastavImport(Prev_hl, "ButPrenasec", &PrevodZeStandardu97, DruhCileStandardu::Ovr97, provedena);
    NastavImport(Prev_hl, "ButISdo98", &PrevodZeStandardu98, DruhCileStandardu::Ovr98, provedena);
    NastavImport(Prev_hl, "ButImp2000", &PrevodZeStandardu2000, DruhCileStandardu::Ovr98,
                 QStringLiteral("Import ze standardu 2000 proveden."));
    NastavImport(Prev_hl, "ButzISdoMavex", &PrevodZeStandardu97, DruhCileStandardu::IDC, provedena);
    NastavImport(Prev_hl, "Button9", &PrevodZeStandardu98, DruhCileStandardu::IDC, provedena);
    NastavImport(Prev_hl, "ButIsDoIIdcZir", &PrevodZeStandardu2000, DruhCileStandardu::ZIR, provedena);

    Prev_hl.NastavObsluhu(QStringLiteral("ButNactext"), [&Prev_hl] {
        const std::unique_ptr<TLesniCelek> druhy = DruhyCelek(Prev_hl);
        NactiTextyZJinychDat(Prev_hl.Ramec(), *druhy);
        return QStringLiteral("Texty doplněny");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButSrovDat"), [&Prev_hl] {
        const std::unique_ptr<TLesniCelek> druhy = DruhyCelek(Prev_hl);
        platform::data::Database prace(QStringLiteral("Rozdily"),
                                       platform::text::Places::forApplication().workFolder());
        // The table of differences is created in the work folder before the settings are asked
        // for, so it exists even if the user then gives up. It is declared after its database and
        // so closes before it.
        const std::unique_ptr<platform::data::Table> rozdily = VytvorTabulkuRozdilu(prace);
        TFPorovnOdd nastaveni(SouborPorovnavat(), QApplication::activeWindow());
        // Leaving the settings is not treated as a stopped run: the handler returns a text of its
        // own instead of throwing EPrevodZastaven.
        if (!nastaveni.NastavPorovnani())
            return QStringLiteral("Kontrola rozdílů předčasně ukončena");
        const TZdrojePorovnani zdroje = PorovnaniDvouZdroju(Prev_hl.Ramec(), *druhy, nastaveni.Sady(), *rozdily);
        // The status line is set here because the next call blocks until the window is closed; the
        // returned text comes only after that.
        Prev_hl.Radek().setText(QStringLiteral("Kontrola rozdílů provedena"));
        ZobrazTabulkuRozdilu(*rozdily, zdroje.A, zdroje.B, QApplication::activeWindow());
        return QStringLiteral("Kontrola rozdílů provedena");
    });
}
