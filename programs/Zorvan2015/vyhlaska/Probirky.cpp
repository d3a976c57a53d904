/*
 * Runs the work behind the thinning dialog: it opens the module's table, can replace its rows with
 * a decree content, and on closing passes the options and the table to the running program. The
 * cursor stays with the module and is asked for through Tabulka() each time. Zavri stores the
 * edited row first, then sets the options, reads the table again and writes the settings file
 * last.
 */
#include "programs/Zorvan2015/vyhlaska/Probirky.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <exception>

namespace {

using K = TKomponentaOvr98;

QString AnoNe(bool Ano)
{
    return Ano ? QStringLiteral("ANO") : QStringLiteral("NE");
}

void Oznam(const std::exception &Chyba)
{
    platform::ui::interaction().message(platform::data::errorText(Chyba));
}

} // namespace

TProbirky::TProbirky(TOvr98 &Modul, TCiselNexor &Ciselniky, QString DezIni, bool Zamceno)
    : mModul(Modul)
    , mCiselniky(Ciselniky)
    , mDezIni(std::move(DezIni))
    , mZamceno(Zamceno)
{
    try {
        // Making the table comes before opening it, so a missing file does not fail the opening.
        // An exception is told and the object still exists, with Tabulka() answering for the
        // state.
        VytvorTabulkuProbir(mModul.DB_ph98());
        mModul.OtevriTabulku(K::Tb_probir);
    } catch (const std::exception &chyba) {
        Oznam(chyba);
    }
}

platform::data::Table *TProbirky::Tabulka() const
{
    // Looked up anew on each call, because Generuj has the module's cursor replaced and a kept
    // pointer would go stale.
    platform::data::Table *tabulka = mModul.Tabulka(K::Tb_probir);
    return tabulka && tabulka->isOpen() ? tabulka : nullptr;
}

bool TProbirky::Generuj(TObsahProbirDleVyhlasky Obsah)
{
    if (mZamceno) {
        platform::ui::interaction().beep();
        return false;
    }
    const platform::ui::Answer odpoved = platform::ui::interaction().askRepeated(
        QString(), QStringLiteral("Dotaz na přepsání."),
        {QStringLiteral("Celý obsah tabulky probírek bude nahrazen probírkami dle vyhlášky."),
         QStringLiteral("Mám pokračovat?")},
        false);
    // Anything but Yes leaves the table untouched.
    if (odpoved != platform::ui::Answer::Yes)
        return false;
    try {
        ZapisTabulkuProbir(mModul, RadkyProbirDleVyhlasky(Obsah));
    } catch (const std::exception &chyba) {
        Oznam(chyba);
        return false;
    }
    return true;
}

void TProbirky::Zavri(bool ZTabulky, bool SetritPrimesi)
{
    try {
        // Stored before the table is read again below, so that the reading can include the last
        // edited row. A failure is told and closing goes on.
        if (platform::data::Table *tabulka = Tabulka())
            tabulka->checkBrowseMode();
    } catch (const std::exception &chyba) {
        Oznam(chyba);
    }
    TPrepinaceModelu &prepinace = PrepinaceModelu();
    prepinace.probirky_Z_Tabulky = ZTabulky;
    prepinace.ZasetrovatHodnotnePrimesy = SetritPrimesi;
    // A table that cannot be opened leaves the rows read before.
    if (Tabulka())
        NactiProbirkyZnovu(mCiselniky, mModul);
    // Without a settings file the options hold for the running program only.
    if (mDezIni.isEmpty())
        return;
    try {
        platform::text::IniFile dez(mDezIni);
        // With ZTabulky true and SetritPrimesi false, the two keys get ANO and NE.
        dez.writeString(QStringLiteral("ObecneParametry"), QStringLiteral("probirky_Z_Tabulky"), AnoNe(ZTabulky));
        dez.writeString(QStringLiteral("ObecneParametry"), QStringLiteral("ZasetrovatHodnotnePrimesy"),
                        AnoNe(SetritPrimesi));
    } catch (const std::exception &chyba) {
        Oznam(chyba);
    }
}
