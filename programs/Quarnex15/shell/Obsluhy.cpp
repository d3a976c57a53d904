// The handlers of the window's buttons whose routines exist; the others stay
// disabled until their routines come.

#include "programs/Quarnex15/shell/Prev_hl.h"
#include "programs/Quarnex15/shell/ObsluhyExportu.h"
#include "programs/Quarnex15/shell/ObsluhyVyberu.h"
#include "programs/Quarnex15/shell/ObsluhyUprav.h"
#include "programs/Quarnex15/shell/ObsluhyKatastru.h"
#include "programs/Quarnex15/shell/ObsluhyStarych.h"
#include "programs/Quarnex15/shell/SpDotNaZal.h"
#include "programs/Quarnex15/shell/ObsluhyStandardu.h"

#include "programs/Quarnex15/pipelines/CelkovePruchody.h"
#include "programs/Quarnex15/pipelines/NacteniGIS.h"
#include "programs/Quarnex15/pipelines/Prevody98.h"
#include "programs/Quarnex15/pipelines/PrevodyIDC.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/stare/FU_DTB_LES.h"
#include "forest/database/stare/PopisyTLH.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/okna/UDtb_LesOkno.h"
#include "forest/ui/vyvoj/VyvojoveNastroje.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/elements/Worlds.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

// Each handler is a lambda that returns the closing text of its run, empty where there is nothing
// to tell, and a run given up by the user leaves by EPrevodZastaven instead. The lambdas that need
// the window hold it by reference, so it has to outlive them. The groups of buttons with files of
// their own are bound first, then the single ones here.
void PripojObsluhy(TPrev_hl &Prev_hl)
{
    PripojObsluhyExportu(Prev_hl);
    PripojObsluhyVyberu(Prev_hl);
    PripojObsluhyUprav(Prev_hl);
    PripojObsluhyKatastru(Prev_hl);
    PripojObsluhyStandardu(Prev_hl);
    PripojObsluhyStarych(Prev_hl);
    // The closing text is reached only when the conversion returns; an exception from it passes
    // through the handler and no success is reported.
    Prev_hl.NastavObsluhu(QStringLiteral("ButZ97do98"), [&Prev_hl] {
        Prevod97Do98(Prev_hl.Ramec());
        return QStringLiteral("Operace provedena");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButZ98do97"), [&Prev_hl] {
        Prevod98Do97(Prev_hl.Ramec());
        return QStringLiteral("Operace provedena");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButSrovDrevMZD"), [&Prev_hl] {
        SrovnaniDrevinAMZD(Prev_hl.Ramec());
        return QStringLiteral("Srovnání dřevin a MZD ukončeno.");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButDoplnProbir"), [&Prev_hl] {
        DoplneniModelovychProbirek(Prev_hl.Ramec());
        return QStringLiteral("Z zorvanu do zorvanu Doplň probírky ukončeno.");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButDopMZD"), [&Prev_hl] {
        DoplneniProcentaMZD(Prev_hl.Ramec());
        return QStringLiteral("Doplnění MZD ukončeno.");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button14"), [&Prev_hl] {
        NacteniHS(Prev_hl.Ramec());
        return QStringLiteral("Z zorvanu98 do zorvanu98 ukončeno.");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button23"), [&Prev_hl] {
        Postarseni(Prev_hl.Ramec());
        return QStringLiteral("Z zorvanu do zorvanu postaršení ukončeno.");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButDalsiLT"), [&Prev_hl] {
        NacteniDalsichLT(Prev_hl.Ramec());
        return QStringLiteral("Z zorvanu do zorvanu načti další LT ukončeno.");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button16"), [&Prev_hl] {
        // The stand-text table: [DATABASE] Holtek of vqv.ini, by default Holtek.DB of the suite's folder.
        const QString ulozena = platform::text::IniFile(SouborNastaveni(QStringLiteral("vqv.ini")))
                                    .readString(QStringLiteral("DATABASE"), QStringLiteral("Holtek"), QString());
        // An empty stored value falls back to Holtek.DB in the suite's folder, while a stored one
        // goes through CestaVyhledavani first. Either way the path is then split: for
        // "D:/data/Holtek.DB" the database is opened on "D:/data" and the table by the name
        // "Holtek.DB".
        const QFileInfo cesta(ulozena.isEmpty() ? QDir(MistaVyhledavani().SlozkaSady).filePath(QStringLiteral("Holtek.DB"))
                                                : CestaVyhledavani(ulozena));
        // The database is declared before the table, so the table is destroyed first and never
        // outlasts the database it was opened from.
        platform::data::Database databaze(QStringLiteral("Holtek"), cesta.absolutePath());
        const std::unique_ptr<platform::data::Table> tabulka = databaze.openTable(cesta.fileName());
        NacteniTextuPorostu(Prev_hl.Ramec(), *tabulka);
        return QStringLiteral("Z zorvanu do zorvanu TV dle Holteky ukončeno.");
    });
    // ZeptejSeNaZalohu is passed as a function, not called here, so the question about the backup
    // is left to the run, which decides when to put it. Button12 does the same.
    Prev_hl.NastavObsluhu(QStringLiteral("Button7"), [&Prev_hl] {
        NacteniPlochP0110(Prev_hl.Ramec(), &ZeptejSeNaZalohu);
        return QStringLiteral("Z zorvanu98 do zorvanu98 nacteni P0110 ukončeno.");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button12"), [&Prev_hl] {
        NacteniTezebP0135(Prev_hl.Ramec(), &ZeptejSeNaZalohu);
        return QStringLiteral("Z zorvanu98 do zorvanu98 nacteni P0135 ukončeno.");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button3"), [&Prev_hl] {
        // The form and its connection live for this run alone; the unit is
        // the one the window "Seznam LHC" stands on when it closes.
        const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC(&UkazSeznamLHC);
        // An empty key means that no unit was chosen; the run stops here, before the conversion
        // touches the window's unit.
        const std::optional<TKlicLHC_IDC> klic = form->VyberLHC();
        if (!klic)
            throw EPrevodZastaven();
        // The conversion gets the same form the key was chosen on, so the choice and the reading
        // go through one form.
        PrevodZIDCDo98(Prev_hl.Ramec(), *form, *klic);
        return QStringLiteral("Operace provedena ");
    });
    // Only the window "Seznam LHC" is wanted, so the chosen key is dropped and no closing text is
    // given. The form is a temporary and is destroyed at the end of the statement. Nothing of the
    // main window is used, hence the empty capture.
    Prev_hl.NastavObsluhu(QStringLiteral("ButZobrMAVEX"), [] {
        (void)TCtenariZdroju::VytvorDtbLesIDC(&UkazSeznamLHC)->VyberLHC();
        return QString();
    });
    // A false result from VyprazdniTabulky is turned into EPrevodZastaven, so "Operace provedena"
    // is returned only after the emptying reports success.
    Prev_hl.NastavObsluhu(QStringLiteral("ButSmazVse"), [] {
        if (!TCtenariZdroju::VytvorDtbLesIDC()->VyprazdniTabulky())
            throw EPrevodZastaven();
        return QStringLiteral("Operace provedena");
    });
    // Unlike its neighbours, this handler has no text of its own: what Prevod97DoIDC returns is
    // passed on as the closing text.
    Prev_hl.NastavObsluhu(QStringLiteral("Button1"), [&Prev_hl] {
        const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
        return Prevod97DoIDC(Prev_hl.Ramec(), *form);
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button17"), [&Prev_hl] {
        // The files are chosen before anything is loaded, so an empty choice ends the run with no
        // work done.
        const QStringList soubory = VyberSouboryTLH();
        if (soubory.isEmpty())
            throw EPrevodZastaven();
        // The texts are read in full first, with the window's status line to report on, and only
        // then written by the conversion. This handler owns them and lends a plain pointer, which
        // is valid until the conversion returns.
        const std::unique_ptr<TOwPopisTextMN> popisy = NactiPopisyTLH(soubory, &Prev_hl.Radek());
        PrevodPopisuTLH(Prev_hl.Ramec(), popisy.get());
        return QStringLiteral("Načtení popisů porostů z TLH textů provedeno");
    });
    // "Svět": the model explorer over the window's unit.
    Prev_hl.NastavObsluhu(QStringLiteral("Button2"), [&Prev_hl] {
        // The explorer needs both a world and a loaded unit; if either is missing, the press
        // quietly does nothing. JeCelek is asked before Celek is used.
        if (DEDEDirar *svet = TheWorld(); svet && Prev_hl.JeCelek())
            ProhlizejModel(*svet->GetMainTool(), &Prev_hl.Celek(), false);
        return QString();
    });
    // Shows what DalsiOznaceniPSK makes of four sample marks, "2", "2/3", "2a" and "2z", one
    // message after another; neither the unit nor a file is involved.
    Prev_hl.NastavObsluhu(QStringLiteral("Button4"), [] {
        for (const char *oznaceni : {"2", "2/3", "2a", "2z"})
            platform::ui::interaction().message(DalsiOznaceniPSK(QString::fromLatin1(oznaceni)));
        return QString();
    });
    // Buttons of the window that nothing is bound to: pressing them does nothing.
    for (const char *jmeno : {"BuNovRozd", "ButFreeDrev", "ButFreePor"})
        Prev_hl.NastavObsluhu(QString::fromLatin1(jmeno), [] { return QString(); });
}
