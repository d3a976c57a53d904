#pragma once

#include <QString>

// Values derived from the stored stand data: totals, reduced areas, stocking,
// site classes, areas of stands and forest land, the cadastres of a stand and
// the afforestation lines. Nothing is cached: every read computes from the
// stored fields, so these stay right after any edit.

class TBezlesi;
class TDrevina;
class TDrevinaMN;
class TEtaz;
class TJinyPozemek;
class TLesniPlosnyPrvek;
class TLesniPrvek;
class TLesniSlozenyPrvek;
class TOstatni;
class TPametPloch;
class TPorost;
class TPorostniSkupina;
class TPoskozeni;
class TPoskozeniMN;
class TTabulkyULT;
class TZalesneni;
class TZalesneniMN;
template <class T> class TPropertyBuilder;

/// The volume tables of this run (filled by the database module); HMOT reads them.
[[nodiscard]] TTabulkyULT &TabulkyULTBehu();

// ---- species line ----
/// Height over diameter; 1.0 without a diameter.
[[nodiscard]] double StihlKoef(TDrevina &d);
/// The area the line's stock stands for, read over bark.
[[nodiscard]] double RedukovanaPlochaDrDleZasoby(TDrevina &d);
/// The same in the line's storey `etaz` found already (nil outside one),
/// for a caller that walks the storeys' lines.
[[nodiscard]] double RedukovanaPlochaDrDleZasoby(TDrevina &d, TEtaz *etaz);
[[nodiscard]] double RedukovanaPlochaDrevT0(TDrevina &d);
[[nodiscard]] qint32 ZastoupenizRedukPl(TDrevina &d);
[[nodiscard]] qint32 DR_ZAS_CELzeZASTaZAKM(TDrevina &d);
[[nodiscard]] qint32 SpocteneDR_TO(TDrevina &d);
/// The felling volume of a line of `zasoba` m³ in a storey whose PROC_HS is
/// `procentoHS`: what SpocteneDR_TO gives for it.
[[nodiscard]] qint32 SpocteneDR_TOzProcenta(qint32 procentoHS, qint32 zasoba);
[[nodiscard]] qint32 OBJ_SOUS(TDrevina &d);
/// Stores the share of the volume in PROC_SOUS (0 without a total stock).
void SetOBJ_SOUS(TDrevina &d, qint32 value);
/// Mean-stem volume from the volume tables, m³ to hundredths (under bark with the switch on).
[[nodiscard]] double HMOT(TDrevina &d);
/// The same in the line's storey `etaz` found already (nil outside one).
[[nodiscard]] double HMOT(TDrevina &d, TEtaz *etaz);
[[nodiscard]] qint32 VypoctenaTabulkovaZasoba(TDrevina &d);
[[nodiscard]] double HMOT_vratTab1(TDrevina &d);
/// A conifer code: species group below 4 or 12.
[[nodiscard]] bool JeJehlicnatyKod(const QString &kod);
/// Whether the code is in the species code list; true without code lists.
[[nodiscard]] bool DrevinaVCiselniku(TLesniPrvek &prvek, const QString &kod);
[[nodiscard]] qint32 BON_R(TDrevina &d);
/// Keeps a written class in the line's own field; reads always compute it.
void SetBON_R(TDrevina &d, qint32 value);
/// The decree's relative site class of BON_A; 0 where it has none.
[[nodiscard]] qint32 BON_RVyhl(TDrevina &d);
/// Stores in BON_A the absolute index of the class (0 outside 0..9 or on failure).
void SetBON_RVyhl(TDrevina &d, qint32 value);
/// 1 to 9 is a relative class and goes through SetBON_RVyhl; others are stored.
void SetBON_A(TDrevina &d, qint32 value);
/// Whether BON_A is admissible for the species group.
[[nodiscard]] bool JeBON_AvPoradku(TDrevina &d);

// ---- storey ----
/// The species' property summed by name, rounded.
[[nodiscard]] qint32 SoucetDrevin(TEtaz &e, const QString &prop);
[[nodiscard]] qint32 ZastoupeniDrevinZal(TEtaz &e);
[[nodiscard]] double RedukovanaPlochaEtDleZasoby(TEtaz &e);
[[nodiscard]] double RedukovanaPlochaT0(TEtaz &e);
[[nodiscard]] qint32 VekovyStupen(TEtaz &e);
[[nodiscard]] double PocitaneZakmeneniFlo(TEtaz &e);
[[nodiscard]] qint32 PocitaneZakmeneniInt(TEtaz &e);
[[nodiscard]] qint32 NejmensiTabulkovaZasoba(TEtaz &e);
/// The regeneration-felling percentage by age, rotation and regeneration period.
[[nodiscard]] qint32 PROC_HS(TEtaz &e);
/// 10 regeneration felling, 11 thinning, 12 cleaning, 0 none.
[[nodiscard]] qint32 DruhVykonu(TEtaz &e);
/// False only when the storey's management set allows no felling below 80 ("N" in PovolenaTezbaPod80DleObmyti).
[[nodiscard]] bool HSPozadujeMZD(TEtaz &e);
/// ODVOZ_TEZ of the storey's management set; "D" when it is not listed.
[[nodiscard]] QString ODVOZ_TEZzHS(TEtaz &e);

// ---- species lines of a storey ----
[[nodiscard]] qint32 TV_jehlicnata(TDrevinaMN &mn);
[[nodiscard]] qint32 TO_jehlicnata(TDrevinaMN &mn);
[[nodiscard]] qint32 TV_listnata(TDrevinaMN &mn);
[[nodiscard]] qint32 TO_listnata(TDrevinaMN &mn);
/// Spreads the storey's reduced area over the lines by share; the largest takes the rest.
void RozpocitejPlochyDrevin(TDrevinaMN &mn);
/// The same for a storey's own set of lines, its storey `etaz` found
/// already (nil outside one).
void RozpocitejPlochyDrevin(TDrevinaMN &mn, TEtaz *etaz);
/// Every line with share 0 gets one point from the line with the largest share.
void DoplnNuloveZastoupeni(TDrevinaMN &mn);

// ---- damage ----
[[nodiscard]] qint32 POSKOZ_R10(TPoskozeni &p);
void SetPOSKOZ_R10(TPoskozeni &p, qint32 value);
/// Frees each line whose damage code occurs in an earlier line.
void OdstranDuplicitniPoskozeni(TPoskozeniMN &mn);

// ---- afforestation ----
[[nodiscard]] double PlochaZalesneni(TZalesneniMN &mn);
/// Spreads the total (to hundredths) over the lines by share; the largest share takes the rest.
void SetPlochaZalesneni(TZalesneniMN &mn, double value);
[[nodiscard]] qint32 ProcentoZalesneni(TZalesneniMN &mn);
[[nodiscard]] double Pl_Jehlicnata(TZalesneniMN &mn);
[[nodiscard]] double Pl_Listnata(TZalesneniMN &mn);
void DoplnNuloveProcento(TZalesneniMN &mn);
/// Shares from the line areas; nothing when the areas add up to (almost) nothing.
void DopoctiZAL_DR_PzPloch(TZalesneniMN &mn);
/// Tops the largest share up to 100 when the line areas match the storey's.
void DoplnProcentaZalesneni(TEtaz &e);
/// Gives the line with the largest area the rest of the storey's afforestation area.
void DoplnPlochyZalesneni(TEtaz &e);

// ---- areas ----
[[nodiscard]] double PSK_PzEtaz_PP(TPorostniSkupina &s);
/// The area sums below an element, each added as its own value below adds
/// it: POR_P, PlochaPUPFL, PlochaBezlesi and PlochaOstatnich.
struct TPlochyPodstromu
{
    double Porostu = 0.0;
    double LesniPudy = 0.0;
    double Bezlesi = 0.0;
    double Ostatni = 0.0;
};
/// The four sums by one walk; with `pamet`, each composite element below is
/// summed once for the memory's lifetime.
[[nodiscard]] TPlochyPodstromu PlochyPodstromu(TLesniSlozenyPrvek &p, TPametPloch *pamet = nullptr);
[[nodiscard]] double POR_P(TLesniSlozenyPrvek &p);
[[nodiscard]] double POR_V(TLesniSlozenyPrvek &p);
[[nodiscard]] double PlochaPUPFL(TLesniSlozenyPrvek &p);
[[nodiscard]] double VymeraPUPFL(TLesniSlozenyPrvek &p);
/// The area of the non-forest land below the element (the walk of PlochaPUPFL).
[[nodiscard]] double PlochaBezlesi(TLesniSlozenyPrvek &p);
/// PlochaPUPFL less the stands' area and the non-forest land: the other land.
[[nodiscard]] double PlochaJinychPozemku(TLesniSlozenyPrvek &p);
/// The stand groups, non-forest elements, other plots and other-land
/// elements of the stands below the element (removed ones not counted).
[[nodiscard]] qint32 PocetPlosnychPrvku(TLesniSlozenyPrvek &p);
/// Exchange-file texts with a decimal point: Vymera, Plocha0, the area.
[[nodiscard]] QString V_XML(TLesniPlosnyPrvek &p);
[[nodiscard]] QString P0_XML(TLesniPlosnyPrvek &p);
[[nodiscard]] QString P_XML(TLesniPlosnyPrvek &p);
/// Refills the stand's cadastre rows from its stand groups and answers their number.
qint32 PocetKatastruZeSkupin(TPorost &p);

// The published forms of the values above, one call per class.
void OdvozeneVlastnosti(TPropertyBuilder<TLesniPrvek> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TLesniSlozenyPrvek> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TPorost> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TPorostniSkupina> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TBezlesi> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TJinyPozemek> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TOstatni> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TEtaz> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TDrevina> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TDrevinaMN> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TPoskozeni> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TZalesneni> &p);
void OdvozeneVlastnosti(TPropertyBuilder<TZalesneniMN> &p);
