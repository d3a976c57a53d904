/*
 * Converts a stand database in one of two ways that differ in how each compartment is recomputed
 * and in what the user is asked beforehand. Both public functions end in Prevod, which fills the
 * callbacks of a PrevodMezi98 run. Loading the source also scans it: storeys whose area differs
 * from their group's are counted and listed, and the counts decide which questions follow. A
 * refused question or an unsuitable target throws EPrevodZastaven, which leaves the run. Once the
 * run has returned, the written folder is opened again and the storeys that need a manual look are
 * listed.
 */
#include "programs/Quarnex15/stare/Prevod2010Do2011.h"

#include "programs/Quarnex15/opravy/OpravyZasob.h"
#include "programs/Quarnex15/opravy/PoleOprav.h"
#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/Zdroje98.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

// Visible outside this file only because the header declares it extern; without that declaration a
// const at namespace scope would be local here.
const QString NekompatibilniCil2011 =
    QStringLiteral("Data do kterých by se mělo ukládat nejsou kompatibilní s zorvan2011. Převod se neprovede.");

namespace {

const QString Nacteno = QStringLiteral("Z zorvanu 2010 načteno oddělení ");

// Picks both the recomputing step and the direction of the plausibility questions, so the two
// cannot drift apart.
enum class TMetoda { PodleSkupiny, Metodika2011 };

/// The counts of the plausibility scan over storeys smaller than their group.
struct TPocty
{
    // A stocking of exactly 7 enters neither NadSedm nor PodSedm, and PodPet is a part of PodSedm:
    // a storey with 4 raises both, one with 7 neither. Each counted storey raises exactly one of
    // the two group counters.
    int NadSedm = 0, PodSedm = 0, PodPet = 0, SkupinaHektar = 0, JinaSkupina = 0;
};

const TPoleEtaze &E()
{
    return PoleEtaze();
}

// Two decimals, padded on the left to five characters so that short areas line up: 0.5 gives "
// 0.50". A longer number is not cut.
QString Cislo(double Hodnota)
{
    return QStringLiteral("%1").arg(Hodnota, 5, 'f', 2);
}

/// "<designation>   PSK_P=<group area>   Etaz_PS=<storey area>".
QString Popis(TEtaz &Etaz)
{
    return TNazvyLesOdd::CeleOznaceni(Etaz) + QStringLiteral("   PSK_P=") + Cislo(PlochaSkupiny(Etaz)) +
           QStringLiteral("   Etaz_PS=") + Cislo(E().ETAZ_PS.Realne(Etaz));
}

/// The storeys whose area differs from their group's at two decimals: those the lists name.
QList<TEtaz *> EtazeKVypisu(TOddeleni &Oddeleni)
{
    // Differences in either direction count, so a storey larger than its group is listed too. Both
    // callers use the pointers inside the walk's callback, while the compartment is at hand.
    QList<TEtaz *> etaze;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        if (!ShodaNaDesetinnaMista(E().ETAZ_PS.Realne(*etaz), PlochaSkupiny(*etaz), 2))
            etaze.append(etaz);
    return etaze;
}

void Zapocti(TEtaz &Etaz, TMetoda Metoda, TPocty &Pocty, QStringList &Radky)
{
    // The comparisons add as 0 or 1.
    const qint32 zakm = E().ZAKM.Cele(Etaz);
    Pocty.NadSedm += zakm > 7;
    Pocty.PodSedm += zakm < 7;
    Pocty.PodPet += zakm < 5;
    // Three decimals here, finer than the two that select the storeys: a group of 1.004 ha is not
    // taken for one of exactly 1 ha.
    if (ShodaNaDesetinnaMista(PlochaSkupiny(Etaz), 1.0, 3))
        ++Pocty.SkupinaHektar;
    else
        ++Pocty.JinaSkupina;
    Radky.append(Metoda == TMetoda::PodleSkupiny ? Popis(Etaz) + QStringLiteral("   zakm=%1").arg(zakm) : Popis(Etaz));
}

void Zeptej(const QStringList &Radky)
{
    // Anything but a yes counts as a refusal. The exception passes through the source callback, so
    // the recomputing step is not set off by a refused scan.
    if (!platform::ui::isYes(TdotazF1(QStringLiteral("Dotaz: "), Radky, false)))
        throw EPrevodZastaven();
}

/// The questions that the counts of the scan call for; "Ne" ends the run.
void OverPravdepodobnost(TMetoda Metoda, const TPocty &Pocty)
{
    if (Metoda == TMetoda::Metodika2011) {
        // The comparison is strict, so a scan that found no storey (0 against 0) asks nothing.
        if (Pocty.PodPet > Pocty.NadSedm)
            Zeptej({QStringLiteral("V etážích s plochu menší než je plocha skupiny se neobvykle často vyskytuje "
                                   "zakmenění menší než 5."),
                    QStringLiteral("Pravděpodobně se jedná o data zadávaná po staru. Na ty je vhodnější použít "
                                   "horní tlačítko (1)"),
                    QStringLiteral("Má se přesto provést převod podle tlačítka (2)?")});
        // The remaining questions belong to the other method only.
        return;
    }
    if (Pocty.NadSedm > Pocty.PodSedm)
        Zeptej({QStringLiteral("V etážích s plochu menší než je plocha skupiny se neobvykle často vyskytuje "
                               "zakmenění větší než 7."),
                QStringLiteral("Pravděpodobně se jedná o data zadávaná podle metodiky DAZ 2011. Na ty je vhodnější "
                               "použít dolní tlačítko (2)"),
                QStringLiteral("Má se přesto provést převod podle tlačítka (1)?")});
    // Independent of the question before it: after a yes there, this one can still be asked.
    if (Pocty.SkupinaHektar > Pocty.JinaSkupina)
        Zeptej({QStringLiteral("V etážích s plochu menší než se často vyskytují skupiny s plochou 1 ha."),
                QStringLiteral("Pravděpodobně ještě nejsou načtené plochy skupin. V takových plochách nelze "
                               "přepočítat zakmenění podle metodiky DAZ 2011."),
                QStringLiteral("Má se přesto provést převod podle tlačítka (1)?")});
}

/// A target folder whose storey table lacks PODIL_ET is refused before anything is emptied.
void OverPodilEtazi(const QString &Slozka)
{
    if (!QFileInfo::exists(QDir(Slozka).filePath(QStringLiteral("ETAZ.DB"))))
        return; // the run starts on the empty tables of the template
    // Read-only, as the check must leave a target it may refuse as it was.
    platform::data::Database data(QStringLiteral("Cil2011"), Slozka, &RelaceOvr98(),
                                  platform::data::Database::Access::ReadOnly);
    if (!data.openTable(QStringLiteral("ETAZ.DB"))->hasField(u"PODIL_ET")) {
        // Shown before the throw, because the exception is raised without a text of its own.
        platform::ui::interaction().message(NekompatibilniCil2011);
        throw EPrevodZastaven();
    }
}

/// The storeys of the written target to look at by hand.
QStringList EtazeKProhlidce(TRamecPrevodu &Ramec, const QString &Slozka)
{
    QStringList radky;
    TOvr98 cil(Slozka);
    Ramec.ProjdiOddeleni(Nacteno, OddeleniModulu(cil, false), [&radky](TOddeleni &odd) {
        for (TEtaz *etaz : EtazeKVypisu(odd)) {
            // A storey without species is not listed for its colour. The two tests are
            // independent, so one storey can give two lines; a stocking of 14 is listed by the
            // second, 13 is not.
            if (!JeModraHodnota(*etaz, E().ZAKM.Jmeno()) && !DrevinyEtaze(*etaz).isEmpty())
                radky.append(Popis(*etaz) + QStringLiteral("   zakmenění není modré."));
            if (E().ZAKM.Cele(*etaz) > 13)
                radky.append(Popis(*etaz) + QStringLiteral("   ZAKM=%1   Etaz_ZAS_CELK=%2")
                                                .arg(E().ZAKM.Cele(*etaz))
                                                .arg(E().Etaz_ZAS_CELK.Cele(*etaz)));
        }
        return true;
    });
    return radky;
}

void Prevod(TRamecPrevodu &Ramec, TMetoda Metoda, const TUkazSeznamEtazi &Ukaz)
{
    TPrevodMezi98 prevod;
    prevod.NactiZdroj = [&](TLesniCelek &, TOvr98 &Zdroj) {
        // Set before the walk below, which reads the compartments in this layout.
        Zdroj.SetStaryFormatEtazi(true);
        TPocty pocty;
        QStringList radky;
        Ramec.ProjdiOddeleni(Nacteno, OddeleniModulu(Zdroj, true), [&](TOddeleni &odd) {
            for (TEtaz *etaz : EtazeKVypisu(odd))
                Zapocti(*etaz, Metoda, pocty, radky);
            return true;
        });
        // The list comes before the questions, so the user can look at the storeys before
        // answering.
        Ukaz(QStringLiteral("Etáže, ve kterých došlo ke změnám."), radky);
        OverPravdepodobnost(Metoda, pocty);
    };
    prevod.OverCil = &OverPodilEtazi;
    // Neither lambda captures anything, so both convert to one function pointer type and the
    // conditional compiles; a capture in either would break it.
    prevod.Krok = Metoda == TMetoda::PodleSkupiny ? [](TOddeleni &odd) { PrepocetEtaziNa2011(odd); }
                                                  : [](TOddeleni &odd) { PrepocetEtaziMetodika2011(odd); };
    PrevodMezi98(Ramec, prevod);
    // Reached only when the run has returned without an exception. The list is built from the
    // written folder, not from compartments kept in memory.
    Ukaz(QStringLiteral("Etáže, které je potřeba prohlédnout, případně upravit ručně."),
         EtazeKProhlidce(Ramec, SlozkaDat98BezDotazu()));
}

} // namespace

void Prevod2010Do2011(TRamecPrevodu &Ramec, const TUkazSeznamEtazi &Ukaz)
{
    Prevod(Ramec, TMetoda::PodleSkupiny, Ukaz);
}

void Prevod2010Do2011Metodika2011(TRamecPrevodu &Ramec, const TUkazSeznamEtazi &Ukaz)
{
    Prevod(Ramec, TMetoda::Metodika2011, Ukaz);
}
