/*
 * Turns each line a reader delivers into a new element of a set, matching the header's column
 * names to property names. Both entry points run the same loop and differ in the suffix added to
 * the column name. Column text goes through the code-page conversion before it is set.
 */
#include "forest/database/standard/CiselnikyZeStandardu.h"

#include "forest/database/standard/PrenasecZeStandardu.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_type.h"

namespace {

/// One element per line; a column fills the property named after it with
/// `Pripona` appended.
void NactiRadky(TPrenasecZeStandardu &Prenasec, TLesniMnozina &Mnozina, const QString &Pripona)
{
    while (!Prenasec.Konec()) {
        Prenasec.NactiRadek();
        // The end is tested again after the read, so a read that leaves the reader at its end adds
        // no element.
        if (Prenasec.Konec())
            break;
        Mnozina.SetNovyPrvekVzdy(QString::number(Prenasec.CisloNactenehoRadku()));
        TElement *prvek = Mnozina.AktualniPrvek();
        TStringListElement &nosic = Prenasec.NosicHlavicka();
        for (int i = 0; i < nosic.GetCount(); ++i) {
            const QString vlastnost = nosic.GetItemName(i) + Pripona;
            if (prvek->HasProperty(vlastnost))
                prvek->SetPropertyAsString(vlastnost, Latin2NaCp1250(GetItemAsString(nosic, i).toLatin1()));
        }
    }
}

} // namespace

void NactiCiselnikZeStandardu(TPrenasecZeStandardu &Prenasec, TLesniMnozina &Mnozina)
{
    NactiRadky(Prenasec, Mnozina, QString());
}

void NactiMajetkyZeStandardu(TPrenasecZeStandardu &Prenasec, TmajetkyMN &Majetky)
{
    NactiRadky(Prenasec, Majetky, QStringLiteral("_C"));
}
