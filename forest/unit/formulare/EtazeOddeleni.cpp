/*
 * Nested loops flatten a compartment's tree into one callback per storey, passing references to
 * its whole chain of parents, so callers need no loops of their own.
 */
#include "forest/unit/formulare/EtazeOddeleni.h"

#include "forest/model/lesodd/E_LesOdd.h"

void ProjdiEtaze(TOddeleni &oddeleni, const std::function<void(const TMistoEtaze &)> &zpracuj,
                 const std::function<void()> &predPorostem)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            // Runs even for a stand without groups or storeys.
            if (predPorostem)
                predPorostem();
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN()))
                    zpracuj({oddeleni, *dilec, *porost, *skupina, *etaz});
        }
}
