/*
 * Walks two 98 sources side by side by compartment number and hands each compartment to a set of
 * actions. One run uses the walk to write differences into a table, the other to save compartments
 * of A with texts from B into a new target. Each source has its own unit and module, and a
 * compartment stays usable until its side reads the next one. Both runs check that the folders
 * differ before walking, and commit after the walk has finished, so an exception or a cancel on
 * the way skips the commit.
 */
#include "programs/Quarnex15/porovnani/PorovnaniZdroju.h"

#include "programs/Quarnex15/porovnani/TabulkaRozdilu.h"

#include "programs/Quarnex15/pipelines/CilPrevodu.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/Zdroje98.h"

#include "forest/database/ovr98/PorovnejStrukturuTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/zdroje/Sp_vyhsoSoubory.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/porovnani/PorovnavaneProperty.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QDir>

namespace {

const QString RuzneZdroje = QStringLiteral("Zdrojový adresář musí být různý od adresáře se kterým se porovnává.");

/// One side of the walk: its compartments one by one, each the current
/// compartment of its unit, the last one kept once the table has ended.
class TStrana
{
public:
    // Nothing is read yet: Cti has to run once before Aktualni may be used.
    TStrana(TOvr98 &Modul, TLesniCelek &Celek)
        : mCelek(Celek), mDalsi(OddeleniModulu(Modul, Celek.RezimNacitani() != 0))
    {
    }

    [[nodiscard]] bool Otevrena() const { return !mKonec; }
    // After the end this still gives the number of the last compartment, which the walk compares
    // with the open side. An empty table gives 0, so a positive number on the other side counts as
    // higher.
    [[nodiscard]] qint32 Cislo() const { return mAktualni ? mAktualni->ODD() : 0; }
    [[nodiscard]] TOddeleni &Aktualni() const { return *mAktualni; }

    void Cti(TRamecPrevodu &Ramec, bool Text)
    {
        std::unique_ptr<TOddeleni> odd = mDalsi();
        // At the end just the flag changes; the current compartment stays in the unit and its
        // number stays readable.
        if (!odd) {
            mKonec = true;
            return;
        }
        // The pointer is noted before `release` hands the compartment over to the unit. References
        // from Aktualni hold until the next read that finds a compartment.
        mAktualni = odd.get();
        // The unit's set holds one compartment: the one before goes.
        mCelek.LHC().OddeleniMN()->SetNextElement(odd.release());
        if (Text)
            Ramec.Ukaz(QStringLiteral("Z zorvanu 98 načteno oddělení %1").arg(Cislo()));
    }

private:
    TLesniCelek &mCelek;
    std::function<std::unique_ptr<TOddeleni>()> mDalsi;
    TOddeleni *mAktualni = nullptr;
    bool mKonec = false;
};

/// The second unit's module goes with the run, however it ends.
struct TModulDruheho
{
    TLesniCelek &Celek;
    ~TModulDruheho() { Celek.NastavOvr98(nullptr); }
};

[[nodiscard]] QString Chybi(qint32 Cislo, const QString &Slozka)
{
    return QStringLiteral("Oddělení %1 ve zdroji %2 zcela chybí.").arg(Cislo).arg(Slozka);
}

} // namespace

// A merge of two ordered lists. With A holding 1, 2, 4 and B holding 1, 3, 4 the calls are Par(1),
// JenA(2), JenB(3), Par(4).
void ProjdiDvaZdroje(TRamecPrevodu &Ramec, TOvr98 &A, TLesniCelek &CelekA, TOvr98 &B, TLesniCelek &CelekB,
                     const TAkcePruchodu &Akce)
{
    TStrana a(A, CelekA);
    TStrana b(B, CelekB);
    a.Cti(Ramec, true);
    b.Cti(Ramec, true);
    platform::ui::Progress *prubeh = CelekA.EditPrubehu();
    while (a.Otevrena() || b.Otevrena()) {
        // Cancelling is looked at once per round, before any action, so a compartment already
        // being handled is finished first.
        if (prubeh && prubeh->cancelRequested())
            throw EPrevodZastaven();
        // The tests below are not exclusive: each one looks at the numbers left by the reads
        // before it, so one round may take several steps. The flag tells whether any was taken.
        bool krok = false;
        if (a.Otevrena() && b.Otevrena() && a.Cislo() == b.Cislo()) {
            Akce.Par(a.Aktualni(), b.Aktualni());
            a.Cti(Ramec, true);
            b.Cti(Ramec, true);
            krok = true;
        }
        // A has ended and its last number is lower, so B's compartment can have no partner. After
        // A ends on 5, B's 6 goes to JenB here, while another 5 or a late 3 falls through to the
        // end of the round.
        if (!a.Otevrena() && b.Otevrena() && a.Cislo() < b.Cislo()) {
            Akce.JenB(b.Aktualni());
            b.Cti(Ramec, false);
            krok = true;
        }
        if (!b.Otevrena() && a.Otevrena() && b.Cislo() < a.Cislo()) {
            Akce.JenA(a.Aktualni());
            a.Cti(Ramec, false);
            krok = true;
        }
        // Both sides are open and the lower number goes first; the side with the higher one waits,
        // as its partner may still come.
        if (a.Otevrena() && b.Otevrena() && b.Cislo() < a.Cislo()) {
            Akce.JenB(b.Aktualni());
            b.Cti(Ramec, false);
            krok = true;
        }
        if (a.Otevrena() && b.Otevrena() && a.Cislo() < b.Cislo()) {
            Akce.JenA(a.Aktualni());
            a.Cti(Ramec, false);
            krok = true;
        }
        // With both sides open one of the tests above must have held, so past this point exactly
        // one side is open. Reading from it below is what keeps the loop from standing still.
        if (krok)
            continue;
        // One side has ended on a number the open side still has (repeated
        // there, or out of order): the open side's compartment is its own.
        TStrana &otevrena = a.Otevrena() ? a : b;
        const bool veA = &otevrena == &a;
        // Opakovani may be left unset. The other three actions are called without a test, and
        // calling an empty std::function throws, so they have to be set. A number that is out of
        // order but not equal goes to JenA or JenB without this call.
        if (a.Cislo() == b.Cislo() && Akce.Opakovani)
            Akce.Opakovani(otevrena.Aktualni(), veA);
        (veA ? Akce.JenA : Akce.JenB)(otevrena.Aktualni());
        otevrena.Cti(Ramec, false);
    }
}

void PorovnejTabulkyAdresaru(const QString &SlozkaA, const QString &SlozkaB, platform::data::Table *Rozdily)
{
    if (!Rozdily)
        return;
    const QStringList maska{QStringLiteral("*.DB")};
    const QDir a(SlozkaA);
    const QDir b(SlozkaB);
    const auto tabulky = [&](const QDir &Slozka) {
        QStringList jmena;
        for (const QString &jmeno : Slozka.entryList(maska, QDir::Files))
            jmena.append(jmeno);
        return jmena;
    };
    const QStringList tabulkyA = tabulky(a);
    const QStringList tabulkyB = tabulky(b);
    // Returns the name as the other folder spells it, so "Odd.db" is found for "ODD.DB" and opened
    // under its own spelling. An empty result means not found.
    const auto najdi = [](const QStringList &Jmena, const QString &Jmeno) {
        for (const QString &j : Jmena)
            if (j.compare(Jmeno, Qt::CaseInsensitive) == 0)
                return j;
        return QString();
    };
    TTabulkaRozdilu rozdily(*Rozdily);
    const auto chybi = [&](const QString &Jmeno, const QString &Slozka) {
        TRadekRozdilu r;
        r.Poznamka = QStringLiteral("Tabulka \"%1\" chybí v adresáři %2").arg(Jmeno, Slozka);
        rozdily.Pridej(r);
    };
    // Both folders are opened for reading only; rows go just to the difference table.
    platform::data::Database dbA(QStringLiteral("PorovnaniA"), SlozkaA, nullptr,
                                 platform::data::Database::Access::ReadOnly);
    platform::data::Database dbB(QStringLiteral("PorovnaniB"), SlozkaB, nullptr,
                                 platform::data::Database::Access::ReadOnly);
    for (const QString &jmeno : tabulkyA) {
        const QString vB = najdi(tabulkyB, jmeno);
        if (vB.isEmpty()) {
            chybi(jmeno, SlozkaB);
            continue;
        }
        const std::unique_ptr<platform::data::Table> ta = dbA.openTable(jmeno);
        const std::unique_ptr<platform::data::Table> tb = dbB.openTable(vB);
        // Takes the table itself, not the row writer, so its rows land among those of `chybi`.
        PorovnejStrukturuTabulek(*ta, *tb, *Rozdily);
    }
    // Tables that both folders have were dealt with in the first pass; this one adds those that
    // only B has.
    for (const QString &jmeno : tabulkyB)
        if (najdi(tabulkyA, jmeno).isEmpty())
            chybi(jmeno, SlozkaA);
}

TZdrojePorovnani PorovnaniDvouZdroju(TRamecPrevodu &Ramec, TLesniCelek &Druhy, const TSadyPorovnani &Sady,
                                     platform::data::Table &Rozdily)
{
    TLesniCelek &celek = Ramec.Celek();
    TOvr98 &a = PripojZdroj98(celek);
    // Stands before the module is set, so that an exception from here on detaches it too.
    const TModulDruheho druhyModul{Druhy};
    const QString slozkaB = SlozkaCile98();
    // Compared before B is opened, so equal folders end the run with no row written.
    if (StejnaSlozka(slozkaB, a.AdresarDat()))
        throw EPrevodZastaven(RuzneZdroje);
    Druhy.NastavOvr98(new TOvr98(slozkaB));
    Druhy.PripojZdroj98();
    TOvr98 &b = Druhy.DejOvr98();
    const TZdrojePorovnani zdroje{a.AdresarDat(), b.AdresarDat()};

    platform::data::CommitGroup zapis({&Rozdily});
    PorovnejTabulkyAdresaru(zdroje.A, zdroje.B, &Rozdily);
    TTabulkaRozdilu rozdily(Rozdily);
    const auto chybi = [&](TOddeleni &Odd, const QString &Slozka) {
        TRadekRozdilu r;
        r.Odd = Odd.ODD();
        r.Poznamka = Chybi(Odd.ODD(), Slozka);
        rozdily.Pridej(r);
    };
    TAkcePruchodu akce;
    akce.Par = [&](TOddeleni &A, TOddeleni &B) { PorovnejOddeleni(A, B, Sady, rozdily, zdroje.A, zdroje.B); };
    // The row names the folder that lacks the compartment, hence the other side's path.
    akce.JenA = [&](TOddeleni &A) { chybi(A, zdroje.B); };
    akce.JenB = [&](TOddeleni &B) { chybi(B, zdroje.A); };
    akce.Opakovani = [&](TOddeleni &Odd, bool VeA) {
        TRadekRozdilu r;
        r.Odd = Odd.ODD();
        r.Poznamka = QStringLiteral("Oddělení %1 je ve zdroji %2 vícekrát.").arg(Odd.ODD()).arg(VeA ? zdroje.A : zdroje.B);
        rozdily.Pridej(r);
    };
    ProjdiDvaZdroje(Ramec, a, celek, b, Druhy, akce);
    // Reached only when the walk has ended by itself; a cancel or a failure leaves through an
    // exception before it.
    zapis.commit();
    return zdroje;
}

TZdrojePorovnani NactiTextyZJinychDat(TRamecPrevodu &Ramec, TLesniCelek &Druhy)
{
    TLesniCelek &celek = Ramec.Celek();
    TOvr98 &a = PripojZdroj98(celek);
    const QString slozkaC = SlozkaCile98();
    if (StejnaSlozka(slozkaC, a.AdresarDat()))
        throw EPrevodZastaven(RuzneAdresare);
    // Asked before the target is prepared, so a refusal that throws stops the run before `cil`
    // exists.
    PotvrdVymazani(slozkaC);
    TCilPrevodu cil(slozkaC, SlozkaSablonyDat());
    // Declared outside the block because it is returned after the modules in there are gone.
    TZdrojePorovnani zdroje;
    {
        TOvr98 c(cil.Pracovni());
        c.AktualizujStrukturu();
        // The target's header comes from A, as its compartments do.
        UlozLHC98(celek.LHC(), c);
        const TModulDruheho druhyModul{Druhy};
        TOvr98 &b = PripojZdroj98(Druhy);
        zdroje = {a.AdresarDat(), b.AdresarDat()};
        if (StejnaSlozka(zdroje.B, zdroje.A))
            throw EPrevodZastaven(RuzneZdroje);
        platform::data::CommitGroup zapis(TabulkyDat98(c));
        const bool bezBarev = celek.RezimNacitani() != 0;
        TAkcePruchodu akce;
        // The texts of B go into A's compartment in memory, and that one is saved to the target
        // module `c`. A failed save throws, which skips both the commit and Potvrd.
        akce.Par = [&](TOddeleni &A, TOddeleni &B) {
            PrevezmiTextyPorostu(A, B);
            if (!UlozOddeleni_DB98(A, c, bezBarev, celek.EditPrubehu()))
                throw std::runtime_error(QStringLiteral("Oddělení %1 nelze uložit.").arg(A.ODD()).toStdString());
        };
        // Empty functions, not unset ones, because the walk calls them unchecked. A compartment
        // found in one source alone is thereby left out of the target.
        akce.JenA = [](TOddeleni &) {};
        akce.JenB = [](TOddeleni &) {};
        ProjdiDvaZdroje(Ramec, a, celek, b, Druhy, akce);
        zapis.commit();
    }
    // Confirmed after the block, when the target module and its commit group have been destroyed
    // and no longer work on the folder.
    cil.Potvrd();
    return zdroje;
}
