#include "forest/unit/LesVypocPodklady.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddOdvozene.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "forest/unit/LesVypocVlastnosti.h"
#include "framework/E_ClassProperty.h"

namespace {

/// The published properties read here, found once.
struct TCtene
{
    const TPropInfo &LES_OBL = lesvypoc::Vlastnost(TPorost::StaticClass(), "LES_OBL");
    const TPropInfo &LES_OBL_nazev = lesvypoc::Vlastnost(TPorost::StaticClass(), "LES_OBL_nazev");
    const TPropInfo &LT = lesvypoc::Vlastnost(TPorostniSkupina::StaticClass(), "LT");
    const TPropInfo &SLT = lesvypoc::Vlastnost(TPorostniSkupina::StaticClass(), "SLT");
    const TPropInfo &LVS = lesvypoc::Vlastnost(TPorostniSkupina::StaticClass(), "LVS");
    const TPropInfo &CIL_HS = lesvypoc::Vlastnost(TPorostniSkupina::StaticClass(), "CIL_HS");
    const TPropInfo &OBMYTI = lesvypoc::Vlastnost(TEtaz::StaticClass(), "OBMYTI");
    const TPropInfo &OBN_DOBA = lesvypoc::Vlastnost(TEtaz::StaticClass(), "OBN_DOBA");
    const TPropInfo &HS = lesvypoc::Vlastnost(TEtaz::StaticClass(), "HS");
    const TPropInfo &ETAZ_PP = lesvypoc::Vlastnost(TEtaz::StaticClass(), "ETAZ_PP");
    const TPropInfo &ZAL_P = lesvypoc::Vlastnost(TEtaz::StaticClass(), "ZAL_P");
    const TPropInfo &ZAL_DRUH = lesvypoc::Vlastnost(TEtaz::StaticClass(), "ZAL_DRUH");
    // read by the lists
    const TPropInfo &KategorieVcetnePrekryvu = lesvypoc::Vlastnost(TKategorie1MN::StaticClass(), "KategorieVcetnePrekryvu");
    const TPropInfo &StareOzn = lesvypoc::Vlastnost(TPorostniSkupina::StaticClass(), "StareOzn");
    const TPropInfo &VEK = lesvypoc::Vlastnost(TEtaz::StaticClass(), "VEK");
    const TPropInfo &ZAKM = lesvypoc::Vlastnost(TEtaz::StaticClass(), "ZAKM");
    const TPropInfo &M_Z_ZASOBY = lesvypoc::Vlastnost(TEtaz::StaticClass(), "M_Z_ZASOBY");
    const TPropInfo &ETAZ_PS = lesvypoc::Vlastnost(TEtaz::StaticClass(), "ETAZ_PS");
    const TPropInfo &PRO_P = lesvypoc::Vlastnost(TEtaz::StaticClass(), "PRO_P");
    const TPropInfo &PRO_POC = lesvypoc::Vlastnost(TEtaz::StaticClass(), "PRO_POC");
    const TPropInfo &PRO_NAL = lesvypoc::Vlastnost(TEtaz::StaticClass(), "PRO_NAL");
    const TPropInfo &TV_P = lesvypoc::Vlastnost(TEtaz::StaticClass(), "TV_P");
    const TPropInfo &TV_POC = lesvypoc::Vlastnost(TEtaz::StaticClass(), "TV_POC");
    const TPropInfo &TV_NAL = lesvypoc::Vlastnost(TEtaz::StaticClass(), "TV_NAL");
    const TPropInfo &TO_P = lesvypoc::Vlastnost(TEtaz::StaticClass(), "TO_P");
    const TPropInfo &TO_NAL = lesvypoc::Vlastnost(TEtaz::StaticClass(), "TO_NAL");
    const TPropInfo &TO_DUVOD = lesvypoc::Vlastnost(TEtaz::StaticClass(), "TO_DUVOD");
    const TPropInfo &Etaz_TO = lesvypoc::Vlastnost(TEtaz::StaticClass(), "Etaz_TO");
    const TPropInfo &Etaz_TV = lesvypoc::Vlastnost(TEtaz::StaticClass(), "Etaz_TV");
    const TPropInfo &Etaz_ZAS_CELK = lesvypoc::Vlastnost(TEtaz::StaticClass(), "Etaz_ZAS_CELK");
    const TPropInfo &DR_ZKR = lesvypoc::Vlastnost(TDrevina::StaticClass(), "DR_ZKR");
    const TPropInfo &ZAST = lesvypoc::Vlastnost(TDrevina::StaticClass(), "ZAST");
    const TPropInfo &TLOUSTKA = lesvypoc::Vlastnost(TDrevina::StaticClass(), "TLOUSTKA");
    const TPropInfo &DR_TV = lesvypoc::Vlastnost(TDrevina::StaticClass(), "DR_TV");
    const TPropInfo &DR_TO = lesvypoc::Vlastnost(TDrevina::StaticClass(), "DR_TO");
};

const TCtene &Ctene()
{
    static const TCtene ctene;
    return ctene;
}

} // namespace

void TPodkladyOddeleni::Nacti(TOddeleni &oddeleni)
{
    if (mOddeleni.Get() == &oddeleni)
        return;
    const TCtene &v = Ctene();
    mPorosty.clear();
    mSkupiny.clear();
    mEtaze.clear();
    mDreviny.clear();
    mDrevinyNacteny = false;
    mHS_JdeDoSestavDTO.clear();
    mODD = oddeleni.ODD();
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN())) {
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            const int p = int(mPorosty.size());
            TPodkladyPorostu &po = mPorosty.emplace_back();
            po.Porost = porost;
            po.LES_OBL = v.LES_OBL.ReadText(*porost);
            po.DIL = dilec->DIL();
            po.POR = porost->POR();
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                const int s = int(mSkupiny.size());
                TPodkladySkupiny &sk = mSkupiny.emplace_back();
                sk.Skupina = skupina;
                sk.Porost = p;
                sk.PrvniEtaz = int(mEtaze.size());
                sk.Plocha = skupina->Plocha();
                sk.LT = v.LT.ReadText(*skupina);
                sk.SLT = v.SLT.ReadText(*skupina);
                sk.LVS = v.LVS.ReadOrd(*skupina);
                sk.CIL_HS = v.CIL_HS.ReadOrd(*skupina);
                sk.PSK = skupina->PSK();
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                    TPodkladyEtaze &e = mEtaze.emplace_back();
                    e.Etaz = etaz;
                    e.Skupina = s;
                    e.VekovyStupen = VekovyStupen(*etaz);
                    e.OBMYTI = v.OBMYTI.ReadOrd(*etaz);
                    e.OBN_DOBA = v.OBN_DOBA.ReadOrd(*etaz);
                    e.HS = v.HS.ReadOrd(*etaz);
                    e.CIL_HSzHS = CilovyHSzHS(e.HS);
                    e.ETAZ_PP = v.ETAZ_PP.ReadFloat(*etaz);
                    e.ZAL_P = v.ZAL_P.ReadFloat(*etaz);
                    e.ZAL_DRUH = v.ZAL_DRUH.ReadText(*etaz);
                    e.ETAZ = etaz->ETAZ();
                    e.VEK = v.VEK.ReadOrd(*etaz);
                    e.ZAKM = v.ZAKM.ReadOrd(*etaz);
                    e.M_Z_ZASOBY = v.M_Z_ZASOBY.ReadOrd(*etaz);
                    e.PROC_HS = PROC_HS(*etaz);
                    e.ETAZ_PS = v.ETAZ_PS.ReadFloat(*etaz);
                    e.PRO_P = v.PRO_P.ReadFloat(*etaz);
                    e.PRO_POC = v.PRO_POC.ReadOrd(*etaz);
                    e.PRO_NAL = v.PRO_NAL.ReadText(*etaz);
                    e.TV_P = v.TV_P.ReadFloat(*etaz);
                    e.TV_POC = v.TV_POC.ReadOrd(*etaz);
                    e.TV_NAL = v.TV_NAL.ReadText(*etaz);
                    e.TO_P = v.TO_P.ReadFloat(*etaz);
                }
                mSkupiny[size_t(s)].PocetEtazi = int(mEtaze.size()) - mSkupiny[size_t(s)].PrvniEtaz;
            }
        }
    }
    mOddeleni = &oddeleni;
}

void TPodkladyOddeleni::Zapomen()
{
    mOddeleni = nullptr;
}

std::vector<TPodkladyDreviny> &TPodkladyOddeleni::Dreviny()
{
    if (mDrevinyNacteny)
        return mDreviny;
    const TCtene &v = Ctene();
    for (size_t i = 0; i < mEtaze.size(); ++i) {
        TPodkladyEtaze &e = mEtaze[i];
        e.PrvniDrevina = int(mDreviny.size());
        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(e.Etaz->DrevinaMN())) {
            TPodkladyDreviny &d = mDreviny.emplace_back();
            d.Drevina = drevina;
            d.Etaz = int(i);
            d.DR_ZKR = v.DR_ZKR.ReadText(*drevina);
            d.ZAST = v.ZAST.ReadOrd(*drevina);
            d.TLOUSTKA = v.TLOUSTKA.ReadOrd(*drevina);
            d.DR_TV = v.DR_TV.ReadOrd(*drevina);
            d.DR_TO = v.DR_TO.ReadOrd(*drevina);
        }
        e.PocetDrevin = int(mDreviny.size()) - e.PrvniDrevina;
    }
    mDrevinyNacteny = true;
    return mDreviny;
}

std::span<TPodkladyDreviny> TPodkladyOddeleni::Dreviny(TPodkladyEtaze &etaz)
{
    return std::span(Dreviny()).subspan(size_t(etaz.PrvniDrevina), size_t(etaz.PocetDrevin));
}

const QString &TPodkladyOddeleni::LES_OBL_nazev(TPodkladyPorostu &porost)
{
    if (!porost.LES_OBL_nazev)
        porost.LES_OBL_nazev = Ctene().LES_OBL_nazev.ReadText(*porost.Porost);
    return *porost.LES_OBL_nazev;
}

const QString &TPodkladyOddeleni::CeleOznaceni(TPodkladySkupiny &skupina)
{
    if (!skupina.CeleOznaceni)
        skupina.CeleOznaceni = TNazvyLesOdd::CeleOznaceni(*skupina.Skupina);
    return *skupina.CeleOznaceni;
}

const QString &TPodkladyOddeleni::CeleOznaceni(TPodkladyEtaze &etaz)
{
    if (!etaz.CeleOznaceni)
        etaz.CeleOznaceni = TNazvyLesOdd::CeleOznaceni(*etaz.Etaz);
    return *etaz.CeleOznaceni;
}

namespace {

/// The kept value, read by `cti` on the first request.
template <class T, class F> const T &Jednou(std::optional<T> &hodnota, F cti)
{
    if (!hodnota)
        hodnota = cti();
    return *hodnota;
}

} // namespace

const QString &TPodkladyOddeleni::ORG_UROVEN1(TPodkladyPorostu &porost)
{
    return Jednou(porost.ORG_UROVEN1, [&] { return TNazvyLesOdd::OrgUroven(*porost.Porost, 1); });
}

const QString &TPodkladyOddeleni::ORG_UROVEN2(TPodkladyPorostu &porost)
{
    return Jednou(porost.ORG_UROVEN2, [&] { return TNazvyLesOdd::OrgUroven(*porost.Porost, 2); });
}

const QString &TPodkladyOddeleni::KategorieVcetnePrekryvu(TPodkladyPorostu &porost)
{
    return Jednou(porost.KategorieVcetnePrekryvu,
                  [&] { return Ctene().KategorieVcetnePrekryvu.ReadText(*porost.Porost->Kategorie1MN()); });
}

const QString &TPodkladyOddeleni::StareOzn(TPodkladySkupiny &skupina)
{
    return Jednou(skupina.StareOzn, [&] { return Ctene().StareOzn.ReadText(*skupina.Skupina); });
}

const QString &TPodkladyOddeleni::KRAJ(TPodkladySkupiny &skupina)
{
    return Jednou(skupina.KRAJ, [&] { return TNazvyLesOdd::KRAJ(*skupina.Skupina); });
}

const QString &TPodkladyOddeleni::DTO_Text(TPodkladySkupiny &skupina)
{
    return Jednou(skupina.DTO_Text, [&] { return TNazvyLesOdd::DTO_Text(*skupina.Skupina); });
}

const QString &TPodkladyOddeleni::TO_NAL(TPodkladyEtaze &etaz)
{
    return Jednou(etaz.TO_NAL, [&] { return Ctene().TO_NAL.ReadText(*etaz.Etaz); });
}

const QString &TPodkladyOddeleni::TO_DUVOD(TPodkladyEtaze &etaz)
{
    return Jednou(etaz.TO_DUVOD, [&] { return Ctene().TO_DUVOD.ReadText(*etaz.Etaz); });
}

qint32 TPodkladyOddeleni::Etaz_TO(TPodkladyEtaze &etaz)
{
    return Jednou(etaz.Etaz_TO, [&] { return qint32(Ctene().Etaz_TO.ReadOrd(*etaz.Etaz)); });
}

qint32 TPodkladyOddeleni::Etaz_TV(TPodkladyEtaze &etaz)
{
    return Jednou(etaz.Etaz_TV, [&] { return qint32(Ctene().Etaz_TV.ReadOrd(*etaz.Etaz)); });
}

qint32 TPodkladyOddeleni::Etaz_ZAS_CELK(TPodkladyEtaze &etaz)
{
    return Jednou(etaz.Etaz_ZAS_CELK, [&] { return qint32(Ctene().Etaz_ZAS_CELK.ReadOrd(*etaz.Etaz)); });
}

bool TPodkladyOddeleni::MusiBytMZD(TPodkladyEtaze &etaz)
{
    return Jednou(etaz.MusiBytMZD, [&] { return TMZDLesOdd::MusiBytMZD(*etaz.Etaz); });
}

bool TPodkladyOddeleni::MusiBytDTO(TPodkladyEtaze &etaz)
{
    return Jednou(etaz.MusiBytDTO, [&] { return TMZDLesOdd::MusiBytDTO(*etaz.Etaz); });
}

bool TPodkladyOddeleni::HS_JdeDoSestavDTO(TPodkladyEtaze &etaz)
{
    // The answer depends on the storey only through its management set.
    const auto it = mHS_JdeDoSestavDTO.constFind(etaz.HS);
    if (it != mHS_JdeDoSestavDTO.constEnd())
        return *it;
    const bool jde = TNazvyLesOdd::HS_JdeDoSestavDTO(*etaz.Etaz);
    mHS_JdeDoSestavDTO.insert(etaz.HS, jde);
    return jde;
}
