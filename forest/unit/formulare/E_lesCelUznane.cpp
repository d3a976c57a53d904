/*
 * Fills one shared set, UznanePorostyMN(), from a source of compartments and exports it in two
 * forms. The exports only read what was collected, so the computation has to run first.
 */
#include "forest/unit/celek/E_lesCel.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/formulare/UznanePorosty.h"
#include "platform/office/ExcelZapis.h"

void TLesniCelek::VypoctiUznanePorosty(bool TiskAB, const TZdrojOddeleni &Zdroj)
{
    if (!Zdroj)
        return;
    TUznanePorostyMN &sada = UznanePorostyMN();
    sada.SetTiskAB(TiskAB);
    Zdroj([&sada](TLesniSlozenyPrvek &prvek) {
        // The source must deliver compartments only, as the cast is unchecked.
        sada.SetAktualniOddeleni(static_cast<TOddeleni *>(&prvek));
        sada.ZpracujOddeleni();
    });
    // Otherwise the set would keep pointing at the last compartment after the walk.
    sada.SetAktualniOddeleni(nullptr);
}

bool TLesniCelek::UznanePorosty29DoXLS(const QString &SlozkaSablon)
{
    platform::office::zavriVsechnySesity();
    const QString data = PripojProSesity();
    // An empty folder name ends the export as a success with nothing written.
    return data.isEmpty() || ::UznanePorosty29DoXLS(UznanePorostyMN(), LHC(), SlozkaSablon, data);
}

bool TLesniCelek::UznanePorosty44DoXLS(const QString &SlozkaSablon)
{
    platform::office::zavriVsechnySesity();
    const QString data = PripojProSesity();
    return data.isEmpty() || ::UznanePorosty44DoXLS(UznanePorostyMN(), LHC(), SlozkaSablon, data);
}
