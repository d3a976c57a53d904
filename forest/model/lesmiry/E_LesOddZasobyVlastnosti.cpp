// The published forms of the stock, increment, thinning and felling values:
// the write forms that mark a line edited only on a change, the values
// computed on every read, the ways of entry and the storey spreading.
#include "forest/model/lesmiry/E_LesOddZasoby.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {

/// Writes the published property and marks the line edited, only when the
/// value differs from the one the property reads.
struct TZapisEd
{
    QString Jmeno;
    bool Realne = false;

    void operator()(TDrevina &d, double value) const
    {
        if (Realne) {
            if (CisloVlastnosti(&d, Jmeno) == value)
                return;
            d.SetPropertyAsString(Jmeno, FloatToText(value));
        } else {
            const auto cislo = static_cast<qint32>(value);
            if (d.GetPropertyAsInteger(Jmeno) == cislo)
                return;
            d.SetPropertyAsInteger(Jmeno, cislo);
        }
        d.SetBylEditovan(true);
    }
};

TZapisEd Ed(const char *jmeno, bool realne = false)
{
    return {QString::fromLatin1(jmeno), realne};
}

template <class F> auto Cti(const char *jmeno, F cteni)
{
    return [jmeno = QString::fromLatin1(jmeno), cteni](TDrevina &d) { return cteni(d, jmeno); };
}

const auto CelociselnaVlastnost = [](TDrevina &d, const QString &jmeno) { return d.GetPropertyAsInteger(jmeno); };
const auto RealnaVlastnost = [](TDrevina &d, const QString &jmeno) { return CisloVlastnosti(&d, jmeno); };

} // namespace

void ZasobyVlastnosti(TPropertyBuilder<TDrevina> &p)
{
    // The write forms: reading gives the plain property.
    for (const char *jmeno : {"DR_ZAS_TAB", "DR_ZAS_HA", "DR_ZAS_CEL", "POCET_KMENU"}) {
        const QByteArray ed = QByteArray(jmeno) + "ed";
        p.Integer(ed.constData(), Cti(jmeno, CelociselnaVlastnost), Ed(jmeno)).NotStored();
    }
    p.Float("VYCETNI_ZAKLADNAed", Cti("VYCETNI_ZAKLADNA", RealnaVlastnost), Ed("VYCETNI_ZAKLADNA", true))
        .NotStored();

    p.Integer("BON_AVypoctena", &BON_AVypoctena).NotStored();
    p.Boolean("VyskaAVekVPoradku", &VyskaAVekVPoradku).NotStored();
    p.Integer("PrumerTloustTV", &PrumerTloustTV).NotStored();
    p.Integer("PrumerTloustTVzeSpoctenehoProcentaTV", &PrumerTloustTVzeSpoctenehoProcentaTV).NotStored();
    p.Boolean("MamodrouBarvuVZasobach", &MamodrouBarvuVZasobach).NotStored();
    p.Boolean("MamodrouBarvuVProbirkach", [](TDrevina &) { return false; }).NotStored();

    p.Integer("VypoctenaDR_ZAS_HAzTabulek", &VypoctenaDR_ZAS_HAzTabulek).NotStored();
    p.Integer("VypoctenaDR_ZAS_CELzTabulekDleETAZ_PS", &VypoctenaDR_ZAS_CELzTabulekDleETAZ_PS).NotStored();
    p.Integer("KontrolniDR_ZAS_HADleETAZ_PS", &KontrolniDR_ZAS_HADleETAZ_PS).NotStored();
    p.Integer("KontrolniDR_ZAS_CEL", &KontrolniDR_ZAS_CEL).NotStored();
    p.Integer("POCET_KMENUVypocteny", &POCET_KMENUVypocteny).NotStored();
    p.Float("VYCETNI_ZAKLADNATabul", &VYCETNI_ZAKLADNATabul).NotStored();
    p.Integer("SpocteneN_ProcentoTV", [](TDrevina &d) { return SpocteneN_ProcentoTV(d); }).NotStored();
    p.Integer("SpocteneN_ObjemHaTV", &SpocteneN_ObjemHaTV).NotStored();
    p.Integer("SpocteneDR_TV", &SpocteneDR_TV).NotStored();
    p.Integer("KontrolniN_ObjemHaTV", &KontrolniN_ObjemHaTV).NotStored();
    p.Integer("BeznyPrirTab", &BeznyPrirTab).NotStored();
    p.Integer("PMPTab", &PMPTab).NotStored();
    p.Integer("CPPTab", &CPPTab).NotStored();
    p.Float("RedukovanaPlocha", [](TDrevina &d) { return RedukovanaPlocha(d); }).NotStored();
    p.Integer("BeznyPrirSkut", &BeznyPrirSkut).NotStored();
    p.Integer("CPPSkut", &CPPSkut).NotStored();
    p.Integer("DR_CPP", &CPPSkut).NotStored();
    p.Integer("PMPSkut", &PMPSkut).NotStored();
    p.Integer("DR_PMP", &PMPSkut).NotStored();

    p.Enum<TZpZadTV>("ZpZadTVT", {"TVDleProc", "TVDleHA", "TVDleCEL"}, &ZpZadTVT, &SetZpZadTVT).NotStored();
    p.Enum<TZpZadZas>("ZpZadZasT",
                      {"dleZast", "dleVsHA", "dleVsCel", "DleKmenu", "DleKrZak", "dleZastVolne", "dleVyb_LesZelvory",
                       "dleNevim"},
                      &ZpZadZasT, &SetZpZadZasT)
        .NotStored();
}

void ZasobyVlastnosti(TPropertyBuilder<TEtaz> &p)
{
    p.Integer("Etaz_ZAS_CELKRozpocit", [](TEtaz &e) { return SoucetDrevin(e, QStringLiteral("DR_ZAS_CEL")); },
              &SetEtaz_ZAS_CELKRozpocit)
        .NotStored();
    p.Integer("Etaz_ZAS_HARozpocit", [](TEtaz &e) { return SoucetDrevin(e, QStringLiteral("DR_ZAS_HA")); },
              &SetEtaz_ZAS_HARozpocit)
        .NotStored();
}
