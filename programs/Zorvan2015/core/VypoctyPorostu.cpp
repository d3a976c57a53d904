/*
 * Toggles an intervention on the current storey by means of a table indexed by TZasah. A row's
 * first function tells whether the storey shows any sign of the intervention; if so, its last
 * function cancels it. Otherwise the row's action name goes to ProvedAkceRadku, which runs it
 * through a temporary flat row on the unit's current elements.
 */
#include "programs/Zorvan2015/core/VypoctyPorostu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/prezcele/LHCPrezCele.h"

#include <iterator>

namespace {

/// Hectares: a smaller area counts as nothing planned.
constexpr double MinimalniPlocha = 0.001;

bool MaPlochu(TEtaz &e, const char *vlastnost)
{
    return CisloVlastnosti(&e, QString::fromLatin1(vlastnost)) >= MinimalniPlocha;
}

bool MaObjem(TEtaz &e, const char *vlastnost)
{
    return e.GetPropertyAsInteger(QString::fromLatin1(vlastnost)) != 0;
}

bool Vyplneno(TEtaz &e, const char *vlastnost)
{
    return !e.GetPropertyAsString(QString::fromLatin1(vlastnost)).trimmed().isEmpty();
}

bool ProrezavkaPlanovana(TEtaz &e)
{
    return MaPlochu(e, "PRO_P");
}

bool TVPlanovana(TEtaz &e)
{
    return MaPlochu(e, "TV_P") || MaObjem(e, "Etaz_TV");
}

// One sign is enough: a storey with only TO_NAL filled in counts as planned, so the toggle cancels
// instead of proposing.
bool TOPlanovana(TEtaz &e)
{
    return MaPlochu(e, "TO_P") || Vyplneno(e, "TO_NAL") || Vyplneno(e, "TO_ZPUSOB") || Vyplneno(e, "TO_DUVOD") ||
           MaObjem(e, "Etaz_TO");
}

bool ZalesneniPlanovano(TEtaz &e)
{
    return MaPlochu(e, "ZAL_P_ZORVAN") || e.ZalesneniMN()->GetCount() > 0;
}

/// One per intervention, in the order of TZasah.
struct TPravidloZasahu
{
    /// Whether the storey has the intervention or traces of it.
    bool (*Planovan)(TEtaz &);
    /// The flat row's action that proposes it.
    const char *Navrh;
    void (*Zrus)(TEtaz &);
};

constexpr TPravidloZasahu PravidlaZasahu[] = {
    {&ProrezavkaPlanovana, "NavrhniPror", &ZrusProrezavku},
    {&TVPlanovana, "NavrhniTVDleVyhl", &ZrusTV},
    {&TOPlanovana, "NavrhniTO", &ZrusTO},
    {&ZalesneniPlanovano, "NavrhniZalesneni", &ZrusVsechnaZalesneni},
};

// This compares the number of rows only and relies on Zalesneni being the last value. The order of
// the rows has to be kept by hand.
static_assert(std::size(PravidlaZasahu) == static_cast<std::size_t>(TZasah::Zalesneni) + 1);

} // namespace

void ProvedAkceRadku(TLHC &lhc, const QStringList &akce)
{
    TLHCPrezCele radek;
    radek.SetLHC(&lhc);
    // Assigning true is what runs an action, so the order of the list is the order of execution.
    for (const QString &jmeno : akce)
        radek.SetPropertyAsBoolean(jmeno, true);
}

bool NavrhniNeboZrusZasah(TLHC &lhc, TZasah zasah)
{
    TEtaz *etaz = lhc.AktualniEtazKdyzJe();
    if (!etaz)
        return false;
    const TPravidloZasahu &p = PravidlaZasahu[static_cast<int>(zasah)];
    if (p.Planovan(*etaz)) {
        p.Zrus(*etaz);
        return true;
    }
    ProvedAkceRadku(lhc, {QString::fromLatin1(p.Navrh)});
    return false;
}
