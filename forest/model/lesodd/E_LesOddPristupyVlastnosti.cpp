// The published forms of the accessors and interchange values; none is stored.
#include "forest/model/lesodd/E_LesOddPristupy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/utils/Conversions.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"

namespace {

using P = TPristupyLesOdd;

/// A real field published as a two-decimal text with a decimal point.
template <class T> struct TDveDesetinna
{
    double T::*Pole;
    bool ZaokrouhlitNejdriv;
    bool BezMezer = true;
};

template <class T> void DveDesetinnaXML(TPropertyBuilder<T> &p, const char *jmeno, TDveDesetinna<T> d)
{
    p.String(jmeno,
             [d](T &x) {
                 const double v = d.ZaokrouhlitNejdriv ? platform::text::roundToHundredths(x.*d.Pole) : x.*d.Pole;
                 return CarkyNaTecky(FormatFloatFixed(0, 2, v));
             },
             [d](T &x, const QString &text) { x.*d.Pole = StrToFloatOrZero(d.BezMezer ? ::BezMezer(text) : text); })
        .NotStored();
}

/// The "_P_st" and "_V_st" texts of a non-stand area element: six characters, two decimals.
template <class T> void PlochySt(TPropertyBuilder<T> &p, const char *plocha, const char *vymera,
                                 double TLesniPlosnyPrvek::*poleVymery)
{
    p.String(plocha, [](T &x) { return FormatFloatFixed(6, 2, x.Plocha()); }, &P::SetPlochaZTextu).NotStored();
    p.String(vymera, [poleVymery](T &x) { return FormatFloatFixed(6, 2, x.*poleVymery); }, &P::SetVymeraZTextu)
        .NotStored();
}

} // namespace

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TLesniPrvek> &p)
{
    p.Element<TOwnerEntity>("ciselNexor", [](TLesniPrvek &x) { return x.GetciselNexorOwnEnt(); }).NotStored();
}

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TLHC> &p)
{
    DveDesetinnaXML<TLHC>(p, "MVYCH_DO40_XML", {&TLHC::mMVYCH_DO40, false});
    DveDesetinnaXML<TLHC>(p, "VYCH_DO40_XML", {&TLHC::mVYCH_DO40, false});
}

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TOddeleni> &p)
{
    p.Integer("OwnerLHC_KOD", &P::OwnerLHC_KOD).NotStored();
    p.String("OwnerLHC_NAZ", &P::OwnerLHC_NAZ).NotStored();
}

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TPorost> &p)
{
    p.Integer("PocetSkupinBezlaJPaOst", &P::PocetSkupinBezlaJPaOst).NotStored();
    p.Integer("NejvyssiPocetzBzlJPOst", &P::NejvyssiPocetzBzlJPOst).NotStored();
}

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TLesniPlosnyPrvek> &p)
{
    p.Integer("LES_URAD_Z_KU_KOD", nullptr, &P::SetLES_URAD_Z_KU_KOD).NotStored();
    p.Integer("NactiORPzKU", nullptr, &P::SetNactiORPzKU).NotStored();
    p.Integer("NactiORPzKU6", nullptr, &P::SetNactiORPzKU6).NotStored();
    for (const char *jmeno : {"KU_KOD_xml", "KATUZE_KOD"})
        p.String(jmeno, &P::KU_KOD_xml, &P::SetKU_KOD_xml).NotStored();
    p.String("PLT_XML", &P::PLT_XML).NotStored();
    p.Integer("LVS_XML", &P::LVS_XML).NotStored();
}

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TCastParcely> &p)
{
    p.Integer("CP_P0", &P::CP_P0).NotStored();
    p.Integer("PAR_P0", &P::PAR_P0).NotStored();
    p.Integer("PAR_V", &P::PAR_V).NotStored();
}

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TBezlesi> &p) { PlochySt(p, "BZL_P_st", "BZL_V_st", &TLesniPlosnyPrvek::mVymera); }
void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TJinyPozemek> &p) { PlochySt(p, "JP_P_st", "JP_V_st", &TLesniPlosnyPrvek::mVymera); }
void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TOstatni> &p) { PlochySt(p, "OST_P_st", "OST_V_st", &TLesniPlosnyPrvek::mVymera); }

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TEtaz> &p)
{
    using T = TEtaz;
    p.Integer("PRO_NALi", &P::PRO_NALi).NotStored();
    p.Integer("TV_NALi", &P::TV_NALi).NotStored();
    DveDesetinnaXML<T>(p, "TV_P_XML", {&T::mTV_P, true, false});
    DveDesetinnaXML<T>(p, "TO_P_XML", {&T::mTO_P, true, false});
    DveDesetinnaXML<T>(p, "PRO_P_XML", {&T::mPRO_P, true, false});
    DveDesetinnaXML<T>(p, "ETAZ_PP_XML", {&T::mETAZ_PP, false});
    DveDesetinnaXML<T>(p, "ETAZ_PS_XML", {&T::mETAZ_PS, false});
    DveDesetinnaXML<T>(p, "TVYB_P_XML", {&T::mTVYB_P, false});
    p.String("ETAZ_XML", &P::ETAZ_XML, &P::SetETAZ_XML).NotStored();
    p.String("TO_NAL_P0135", nullptr, &P::SetTO_NAL_P0135).NotStored();
    p.String("TO_ZPUSOB_P0135", nullptr, &P::SetTO_ZPUSOB_P0135).NotStored();
}

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TDrevina> &p)
{
    using T = TDrevina;
    const auto spojene = [](const char *prop, const char *separator) {
        return [prop, separator](T &d) {
            return PoskozeniSpojene(d, QString::fromLatin1(prop), QString::fromLatin1(separator));
        };
    };
    p.String("Poskozeni_Slovne_Prelamane", spojene("POSKOZ_Slovne", "@$&")).NotStored();
    p.String("Poskozeni_Ciselne_Prelamane", spojene("POSKOZ_Ciselne", "@$&")).NotStored();
    p.String("Poskozeni_Ciselne_sMezerou", spojene("POSKOZ_Ciselne", " ")).NotStored();
    p.String("PLOCHA_DREVINY_XML", &P::PLOCHA_DREVINY_XML, &P::SetPLOCHA_DREVINY_XML).NotStored();
    p.String("HMOT_XML", [](T &d) { return CarkyNaTecky(FormatFloatFixed(0, 2, HMOT(d))); }).NotStored();
    p.String("BON_A_XML", &P::BON_A_XML, &P::SetBON_A_XML).NotStored();
    p.String("BON_R_XML", &P::BON_R_XML, &P::SetBON_R_XML).NotStored();
}

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TPoskozeni> &p)
{
    p.String("POSKOZ_D_xml", &P::POSKOZ_D_xml, &P::SetPOSKOZ_D_xml).NotStored();
    p.String("POSKOZ_R_xml", &P::POSKOZ_R_xml, &P::SetPOSKOZ_R_xml).NotStored();
}

void TPristupyLesOdd::Vlastnosti(TPropertyBuilder<TZalesneni> &p)
{
    p.String("ZAL_P_st", &P::ZAL_P_st, &P::SetZAL_P_st).NotStored();
}
