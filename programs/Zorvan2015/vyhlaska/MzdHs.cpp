/*
 * Runs the work behind a dialog over two tables: an upper one borrowed from the module and a lower
 * one owned here, which can be made, replaced or deleted. The constructor opens both and fixes the
 * status line; after the lower table is made or deleted, the running program's MZD table is read
 * again from the same database. Exceptions caught along the way become messages, and the methods
 * then answer 0 or false. Zavri stores pending rows and the destructor takes the hook off the
 * borrowed table.
 */
#include "programs/Zorvan2015/vyhlaska/MzdHs.h"

#include "forest/database/ciselniky/MelDRVyhlZTabulky.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/vyhlaska/MelDrevTabulky.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <exception>

namespace {

using platform::data::Table;
using platform::ui::Answer;

void Oznam(const std::exception &Chyba)
{
    platform::ui::interaction().message(platform::data::errorText(Chyba));
}

bool Ano(const QString &Titulek, const QStringList &Radky)
{
    // Any answer other than Yes counts as a refusal.
    return platform::ui::interaction().askRepeated(QString(), Titulek, Radky, false) == Answer::Yes;
}

} // namespace

TMzdHs::TMzdHs(TOvr98 &Modul, bool Zamceno)
    : mModul(Modul)
    , mZamceno(Zamceno)
{
    try {
        mHorni = &mModul.OtevriTabulku(TKomponentaOvr98::TB_MEL_DREV);
        PripojNormalizaciLT(*mHorni);
    } catch (const std::exception &chyba) {
        // A failure to attach the normalisation also ends here, so the upper table is offered only
        // together with its rule.
        mHorni = nullptr;
        Oznam(chyba);
    }
    // Taken once at opening: rows added or copied later do not change mStav.
    const bool horniVyplnena = mHorni && !mHorni->isEmpty();
    try {
        if (mModul.DB_ph98().tableExists(NazevMelDRVyhl()))
            mDolni = mModul.DB_ph98().openTable(NazevMelDRVyhl());
    } catch (const std::exception &chyba) {
        Oznam(chyba);
    }
    if (horniVyplnena)
        mStav = QStringLiteral("Horní tabulka vyplněna. Mzd se určuje podle horní tabulky");
    else if (mModul.DB_ph98().tableExists(NazevMelDRVyhl()))
        mStav = QStringLiteral("Horní tabulka prázdná, dolní vyplněna. Mzd se určuje podle dolní tabulky");
    else
        mStav = QStringLiteral(
            "Horní tabulka prázdná, dolní neexistuje. Mzd se určuje podle natvrdo zabudovaných vyhláškových procent.");
}

TMzdHs::~TMzdHs()
{
    // The table is the module's and is not closed here; without this, rows stored later through it
    // would still run the hook.
    if (mHorni)
        mHorni->setHook(Table::Event::BeforePost, {});
}

QString TMzdHs::CestaDolni() const
{
    return mModul.DB_ph98().tablePath(NazevMelDRVyhl());
}

int TMzdHs::ZkopirujSoubor(int Radek)
{
    // With 3 records, rows 0 to 2 are accepted; the dialog passes -1 when no cell is current,
    // which ends in the beep.
    if (mZamceno || !mHorni || Radek < 0 || Radek >= mHorni->recordCount()) {
        platform::ui::interaction().beep();
        return 0;
    }
    try {
        // A row still being edited is settled before the cursor moves; if that fails, nothing is
        // copied.
        mHorni->checkBrowseMode();
        mHorni->first();
        mHorni->moveBy(Radek);
        return ZkopirujHospodarskySoubor(*mHorni, int(mHorni->asInteger(mHorni->field(u"Cislo_HS"))));
    } catch (const std::exception &chyba) {
        Oznam(chyba);
        return 0;
    }
}

bool TMzdHs::VytvorDolni()
{
    if (mZamceno) {
        platform::ui::interaction().beep();
        return false;
    }
    // The question comes only when there is something to overwrite, and a refusal returns before
    // the open table is touched.
    if (mModul.DB_ph98().tableExists(NazevMelDRVyhl()) &&
        !Ano(QStringLiteral("Dotaz na uložení."),
             {QStringLiteral("Tabulka \"%1\" existuje.").arg(CestaDolni()), QStringLiteral("Mám ji přepsat?")}))
        return false;
    // Remembers the outcome across the two try blocks, because the lower table is opened again
    // even when making it failed.
    bool vytvorena = true;
    try {
        if (mDolni)
            mDolni->checkBrowseMode();
        mDolni.reset(); // the table is replaced whole
        VytvorMelDRVyhl(mModul.DB_ph98());
    } catch (const std::exception &chyba) {
        Oznam(chyba);
        vytvorena = false;
    }
    try {
        // The new table, or the old one that a failure left as it was.
        if (mModul.DB_ph98().tableExists(NazevMelDRVyhl()))
            mDolni = mModul.DB_ph98().openTable(NazevMelDRVyhl());
        if (vytvorena)
            NactiMzdBehu();
    } catch (const std::exception &chyba) {
        Oznam(chyba);
        return false;
    }
    return vytvorena;
}

bool TMzdHs::SmazDolni()
{
    if (mZamceno) {
        platform::ui::interaction().beep();
        return false;
    }
    if (!mModul.DB_ph98().tableExists(NazevMelDRVyhl()))
        return false;
    if (!Ano(QStringLiteral("Dotaz na smazání."),
             {QStringLiteral("Mám opravdu smazat tabulku \"%1\" ?").arg(CestaDolni())}))
        return false;
    try {
        // The open table is let go before its file is deleted.
        mDolni.reset();
        mModul.DB_ph98().deleteTable(NazevMelDRVyhl());
        NactiMzdBehu();
    } catch (const std::exception &chyba) {
        Oznam(chyba);
        return false;
    }
    return true;
}

void TMzdHs::NactiMzdBehu()
{
    // Exceptions pass to VytvorDolni and SmazDolni, which call this inside their try blocks and
    // then answer false.
    TMelDRVyhlZTabulky zdroj(mModul.DB_ph98());
    TabulkaMZDBehu().NactiMelDrVyhl(zdroj);
}

void TMzdHs::Zavri()
{
    for (Table *tabulka : {mHorni, mDolni.get()}) {
        if (!tabulka)
            continue;
        // Each table has its own try, so a row the upper one refuses does not keep the lower one
        // from being stored. The refused row is cancelled, which leaves no edit pending.
        try {
            tabulka->checkBrowseMode();
        } catch (const std::exception &chyba) {
            tabulka->cancel();
            Oznam(chyba);
        }
    }
}
