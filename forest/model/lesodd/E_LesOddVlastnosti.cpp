// The published properties of the element tree, one line per property in
// the order stored files and scripts know them. A name after a field's own
// name is its second published name; NotStored marks names that stored
// element files do not carry.
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/lesmiry/E_LesOddHS.h" // management set from the management-set tables
#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesmiry/E_LesOddOchrana.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOddPorostOperace.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/lesmiry/E_LesOddTabulkyPloch.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/rutiny/LesRutiny.h"

#include "framework/elements/E_ClassBuilder.h"

#include <bit>

namespace {

/// The value an absent block of rarely filled fields reads as: zero (not
/// minus zero) and the null text (not an empty one), so that what was set
/// reads back as it was.
bool JePrazdnaHodnota(qint32 Hodnota) { return Hodnota == 0; }
bool JePrazdnaHodnota(double Hodnota) { return std::bit_cast<quint64>(Hodnota) == 0; }
bool JePrazdnaHodnota(const QString &Hodnota) { return Hodnota.isNull(); }

} // namespace

#define LESODD_CLASS(Cls, Base) NEXOR_IMPLEMENT_CLASS(Cls, Base, "E_LesOdd")

LESODD_CLASS(TLesniPrvek, TObecnyLesniPrvek)
LESODD_CLASS(TLesniSlozenyPrvek, TLesniPrvek)
LESODD_CLASS(TLHC, TLesniSlozenyPrvek)
LESODD_CLASS(TOddeleni, TLesniSlozenyPrvek)
LESODD_CLASS(TDilec, TLesniSlozenyPrvek)
LESODD_CLASS(TPorost, TLesniSlozenyPrvek)
LESODD_CLASS(TLesniPlosnyPrvek, TLesniPrvek)
LESODD_CLASS(TPorostniSkupina, TLesniPlosnyPrvek)
LESODD_CLASS(TCastParcely, TLesniPlosnyPrvek)
LESODD_CLASS(TLesniPlosnyNeporostniPrvek, TLesniPlosnyPrvek)
LESODD_CLASS(TBezlesi, TLesniPlosnyNeporostniPrvek)
LESODD_CLASS(TJinyPozemek, TLesniPlosnyNeporostniPrvek)
LESODD_CLASS(TOstatni, TLesniPlosnyNeporostniPrvek)
LESODD_CLASS(TEtaz, TLesniPrvek)
LESODD_CLASS(TDrevina, TLesniPrvek)
LESODD_CLASS(TPoskozeni, TLesniPrvek)
LESODD_CLASS(TZalesneni, TLesniPrvek)
LESODD_CLASS(TKategorie1, TLesniPrvek)
LESODD_CLASS(TZvlSt, TLesniPrvek)
LESODD_CLASS(TOrg_Uroven, TLesniPrvek)
LESODD_CLASS(TNasobny_LongInt, TObecnyLesniPrvek)
LESODD_CLASS(TNasobny_Vlastnik, TObecnyLesniPrvek)
LESODD_CLASS(TLHCMoje, TLHC)
LESODD_CLASS(TOddeleniMoje, TOddeleni)
LESODD_CLASS(TDilecMoje, TDilec)
LESODD_CLASS(TPorostMoje, TPorost)
LESODD_CLASS(TPorostniSkupinaMoje, TPorostniSkupina)
LESODD_CLASS(TRadekPole, TElement)
LESODD_CLASS(TFPole, TOwnerEntity)
LESODD_CLASS(TOwPopisText, TOwnerEntity)
LESODD_CLASS(TOddeleniMN, TLesniMnozina)
LESODD_CLASS(TDilecMN, TLesniMnozina)
LESODD_CLASS(TPorostMN, TLesniMnozina)
LESODD_CLASS(TPorostniSkupinaMN, TLesniMnozina)
LESODD_CLASS(TEtazMN, TLesniMnozina)
LESODD_CLASS(TDrevinaMN, TLesniMnozina)
LESODD_CLASS(TPoskozeniMN, TLesniMnozina)
LESODD_CLASS(TZalesneniMN, TLesniMnozina)
LESODD_CLASS(TBezlesiMN, TLesniMnozina)
LESODD_CLASS(TJinyPozemekMN, TLesniMnozina)
LESODD_CLASS(TOstatniMN, TLesniMnozina)
LESODD_CLASS(TKategorie1MN, TLesniMnozina)
LESODD_CLASS(TZvlStMN, TLesniMnozina)
LESODD_CLASS(TOrg_UrovenMN, TLesniMnozina)
LESODD_CLASS(TCastParcelyMN, TLesniMnozina)
LESODD_CLASS(TNasobny_LongIntMN, TLesniMnozina)
LESODD_CLASS(TNasobny_VlastnikMN, TLesniMnozina)
LESODD_CLASS(TOwPopisTextMN, TLesniMnozina)
#undef LESODD_CLASS

// Classes that publish nothing of their own.
template <class T> static void Nic(TPropertyBuilder<T> &) {}
void TLHCMoje::DeclareProperties(TPropertyBuilder<TLHCMoje> &p) { Nic(p); }
void TOddeleniMoje::DeclareProperties(TPropertyBuilder<TOddeleniMoje> &p) { Nic(p); }
void TDilecMoje::DeclareProperties(TPropertyBuilder<TDilecMoje> &p) { Nic(p); }
void TPorostMoje::DeclareProperties(TPropertyBuilder<TPorostMoje> &p) { Nic(p); }
void TPorostniSkupinaMoje::DeclareProperties(TPropertyBuilder<TPorostniSkupinaMoje> &p) { Nic(p); }
void TFPole::DeclareProperties(TPropertyBuilder<TFPole> &p) { Nic(p); }
void TOwPopisText::DeclareProperties(TPropertyBuilder<TOwPopisText> &p) { Nic(p); }
void TDilecMN::DeclareProperties(TPropertyBuilder<TDilecMN> &p) { p.Element<TDilec>("Dilec", &TDilecMN::Dilec).NotStored(); }
void TOddeleniMN::DeclareProperties(TPropertyBuilder<TOddeleniMN> &p) { p.Element<TOddeleni>("Oddeleni", &TOddeleniMN::Oddeleni).NotStored(); }
void TPorostMN::DeclareProperties(TPropertyBuilder<TPorostMN> &p) { p.Element<TPorost>("Porost", &TPorostMN::Porost).NotStored(); }
void TPorostniSkupinaMN::DeclareProperties(TPropertyBuilder<TPorostniSkupinaMN> &p) { p.Element<TPorostniSkupina>("PorostniSkupina", &TPorostniSkupinaMN::PorostniSkupina).NotStored(); }
void TEtazMN::DeclareProperties(TPropertyBuilder<TEtazMN> &p) { p.Element<TEtaz>("Etaz", &TEtazMN::Etaz).NotStored(); }
void TDrevinaMN::DeclareProperties(TPropertyBuilder<TDrevinaMN> &p) { p.Element<TDrevina>("Drevina", &TDrevinaMN::Drevina).NotStored(); OdvozeneVlastnosti(p); }
void TPoskozeniMN::DeclareProperties(TPropertyBuilder<TPoskozeniMN> &p) { p.Element<TPoskozeni>("Poskozeni", &TPoskozeniMN::Poskozeni).NotStored(); }
void TZalesneniMN::DeclareProperties(TPropertyBuilder<TZalesneniMN> &p) { p.Element<TZalesneni>("Zalesneni", &TZalesneniMN::Zalesneni).NotStored(); OdvozeneVlastnosti(p); }
void TBezlesiMN::DeclareProperties(TPropertyBuilder<TBezlesiMN> &p) { p.Element<TBezlesi>("Bezlesi", &TBezlesiMN::Bezlesi).NotStored(); }
void TJinyPozemekMN::DeclareProperties(TPropertyBuilder<TJinyPozemekMN> &p) { p.Element<TJinyPozemek>("JinyPozemek", &TJinyPozemekMN::JinyPozemek).NotStored(); }
void TOstatniMN::DeclareProperties(TPropertyBuilder<TOstatniMN> &p) { p.Element<TOstatni>("Ostatni", &TOstatniMN::Ostatni).NotStored(); }
void TKategorie1MN::DeclareProperties(TPropertyBuilder<TKategorie1MN> &p) { p.Element<TKategorie1>("Kategorie1", &TKategorie1MN::Kategorie1).NotStored(); TNazvyLesOdd::Vlastnosti(p); TKategorieLesOdd::Vlastnosti(p); }
void TZvlStMN::DeclareProperties(TPropertyBuilder<TZvlStMN> &p) { p.Element<TZvlSt>("ZvlSt", &TZvlStMN::ZvlSt).NotStored(); TKategorieLesOdd::Vlastnosti(p); }
void TOrg_UrovenMN::DeclareProperties(TPropertyBuilder<TOrg_UrovenMN> &p) { p.Element<TOrg_Uroven>("Org_Uroven", &TOrg_UrovenMN::Org_Uroven).NotStored(); }
void TCastParcelyMN::DeclareProperties(TPropertyBuilder<TCastParcelyMN> &p) { p.Element<TCastParcely>("CastParcely", &TCastParcelyMN::CastParcely).NotStored(); }
void TNasobny_LongIntMN::DeclareProperties(TPropertyBuilder<TNasobny_LongIntMN> &p) { Nic(p); }
void TNasobny_VlastnikMN::DeclareProperties(TPropertyBuilder<TNasobny_VlastnikMN> &p) { Nic(p); }
void TOwPopisTextMN::DeclareProperties(TPropertyBuilder<TOwPopisTextMN> &p) { Nic(p); }

void TLesniPrvek::DeclareProperties(TPropertyBuilder<TLesniPrvek> &p)
{
    using T = TLesniPrvek;
    p.Integer("KontrolaP0110", FieldOf(&T::mKontrolaP0110));
    p.Boolean("JeNactenCely", FieldOf(&T::mJeNactenCely)).NotStored();
    p.Boolean("VytvorenCtenim", &T::VytvorenCtenim, &T::SetVytvorenCtenim).NotStored();
    p.Element<TKategorie1MN>("Kategorie1MN", &T::Kategorie1MN).NotStored();
    p.Element<TZvlStMN>("ZvlStMN", &T::ZvlStMN).NotStored();
    p.Element<TOrg_UrovenMN>("Org_UrovenMN", &T::Org_UrovenMN).NotStored();
    p.Element<TLHC>("OwnerLHC", &T::OwnerLHC).NotStored();
    p.Element<TPorost>("OwnerPorost", &T::OwnerPorost).NotStored();
    OdvozeneVlastnosti(p); // derived stand values
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
}

void TLesniSlozenyPrvek::DeclareProperties(TPropertyBuilder<TLesniSlozenyPrvek> &p)
{
    OdvozeneVlastnosti(p);
    TabulkyPlochVlastnosti(p);
}

void TLHC::DeclareProperties(TPropertyBuilder<TLHC> &p)
{
    using T = TLHC;
    p.Integer("LHC_KOD", FieldOf(&T::mLHC_KOD));
    p.Integer("LHC_KOD_XML", &TPristupyLesOdd::LHC_KOD_XML, [](T &x, qint32 v) { x.mLHC_KOD = v; }).NotStored();
    p.Integer("LHC_KOD_ID", FieldOf(&T::mLHC_KOD_ID));
    p.String("LHC_NAZ", FieldOf(&T::mLHC_NAZ));
    p.String("LHP_OD", FieldOf(&T::mLHP_OD));
    p.String("LHO_OD", FieldOf(&T::mLHP_OD));
    p.String("LHP_DO", FieldOf(&T::mLHP_DO));
    p.String("LHO_DO", FieldOf(&T::mLHP_DO));
    p.String("PUVOD_DAT", FieldOf(&T::mPUVOD_DAT));
    p.String("MAVEX_KOD", &TNazvyLesOdd::MAVEX_KOD, &TNazvyLesOdd::SetMAVEX_KOD);
    p.Integer("ETAT_TO", FieldOf(&T::mETAT_TO));
    p.Integer("ETAT_TO_XML", FieldOf(&T::mETAT_TO)).NotStored();
    p.Integer("ETAT_TV", FieldOf(&T::mETAT_TV));
    p.Integer("ETAT_TV_XML", FieldOf(&T::mETAT_TV)).NotStored();
    p.Integer("ETAT", FieldOf(&T::mETAT));
    p.String("LHP_ZORVAN", FieldOf(&T::mLHP_ZORVAN));
    p.String("LHO_ZORVAN", FieldOf(&T::mLHP_ZORVAN)).NotStored();
    p.Integer("ETAT_TVYB", FieldOf(&T::mETAT_TVYB));
    p.String("LHP_Z_OD", FieldOf(&T::mLHP_Z_OD));
    p.String("LHO_Z_OD", FieldOf(&T::mLHP_Z_OD)).NotStored();
    p.String("LHP_Z_DO", FieldOf(&T::mLHP_Z_DO));
    p.String("LHO_Z_DO", FieldOf(&T::mLHP_Z_DO)).NotStored();
    p.String("LHP_Z_ZORVAN", FieldOf(&T::mLHP_Z_ZORVAN));
    p.String("LHO_Z_ZORVAN", FieldOf(&T::mLHP_Z_ZORVAN)).NotStored();
    p.Integer("TEZ_PROC", FieldOf(&T::mTEZ_PROC));
    p.Integer("NOR_PAS", FieldOf(&T::mNOR_PAS));
    p.Integer("LHC_PN_PRO", FieldOf(&T::mLHC_PN_PRO));
    p.Integer("LHC_IND", FieldOf(&T::mLHC_IND));
    p.Integer("LHC_IND_TV", FieldOf(&T::mLHC_IND_TV));
    p.Integer("LHC_IND_TO", FieldOf(&T::mLHC_IND_TO));
    p.Integer("LHC_MAX", FieldOf(&T::mLHC_MAX));
    p.String("LHP_LIC", FieldOf(&T::mLHP_LIC));
    p.String("LHO_LIC", FieldOf(&T::mLHP_LIC)).NotStored();
    p.String("LHP_Z_LIC", FieldOf(&T::mLHP_Z_LIC));
    p.String("LHO_Z_LIC", FieldOf(&T::mLHP_Z_LIC)).NotStored();
    p.Float("MVYCH_DO40", FieldOf(&T::mMVYCH_DO40));
    p.Float("VYCH_DO40", FieldOf(&T::mVYCH_DO40));
    p.Integer("LHP_NEZDAR", FieldOf(&T::mLHP_NEZDAR));
    p.Integer("LHO_NEZDAR", FieldOf(&T::mLHP_NEZDAR));
    p.String("KU_DATUM", FieldOf(&T::mKU_DATUM));
    p.Boolean("VerzeProZeru1", FieldOf(&T::mVerzeProZeru1));
    p.Boolean("VerzeProSLPZelvory", FieldOf(&T::mVerzeProSLPZelvory));
    p.Boolean("VerzeProHoval", FieldOf(&T::mVerzeProHoval));
    p.Boolean("VerzeProJelmensko", FieldOf(&T::mVerzeProJelmensko));
    p.Boolean("ExportProZIR", FieldOf(&T::mExportProZIR));
    p.String("LHO", &TPristupyLesOdd::LHO, &TPristupyLesOdd::SetLHO);
    p.Element<TOddeleniMN>("OddeleniMN", &T::OddeleniMN).NotStored();
    p.Element<TOddeleni>("AktualniOddeleni", &T::AktualniOddeleni).NotStored();
    p.Element<TOddeleni>("AktualniOddeleniVzdy", &T::AktualniOddeleniVzdy).NotStored();
    p.Element<TDilec>("AktualniDilecVzdy", &T::AktualniDilecVzdy).NotStored();
    p.Element<TPorost>("AktualniPorostVzdy", &T::AktualniPorostVzdy).NotStored();
    p.Element<TZvlSt>("AktualniZvlStVzdy", &T::AktualniZvlStVzdy).NotStored();
    p.Element<TPorostniSkupina>("AktualniPorostniSkupinaVzdy", &T::AktualniPorostniSkupinaVzdy).NotStored();
    p.Element<TEtaz>("AktualniEtazVzdy", &T::AktualniEtazVzdy).NotStored();
    p.Element<TDrevina>("AktualniDrevinaVzdy", &T::AktualniDrevinaVzdy).NotStored();
    p.Element<TDrevina>("AktualniDrevinaVzdyN", &T::AktualniDrevinaVzdyN).NotStored();
    p.Element<TPoskozeni>("AktualniPoskozeniVzdy", &T::AktualniPoskozeniVzdy).NotStored();
    p.Element<TZalesneni>("AktualniZalesneniVzdy", &T::AktualniZalesneniVzdy).NotStored();
    p.Element<TZalesneni>("AktualniZalesneniVzdyN", &T::AktualniZalesneniVzdyN).NotStored();
    p.Element<TJinyPozemek>("AktualniJinyPozemekVzdy", &T::AktualniJinyPozemekVzdy).NotStored();
    p.Element<TOstatni>("AktualniOstatniVzdy", &T::AktualniOstatniVzdy).NotStored();
    p.Element<TBezlesi>("AktualniBezlesiVzdy", &T::AktualniBezlesiVzdy).NotStored();
    p.Element<TOddeleni>("AktualniOddeleniKdyzJe", &T::AktualniOddeleniKdyzJe).NotStored();
    p.Element<TDilec>("AktualniDilecKdyzJe", &T::AktualniDilecKdyzJe).NotStored();
    p.Element<TPorost>("AktualniPorostKdyzJe", &T::AktualniPorostKdyzJe).NotStored();
    p.Element<TPorostniSkupina>("AktualniPorostniSkupinaKdyzJe", &T::AktualniPorostniSkupinaKdyzJe).NotStored();
    p.Element<TEtaz>("AktualniEtazKdyzJe", &T::AktualniEtazKdyzJe).NotStored();
    p.Element<TDrevina>("AktualniDrevinaKdyzJe", &T::AktualniDrevinaKdyzJe).NotStored();
    p.Element<TPoskozeni>("AktualniPoskozeniKdyzJe", &T::AktualniPoskozeniKdyzJe).NotStored();
    p.Element<TZalesneni>("AktualniZalesneniKdyzJe", &T::AktualniZalesneniKdyzJe).NotStored();
    p.Element<TJinyPozemek>("AktualniJinyPozemekKdyzJe", &T::AktualniJinyPozemekKdyzJe).NotStored();
    p.Element<TOstatni>("AktualniOstatniKdyzJe", &T::AktualniOstatniKdyzJe).NotStored();
    p.Element<TBezlesi>("AktualniBezlesiKdyzJe", &T::AktualniBezlesiKdyzJe).NotStored();
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
}

void TOddeleni::DeclareProperties(TPropertyBuilder<TOddeleni> &p)
{
    using T = TOddeleni;
    p.Integer("ODD", &T::ODD, &T::SetODD);
    p.Integer("ODD_ID", &T::RId, &T::SetRId).NotStored();
    p.Boolean("Ulozeno", FieldOf(&T::mUlozeno)).NotStored();
    p.Element<TDilecMN>("DilecMN", &T::DilecMN).NotStored();
    p.Element<TDilecMN>("SmazanyDilecMN", &T::SmazanyDilecMN).NotStored();
    p.Element<TDilec>("Dilec", &T::Dilec).NotStored();
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
}

void TDilec::DeclareProperties(TPropertyBuilder<TDilec> &p)
{
    using T = TDilec;
    p.String("DIL", &T::DIL, &T::SetDIL);
    p.Element<TPorostMN>("PorostMN", &T::PorostMN).NotStored();
    p.Element<TPorostMN>("SmazanyPorostMN", &T::SmazanyPorostMN).NotStored();
    p.Element<TPorost>("AktualniPorost", &T::AktualniPorost).NotStored();
    p.Element<TOddeleni>("OwnerOddeleni", &T::OwnerOddeleni).NotStored();
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
}

void TPorost::DeclareProperties(TPropertyBuilder<TPorost> &p)
{
    using T = TPorost;
    p.String("POR", &T::POR, &T::SetPOR);
    p.String("PAS_OHR", &TPristupyLesOdd::PAS_OHR, [](T &x, const QString &v) { x.mPAS_OHR = v; });
    p.String("PAS_OHR_XML", &TPristupyLesOdd::PAS_OHR_XML, [](T &x, const QString &v) { x.mPAS_OHR = v; }).NotStored();
    p.String("LES_OBL", &TPristupyLesOdd::LES_OBL, &T::SetLES_OBL);
    p.String("LES_PODOBL", &T::LES_PODOBL, &T::SetLES_PODOBL);
    p.String("LES_OBL_XML", [](T &x) { return BezMezer(TPristupyLesOdd::LES_OBL(x)); }, &T::SetLES_OBL).NotStored();
    p.String("LES_PODOBL_XML", [](T &x) { return BezMezer(x.mLES_PODOBL); }, &T::SetLES_PODOBL).NotStored();
    p.Integer("KAT_SPEC", FieldOf(&T::mKAT_SPEC));
    p.String("MAJ_KOD", FieldOf(&T::mMAJ_KOD));
    p.Integer("MAJ_DRUH", FieldOf(&T::mMAJ_DRUH));
    p.String("SDR_POR", FieldOf(&T::mSDR_POR));
    p.String("DRUH_POZ", FieldOf(&T::mDRUH_POZ));
    p.String("OLH_98", FieldOf(&T::mOLH_98));
    p.String("OLH_98n", FieldOf(&T::mOLH_98));
    // The note lines are a list of their own; the stand's text columns read and write them.
    p.Opaque("POR_TEXT", TTypeKind::tkClass);
    p.String("HIST_ROZD", FieldOf(&T::mHIST_ROZD));
    p.Integer("HIST_LHC", FieldOf(&T::mHIST_LHC));
    p.String("HIST_LHPOD", FieldOf(&T::mHIST_LHPOD));
    p.String("KATEG_ST", FieldOf(&T::mKATEG_ST));
    p.Integer("DRUH_UZIV_ST", FieldOf(&T::mDRUH_UZIV_ST));
    p.String("TER_SK_POR_ST", FieldOf(&T::mTER_SK_POR_ST));
    p.String("ZONACE", FieldOf(&T::mZONACE));
    p.String("PODZONA", FieldOf(&T::mZONACE));
    p.Integer("CISLO_ZONY", FieldOf(&T::mCISLO_ZONY));
    p.Integer("EVCISLO_ZONY", FieldOf(&T::mCISLO_ZONY));
    p.String("Vyb_Les", FieldOf(&T::mVyb_Les));
    p.Integer("BezPrir", FieldOf(&T::mBezPrir));
    TabulkyPlochVlastnosti(p);
    p.Element<TPorostniSkupinaMN>("PorostniSkupinaMN", &T::PorostniSkupinaMN).NotStored();
    p.Element<TBezlesiMN>("BezlesiMN", &T::BezlesiMN).NotStored();
    p.Element<TJinyPozemekMN>("JinyPozemekMN", &T::JinyPozemekMN).NotStored();
    p.Element<TOstatniMN>("OstatniMN", &T::OstatniMN).NotStored();
    p.Element<TBezlesiMN>("SmazanyBezlesiMN", &T::SmazanyBezlesiMN).NotStored();
    p.Element<TJinyPozemekMN>("SmazanyJinyPozemekMN", &T::SmazanyJinyPozemekMN).NotStored();
    p.Element<TOstatniMN>("SmazanyOstatniMN", &T::SmazanyOstatniMN).NotStored();
    p.Element<TPorostniSkupinaMN>("SmazanyPorostniSkupinaMN", &T::SmazanyPorostniSkupinaMN).NotStored();
    p.Element<TDilec>("OwnerDilec", &T::OwnerDilec).NotStored();
    TOchranaAStatutyLesOdd::Vlastnosti(p); // special statuses and owner
    OdvozeneVlastnosti(p); // derived stand values
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
    TKategorieLesOdd::Vlastnosti(p); // categories and statuses from the per-stand tables
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
}

void TLesniPlosnyPrvek::DeclareProperties(TPropertyBuilder<TLesniPlosnyPrvek> &p)
{
    using T = TLesniPlosnyPrvek;
    p.Float("StaraPlocha", FieldOf(&T::mStaraPlocha));
    p.Float("Plocha0", FieldOf(&T::mPlocha0));
    p.Float("Vymera", FieldOf(&T::mVymera));
    p.Float("Plocha", &T::Plocha, &T::SetPlocha);
    p.Float("PlochaDleP0110", FieldOf(&T::mPlochaDleP0110));
    p.Float("VymeraDleP0110", FieldOf(&T::mVymeraDleP0110));
    p.Integer("KVAL_P", FieldOf(&T::mKVAL_P));
    p.Integer("KAT_PAR_KOD", FieldOf(&T::mKAT_PAR_KOD));
    p.Integer("POT_VLAST", FieldOf(&T::mKAT_PAR_KOD)).NotStored();
    p.String("SKUPPARC", FieldOf(&T::mSKUPPARC));
    p.Integer("LLES_URAD", FieldOf(&T::mLLES_URAD));
    p.Integer("KU_KOD", FieldOf(&T::mKU_KOD));
    p.Boolean("PouzivatPlochuJakoVymeru", FieldOf(&T::mPouzivatPlochuJakoVymeru));
    p.String("Zona1", FieldOf(&T::mZona1));
    p.String("PLT", FieldOf(&T::mPLT));
    p.String("LT", [](T &x) { return x.mLT; }, [](T &x, const QString &v) { x.mLT = v.toUpper(); });
    p.String("SLT", &SLT, [](T &x, const QString &v) { x.mSLT = v; });
    p.Integer("PO_KOD", FieldOf(&T::mPO_KOD));
    p.Integer("CHKO_KOD", FieldOf(&T::mCHKO_KOD));
    p.Integer("CHKO_Z_KOD", FieldOf(&T::mCHKO_Z_KOD));
    p.Integer("NP_KOD", FieldOf(&T::mNP_KOD));
    p.Integer("NP_Z_KOD", FieldOf(&T::mNP_Z_KOD));
    p.Integer("PP_KOD", FieldOf(&T::mPP_KOD));
    p.Integer("PR_KOD", FieldOf(&T::mPR_KOD));
    p.Integer("SCHU_KOD", FieldOf(&T::mSCHU_KOD));
    p.Integer("LVS", FieldOf(&T::mLVS));
    p.String("MNG_REZIM", FieldOf(&T::mMNG_REZIM));
    p.String("TRV_KOD_1", FieldOf(&T::mMNG_REZIM));
    p.Element<TNasobny_LongIntMN>("EVL_KODmn", &T::EVL_KODmn).NotStored();
    p.Element<TNasobny_LongIntMN>("NPP_KODmn", &T::NPP_KODmn).NotStored();
    p.Element<TNasobny_LongIntMN>("NPR_KODmn", &T::NPR_KODmn).NotStored();
    p.Element<TNasobny_VlastnikMN>("Nasobny_VlastnikMN", &T::Nasobny_VlastnikMN).NotStored();
    TOchranaAStatutyLesOdd::Vlastnosti(p); // nature protection, office, telephone numbers
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
}

void TPorostniSkupina::DeclareProperties(TPropertyBuilder<TPorostniSkupina> &p)
{
    using T = TPorostniSkupina;
    using R = T::TRidkaPole;
    // The rarely filled fields read as empty while their block is not made;
    // writing the empty value makes none.
    const auto cteni = [](auto pole) { return [pole](T &x) { return x.Ridka().*pole; }; };
    const auto zapis = [](auto pole) {
        return [pole](T &x, auto v) {
            if (x.mRidka || !JePrazdnaHodnota(v))
                x.RidkaKZapisu().*pole = v;
        };
    };
    p.String("PSK", &T::PSK, &T::SetPSK);
    p.String("PSK_XML", &TPristupyLesOdd::PSK_XML, &T::SetPSK).NotStored();
    p.Integer("PRIB_VZD", FieldOf(&T::mPRIB_VZD));
    p.Integer("CIL_HS", FieldOf(&T::mCIL_HS));
    p.String("HOSP_TVAR", FieldOf(&T::mHOSP_TVAR));
    p.String("TER_TYP", FieldOf(&T::mTER_TYP));
    p.String("Terenni_skupina", FieldOf(&T::mTerenni_skupina));
    p.Integer("Uzivatel", FieldOf(&T::mUzivatel));
    p.Integer("HOSP_ZP", FieldOf(&T::mHOSP_ZP));
    p.String("DAN", [](T &x) { return x.mDAN; }, [](T &x, const QString &v) { x.mDAN = v.toUpper(); });
    p.String("PSK_TEXT", FieldOf(&T::mPSK_TEXT));
    p.Integer("SRAFA", FieldOf(&T::mSRAFA));
    p.Integer("ZPUSOB_P0135", cteni(&R::ZPUSOB_P0135), zapis(&R::ZPUSOB_P0135));
    p.Float("TO_P_P0135", cteni(&R::TO_P_P0135), zapis(&R::TO_P_P0135)).NotStored();
    p.Float("Skup_TO_P", &Skup_TO_P, &SetSkup_TO_P).NotStored();
    p.Float("Skup_TV_P", &Skup_TV_P, &SetSkup_TV_P).NotStored();
    p.Float("Skup_PRO_P", &Skup_PRO_P, &SetSkup_PRO_P).NotStored();
    p.Float("Skup_TV_PRO_P", &Skup_TV_PRO_P, &SetSkup_TV_PRO_P).NotStored();
    p.Float("Proc_P0135", cteni(&R::Proc_P0135), zapis(&R::Proc_P0135));
    p.Float("ProcTO_P0135", cteni(&R::ProcTO_P0135), zapis(&R::ProcTO_P0135));
    p.String("PSK_Nactene", FieldOf(&T::mPSK_Nactene));
    p.String("StareOzn", FieldOf(&T::mStareOzn));
    p.String("Face", cteni(&R::Face), zapis(&R::Face));
    p.String("BotanLok", cteni(&R::BotanLok), zapis(&R::BotanLok));
    p.String("ZoolLok", cteni(&R::ZoolLok), zapis(&R::ZoolLok));
    p.String("StupPrir", cteni(&R::StupPrir), zapis(&R::StupPrir));
    p.String("TypManag", cteni(&R::TypManag), zapis(&R::TypManag));
    p.String("TxtNepis", FieldOf(&T::mTxtNepis));
    p.String("KodPrirStan", cteni(&R::KodPrirStan), zapis(&R::KodPrirStan));
    p.String("TYP_STANOVISTE", cteni(&R::KodPrirStan), zapis(&R::KodPrirStan));
    p.String("Biotop", cteni(&R::Biotop), zapis(&R::Biotop));
    p.String("RSO", cteni(&R::RSO), zapis(&R::RSO));
    p.String("Revize", cteni(&R::Revize), zapis(&R::Revize));
    p.String("BIOTOP_REVIZE", cteni(&R::Revize), zapis(&R::Revize));
    p.String("Prioritni", cteni(&R::Prioritni), zapis(&R::Prioritni));
    p.String("BIOTOP_PRIORITNI", cteni(&R::Prioritni), zapis(&R::Prioritni));
    p.Integer("Rok_Sum", cteni(&R::Rok_Sum), zapis(&R::Rok_Sum));
    p.Integer("BIOTOP_REVIZE_ROK", cteni(&R::Rok_Sum), zapis(&R::Rok_Sum));
    p.String("StupPriroz", cteni(&R::StupPriroz), zapis(&R::StupPriroz));
    p.String("STUPEN_PRIROZENOSTI", cteni(&R::StupPriroz), zapis(&R::StupPriroz));
    p.String("KodLokDruh", cteni(&R::KodLokDruh), zapis(&R::KodLokDruh));
    p.Integer("PocetCasti", FieldOf(&T::mPocetCasti));
    p.Float("PSK_P0", FieldOf(&T::mPlocha0));
    p.Float("PSK_V", FieldOf(&T::mVymera));
    p.Float("PSK_P", &T::Plocha, &SetPSK_P);
    p.String("PLT_PSK", FieldOf(&T::mPLT));
    p.Element<TEtazMN>("EtazMN", &T::EtazMN).NotStored();
    p.Element<TEtazMN>("SmazanyEtazMN", &T::SmazanyEtazMN).NotStored();
    p.Element<TCastParcelyMN>("CastParcelyMN", &T::CastParcelyMN).NotStored();
    p.Element<TEtaz>("AktualniEtaz", &T::AktualniEtaz).NotStored();
    OdvozeneVlastnosti(p); // derived stand values
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
    EtazOperaceVlastnosti(p); // storey, stand and area operations
    PorostOperaceVlastnosti(p);
    PlochyVlastnosti(p);
}

void TCastParcely::DeclareProperties(TPropertyBuilder<TCastParcely> &p)
{
    using T = TCastParcely;
    p.String("PAR_SKU_KN", FieldOf(&T::mPAR_SKU_KN));
    p.String("PAR_CIS", FieldOf(&T::mPAR_CIS));
    p.String("PAR_POD", FieldOf(&T::mPAR_POD));
    p.String("PAR_DIL", FieldOf(&T::mPAR_DIL));
    p.Float("CP_P0r", FieldOf(&T::mCP_P0r));
    p.String("CP_CAST", FieldOf(&T::mCP_CAST));
    p.String("DRUH_POZ", FieldOf(&T::mDRUH_POZ));
    p.Float("PAR_P0r", FieldOf(&T::mPlocha0));
    p.Float("PAR_Vr", FieldOf(&T::mVymera));
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
}

void TLesniPlosnyNeporostniPrvek::DeclareProperties(TPropertyBuilder<TLesniPlosnyNeporostniPrvek> &p)
{
    using T = TLesniPlosnyNeporostniPrvek;
    p.String("VYUZITI", FieldOf(&T::mVYUZITI));
    p.String("INV_CIS", FieldOf(&T::mINV_CIS));
    p.Element<TCastParcelyMN>("CastParcelyMN", &T::CastParcelyMN).NotStored();
}

/// The computed properties the three non-forest area classes share, after their stored ones.
template <class T> void VlastnostiNeporostnihoPrvku(TPropertyBuilder<T> &p)
{
    TOchranaAStatutyLesOdd::Vlastnosti(p); // nature protection, office, telephone numbers
    OdvozeneVlastnosti(p); // derived stand values
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
    PorostOperaceVlastnosti(p); // storey, stand and area operations
    PlochyVlastnosti(p);
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
}

void TBezlesi::DeclareProperties(TPropertyBuilder<TBezlesi> &p)
{
    using T = TBezlesi;
    p.Integer("BZL", &T::BZL, &T::SetBZL);
    p.String("BZL_VYUZ", FieldOf(&T::mBZL_VYUZ));
    p.String("BZL_VYUZ1", [](T &x) { return x.mBZL_VYUZ; }, [](T &, const QString &) {}).NotStored();
    p.Float("BZL_P0", FieldOf(&T::mPlocha0));
    p.Float("BZL_P", &T::Plocha, &T::SetPlocha);
    p.Float("BZL_V", FieldOf(&T::mVymera));
    p.String("BZL_DRUH", FieldOf(&T::mVYUZITI));
    p.String("BZL_MNG_REZIM", FieldOf(&T::mMNG_REZIM));
    p.String("INV_CIS_BZL", FieldOf(&T::mINV_CIS));
    p.String("LT_BZL", FieldOf(&T::mLT));
    p.String("PLT_BZL", FieldOf(&T::mPLT));
    p.String("SLT_BZL", &TPristupyLesOdd::SLT_XML, [](T &x, const QString &v) { x.mSLT = v; });
    p.String("SLT_XML", &TPristupyLesOdd::SLT_XML, [](T &x, const QString &v) { x.mSLT = v; });
    p.Integer("LVS_BZL", FieldOf(&T::mLVS));
    p.Integer("KVAL_P_BZL", FieldOf(&T::mKVAL_P)).NotStored();
    p.Integer("POT_VLAST_BZL", FieldOf(&T::mKAT_PAR_KOD)).NotStored();
    p.Integer("KAT_PAR_KOD_BZL", FieldOf(&T::mKAT_PAR_KOD)).NotStored();
    p.String("SKUPPARC_BZL", FieldOf(&T::mSKUPPARC)).NotStored();
    VlastnostiNeporostnihoPrvku(p);
}

void TJinyPozemek::DeclareProperties(TPropertyBuilder<TJinyPozemek> &p)
{
    using T = TJinyPozemek;
    p.Integer("JP", &T::JP, &T::SetJP);
    p.String("JP_PUPFL", FieldOf(&T::mJP_PUPFL));
    p.String("DRUH_POZ", FieldOf(&T::mDRUH_POZ)).NotStored();
    p.String("DRUH_POZ_JP", FieldOf(&T::mDRUH_POZ)).NotStored();
    p.String("JP_VYUZ", FieldOf(&T::mJP_VYUZ));
    p.Float("JP_P0", FieldOf(&T::mPlocha0));
    p.Float("JP_P", &T::Plocha, &T::SetPlocha);
    p.Float("JP_V", FieldOf(&T::mVymera));
    p.String("JP_DRUH", FieldOf(&T::mVYUZITI));
    p.String("JP_MNG_REZIM", FieldOf(&T::mMNG_REZIM));
    p.String("INV_CIS_JP", FieldOf(&T::mINV_CIS));
    p.Integer("LVS_JP", FieldOf(&T::mLVS));
    p.Integer("KVAL_P_JP", FieldOf(&T::mKVAL_P)).NotStored();
    p.Integer("POT_VLAST_JP", FieldOf(&T::mKAT_PAR_KOD)).NotStored();
    p.Integer("KAT_PAR_KOD_JP", FieldOf(&T::mKAT_PAR_KOD)).NotStored();
    p.String("SKUPPARC_JP", FieldOf(&T::mSKUPPARC)).NotStored();
    p.String("SLT_XML", &TPristupyLesOdd::SLT_XML, [](T &x, const QString &v) { x.mSLT = v; });
    VlastnostiNeporostnihoPrvku(p);
}

void TOstatni::DeclareProperties(TPropertyBuilder<TOstatni> &p)
{
    using T = TOstatni;
    p.Integer("OP", &T::OP, &T::SetOP);
    p.Integer("OST", &T::OP, &T::SetOP).NotStored();
    p.String("DRUH_POZ", FieldOf(&T::mDRUH_POZ));
    p.String("DRUH_POZ_OST", FieldOf(&T::mDRUH_POZ)).NotStored();
    p.String("OP_VYUZ", FieldOf(&T::mOP_VYUZ));
    p.String("OST_VYUZ", FieldOf(&T::mOP_VYUZ)).NotStored();
    p.Float("OP_P0", FieldOf(&T::mPlocha0));
    p.Float("OST_P0", FieldOf(&T::mPlocha0)).NotStored();
    p.Float("OP_P", &T::Plocha, &T::SetPlocha);
    p.Float("OST_P", &T::Plocha, &T::SetPlocha).NotStored();
    p.Float("OP_V", FieldOf(&T::mVymera));
    p.Float("OST_V", FieldOf(&T::mVymera)).NotStored();
    p.String("OP_DRUH", FieldOf(&T::mVYUZITI));
    p.String("INV_CIS_OST", FieldOf(&T::mINV_CIS));
    p.Integer("KVAL_P_OST", FieldOf(&T::mKVAL_P)).NotStored();
    p.Integer("POT_VLAST_OST", FieldOf(&T::mKAT_PAR_KOD)).NotStored();
    p.Integer("KAT_PAR_KOD_OST", FieldOf(&T::mKAT_PAR_KOD)).NotStored();
    p.String("SKUPPARC_OST", FieldOf(&T::mSKUPPARC)).NotStored();
    VlastnostiNeporostnihoPrvku(p);
}

void TEtaz::DeclareProperties(TPropertyBuilder<TEtaz> &p)
{
    using T = TEtaz;
    p.String("ETAZ", &T::ETAZ, &T::SetETAZ);
    p.String("ETAZ_nactene", FieldOf(&T::mETAZ_nactene));
    p.Integer("HS", FieldOf(&T::mHS));
    p.Float("ETAZ_PP", FieldOf(&T::mETAZ_PP));
    p.Float("ETAZ_PS", FieldOf(&T::mETAZ_PS));
    p.Boolean("ETAZ_PSMenit", FieldOf(&T::mETAZ_PSMenit));
    p.Integer("PODIL_ET", FieldOf(&T::mPODIL_ET));
    p.Integer("OBMYTI", FieldOf(&T::mOBMYTI));
    p.Integer("OBN_DOBA", FieldOf(&T::mOBN_DOBA));
    p.Integer("POC_OBNOVY", FieldOf(&T::mPOC_OBNOVY));
    p.Integer("VEK", FieldOf(&T::mVEK));
    p.Integer("ZAKM", FieldOf(&T::mZAKM));
    p.Integer("ZAKM_XML", &TPristupyLesOdd::ZAKM_XML, [](T &x, qint32 v) { x.mZAKM = v; }).NotStored();
    p.Integer("KVAL_HS", FieldOf(&T::mKVAL_HS));
    p.Integer("M_Z_ZASOBY", FieldOf(&T::mM_Z_ZASOBY));
    p.Integer("M_TEZ_PROC", &TPristupyLesOdd::M_TEZ_PROC, [](T &x, qint32 v) { x.mM_TEZ_PROC = v; });
    p.String("ODVOZ_TEZ", &TPristupyLesOdd::ODVOZ_TEZ, [](T &x, const QString &v) { x.mODVOZ_TEZ = v; }).NotStored();
    p.Integer("Rok_zjisteni_zasoby", FieldOf(&T::mRok_zjisteni_zasoby));
    p.Integer("MZDi", &TMZDLesOdd::MZDi, &TMZDLesOdd::SetMZDi);
    p.Integer("MZD", FieldOf(&T::mMZDi)).NotStored();
    p.String("HOSP_TV", FieldOf(&T::mHOSP_TV));
    p.String("EtVedle", &TMZDLesOdd::EtVedle, &TMZDLesOdd::SetEtVedle);
    p.String("EKOL_HOD", FieldOf(&T::mEKOL_HOD));
    p.String("STR_VRS", FieldOf(&T::mSTR_VRS));
    p.String("STROMOVA_VRSTVA", FieldOf(&T::mSTR_VRS));
    p.Float("PRO_P", FieldOf(&T::mPRO_P));
    p.Boolean("PRO_PMenit", FieldOf(&T::mPRO_PMenit));
    p.String("PRO_NAL", FieldOf(&T::mPRO_NAL));
    p.String("PRO_NAL_XML", &TNazvyLesOdd::PRO_NAL_XML, &TNazvyLesOdd::SetPRO_NAL_XML).NotStored();
    p.Integer("PRO_POC", FieldOf(&T::mPRO_POC));
    p.Float("TV_P", FieldOf(&T::mTV_P));
    p.Float("TV_P_ZORVAN", [](T &e) { return e.mTV_P; }, &SetTV_P_ZORVAN).NotStored();
    p.Boolean("TV_PMenit", FieldOf(&T::mTV_PMenit));
    p.String("TV_NAL", FieldOf(&T::mTV_NAL));
    p.Integer("TV_POC", FieldOf(&T::mTV_POC));
    p.Float("TO_P", FieldOf(&T::mTO_P));
    p.Float("TO_P_ZORVAN", [](T &e) { return e.mTO_P; }, &SetTO_P_ZORVAN).NotStored();
    p.Boolean("TO_PMenit", FieldOf(&T::mTO_PMenit));
    p.String("TO_NAL", &TPristupyLesOdd::TO_NAL, [](T &x, const QString &v) { x.mTO_NAL = v; });
    p.String("TO_DUVOD", &TPristupyLesOdd::TO_DUVOD, [](T &x, const QString &v) { x.mTO_DUVOD = v; });
    p.String("TO_ZPUSOB", &TPristupyLesOdd::TO_ZPUSOB, [](T &x, const QString &v) { x.mTO_ZPUSOB = v; });
    p.Float("TBH_P", FieldOf(&T::mTBH_P));
    p.Float("TBH_P_ZORVAN", FieldOf(&T::mTBH_P));
    p.Integer("ProcentoTBH", FieldOf(&T::mProcentoTBH));
    p.Float("TVYB_P", FieldOf(&T::mTVYB_P));
    p.String("TVYB_NAL", FieldOf(&T::mTVYB_NAL));
    p.Integer("ZP_TEZ_ST", FieldOf(&T::mZP_TEZ_ST));
    p.Integer("TER_TYP_ST", FieldOf(&T::mTER_TYP_ST));
    p.Integer("NALEH_ST", FieldOf(&T::mNALEH_ST));
    p.Float("ZAL_P_ZORVAN", &ZAL_P_ZORVAN, &SetZAL_P_ZORVAN);
    p.String("ZAL_DRUH", &ZAL_DRUH, &SetZAL_DRUH);
    p.String("ChybaHSDleDez", FieldOf(&T::mChybaHSDleDez)).NotStored();
    p.Boolean("PlochaZalesneniMenit", FieldOf(&T::mPlochaZalesneniMenit));
    p.Float("Podil_TO_P", FieldOf(&T::mPodil_TO_P));
    p.Element<TDrevinaMN>("DrevinaMN", &T::DrevinaMN).NotStored();
    p.Element<TZalesneniMN>("ZalesneniMN", &T::ZalesneniMN).NotStored();
    p.Element<TZalesneniMN>("SmazanyZalesneniMN", &T::SmazanyZalesneniMN).NotStored();
    p.Element<TDrevinaMN>("SmazanyDrevinaMN", &T::SmazanyDrevinaMN).NotStored();
    p.Element<TDrevina>("AktualniDrevina", &T::AktualniDrevina).NotStored();
    p.Element<TZalesneni>("AktualniZalesneni", &T::AktualniZalesneni).NotStored();
    p.Element<TPorostniSkupina>("OwnerPorostniSkupina", &T::OwnerPorostniSkupina).NotStored();
    OdvozeneVlastnosti(p); // derived stand values
    ZasobyVlastnosti(p); // stock, thinning and felling volumes
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
    TMZDLesOdd::Vlastnosti(p); // soil-improving species and storey rules
    EtazOperaceVlastnosti(p); // storey, stand and area operations
    PlochyVlastnosti(p);
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
    HSVlastnosti(p); // management set from the management-set tables
}

void TDrevina::DeclareProperties(TPropertyBuilder<TDrevina> &p)
{
    using T = TDrevina;
    p.String("DR_ZKR", &TPristupyLesOdd::DR_ZKR, &T::SetDR_ZKR);
    p.Integer("ZAST", FieldOf(&T::mZAST));
    p.Integer("TLOUSTKA", FieldOf(&T::mTLOUSTKA));
    p.Integer("VYSKA", FieldOf(&T::mVYSKA));
    p.Integer("BON_A", [](T &d) { return d.mBON_A; }, &SetBON_A);
    p.Integer("ZAS_TAB_HA", TZasobaPresKuru{&T::mZAS_TAB_HA}, TZasobaPresKuru{&T::mZAS_TAB_HA});
    p.Integer("DR_ZAS_TAB", TZasobaPresKuru{&T::mZAS_TAB_HA}, TZasobaPresKuru{&T::mZAS_TAB_HA});
    p.Integer("DR_ZAS_HA", TZasobaPresKuru{&T::mDR_ZAS_HA}, TZasobaPresKuru{&T::mDR_ZAS_HA});
    p.Integer("DR_ZAS_HA_ZORVAN", TZasobaPresKuru{&T::mDR_ZAS_HA}, TZasobaPresKuru{&T::mDR_ZAS_HA}).NotStored();
    p.Integer("DR_ZAS_CEL", TZasobaPresKuru{&T::mDR_ZAS_CEL}, TZasobaPresKuru{&T::mDR_ZAS_CEL});
    p.Integer("DR_ZAS_CEL_ZORVAN", TZasobaPresKuru{&T::mDR_ZAS_CEL}, TZasobaPresKuru{&T::mDR_ZAS_CEL}).NotStored();
    p.Integer("POCET_KMENU", FieldOf(&T::mPOCET_KMENU));
    p.Integer("POCET_KMENU_ZORVAN", FieldOf(&T::mPOCET_KMENU)).NotStored();
    p.Float("VYCETNI_ZAKLADNA", FieldOf(&T::mVYCETNI_ZAKLADNA));
    p.Float("VYCETNI_ZAKLADNA_ZORVAN", FieldOf(&T::mVYCETNI_ZAKLADNA)).NotStored();
    p.String("GEN_KLAS", &TNazvyLesOdd::GEN_KLAS, &TNazvyLesOdd::SetGEN_KLAS);
    p.String("VYB_STR", FieldOf(&T::mVYB_STR));
    p.String("DR_PUVOD", FieldOf(&T::mDR_PUVOD));
    p.String("IMISE", &TNazvyLesOdd::IMISE, &TNazvyLesOdd::SetIMISE);
    p.Integer("PROC_SOUS", FieldOf(&T::mPROC_SOUS));
    p.String("DR_KVAL", FieldOf(&T::mDR_KVAL));
    p.Integer("BON_R", &BON_R, &SetBON_R).NotStored();
    p.Float("Vi", FieldOf(&T::mVi));
    p.Integer("METODA_ZJISTENI_PRIRUSTU", FieldOf(&T::mMETODA_ZJISTENI_PRIRUSTU));
    p.Integer("DR_CBP", &DR_CBP, [](T &d, qint32 v) { d.mDR_CBP = v; });
    p.Float("PLOCHA_DREVINY", FieldOf(&T::mPLOCHA_DREVINY));
    p.Integer("POC_JEHL", FieldOf(&T::mPOC_JEHL));
    p.Integer("ROCNIKY_JEHLIC", FieldOf(&T::mPOC_JEHL));
    p.String("ZPZADZAS", FieldOf(&T::mZPZADZAS));
    p.String("DR_STAV_ZPRAC", FieldOf(&T::mDR_STAV_ZPRAC));
    p.Integer("DR_TV", TZasobaPresKuru{&T::mDR_TV}, TZasobaPresKuru{&T::mDR_TV});
    p.Integer("N_ProcentoTV", FieldOf(&T::mN_ProcentoTV));
    p.Integer("N_ObjemHaTV", TZasobaPresKuru{&T::mN_ObjemHaTV}, TZasobaPresKuru{&T::mN_ObjemHaTV});
    p.String("ZpZadTV", FieldOf(&T::mZpZadTV));
    p.String("TV_STAV_ZPRAC", FieldOf(&T::mTV_STAV_ZPRAC));
    p.Integer("DR_TO", TZasobaPresKuru{&T::mDR_TO}, TZasobaPresKuru{&T::mDR_TO});
    p.String("ZpZadTO", FieldOf(&T::mZpZadTO));
    p.String("TO_STAV_ZPRAC", FieldOf(&T::mTO_STAV_ZPRAC));
    p.Integer("DR_TVYB", FieldOf(&T::mDR_TVYB));
    p.String("ZDR_REP", FieldOf(&T::mZDR_REP));
    p.Integer("TVyb", TZasobaPresKuru{&T::mTVyb}, TZasobaPresKuru{&T::mTVyb});
    p.Integer("TL8_16", TZasobaPresKuru{&T::mTL8_16}, TZasobaPresKuru{&T::mTL8_16});
    p.Integer("TL16_24", TZasobaPresKuru{&T::mTL16_24}, TZasobaPresKuru{&T::mTL16_24});
    p.Integer("TL24_36", TZasobaPresKuru{&T::mTL24_36}, TZasobaPresKuru{&T::mTL24_36});
    p.Integer("TL36_52", TZasobaPresKuru{&T::mTL36_52}, TZasobaPresKuru{&T::mTL36_52});
    p.Integer("TL52_72", TZasobaPresKuru{&T::mTL52_72}, TZasobaPresKuru{&T::mTL52_72});
    p.Integer("TL72_plus", TZasobaPresKuru{&T::mTL72_plus}, TZasobaPresKuru{&T::mTL72_plus});
    p.Integer("GEN_PUVOD", FieldOf(&T::mGEN_PUVOD));
    p.String("GEN_PUVOD_OBLAST", FieldOf(&T::mGEN_PUVOD_OBLAST));
    p.Integer("RS_KLON", FieldOf(&T::mRS_KLON));
    p.Integer("HK", FieldOf(&T::mHK));
    p.Integer("Volny", FieldOf(&T::mVolny));
    p.Boolean("JedinaProTO_P", FieldOf(&T::mJedinaProTO_P));
    p.Boolean("JedinaProTV_P", FieldOf(&T::mJedinaProTV_P));
    p.Element<TPoskozeniMN>("PoskozeniMN", &T::PoskozeniMN).NotStored();
    p.Element<TPoskozeniMN>("SmazanyPoskozeniMN", &T::SmazanyPoskozeniMN).NotStored();
    p.Element<TPoskozeni>("Poskozeni", &T::Poskozeni).NotStored();
    p.Element<TEtaz>("OwnerEtaz", &T::OwnerEtaz).NotStored();
    OdvozeneVlastnosti(p); // derived stand values
    ZasobyVlastnosti(p); // stock, thinning and felling volumes
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
    PorostOperaceVlastnosti(p); // storey, stand and area operations
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
}

void TPoskozeni::DeclareProperties(TPropertyBuilder<TPoskozeni> &p)
{
    using T = TPoskozeni;
    p.Integer("POSKOZ_D", &T::POSKOZ_D, &T::SetPOSKOZ_D);
    p.Integer("POSKOZ_R", FieldOf(&T::mPOSKOZ_R));
    p.Integer("POSKOZ_ST", FieldOf(&T::mPOSKOZ_ST));
    p.Element<TDrevina>("OwnerDrevina", &T::OwnerDrevina).NotStored();
    OdvozeneVlastnosti(p); // derived stand values
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
}

void TZalesneni::DeclareProperties(TPropertyBuilder<TZalesneni> &p)
{
    using T = TZalesneni;
    p.String("ZAL_DRUH", FieldOf(&T::mZAL_DRUH));
    p.Float("ZAL_P", FieldOf(&T::mZAL_P));
    p.String("ZAL_DR", &TPristupyLesOdd::ZAL_DR, &T::SetZAL_DR);
    p.Integer("ZAL_DR_P", FieldOf(&T::mZAL_DR_P));
    p.Integer("ZpZadZal", FieldOf(&T::mZpZadZal));
    p.Element<TEtaz>("OwnerEtaz", &T::OwnerEtaz).NotStored();
    OdvozeneVlastnosti(p); // derived stand values
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
    TMZDLesOdd::Vlastnosti(p); // soil-improving species
    TPristupyLesOdd::Vlastnosti(p); // accessors and interchange forms
}

void TKategorie1::DeclareProperties(TPropertyBuilder<TKategorie1> &p)
{
    p.String("KATEGORIE", FieldOf(&TKategorie1::mKATEGORIE));
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
    PorostOperaceVlastnosti(p); // storey, stand and area operations
}

void TZvlSt::DeclareProperties(TPropertyBuilder<TZvlSt> &p)
{
    p.String("ZVL_STATUT", &TZvlSt::ZVL_STATUT, &TZvlSt::SetZVL_STATUT);
    p.Boolean("Z_Porostu", FieldOf(&TZvlSt::mZ_Porostu));
    TOchranaAStatutyLesOdd::Vlastnosti(p); // special statuses
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
}

void TOrg_Uroven::DeclareProperties(TPropertyBuilder<TOrg_Uroven> &p)
{
    p.Integer("ORG_UROVEN", FieldOf(&TOrg_Uroven::mORG_UROVEN));
    TNazvyLesOdd::Vlastnosti(p); // designations, names and texts
}

void TNasobny_LongInt::DeclareProperties(TPropertyBuilder<TNasobny_LongInt> &p)
{
    p.Integer("CISLO_LongInt", &TNasobny_LongInt::CISLO_LongInt, &TNasobny_LongInt::SetCISLO_LongInt);
}

void TNasobny_Vlastnik::DeclareProperties(TPropertyBuilder<TNasobny_Vlastnik> &p)
{
    p.Integer("CISLO_TEL", &TNasobny_Vlastnik::CISLO_TEL, &TNasobny_Vlastnik::SetCISLO_TEL);
}

void TRadekPole::DeclareProperties(TPropertyBuilder<TRadekPole> &p)
{
    using T = TRadekPole;
    p.String("Klasifikator", &T::Klasifikator, &T::SetKlasifikator);
    p.Float("ProPlocha", FieldOf(&T::mProPlocha));
    p.Integer("Soucet", FieldOf(&T::mSoucet));
}
