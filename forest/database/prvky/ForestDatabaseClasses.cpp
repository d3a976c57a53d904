/*
 * Registers the element classes of the database layer once per process, after those of the base
 * and source layers. Threads that call at the same time wait until the first call has finished, so
 * none goes on with half the classes registered.
 */
#include "forest/database/prvky/ForestDatabaseClasses.h"

#include "forest/database/gis/KontrolaPloch.h"
#include "forest/database/prvky/ELHEvidence.h"
#include "forest/database/prvky/EOddBlok.h"
#include "forest/database/prvky/ERozhod.h"
#include "forest/database/zdroje/ESeznCelk.h"
#include "forest/database/zdroje/Sp_vyhsoZdroje.h"
#include "forest/model/obec/ForestBaseClasses.h"
#include "framework/elements/E_Class.h"

#include <mutex>

void RegisterForestDatabaseClasses()
{
    static std::once_flag once;
    // Should the registration throw, the flag stays unset and the next call runs the whole block
    // again, from the base classes on.
    std::call_once(once, [] {
        RegisterForestBaseClasses();
        RegisterZdrojeClasses();
        // Row and set classes are registered separately, so a new kind of row needs both of its
        // classes in this list.
        for (const TElementClass *cls : {
                 &TObdelniky::StaticClass(),
                 &TObdelnikyMN::StaticClass(),
                 &TpolozkaSeznamuCelkuMN::StaticClass(),
                 &TpolozkaSeznamuCelku::StaticClass(),
                 &TAdresarRastru::StaticClass(),
                 &TAdresarRastruMN::StaticClass(),
                 &TRadekRozhodnuti::StaticClass(),
                 &TRadekRozhodnutiMN::StaticClass(),
                 &TOddDilPorSkABlokMapy::StaticClass(),
                 &TOddDilPorSkABlokMapyMN::StaticClass(),
                 &TRadekLHEvidence::StaticClass(),
                 &TRadekLHEvidenceMN::StaticClass(),
                 &TSumNactP0110::StaticClass(),
                 &TSumNactP0110Mn::StaticClass(),
             })
            RegisterElementClass(*cls);
    });
}
