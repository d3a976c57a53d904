#pragma once

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"

#include <array>

// A unit built in memory for the main window's tests and benchmarks: one
// compartment down to one storey, whose species lines are listed.

/// Fills the unit: compartment 1, its levels made current, `drevin` species
/// lines in the storey (the first one current) and the edition's flag of
/// the header (nullptr: the standard edition).
inline TEtaz *NaplnCelek(TLesniCelek &celek, const char *vydani, int drevin)
{
    TLHC &lhc = celek.LHC();
    if (vydani)
        lhc.SetPropertyAsBoolean(QString::fromLatin1(vydani), true);
    celek.SetadresarObecnychDatLHP(QStringLiteral("/data/lhc"));
    lhc.AktualniOddeleniVzdy()->SetODD(1);
    TEtaz *etaz = lhc.AktualniEtazVzdy();
    constexpr std::array<const char *, 5> Kody{"SM", "BK", "JD", "MD", "DB"};
    TDrevina *prvni = nullptr;
    for (int i = 0; i < drevin; ++i) {
        auto *drevina = new TDrevina;
        etaz->DrevinaMN()->SetNextElement(drevina);
        drevina->SetDR_ZKR(QString::fromLatin1(Kody[std::size_t(i) % Kody.size()]));
        if (!prvni)
            prvni = drevina;
    }
    etaz->DrevinaMN()->SetAktualniPrvek(prvni);
    return etaz;
}
