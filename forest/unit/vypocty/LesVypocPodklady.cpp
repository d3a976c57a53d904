/*
 * Holds the inputs of one compartment for the result sets, so that a value read from the model can
 * be used by several of them. Nacti flattens the tree of sub-compartments, stands, stand groups
 * and storeys into vectors, in which a parent knows the index of its first child and the number of
 * children. Species lines, the list of areas and many names are read on first request and kept
 * beside their element or in hashes by code. Those hashes outlive the compartment while the code
 * lists stay the same. Nacti must come first; Zapomen makes the next Nacti read everything again.
 */
#include "forest/unit/vypocty/LesVypocPodklady.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassProperty.h"
#include "platform/ui/Interaction.h"

#include <QStringBuilder>

namespace {

/// The published properties read here, found once.
struct TCtene
{
    // Each reference is found by class and published name, so a property renamed in the model has
    // to be renamed here too.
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
    const TPropInfo &DR_ZKR = lesvypoc::Vlastnost(TDrevina::StaticClass(), "DR_ZKR");
    const TPropInfo &ZAST = lesvypoc::Vlastnost(TDrevina::StaticClass(), "ZAST");
    const TPropInfo &TLOUSTKA = lesvypoc::Vlastnost(TDrevina::StaticClass(), "TLOUSTKA");
    const TPropInfo &DR_ZAS_CEL = lesvypoc::Vlastnost(TDrevina::StaticClass(), "DR_ZAS_CEL");
    const TPropInfo &DR_ZAS_HA = lesvypoc::Vlastnost(TDrevina::StaticClass(), "DR_ZAS_HA");
    const TPropInfo &DR_TV = lesvypoc::Vlastnost(TDrevina::StaticClass(), "DR_TV");
    const TPropInfo &DR_TO = lesvypoc::Vlastnost(TDrevina::StaticClass(), "DR_TO");
    // read by the sets of categories and municipalities
    const TPropInfo &KATEGORIE = lesvypoc::Vlastnost(TKategorie1::StaticClass(), "KATEGORIE");
    // Asked of the common base class, so one entry serves stand groups, non-forest land, other
    // plots and other land alike.
    const TPropInfo &KAT_PAR_KOD = lesvypoc::Vlastnost(TLesniPlosnyPrvek::StaticClass(), "KAT_PAR_KOD");
    const TPropInfo &LES_URAD_NazevBezCisla =
        lesvypoc::Vlastnost(TLesniPlosnyPrvek::StaticClass(), "LES_URAD_NazevBezCisla");
    const TPropInfo &LLES_URAD = lesvypoc::Vlastnost(TLesniPlosnyPrvek::StaticClass(), "LLES_URAD");
    const TPropInfo &KU_NAZ = lesvypoc::Vlastnost(TLesniPlosnyPrvek::StaticClass(), "KU_NAZ");
};

const TCtene &Ctene()
{
    // A static inside the function puts the look-ups off until the first use, instead of running
    // them at program start, when the classes may not have published their properties yet.
    static const TCtene ctene;
    return ctene;
}

} // namespace

// Drops what was kept for the previous compartment and reads the new one level by level. Species
// lines and areas are left to Dreviny() and Plochy().
void TPodkladyOddeleni::Nacti(TOddeleni &oddeleni)
{
    // The same compartment is not read again, even if the model has changed since. Zapomen clears
    // mOddeleni and so lets it through.
    if (mOddeleni.Get() == &oddeleni)
        return;
    const TCtene &v = Ctene();
    mDilce.clear();
    mPorosty.clear();
    mSkupiny.clear();
    mEtaze.clear();
    mDreviny.clear();
    // The flag has to fall together with the list: if it stayed true, Dreviny() would return the
    // emptied list as a complete one. The same holds for mPlochyNacteny and the areas.
    mDrevinyNacteny = false;
    mPlochy.clear();
    mPlochySkupin.clear();
    mPlochyNacteny = false;
    mSouctyPloch = TPametPloch();
    mODDVSeznamech.reset();
    TEntity *ciselnik = oddeleni.GetCiselnik();
    TEntity *nexor = oddeleni.GetciselNexorOwnEnt();
    // The same code may have another name in other code lists, so names are carried over to the
    // next compartment only while both owners stay the same. ZapomenNazvy sets both pointers to
    // null, so the new ones are stored after it.
    if (ciselnik != mCiselnik || nexor != mNexor) {
        ZapomenNazvy();
        mCiselnik = ciselnik;
        mNexor = nexor;
    }
    mODD = oddeleni.ODD();
    mLHC = oddeleni.OwnerLHC();
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN())) {
        // Position the new entry is about to get. The levels refer to each other by index, because
        // a growing vector may move its elements and leave pointers to them dangling.
        const int d = int(mDilce.size());
        // The number of stands is not known yet; it is filled in once the loop over them has
        // ended.
        mDilce.push_back({dilec, int(mPorosty.size()), 0});
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            const int p = int(mPorosty.size());
            TPodkladyPorostu &po = mPorosty.emplace_back();
            po.Porost = porost;
            po.Dilec = d;
            po.PrvniSkupina = int(mSkupiny.size());
            po.LES_OBL = Sdileny(v.LES_OBL.ReadText(*porost));
            po.DIL = Sdileny(dilec->DIL());
            po.POR = Sdileny(porost->POR());
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                const int s = int(mSkupiny.size());
                TPodkladySkupiny &sk = mSkupiny.emplace_back();
                sk.Skupina = skupina;
                sk.Porost = p;
                sk.PrvniEtaz = int(mEtaze.size());
                sk.Plocha = skupina->Plocha();
                sk.LT = Sdileny(v.LT.ReadText(*skupina));
                sk.SLT = Sdileny(v.SLT.ReadText(*skupina));
                sk.LVS = v.LVS.ReadOrd(*skupina);
                sk.CIL_HS = v.CIL_HS.ReadOrd(*skupina);
                sk.PSK = Sdileny(skupina->PSK());
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                    TPodkladyEtaze &e = mEtaze.emplace_back();
                    e.Etaz = etaz;
                    e.Skupina = s;
                    e.VekovyStupen = VekovyStupen(*etaz);
                    e.OBMYTI = v.OBMYTI.ReadOrd(*etaz);
                    e.OBN_DOBA = v.OBN_DOBA.ReadOrd(*etaz);
                    e.HS = v.HS.ReadOrd(*etaz);
                    // Needs e.HS, so it has to follow the line that reads it.
                    e.CIL_HSzHS = CilovyHSzHS(e.HS);
                    e.ETAZ_PP = v.ETAZ_PP.ReadFloat(*etaz);
                    e.ZAL_P = v.ZAL_P.ReadFloat(*etaz);
                    e.ZAL_DRUH = Sdileny(v.ZAL_DRUH.ReadText(*etaz));
                    e.ETAZ = Sdileny(etaz->ETAZ());
                    e.VEK = v.VEK.ReadOrd(*etaz);
                    e.ZAKM = v.ZAKM.ReadOrd(*etaz);
                    e.M_Z_ZASOBY = v.M_Z_ZASOBY.ReadOrd(*etaz);
                    e.PROC_HS = PROC_HS(*etaz);
                    e.ETAZ_PS = v.ETAZ_PS.ReadFloat(*etaz);
                    e.PRO_P = v.PRO_P.ReadFloat(*etaz);
                    e.PRO_POC = v.PRO_POC.ReadOrd(*etaz);
                    e.PRO_NAL = Sdileny(v.PRO_NAL.ReadText(*etaz));
                    e.TV_P = v.TV_P.ReadFloat(*etaz);
                    e.TV_POC = v.TV_POC.ReadOrd(*etaz);
                    e.TV_NAL = Sdileny(v.TV_NAL.ReadText(*etaz));
                    e.TO_P = v.TO_P.ReadFloat(*etaz);
                }
                // Children are appended without a gap, so the count is the growth of the vector
                // since the group began. With 4 storeys present at the start and 7 now, the group
                // has PrvniEtaz 4 and PocetEtazi 3; a group without storeys gets 0. The stands and
                // sub-compartments below are closed in the same way.
                mSkupiny[size_t(s)].PocetEtazi = int(mEtaze.size()) - mSkupiny[size_t(s)].PrvniEtaz;
            }
            mPorosty[size_t(p)].PocetSkupin = int(mSkupiny.size()) - mPorosty[size_t(p)].PrvniSkupina;
        }
        mDilce[size_t(d)].PocetPorostu = int(mPorosty.size()) - mDilce[size_t(d)].PrvniPorost;
    }
    // From here on a further Nacti for this compartment returns at once.
    mOddeleni = &oddeleni;
}

TOddeleni *TPodkladyOddeleni::Oddeleni() const
{
    // Null after Zapomen, so a method that dereferences it, such as PlochaPUPFL(), needs a loaded
    // compartment.
    return static_cast<TOddeleni *>(mOddeleni.Get());
}

TEntity *TPodkladyOddeleni::Ciselnik()
{
    return mCiselnik;
}

void TPodkladyOddeleni::Zapomen()
{
    // The vectors keep their contents for now; the next Nacti finds no matching compartment and
    // clears them.
    mOddeleni = nullptr;
    ZapomenNazvy();
}

// The answers kept by management set go together with the names. Texts already handed out stay
// valid, since a QString shares the ownership of its buffer.
void TPodkladyOddeleni::ZapomenNazvy()
{
    mCiselnik = mNexor = nullptr;
    mNazvyUradu.clear();
    mNazvyKatastru.clear();
    mKraje.clear();
    mNazvyOblasti.clear();
    mTexty.clear();
    mHS_JdeDoSestavDTO.clear();
}

// Returns the kept text of the same content, so that equal texts share one buffer through
// QString's implicit sharing. A code read from 200 species lines then takes one buffer instead of
// 200.
QString TPodkladyOddeleni::Sdileny(const QString &text)
{
    // Empty texts are left alone: a null text and an empty one compare
    // equal, and stay what each was.
    if (text.isEmpty())
        return text;
    const auto it = mTexty.constFind(text);
    if (it != mTexty.constEnd())
        return *it;
    mTexty.insert(text);
    return text;
}

// Finds the name by its code and calls `cti` only for a code not met before, so the first element
// with that code supplies the name for all later ones. The reference points into the hash: copy
// the text before another code is looked up, as an insertion may move the values.
template <class K, class F>
const QString &TPodkladyOddeleni::NazevKodu(QHash<K, QString> &nazvy, const K &kod, F cti)
{
    auto it = nazvy.find(kod);
    if (it == nazvy.end())
        it = nazvy.insert(kod, cti());
    return *it;
}

std::vector<TPodkladyDreviny> &TPodkladyOddeleni::Dreviny()
{
    // The flag decides and not an empty list, because a compartment may have no species lines at
    // all.
    if (mDrevinyNacteny)
        return mDreviny;
    const TCtene &v = Ctene();
    for (size_t i = 0; i < mEtaze.size(); ++i) {
        TPodkladyEtaze &e = mEtaze[i];
        // Written into the storey's own entry in mEtaze. Until this loop has run, PrvniDrevina and
        // PocetDrevin say nothing about the storey's species lines.
        e.PrvniDrevina = int(mDreviny.size());
        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(e.Etaz->DrevinaMN())) {
            TPodkladyDreviny &d = mDreviny.emplace_back();
            d.Drevina = drevina;
            d.Etaz = int(i);
            d.DR_ZKR = Sdileny(v.DR_ZKR.ReadText(*drevina));
            d.ZAST = v.ZAST.ReadOrd(*drevina);
            d.TLOUSTKA = v.TLOUSTKA.ReadOrd(*drevina);
            d.DR_ZAS_CEL = v.DR_ZAS_CEL.ReadOrd(*drevina);
            d.DR_ZAS_HA = v.DR_ZAS_HA.ReadOrd(*drevina);
            d.DR_TV = v.DR_TV.ReadOrd(*drevina);
            d.DR_TO = v.DR_TO.ReadOrd(*drevina);
        }
        e.PocetDrevin = int(mDreviny.size()) - e.PrvniDrevina;
    }
    mDrevinyNacteny = true;
    return mDreviny;
}

std::span<TPodkladyDreviny> TPodkladyOddeleni::Dreviny(const TPodkladyEtaze &etaz)
{
    // Must come before the range is used, as the first call is what fills PrvniDrevina and
    // PocetDrevin. `etaz` has to be the entry in mEtaze itself: a copy taken earlier would not
    // receive them.
    std::vector<TPodkladyDreviny> &dreviny = Dreviny();
    return std::span(dreviny).subspan(size_t(etaz.PrvniDrevina), size_t(etaz.PocetDrevin));
}

// Lists the areal elements stand by stand: first the stand groups, then non-forest land, other
// plots and other land. It only appends, so it relies on Nacti having emptied both lists.
void TPodkladyOddeleni::NactiPlochy()
{
    const TCtene &v = Ctene();
    mPlochySkupin.reserve(mSkupiny.size());
    const auto pridej = [&](TLesniPlosnyPrvek &prvek, TDruhPlochy druh, int porost) {
        mPlochy.push_back({&prvek, druh, porost, prvek.LES_URAD(), v.KAT_PAR_KOD.ReadOrd(prvek), prvek.Plocha(),
                           std::nullopt});
    };
    for (size_t p = 0; p < mPorosty.size(); ++p) {
        const TPodkladyPorostu &po = mPorosty[p];
        for (int s = po.PrvniSkupina; s < po.PrvniSkupina + po.PocetSkupin; ++s) {
            // Taken before pridej, so it is the position the group's entry is about to get. Groups
            // are met in the order of mSkupiny, which makes the index in mPlochySkupin the group's
            // own. With two groups and one piece of non-forest land in the first stand and one
            // group in the second, mPlochySkupin holds 0, 1, 3.
            mPlochySkupin.push_back(int(mPlochy.size()));
            pridej(*mSkupiny[size_t(s)].Skupina, TDruhPlochy::Skupina, int(p));
        }
        for (TBezlesi *bezlesi : PrvkyMnoziny<TBezlesi>(po.Porost->BezlesiMN()))
            pridej(*bezlesi, TDruhPlochy::Bezlesi, int(p));
        for (TJinyPozemek *jiny : PrvkyMnoziny<TJinyPozemek>(po.Porost->JinyPozemekMN()))
            pridej(*jiny, TDruhPlochy::JinyPozemek, int(p));
        for (TOstatni *ostatni : PrvkyMnoziny<TOstatni>(po.Porost->OstatniMN()))
            pridej(*ostatni, TDruhPlochy::Ostatni, int(p));
    }
    mPlochyNacteny = true;
}

std::vector<TPodkladyPlochy> &TPodkladyOddeleni::Plochy()
{
    if (!mPlochyNacteny)
        NactiPlochy();
    return mPlochy;
}

TPodkladyPlochy &TPodkladyOddeleni::Plocha(const TPodkladySkupiny &skupina)
{
    // Called first because it also fills mPlochySkupin on the first request.
    std::vector<TPodkladyPlochy> &plochy = Plochy();
    // The group's index comes from its address, so `skupina` must be an element of mSkupiny and
    // not a copy.
    return plochy[size_t(mPlochySkupin[size_t(&skupina - mSkupiny.data())])];
}

const QString &TPodkladyOddeleni::LES_OBL_nazev(TPodkladyPorostu &porost)
{
    // The name is looked up by the code as the stand stores it, whatever
    // LES_OBL shows of it.
    return NazevKodu(mNazvyOblasti, porost.Porost->LES_OBL(),
                     [&] { return Ctene().LES_OBL_nazev.ReadText(*porost.Porost); });
}

double TPodkladyOddeleni::PlochaPUPFL()
{
    return Plochy(*Oddeleni()).LesniPudy;
}

double TPodkladyOddeleni::PlochaPUPFL(TPodkladyPorostu &porost)
{
    return Plochy(*porost.Porost).LesniPudy;
}

// The codes of the stand's categories without repeats, in the order of the lines. The list is kept
// with the stand, so the messages about repeats appear once per loading and not on every request.
const QStringList &TPodkladyOddeleni::Kategorie(TPodkladyPorostu &porost)
{
    if (porost.Kategorie)
        return *porost.Kategorie;
    QStringList &kategorie = porost.Kategorie.emplace();
    for (TKategorie1 *radek : PrvkyMnoziny<TKategorie1>(porost.Porost->Kategorie1MN())) {
        const QString kod = Sdileny(Ctene().KATEGORIE.ReadText(*radek));
        // Letter case is ignored and the first spelling stays: lines "A", "B", "a" give "A", "B"
        // and one message. Counting the repeat would enter the stand's area twice under one
        // category.
        if (kategorie.contains(kod, Qt::CaseInsensitive)) {
            platform::ui::interaction().message(TNazvyLesOdd::CeleOznaceni(*porost.Porost)
                                                + QStringLiteral(" má kategorii ") + kod
                                                + QStringLiteral(" vícekrát, počítá se jednou."));
            continue;
        }
        kategorie.append(kod);
    }
    return kategorie;
}

double TPodkladyOddeleni::RedukovanaPlochaDrDleZasoby(TPodkladyDreviny &drevina)
{
    // The leading :: below picks the free function; without it the member of the same name would
    // hide it.
    if (!drevina.RedukovanaPlochaDrDleZasoby)
        drevina.RedukovanaPlochaDrDleZasoby =
            ::RedukovanaPlochaDrDleZasoby(*drevina.Drevina, mEtaze[size_t(drevina.Etaz)].Etaz);
    return *drevina.RedukovanaPlochaDrDleZasoby;
}

const QString &TPodkladyOddeleni::LES_URAD_NazevBezCisla(TPodkladyPlochy &plocha)
{
    // Kept on two levels: by number in the hash, shared by elements with the same LLES_URAD, and
    // as a copy in the entry. The reference returned is to the copy, so later insertions into the
    // hash do not affect it.
    if (!plocha.LES_URAD_NazevBezCisla)
        plocha.LES_URAD_NazevBezCisla = NazevKodu(mNazvyUradu, qint32(Ctene().LLES_URAD.ReadOrd(*plocha.Prvek)), [&] {
            return Ctene().LES_URAD_NazevBezCisla.ReadText(*plocha.Prvek);
        });
    return *plocha.LES_URAD_NazevBezCisla;
}

const QString &TPodkladyOddeleni::KU_NAZ(TPodkladySkupiny &skupina)
{
    // The name is not kept in the group, so the reference returned is the one into the hash, with
    // the limit described at NazevKodu.
    return NazevKodu(mNazvyKatastru, skupina.Skupina->KU_KOD(),
                     [&] { return Ctene().KU_NAZ.ReadText(*skupina.Skupina); });
}

const QString &TPodkladyOddeleni::CeleOznaceni(TPodkladySkupiny &skupina)
{
    // Kept in the group, so several result sets reporting progress on it have the text built once.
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
    // `cti` finishes before the value is stored. It may ask for other kept values, as
    // CisloORG_UROVEN1 does with ORG_UROVEN1, but not for the one it is filling.
    if (!hodnota)
        hodnota = cti();
    return *hodnota;
}

} // namespace

double TPodkladyOddeleni::POR_P(TPodkladyPorostu &porost)
{
    return Plochy(*porost.Porost).Porostu;
}

double TPodkladyOddeleni::PlochaBezlesi(TPodkladyPorostu &porost)
{
    return Plochy(*porost.Porost).Bezlesi;
}

const QString &TPodkladyOddeleni::ORG_UROVEN1(TPodkladyPorostu &porost)
{
    return Jednou(porost.ORG_UROVEN1, [&] { return TNazvyLesOdd::OrgUroven(*porost.Porost, 1); });
}

const QString &TPodkladyOddeleni::ORG_UROVEN2(TPodkladyPorostu &porost)
{
    return Jednou(porost.ORG_UROVEN2, [&] { return TNazvyLesOdd::OrgUroven(*porost.Porost, 2); });
}

qint32 TPodkladyOddeleni::CisloORG_UROVEN1(TPodkladyPorostu &porost)
{
    // Converts the kept text, so asking for the number first also fills ORG_UROVEN1.
    return Jednou(porost.CisloORG_UROVEN1, [&] { return qint32(TextNaCislo(ORG_UROVEN1(porost))); });
}

qint32 TPodkladyOddeleni::CisloORG_UROVEN2(TPodkladyPorostu &porost)
{
    return Jednou(porost.CisloORG_UROVEN2, [&] { return qint32(TextNaCislo(ORG_UROVEN2(porost))); });
}

// Part of a key made of both levels, each padded to 3 and followed by "-": levels "7" and "12"
// give "--7--12-". The padding keeps short levels at the same width, so their positions in the key
// agree.
const QString &TPodkladyOddeleni::UrovneVKlici(TPodkladyPorostu &porost)
{
    return Jednou(porost.UrovneVKlici, [&] {
        // Blanks are trimmed first, or they would take up the width meant for the padding. The
        // conversion to QString ends the % expression here, as its unfinished form may refer to
        // temporaries that are gone when the lambda returns.
        return QString(DoplnZleva(ORG_UROVEN1(porost).trimmed(), 3, u'-') % u'-'
                       % DoplnZleva(ORG_UROVEN2(porost).trimmed(), 3, u'-') % u'-');
    });
}

const QString &TPodkladyOddeleni::OznaceniVSeznamech(const TPodkladyEtaze &etaz)
{
    // The inputs' own entry of the storey, which keeps the designation.
    TPodkladyEtaze &vlastni = mEtaze[size_t(&etaz - mEtaze.data())];
    return Jednou(vlastni.OznaceniVSeznamech, [&] {
        // The padded compartment number is the same for every storey, so it is made once and reset
        // by Nacti. Compartment 12 with sub-compartment "A", stand "a", group "5" and storey "1"
        // gives "-12Aa51".
        const QString &odd = Jednou(mODDVSeznamech, [&] { return DoplnZleva(QString::number(mODD), 3, u'-'); });
        const TPodkladySkupiny &skupina = Skupina(etaz);
        const TPodkladyPorostu &porost = mPorosty[size_t(skupina.Porost)];
        // One allocation: a list names every storey it takes.
        return QString(odd % porost.DIL % porost.POR % skupina.PSK % etaz.ETAZ);
    });
}

// Repeated codes stay in the text, unlike in Kategorie: lines "A", blanks, "B", "A" give "A/B/A".
// A stand without category lines gives an empty text.
const QString &TPodkladyOddeleni::KategorieVcetnePrekryvu(TPodkladyPorostu &porost)
{
    // As the model joins them: every line's code, a code of blanks left out,
    // read through the property found once instead of by name per line.
    return Jednou(porost.KategorieVcetnePrekryvu, [&] {
        QString spojene;
        for (TKategorie1 *radek : PrvkyMnoziny<TKategorie1>(porost.Porost->Kategorie1MN())) {
            const QString kod = Ctene().KATEGORIE.ReadText(*radek);
            if (JenMezery(kod))
                continue;
            // The separator goes in only when a code is already there, so a skipped line leaves no
            // stray slash at the start or in the middle.
            if (!spojene.isEmpty())
                spojene += u'/';
            spojene += kod;
        }
        return Sdileny(spojene);
    });
}

const QString &TPodkladyOddeleni::StareOzn(TPodkladySkupiny &skupina)
{
    return Jednou(skupina.StareOzn, [&] { return Ctene().StareOzn.ReadText(*skupina.Skupina); });
}

const QString &TPodkladyOddeleni::KRAJ(TPodkladySkupiny &skupina)
{
    // Keyed by the LLES_URAD number like the names of the offices, but in a hash of its own, since
    // the same number leads to a different text there.
    return NazevKodu(mKraje, qint32(Ctene().LLES_URAD.ReadOrd(*skupina.Skupina)),
                     [&] { return TNazvyLesOdd::KRAJ(*skupina.Skupina); });
}

const QString &TPodkladyOddeleni::DTO_Text(TPodkladySkupiny &skupina)
{
    return Jednou(skupina.DTO_Text, [&] { return TNazvyLesOdd::DTO_Text(*skupina.Skupina); });
}

const QString &TPodkladyOddeleni::TO_NAL(TPodkladyEtaze &etaz)
{
    // Nacti does not read this text; it is fetched for the storeys that are asked about and then
    // kept with them. TO_DUVOD works the same way.
    return Jednou(etaz.TO_NAL, [&] { return Sdileny(Ctene().TO_NAL.ReadText(*etaz.Etaz)); });
}

const QString &TPodkladyOddeleni::TO_DUVOD(TPodkladyEtaze &etaz)
{
    return Jednou(etaz.TO_DUVOD, [&] { return Sdileny(Ctene().TO_DUVOD.ReadText(*etaz.Etaz)); });
}

// Adds up one field of the storey's species lines, chosen by a pointer to member: values 12, 0 and
// 30 give 42. A storey without species lines gives 0. The first call reads the species lines of
// the whole compartment.
qint32 TPodkladyOddeleni::SoucetDrevin(const TPodkladyEtaze &etaz, qint32 TPodkladyDreviny::*hodnota)
{
    qint32 soucet = 0;
    for (const TPodkladyDreviny &drevina : Dreviny(etaz))
        soucet += drevina.*hodnota;
    return soucet;
}

qint32 TPodkladyOddeleni::Etaz_TO(TPodkladyEtaze &etaz)
{
    // The sum is made anew on each call and not kept, so it follows a change made to the entries
    // in mDreviny.
    return SoucetDrevin(etaz, &TPodkladyDreviny::DR_TO);
}

qint32 TPodkladyOddeleni::Etaz_TV(TPodkladyEtaze &etaz)
{
    return SoucetDrevin(etaz, &TPodkladyDreviny::DR_TV);
}

qint32 TPodkladyOddeleni::Etaz_ZAS_CELK(TPodkladyEtaze &etaz)
{
    return SoucetDrevin(etaz, &TPodkladyDreviny::DR_ZAS_CEL);
}

bool TPodkladyOddeleni::MusiBytMZD(TPodkladyEtaze &etaz)
{
    // mLHC is the owner read by Nacti, so the answer belongs to the compartment now loaded.
    return Jednou(etaz.MusiBytMZD, [&] { return TMZDLesOdd::MusiBytMZD(*etaz.Etaz, mLHC); });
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
