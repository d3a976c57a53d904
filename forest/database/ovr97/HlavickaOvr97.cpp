// The unit header in the one row of LHC.DB: read into TLHC and written from
// it. The module fixes no columns of that table, so older ones may lack the
// volumes of the plan (ETAT_TO, ETAT_TV, ETAT).

#include "forest/database/ovr97/Oddeleni97.h"
#include "forest/database/ovr97/Sp_ovr97.h"

#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Table.h"

using platform::data::Table;
using K = TKomponentaOvr97;

namespace {

/// The header's columns, each named as its property.
constexpr const char16_t *SloupceLHC[] = {u"LHC_KOD", u"LHC_NAZ", u"LHP_OD", u"LHP_DO"};
/// The volumes of the plan, in the order they are written.
constexpr const char16_t *SloupceEtatu[] = {u"ETAT_TO", u"ETAT_TV", u"ETAT"};

/// Where the data came from: the row's Puv_Dat, "ZORVAN 97" when it is
/// empty, "0" or missing.
QString PuvodDat(const Table &Tabulka)
{
    const QString puvod = Tabulka.hasField(u"Puv_Dat") ? Tabulka.asString(u"Puv_Dat") : QString();
    return puvod.isEmpty() || puvod == u"0" ? QStringLiteral("ZORVAN 97") : puvod;
}

} // namespace

void TOvr97::NactiLHC_db(TLHC &LHC)
{
    Table &tabulka = OtevriTabulku(K::TB_LHC);
    tabulka.first();
    for (const char16_t *sloupec : SloupceLHC)
        if (tabulka.hasField(sloupec))
            LHC.SetPropertyAsString(QString::fromUtf16(sloupec), tabulka.asString(sloupec));
    // The tending and regeneration volumes only as a pair; -1 without them.
    const bool etat = tabulka.hasField(u"ETAT_TO") && tabulka.hasField(u"ETAT_TV");
    for (const char16_t *sloupec : {u"ETAT_TO", u"ETAT_TV"})
        if (etat)
            LHC.SetPropertyAsString(QString::fromUtf16(sloupec), tabulka.asString(sloupec));
        else
            LHC.SetPropertyAsInteger(QString::fromUtf16(sloupec), -1);
    LHC.SetPropertyAsString(QStringLiteral("PUVOD_DAT"), PuvodDat(tabulka));
}

void UlozLHC_db(TLHC &LHC, TOvr97 &Ovr)
{
    Table &tabulka = Ovr.OtevriTabulku(K::TB_LHC);
    if (tabulka.state() != Table::State::Insert)
        tabulka.edit();
    try {
        for (const char16_t *sloupec : SloupceLHC)
            NastavSloupec(tabulka, sloupec, LHC.GetPropertyAsString(QString::fromUtf16(sloupec)));
        // An older table ends the volumes where it lacks one.
        for (const char16_t *sloupec : SloupceEtatu) {
            if (!tabulka.hasField(sloupec))
                break;
            NastavSloupec(tabulka, sloupec, LHC.GetPropertyAsString(QString::fromUtf16(sloupec)));
        }
    } catch (...) {
        ZrusZmenyRadku(tabulka);
        throw;
    }
    LHC.SetPropertyAsString(QStringLiteral("PUVOD_DAT"), PuvodDat(tabulka));
    PostIfEditing(tabulka);
}
