// The published forms of the derived stand values: read-only and never
// stored, except where writing one redistributes into the stored fields.
#include "forest/model/lesmiry/E_LesOddOdvozene.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {

/// A published total and the property it adds up.
struct TSoucet
{
    // The name under which the total is published; code elsewhere that reads by name depends on
    // this exact spelling.
    const char *Jmeno;
    // Looked up by name at each read, so the compiler cannot catch a misspelt entry. The subtree
    // table below names totals of the storey table above, so renaming one there means renaming it
    // here too.
    const char *Scitana;
};

// Storey totals over the species lines.
constexpr TSoucet SouctyEtaze[] = {
    {"Etaz_ZAS_CELK", "DR_ZAS_CEL"},
    {"Etaz_ZAS_HA", "DR_ZAS_HA"},
    {"ZastoupeniDrevin", "ZAST"},
    {"Etaz_POCET_KMENU", "POCET_KMENU"},
    {"Etaz_VYCETNI_ZAKLADNA", "VYCETNI_ZAKLADNA"},
    {"Etaz_TVyb", "TVyb"},
    {"Etaz_TL8_16", "TL8_16"},
    {"Etaz_TL16_24", "TL16_24"},
    {"Etaz_TL24_36", "TL24_36"},
    {"Etaz_TL36_52", "TL36_52"},
    {"Etaz_TL52_72", "TL52_72"},
    {"Etaz_TL72_plus", "TL72_plus"},
    {"Etaz_OBJ_SOUS", "OBJ_SOUS"},
    {"EtazN_ObjemHaTV", "N_ObjemHaTV"},
    {"Etaz_TV", "DR_TV"},
    {"Etaz_TO", "DR_TO"},
    {"EtazZAS_CELzeZASTaZAKM", "DR_ZAS_CELzeZASTaZAKM"},
};

// Totals of a storey property over an element and its subtree.
constexpr TSoucet SouctyPodstromu[] = {
    {"POCET_KMENUCelkem", "Etaz_POCET_KMENU"},
    {"VYCETNI_ZAKLADNACelkem", "Etaz_VYCETNI_ZAKLADNA"},
    {"TVybCelkem", "Etaz_TVyb"},
    {"TL8_16Celkem", "Etaz_TL8_16"},
    {"TL16_24Celkem", "Etaz_TL16_24"},
    {"TL24_36Celkem", "Etaz_TL24_36"},
    {"TL36_52Celkem", "Etaz_TL36_52"},
    {"TL52_72Celkem", "Etaz_TL52_72"},
    {"TL72_plusCelkem", "Etaz_TL72_plus"},
    {"ZasobaCelkem", "Etaz_ZAS_CELK"},
    {"HektarovaZasobaCelkem", "Etaz_ZAS_HA"},
    {"SouseCelkem", "Etaz_OBJ_SOUS"},
    {"TezbyVychovne", "Etaz_TV"},
};

/// The exchange-file area texts under the class's prefix ("PSK_V_XML", ...).
template <class T> void PlochyXML(TPropertyBuilder<T> &p, const char *v, const char *p0, const char *pl)
{
    // The lambdas let an element of class T be passed to functions taking its areal base class.
    // Unlike most values published here, these texts can be written back, through the text
    // setters, which change the area fields themselves.
    p.String(v, [](T &x) { return V_XML(x); }, &TPristupyLesOdd::SetVymeraZTextu).NotStored();
    p.String(p0, [](T &x) { return P0_XML(x); }, &TPristupyLesOdd::SetPlocha0ZTextu).NotStored();
    p.String(pl, [](T &x) { return P_XML(x); }, &TPristupyLesOdd::SetPlochaZTextu).NotStored();
}

} // namespace

void OdvozeneVlastnosti(TPropertyBuilder<TLesniPrvek> &p)
{
    // The property name becomes a QString once, at registration, and each lambda owns its copy. A
    // read then runs in two stages: the subtree walk asks for the storey property, and that in
    // turn sums the species lines.
    for (const TSoucet &s : SouctyPodstromu) {
        p.Integer(s.Jmeno, [prop = QString::fromLatin1(s.Scitana)](TLesniPrvek &x) { return x.SectiPropertu(prop); })
            .NotStored();
    }
    // Regeneration felling plus thinning, from two separate subtree walks: 120 and 30 give 150.
    // The thinning part alone is published as TezbyVychovne, so a change to one of these should be
    // checked against the other.
    p.Integer("TezbyCelkem", [](TLesniPrvek &x) {
         return x.SectiPropertu(QStringLiteral("Etaz_TO")) + x.SectiPropertu(QStringLiteral("Etaz_TV"));
     }).NotStored();
    // Gathers a text property over the subtree instead of a number; the separator is a comma and a
    // space.
    p.String("Cisla_Tel", [](TLesniPrvek &x) {
         return x.SpojRetezceProperty(QStringLiteral("CISLO_TEL"), QStringLiteral(", "));
     }).NotStored();
}

void OdvozeneVlastnosti(TPropertyBuilder<TLesniSlozenyPrvek> &p)
{
    // These functions take exactly this class, so their addresses can be passed without a lambda.
    p.Float("PlochaPUPFL", &PlochaPUPFL).NotStored();
    p.Float("VymeraPUPFL", &VymeraPUPFL).NotStored();
    p.Float("PlochaBezlesi", &PlochaBezlesi).NotStored();
    p.Float("PlochaJinychPozemku", &PlochaJinychPozemku).NotStored();
    p.Integer("PocetPlosnychPrvku", &PocetPlosnychPrvku).NotStored();
}

void OdvozeneVlastnosti(TPropertyBuilder<TPorost> &p)
{
    // The functions take the composite base class; a pointer to them would not fit a builder for
    // TPorost, hence the lambdas.
    p.Float("POR_P", [](TPorost &x) { return POR_P(x); }).NotStored();
    p.Float("POR_V", [](TPorost &x) { return POR_V(x); }).NotStored();
}

void OdvozeneVlastnosti(TPropertyBuilder<TPorostniSkupina> &p)
{
    p.Float("PSK_PzEtaz_PP", &PSK_PzEtaz_PP).NotStored();
    PlochyXML(p, "PSK_V_XML", "PSK_P0_XML", "PSK_P_XML");
}

void OdvozeneVlastnosti(TPropertyBuilder<TBezlesi> &p)
{
    PlochyXML(p, "BZL_V_XML", "BZL_P0_XML", "BZL_P_XML");
}

void OdvozeneVlastnosti(TPropertyBuilder<TJinyPozemek> &p)
{
    PlochyXML(p, "JP_V_XML", "JP_P0_XML", "JP_P_XML");
}

void OdvozeneVlastnosti(TPropertyBuilder<TOstatni> &p)
{
    // The same three area texts under two prefixes. Both read and write the same fields, so a
    // write through OP_ shows at once through OST_.
    PlochyXML(p, "OP_V_XML", "OP_P0_XML", "OP_P_XML");
    PlochyXML(p, "OST_V_XML", "OST_P0_XML", "OST_P_XML");
}

void OdvozeneVlastnosti(TPropertyBuilder<TEtaz> &p)
{
    for (const TSoucet &s : SouctyEtaze) {
        // Sums the species lines by property name. Etaz_TO is missing from the subtree table but
        // is still needed above, where TezbyCelkem reads it by name.
        p.Integer(s.Jmeno, [prop = QString::fromLatin1(s.Scitana)](TEtaz &x) { return SoucetDrevin(x, prop); })
            .NotStored();
    }
    p.Integer("ZastoupeniDrevinZal", &ZastoupeniDrevinZal).NotStored();
    p.Float("RedukovanaPlochaEtDleZasoby", &RedukovanaPlochaEtDleZasoby).NotStored();
    p.Float("RedukovanaPlochaT0", &RedukovanaPlochaT0).NotStored();
    p.Integer("VekovyStupen", &VekovyStupen).NotStored();
    p.Float("PocitaneZakmeneniFlo", &PocitaneZakmeneniFlo).NotStored();
    p.Integer("PocitaneZakmeneniInt", &PocitaneZakmeneniInt).NotStored();
    p.Integer("NejmensiTabulkovaZasoba", &NejmensiTabulkovaZasoba).NotStored();
    p.Integer("PROC_HS", &PROC_HS).NotStored();
    // A second name for PROC_HS: both call the same function, so they cannot differ.
    p.Integer("ProcentoTODleObmObn", &PROC_HS).NotStored();
    p.Integer("DruhVykonu", &DruhVykonu).NotStored();
}

void OdvozeneVlastnosti(TPropertyBuilder<TDrevina> &p)
{
    p.Float("StihlKoef", &StihlKoef).NotStored();
    // The function has a second overload taking the storey; the lambda picks the one that finds
    // the storey itself. HMOT below needs the same.
    p.Float("RedukovanaPlochaDrDleZasoby", [](TDrevina &d) { return RedukovanaPlochaDrDleZasoby(d); }).NotStored();
    p.Float("RedukovanaPlochaDrevT0", &RedukovanaPlochaDrevT0).NotStored();
    p.Integer("ZastoupenizRedukPl", &ZastoupenizRedukPl).NotStored();
    p.Integer("DR_ZAS_CELzeZASTaZAKM", &DR_ZAS_CELzeZASTaZAKM).NotStored();
    p.Integer("SpocteneDR_TO", &SpocteneDR_TO).NotStored();
    // Writable although not stored: the setter turns the volume into a share of the stock, and the
    // next read computes the volume from that share again.
    p.Integer("OBJ_SOUS", &OBJ_SOUS, &SetOBJ_SOUS).NotStored();
    p.Float("HMOT", [](TDrevina &d) { return HMOT(d); }).NotStored();
    p.Integer("VypoctenaTabulkovaZasoba", &VypoctenaTabulkovaZasoba).NotStored();
    p.Float("HMOT_vratTab1", &HMOT_vratTab1).NotStored();
    p.Boolean("Jehlicnaty", [](TDrevina &x) { return JeJehlicnatyKod(x.DR_ZKR()); }).NotStored();
    p.Boolean("DR_ZKRvPoradku", [](TDrevina &x) { return DrevinaVCiselniku(x, x.DR_ZKR()); }).NotStored();
    // A write ends up in BON_A as an absolute index, so it changes what is read through BON_A as
    // well.
    p.Integer("BON_RVyhl", &BON_RVyhl, &SetBON_RVyhl).NotStored();
    p.Boolean("JeBON_AvPoradku", &JeBON_AvPoradku).NotStored();
}

void OdvozeneVlastnosti(TPropertyBuilder<TDrevinaMN> &p)
{
    // The split by conifer and broadleaf belongs to the whole set of lines, so it is published on
    // the set and not on the single line.
    p.Integer("TV_jehlicnata", &TV_jehlicnata).NotStored();
    p.Integer("TO_jehlicnata", &TO_jehlicnata).NotStored();
    p.Integer("TV_listnata", &TV_listnata).NotStored();
    p.Integer("TO_listnata", &TO_listnata).NotStored();
}

void OdvozeneVlastnosti(TPropertyBuilder<TPoskozeni> &p)
{
    // Read and written through a pair of functions, so the value has no field of its own to save.
    p.Integer("POSKOZ_R10", &POSKOZ_R10, &SetPOSKOZ_R10).NotStored();
}

void OdvozeneVlastnosti(TPropertyBuilder<TZalesneni> &p)
{
    // Both names apply the same test to the afforestation species code, while a species line tests
    // DR_ZKR.
    p.Boolean("Jehlicnaty", [](TZalesneni &x) { return JeJehlicnatyKod(x.ZAL_DR()); }).NotStored();
    p.Boolean("Jehlicnaty_ZAL", [](TZalesneni &x) { return JeJehlicnatyKod(x.ZAL_DR()); }).NotStored();
    p.Boolean("ZAL_DRvPoradku", [](TZalesneni &x) { return DrevinaVCiselniku(x, x.ZAL_DR()); }).NotStored();
}

void OdvozeneVlastnosti(TPropertyBuilder<TZalesneniMN> &p)
{
    // Writing the total changes the areas of the single lines; the other values of the set can
    // only be read.
    p.Float("PlochaZalesneni", &PlochaZalesneni, &SetPlochaZalesneni).NotStored();
    p.Integer("ProcentoZalesneni", &ProcentoZalesneni).NotStored();
    p.Float("Pl_Jehlicnata", &Pl_Jehlicnata).NotStored();
    p.Float("Pl_Listnata", &Pl_Listnata).NotStored();
}
