#include "forest/unit/LesVypocPodklady.h"

#include "forest/model/lesodd/E_LesOdd.h"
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
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN())) {
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            const int p = int(mPorosty.size());
            mPorosty.push_back({porost, v.LES_OBL.ReadText(*porost), std::nullopt});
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
