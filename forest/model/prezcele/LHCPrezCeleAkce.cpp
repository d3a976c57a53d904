// The action properties of the flat stand row, one line per command.
#include "forest/model/prezcele/LHCPrezCeleAkce.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/lesmiry/E_LesOddHS.h"
#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesodd/E_LesOddPorostOperace.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/tabulky/Dreviny97.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/prezcele/LHCPrezCeleVypocty.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/expressions/E_ConditionCache.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <span>

namespace {

using O = TOperaceLesOdd;
using operace::JeModra;
using platform::text::roundHalfEven;
using platform::text::roundHalfEvenToInt32;
using operace::Obarvi;
using operace::Oznac;

// Decodes the literal as UTF-8, because the messages below contain Czech letters; property names
// pass through the same helper.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

/// Writes a text property through its accessor and marks the element, only when it changes.
void ZmenText(TObecnyLesniPrvek &e, const char *prop, const QString &hodnota)
{
    // Returning on equal text skips the mark as well as the write, so a clean-up run on a
    // designation already in order leaves the element unmarked.
    if (e.GetPropertyAsString(S(prop)) == hodnota)
        return;
    e.SetPropertyAsString(S(prop), hodnota);
    Oznac(e);
}

/// The first non-blank character of the text; empty when there is none.
QString PrvniZnak(const QString &text)
{
    // Trimming comes first, so " b12" gives "b"; a blank text trims to nothing and left(1) of that
    // is again empty.
    const QString t = text.trimmed();
    return t.left(1);
}

// The cells are named by property. Painting them with clInfoBk takes away the mark JeModra looks
// for, so a cell overwritten by a proposal no longer counts as typed by hand.
void ObarviVse(TObecnyLesniPrvek &e, std::initializer_list<const char *> bunky, TBarva barva)
{
    for (const char *b : bunky)
        Obarvi(e, b, qint32(barva));
}

// ---- designation clean-up ----

void UpravDIL(TLHC &u)
{
    // The walk's result is dereferenced without a test, as with the other Vzdy walks here; the
    // KdyzJe walks can return nil and are tested by their callers.
    TDilec &d = *u.AktualniDilecVzdy();
    ZmenText(d, "DIL", PrvniZnak(d.GetPropertyAsString(S("DIL"))).toUpper());
}

// Stands are lettered in lower case and compartments in upper case, the same cases in which
// DuplicitaPOR and DuplicitaDIL look for a free letter. " B2" becomes "b".
void UpravPOR(TLHC &u)
{
    TPorost &p = *u.AktualniPorostVzdy();
    ZmenText(p, "POR", PrvniZnak(p.GetPropertyAsString(S("POR"))).toLower());
}

void UpravDAN(TLHC &u)
{
    TPorostniSkupina &s = *u.AktualniPorostniSkupinaVzdy();
    ZmenText(s, "DAN", PrvniZnak(s.GetPropertyAsString(S("DAN"))).toLower());
}

// Unlike the single-letter designations above, the type keeps its full length; just blanks and
// case are corrected, so "3k5 " becomes "3K5".
void UpravLT(TLHC &u)
{
    TPorostniSkupina &s = *u.AktualniPorostniSkupinaVzdy();
    ZmenText(s, "LT", BezMezer(s.GetPropertyAsString(S("LT"))).toUpper());
}

// Group and storey designations go through the same UpravOznaceniPSK, which keeps them comparable
// when DoplnEtazZPSK copies one into the other.
void UpravPSK(TLHC &u)
{
    TPorostniSkupina &s = *u.AktualniPorostniSkupinaVzdy();
    ZmenText(s, "PSK", UpravOznaceniPSK(s.GetPropertyAsString(S("PSK"))));
}

void UpravETAZ(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    ZmenText(e, "ETAZ", UpravOznaceniPSK(e.GetPropertyAsString(S("ETAZ"))));
}

/// A species code upper-cased without blanks, padded to three characters.
QString KodDreviny(const QString &kod)
{
    // leftJustified pads but does not cut: "sm" becomes "SM " while a code longer than three
    // characters keeps its length. The padding counts in exact comparisons, so codes should be
    // written in this form before they are compared.
    return BezMezer(kod).toUpper().leftJustified(3, QLatin1Char(' '));
}

/// The first-or-current species line of the current storey; nil when it has none.
TDrevina *PrvniNeboAktualniDrevina(TLHC &u)
{
    // The count is tested before the always walk, because that walk would add a species line to an
    // empty storey. A clean-up command must not create a line just to tidy its code.
    return u.AktualniEtazVzdy()->DrevinaMN()->PocetPrvku() > 0 ? u.AktualniDrevinaVzdyN() : nullptr;
}

void UpravDR_ZKR(TLHC &u)
{
    if (TDrevina *d = PrvniNeboAktualniDrevina(u))
        ZmenText(*d, "DR_ZKR", KodDreviny(d->GetPropertyAsString(S("DR_ZKR"))));
}

void UpravZAL_DR(TLHC &u)
{
    // The test has to stand before the always walk below, which is then reached with at least one
    // afforestation line present.
    if (u.AktualniEtazVzdy()->ZalesneniMN()->PocetPrvku() == 0)
        return;
    TZalesneni &z = *u.AktualniZalesneniVzdy();
    ZmenText(z, "ZAL_DR", KodDreviny(z.GetPropertyAsString(S("ZAL_DR"))));
}

void UpravGEN_KLAS(TLHC &u)
{
    if (TDrevina *d = PrvniNeboAktualniDrevina(u))
        ZmenText(*d, "GEN_KLAS", d->GetPropertyAsString(S("GEN_KLAS")).toUpper());
}

void DoplnOznPSKdleEtazi(TLHC &u)
{
    TPorostniSkupina &s = *u.AktualniPorostniSkupinaVzdy();
    ZmenText(s, "PSK", TNazvyLesOdd::PSKzEtazi3(s));
}

// The group's designation is copied down when it also passes as a storey designation; otherwise
// the storey keeps the one it has.
void DoplnEtazZPSK(TLHC &u)
{
    const QString psk = u.AktualniPorostniSkupinaVzdy()->GetPropertyAsString(S("PSK"));
    TEtaz &e = *u.AktualniEtazVzdy();
    if (OznaceniEtazeVPoradku(psk))
        ZmenText(e, "ETAZ", psk);
}

// Uses the walk that may return nil: without a current group the command does nothing.
void SpoctiPLT_PSK(TLHC &u)
{
    if (TPorostniSkupina *s = u.AktualniPorostniSkupinaKdyzJe())
        ZmenText(*s, "PLT", TKategorieLesOdd::SpoctiPLT(*s));
}

void SpoctiPLT_BZL(TLHC &u)
{
    if (TBezlesi *b = u.AktualniBezlesiKdyzJe())
        ZmenText(*b, "PLT", TKategorieLesOdd::SpoctiPLT(*b));
}

void VypoctiParcialniPlochy(TLHC &u)
{
    RozpocitejETAZ_PP(*u.AktualniPorostniSkupinaVzdy());
}

void DoplnSLT(TLHC &u)
{
    // Stored directly: the SLT accessor would rewrite LT.
    TPorostniSkupina &s = *u.AktualniPorostniSkupinaVzdy();
    // The first two characters of the type, so LT "3K5" gives SLT "3K". A shorter type is copied
    // whole and an empty one empties SLT.
    const QString slt = O::LT(s).left(2);
    if (O::SLT(s) != slt) {
        O::SLT(s) = slt;
        Oznac(s);
    }
}

/// The terrain group of a terrain type; `zmenit` false leaves the group as it is.
QString TerenniSkupina(int typ, bool zelvory, bool &zmenit)
{
    struct TSkupina
    {
        const char *Znak;
        std::initializer_list<int> Typy;
    };
    // The first row containing the number wins. No number stands in two rows of a table, so the
    // order of rows has no effect; keep it that way when adding one.
    static const TSkupina zelvoryTab[] = {{"U", {11, 21}},
                                          {"S", {12, 22, 32}},
                                          {"F", {13, 23, 31, 33}},
                                          {"L", {15, 16, 25, 26, 35, 36, 45, 46}},
                                          {"E", {29, 39, 49, 59, 69}},
                                          {"K", {41, 42, 43}}};
    // The same number means different groups in the two tables: 11 is "U" above and "A" here, so
    // the table has to be chosen before the search.
    static const TSkupina beznaTab[] = {
        {"A", {11, 12, 13}}, {"B", {14}}, {"C", {15}}, {"D", {21, 22, 23, 24, 25}}, {"E", {31, 32, 33, 34, 35}}};
    // Set before the search because a hit returns from inside the loop and must report that the
    // group is to be written.
    zmenit = true;
    for (const TSkupina &s : zelvory ? std::span<const TSkupina>(zelvoryTab) : std::span<const TSkupina>(beznaTab))
        if (std::find(s.Typy.begin(), s.Typy.end(), typ) != s.Typy.end())
            return S(s.Znak);
    // A number in neither row is treated differently by table: with `zelvory` the stored group
    // stays, otherwise the empty text returned here clears it. For example 24 keeps the group in
    // the first case and gives "D" in the second, while 41 gives "K" and clears it.
    zmenit = !zelvory;
    return {};
}

void DoplnTerenniSkupinu(TLHC &u)
{
    TPorostniSkupina &s = *u.AktualniPorostniSkupinaVzdy();
    const QString typ = s.GetPropertyAsString(S("TER_TYP"));
    // A blank type skips the lookup with these starting values, so the group is cleared whichever
    // table applies. A type without digits does go through the lookup, as 0, which neither table
    // contains.
    bool zmenit = true;
    QString skupina;
    if (!BezMezer(typ).isEmpty())
        skupina = TerenniSkupina(VyberCislice(typ).toInt(), u.GetPropertyAsBoolean(S("VerzeProSLPZelvory")), zmenit);
    if (zmenit)
        ZmenText(s, "Terenni_skupina", skupina);
}

// ---- duplicate designations ----

/// The texts of one kind of duplicate designation.
struct TDuplicita
{
    const char *Vlastnost;
    QChar Posledni, Prvni;
    const char *Existuje, *Prejmenuji, *CelaAbeceda;
};

/// Gives the current element another first character when its designation is
/// repeated among its siblings; a hyphen when every character is taken.
/// Siblings count without regard to case, so the search runs through the
/// letters in the case of the level and stops at the old designation in any case.
void ResDuplicitu(TLesniMnozina &sourozenci, TObecnyLesniPrvek &prvek, const TDuplicita &d)
{
    // The count includes the element itself, so 1 means unique. An empty designation is not
    // treated as a duplicate and is left alone.
    const QString stare = prvek.GetPropertyAsString(S(d.Vlastnost));
    if (stare.isEmpty() || sourozenci.PocetPrvkuSHodnotou(S(d.Vlastnost), stare) <= 1)
        return;
    // Just the first character is replaced and the tail stays, so "B2" is tried as "C2", "D2" and
    // so on. The character is first brought to the case of the level; otherwise a lower-case "b"
    // among compartments would step past the closing "Z".
    QString nove = stare;
    nove[0] = d.Prvni.isUpper() ? nove[0].toUpper() : nove[0].toLower();
    for (;;) {
        // One step forward with a wrap from the last letter to the first: after "Z" comes "A".
        // From a letter within the range the search tries the other 25 and then comes back to
        // where it began.
        nove[0] = nove[0] == d.Posledni ? d.Prvni : QChar(nove[0].unicode() + 1);
        // The comparison ignores case because the start was normalised: an old "b" among
        // compartments comes round as "B", which an exact comparison would miss. This test
        // precedes the sibling count, so a full round ends here and not in another lap.
        if (nove.compare(stare, Qt::CaseInsensitive) == 0) {
            VarovnaZprava(S(d.CelaAbeceda) + S("\"-\"."));
            ZmenText(prvek, d.Vlastnost, S("-"));
            return;
        }
        // The first unused designation ends the search. With siblings A, B, B and C, the second B
        // passes over "C" and becomes "D".
        if (sourozenci.PocetPrvkuSHodnotou(S(d.Vlastnost), nove) == 0)
            break;
    }
    // The message needs both names, so it is put together from the old text kept above; the
    // element itself is renamed after the message.
    VarovnaZprava(S(d.Existuje) + QLatin1Char('"') + stare + QLatin1Char('"') + S(d.Prejmenuji) + QLatin1Char('"') +
                  nove + QLatin1Char('"'));
    ZmenText(prvek, d.Vlastnost, nove);
}

// The siblings searched are the compartments of the current department, and the letters run from A
// to Z in upper case.
void DuplicitaDIL(TLHC &u)
{
    static const TDuplicita dil{"DIL", QLatin1Char('Z'), QLatin1Char('A'), "Dilec ",
                                " existuje. Přejmenuji stávající dílec na ",
                                "Oddělení už obsahuje celou abecedu dílců. Přejmenovávám dílec na "};
    TDilec &d = *u.AktualniDilecVzdy();
    ResDuplicitu(*u.AktualniOddeleni()->DilecMN(), d, dil);
}

// The siblings searched are the stands of the current compartment, so the same letter may occur
// again in a neighbouring compartment.
void DuplicitaPOR(TLHC &u)
{
    static const TDuplicita por{"POR", QLatin1Char('z'), QLatin1Char('a'), "Porost ",
                                " existuje. Přejmenuji stávající porost na ",
                                "Oddělení už obsahuje celou abecedu porostů. Přejmenovávám porost na "};
    TPorost &p = *u.AktualniPorostVzdy();
    ResDuplicitu(*u.AktualniDilecVzdy()->PorostMN(), p, por);
}

// ---- areas and interventions of the storey ----

void DoplnEtaz_PS(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    // Takes over the area of the whole group. The exact comparison of doubles is enough, since the
    // value is a plain copy: a second run finds the same number and does not mark the storey
    // again.
    const double plocha = u.AktualniPorostniSkupinaVzdy()->Plocha();
    if (O::ETAZ_PS(e) != plocha) {
        O::ETAZ_PS(e) = plocha;
        Oznac(e);
    }
}

// Overwrites whatever was entered before: the whole storey area, one pass, PRO_NAL "1". It depends
// on ETAZ_PS being filled already, because an area of 0 would be proposed as 0.
void NavrhniPror(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    O::PRO_P(e) = O::ETAZ_PS(e);
    O::PRO_NAL(e) = S("1");
    O::PRO_POC(e) = 1;
    Oznac(e);
    ObarviVse(e, {"PRO_P", "PRO_POC", "PRO_NAL"}, clInfoBk);
}

/// The thinning area of the storey: its whole area, once.
void NavrhniPlochuTV(TEtaz &e)
{
    Oznac(e);
    O::TV_P(e) = O::ETAZ_PS(e);
    // The limit belongs to the younger side: age 40 still gives "1", age 41 gives "0".
    O::TV_NAL(e) = O::VEK(e) <= 40 ? S("1") : S("0");
    O::TV_POC(e) = 1;
    ObarviVse(e, {"TV_P", "TV_POC", "TV_NAL"}, clInfoBk);
}

void NavrhniTVJenPlochu(TLHC &u)
{
    NavrhniPlochuTV(*u.AktualniEtazVzdy());
}

/// Thinning volumes of a line from its percentage: that share of its total
/// and of its per-hectare stock, both over bark whatever the bark switch.
void ObjemyTVzProcenta(TDrevina &d, bool obarvit = true)
{
    // The object must have a name: it has to live until both stocks below are read, and an unnamed
    // temporary would be gone at the end of its own statement.
    const TZasobySKurou sKurou;
    const double proc = O::N_ProcentoTV(d);
    // The percentage is a double, so the product is not cut by integer division and the rounding
    // sees the half: 15 % of 230 is 34.5 and becomes 34, the even neighbour.
    O::DR_TV(d) = roundHalfEvenToInt32(proc * d.GetPropertyAsInteger(S("DR_ZAS_CEL")) / 100);
    // Computed from the per-hectare stock and not from the rounded total above, so one rounding
    // does not enter the other: 15 % of 90 is 13.5 and becomes 14.
    O::N_ObjemHaTV(d) = roundHalfEvenToInt32(proc * d.GetPropertyAsInteger(S("DR_ZAS_HA")) / 100);
    if (obarvit)
        ObarviVse(d, {"N_ProcentoTV", "DR_TV", "N_ObjemHaTV"}, clInfoBk);
}

// Thinning without the table: the area first, then for each line the computed percentage, which
// must be stored before ObjemyTVzProcenta reads it back to get the volumes.
void NavrhniTVDleVyhlPuv(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    NavrhniPlochuTV(e);
    for (TDrevina *d : operace::Dreviny(e)) {
        Oznac(*d);
        O::N_ProcentoTV(*d) = SpocteneN_ProcentoTV(*d);
        ObjemyTVzProcenta(*d);
    }
}

/// How a proposal by the thinning table treats the lines.
struct TProbirkaZTabulky
{
    /// The percentage of a scarce admixture (share below 25) is adjusted ...
    bool UpravitPrimesi = true;
    /// ... sparing valuable admixtures (else only the doubling applies).
    bool SetritPrimesi = true;
    /// Lines with a hand-typed thinning cell keep their percentage; nothing is painted.
    bool VynechModre = false;
};

/// Thinning by the management-set thinning table: every species line in turn
/// becomes current and every matching table row sets its percentage, so the
/// last matching row decides.
void ProbirkyZTabulky(TLHCPrezCele &radek, TEtaz &e, const TProbirkaZTabulky &jak)
{
    // Without the code lists or their thinning table the lines stay as they are; an area proposed
    // by the caller before this point remains.
    auto *nexor = dynamic_cast<TCiselNexor *>(e.GetciselNexorOwnEnt());
    if (!nexor || !nexor->ProbirkaDezMN())
        return;
    const QList<TProbirkaDez *> tabulka = PrvkyMnoziny<TProbirkaDez>(nexor->ProbirkaDezMN());
    // One cache serves the whole run, because the same row conditions are asked again for each
    // species line.
    TConditionCache podminky;
    TDrevinaMN &dreviny = *e.DrevinaMN();
    // Conditions read the line through the row, which follows the current element, so the loop has
    // to move the user's current line. It is remembered here and put back at the end.
    TElement *puvodni = dreviny.AktualniPrvek();
    for (TDrevina *d : operace::Dreviny(e)) {
        // Must come before the conditions are evaluated; otherwise they would all be judged on the
        // line that was current at the start.
        dreviny.SetAktualniPrvek(d);
        const QString kod = d->GetPropertyAsString(S("DR_ZKR"));
        // Decided once before the table rows, and one typed cell out of the three is enough.
        // Outside the VynechModre mode the colours are ignored and typed values are overwritten.
        const bool modra =
            jak.VynechModre && (JeModra(*d, "N_ProcentoTV") || JeModra(*d, "N_ObjemHaTV") || JeModra(*d, "DR_TV"));
        for (const TProbirkaDez *r : tabulka) {
            if (!r->DrevinaVSeznamu(kod))
                continue;
            // A blank condition and the word VZDY, in either case, hold without evaluation. Blanks
            // are removed just for this test; the evaluation gets the text as stored.
            const QString podminka = BezMezer(r->mPodminka);
            if (!podminka.isEmpty() && podminka.toUpper() != QLatin1String("VZDY") &&
                !podminky.Holds(r->mPodminka, &radek))
                continue;
            if (!modra) {
                Oznac(*d);
                // The adjustment applies to a positive percentage on a share below 25: a line with
                // a share of 24 is adjusted, one with 25 is not, and a table value of 0 stays 0.
                qint32 procento = r->ProcentoProbirkyVeVeku(O::VEK(e));
                if (jak.UpravitPrimesi && procento > 0 && O::ZAST(*d) < 25)
                    procento = OpravaPrimesi(procento, IndexDreviny(kod.left(3)), jak.SetritPrimesi);
                O::N_ProcentoTV(*d) = procento;
            }
            // Stands outside the test above, so a line that keeps its own percentage still has its
            // volumes recomputed from it when a row matches.
            ObjemyTVzProcenta(*d, !jak.VynechModre);
        }
    }
    if (puvodni)
        dreviny.SetAktualniPrvek(puvodni);
}

// Proposes the area, marks the lines, and leaves the percentages to the table. Lines that no table
// row matches are therefore marked but keep their old percentage.
void NavrhniTVPuv(TLHCPrezCele &r, TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    NavrhniPlochuTV(e);
    for (TDrevina *d : operace::Dreviny(e))
        Oznac(*d);
    // Here the switch decides whether admixtures are adjusted at all; when they are, they are
    // spared by the default of SetritPrimesi.
    ProbirkyZTabulky(r, e, {.UpravitPrimesi = PrepinaceModelu().ZasetrovatHodnotnePrimesy});
}

// The switch chooses the source of the percentages: the thinning table with its conditions on the
// row, or the value computed for each line, which does not need the row.
void NavrhniTVDleVyhl(TLHCPrezCele &r, TLHC &u)
{
    if (PrepinaceModelu().probirky_Z_Tabulky)
        NavrhniTVPuv(r, u);
    else
        NavrhniTVDleVyhlPuv(u);
}

// Declared ahead because the proposal by the management set calls it before its definition.
void NavrhniTO(TLHC &u);

/// The intervention that the storey's management set proposes for its age.
void NavrhniZasahDleDEZ(TLHCPrezCele &r, TLHC &u)
{
    // "p1" and "v10" must match exactly, including case, while a leading "t" is enough for a
    // felling. Another text, the empty one included, proposes nothing.
    const QString zasah = zasahDleDEZ(*u.AktualniEtazVzdy());
    if (zasah == QLatin1String("p1"))
        NavrhniPror(u);
    else if (zasah == QLatin1String("v10"))
        NavrhniTVDleVyhl(r, u);
    else if (zasah.startsWith(QLatin1Char('t')))
        NavrhniTO(u);
}

// Here admixtures are adjusted in either case, and the switch decides merely whether valuable ones
// are spared. The thinning area is not touched, unlike in NavrhniTVPuv.
void NavrhniJenKubikyTVTabul(TLHCPrezCele &r, TLHC &u)
{
    ProbirkyZTabulky(r, *u.AktualniEtazVzdy(), {.SetritPrimesi = PrepinaceModelu().ZasetrovatHodnotnePrimesy});
}

// Leaves both admixture settings at their defaults, so the model switch has no influence here.
// Nothing is painted, which keeps the hand-typed marks for the next run.
void NavrhniKubikyTVTabulVynechModre(TLHCPrezCele &r, TLHC &u)
{
    ProbirkyZTabulky(r, *u.AktualniEtazVzdy(), {.VynechModre = true});
}

// The thinning and felling volumes of the commands below are computed over
// bark (the stored values) whatever the bark switch, as the storey
// operations compute them.

void DopoctiDRTV_Proc(TLHC &u)
{
    TEtaz *e = u.AktualniEtazKdyzJe();
    if (!e)
        return;
    const TZasobySKurou sKurou;
    for (TDrevina *d : operace::Dreviny(*e)) {
        // The typed volume per hectare is the source, so lines without that mark are passed over.
        // The source cell is not repainted, and the command can be repeated after TV_P changes.
        if (!JeModra(*d, "N_ObjemHaTV"))
            continue;
        const double naHa = O::N_ObjemHaTV(*d);
        const qint32 zasobaHa = d->GetPropertyAsInteger(S("DR_ZAS_HA"));
        // A typed 12 per hectare on a thinning area of 2.5 gives a volume of 30; with a stock of
        // 240 per hectare the percentage is 5. A zero stock gives 0 % instead of a division by
        // zero.
        O::DR_TV(*d) = roundHalfEvenToInt32(naHa * O::TV_P(*e));
        O::N_ProcentoTV(*d) = zasobaHa > 0 ? roundHalfEvenToInt32(naHa / zasobaHa * 100) : 0;
        ObarviVse(*d, {"N_ProcentoTV", "DR_TV"}, clInfoBk);
    }
}

// The opposite direction to DopoctiDRTV_Proc: the typed total is the source. If both cells are
// typed, the command run first decides, because it repaints the other cell as computed and the
// second command then skips the line.
void DopoctiTVHa_Proc(TLHC &u)
{
    TEtaz *e = u.AktualniEtazKdyzJe();
    if (!e)
        return;
    const TZasobySKurou sKurou;
    for (TDrevina *d : operace::Dreviny(*e)) {
        if (!JeModra(*d, "DR_TV"))
            continue;
        const double tv = O::DR_TV(*d);
        const qint32 zasoba = d->GetPropertyAsInteger(S("DR_ZAS_CEL"));
        // A total of 30 on an area of 2.5 gives 12 per hectare, and 5 % of a stock of 600. An area
        // up to 0.001 counts as none and gives 0, which also keeps the division from producing a
        // huge number.
        O::N_ObjemHaTV(*d) = O::TV_P(*e) > 0.001 ? roundHalfEvenToInt32(tv / O::TV_P(*e)) : 0;
        O::N_ProcentoTV(*d) = zasoba > 0 ? roundHalfEvenToInt32(tv / zasoba * 100) : 0;
        ObarviVse(*d, {"N_ProcentoTV", "N_ObjemHaTV"}, clInfoBk);
    }
}

void NavrhniTO(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    O::TO_NAL(e) = S("0");
    O::TO_DUVOD(e) = S("0");
    O::TO_ZPUSOB(e) = S("2");
    const qint32 proc = e.GetPropertyAsInteger(S("PROC_HS"));
    // Without a positive PROC_HS the whole storey is proposed. Otherwise the product is rounded
    // before the division by 100: 30 % of 2.37 is 71.1, rounded to 71. The line volumes below use
    // this area, so it has to be stored first.
    O::TO_P(e) = proc <= 0 ? O::ETAZ_PS(e) : roundHalfEven(proc * O::ETAZ_PS(e)) / 100;
    ObarviVse(e, {"TO_P_ZORVAN", "TO_ZPUSOB", "TO_NAL"}, clInfoBk);
    Oznac(e);
    TPorostniSkupina *s = e.OwnerPorostniSkupina();
    // The volumes are scaled by the area of the group, not of the storey. A storey without an
    // owning group gets 0 here, which switches the volume computation off below.
    const double plocha = s ? s->Plocha() : 0.0;
    const TZasobySKurou sKurou;
    for (TDrevina *d : operace::Dreviny(e)) {
        Oznac(*d);
        // A line with a stock of 400, a felling area of 0.5 and a group area of 2 gets 100. With a
        // zero group area the old DR_TO stays.
        if (plocha != 0)
            O::DR_TO(*d) = roundHalfEvenToInt32(d->GetPropertyAsInteger(S("DR_ZAS_CEL")) * O::TO_P(e) / plocha);
    }
}

/// Whether the storey carries any thinning, felling or afforestation.
bool MaZasah(TEtaz &e)
{
    // One sign is enough. The texts count when they are not empty, so the "0" that NavrhniTO
    // writes is already an intervention, and so is a single afforestation line, even a blank one.
    // Areas under 0.001 count as zero.
    return O::TV_P(e) >= 0.001 || e.GetPropertyAsInteger(S("Etaz_TV")) != 0 || O::TO_P(e) >= 0.001 ||
           !O::TO_NAL(e).isEmpty() || !O::TO_ZPUSOB(e).isEmpty() || !O::TO_DUVOD(e).isEmpty() ||
           e.GetPropertyAsInteger(S("Etaz_TO")) != 0 || ZAL_P_ZORVAN(e) >= 0.001 || e.ZalesneniMN()->PocetPrvku() > 0;
}

void ZeptejZrusZasahy(TLHC &u)
{
    TEtaz *e = u.AktualniEtazKdyzJe();
    if (!e)
        return;
    // The question is asked just when there is something to lose; a refusal leaves before the
    // three removals, so nothing is cleared in part. The new proposal promised by the question is
    // not made here but needs its own command.
    if (MaZasah(*e)) {
        const QStringList otazka{S("V etáži už je hospodářský zásah."), S("Mám jej zrušit a navrhnout dle DEZ?"), QString()};
        if (!platform::ui::isYes(TdotazF1(S("Dotaz"), otazka, false)))
            return;
    }
    ZrusTV(*e);
    ZrusTO(*e);
    ZrusVsechnaZalesneni(*e);
}

void HOSP_TVnaV(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    // A typed cell is respected even when it is empty, and a filled one even when it was not
    // typed; "V" goes into what remains.
    if (!JeModra(e, "HOSP_TV") && BezMezer(e.GetPropertyAsString(S("HOSP_TV"))).isEmpty())
        e.SetPropertyAsString(S("HOSP_TV"), S("V"));
}

void M_Z_ZASOBYVypln4(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    // Zero stands for not filled, except when the cell was typed by hand: then the 0 is kept.
    if (!JeModra(e, "M_Z_ZASOBY") && e.GetPropertyAsInteger(S("M_Z_ZASOBY")) == 0)
        e.SetPropertyAsInteger(S("M_Z_ZASOBY"), 4);
}

void DoplnRok_zjisteni_zasoby(TLHC &u)
{
    // The year comes from the system clock and replaces the stored one on each run.
    u.AktualniEtazVzdy()->SetPropertyAsInteger(S("Rok_zjisteni_zasoby"), QDate::currentDate().year());
}

void NastavVedleDoEtaze(TLHC &u)
{
    u.AktualniEtazVzdy()->SetPropertyAsString(S("EtVedle"), S("A"));
}

// ---- afforestation areas and shares ----

void SpoctiZAL_P(TLHC &u)
{
    TZalesneni *z = u.AktualniZalesneniKdyzJe();
    if (!z)
        return;
    // The share is in percent, so this product is the area times 100. Both sides are compared
    // rounded at that scale: a share of 30 on 1.5 gives 45, and a stored 0.453 gives 45.3, rounded
    // to 45, so the line is left unmarked.
    const double zPlochy = O::ZAL_DR_P(*z) * ZAL_P_ZORVAN(*u.AktualniEtazVzdy());
    if (roundHalfEven(O::ZAL_P(*z) * 100) != roundHalfEven(zPlochy)) {
        O::ZAL_P(*z) = zPlochy / 100;
        Oznac(*z);
    }
}

void DopoctiZAL_DR_P(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    const double plocha = ZAL_P_ZORVAN(e);
    // Both tests precede the work for a reason: the count keeps the always walk from being used on
    // a storey without lines, and the zero area would be a divisor below.
    if (e.ZalesneniMN()->PocetPrvku() == 0 || plocha == 0)
        return;
    TZalesneni &z = *u.AktualniZalesneniVzdy();
    // The reverse of SpoctiZAL_P: 0.45 out of 1.5 gives 30. The share is kept as a whole number,
    // so going there and back can change the area slightly.
    const auto podil = roundHalfEvenToInt32(O::ZAL_P(z) / plocha * 100);
    if (O::ZAL_DR_P(z) != podil) {
        O::ZAL_DR_P(z) = podil;
        Oznac(z);
    }
}

// Works on the whole storey, whereas SpoctiZAL_P corrects the current line alone.
void UpravPlochyZalesneni(TLHC &u)
{
    if (TEtaz *e = u.AktualniEtazKdyzJe())
        DoplnPlochyZalesneni(*e);
}

void UpravProcentaZalesneni(TLHC &u)
{
    if (TEtaz *e = u.AktualniEtazKdyzJe())
        DoplnProcentaZalesneni(*e);
}

/// Lines whose stock cell `zadana` was typed by hand get their share from
/// the stock; the share and the other stock cells become computed.
void DopoctiPoZasobe(TLHC &u, const char *zadana)
{
    TEtaz *e = u.AktualniEtazKdyzJe();
    if (!e)
        return;
    for (TDrevina *d : operace::Dreviny(*e)) {
        // A line is taken up just when the given cell was typed, so the four commands built on
        // this function each handle their own lines of the same storey.
        if (!JeModra(*d, zadana))
            continue;
        // The share is the one value written here; the other stock cells are merely repainted and
        // get their numbers from a later recomputation.
        O::ZAST(*d) = ZastoupenizRedukPl(*d);
        // The typed cell is left out of the painting, so it stays the source and the command can
        // be repeated. The names are compared as text, since equal literals need not share an
        // address.
        for (const char *bunka : {"ZAST", "DR_ZAS_CEL", "DR_ZAS_HA", "POCET_KMENU", "VYCETNI_ZAKLADNA"})
            if (qstrcmp(bunka, zadana) != 0)
                Obarvi(*d, bunka, qint32(clInfoBk));
    }
}

// The command table holds functions that take the unit alone, so each source cell needs a small
// function of its own.
void DopoctiPoDR_ZAS_CEL(TLHC &u) { DopoctiPoZasobe(u, "DR_ZAS_CEL"); }
void DopoctiPoDR_ZAS_HA(TLHC &u) { DopoctiPoZasobe(u, "DR_ZAS_HA"); }
void DopoctiPoPOCET_KMENU(TLHC &u) { DopoctiPoZasobe(u, "POCET_KMENU"); }
void DopoctiPoVYCETNI_ZAKLADNA(TLHC &u) { DopoctiPoZasobe(u, "VYCETNI_ZAKLADNA"); }

// ---- site index and felling by the stock ----

void VypoctiBonA(TLHC &u)
{
    // Works silently and leaves the colour of the cell as it is; ZeptejSeAVypoctiBonA is the
    // variant that asks first and clears the typed mark.
    TDrevina &d = *u.AktualniDrevinaVzdy();
    const qint32 vypoctena = BON_AVypoctena(d);
    if (vypoctena != O::BON_A(d)) {
        Oznac(d);
        O::BON_A(d) = vypoctena;
    }
}

void ZeptejSeAVypoctiBonA(TLHC &u)
{
    TDrevina &d = *u.AktualniDrevinaVzdy();
    const qint32 vypoctena = BON_AVypoctena(d);
    // An equal value returns before the question, so the user is asked just about a real change.
    // After a refusal neither the value nor the colour changes.
    if (vypoctena == O::BON_A(d))
        return;
    const QString otazka = S("Mám u dřeviny ") + d.GetPropertyAsString(S("DR_ZKR")) +
                           S("znovu vypočítat bonitu, přestože byla zadána ručně?");
    if (!platform::ui::isYes(TdotazF1(S("Dotaz"), {otazka, QString(), QString()}, false)))
        return;
    Oznac(d);
    O::BON_A(d) = vypoctena;
    // White removes the hand-typed mark, because the cell now holds the computed value.
    Obarvi(d, "BON_A", qint32(clWhite));
}

void ZeptejSeAVypoctiVsechnyBonAvEtazi(TLHCPrezCele &r, TLHC &u)
{
    // The always walk gives a storey without species lines one.
    (void)u.AktualniDrevinaVzdy();
    TEtaz &e = *u.AktualniEtazVzdy();
    for (TDrevina *d : operace::Dreviny(e)) {
        // The column read through the row and both functions called below look at the current
        // line, so it must be set first. The last line stays current afterwards.
        e.DrevinaMN()->SetAktualniPrvek(d);
        // The value 5 leads to the question; with other values the line is computed without
        // asking.
        if (r.GetPropertyAsInteger(S("BON_A_BAR")) == 5)
            ZeptejSeAVypoctiBonA(u);
        else
            VypoctiBonA(u);
    }
}

// Differs from the storey function it calls just in the case of the first letter, so the call
// inside is not a recursion.
void vypoctiDR_TOPoTBH(TLHC &u)
{
    VypoctiDR_TOPoTBH(*u.AktualniEtazVzdy());
}

// ---- lines ----

void NastavNaPrvniDrevinu(TLHC &u)
{
    // value(0) gives nil for an empty list, so a storey without lines keeps its state instead of
    // failing on a missing first element.
    if (TEtaz *e = u.AktualniEtazKdyzJe())
        if (TDrevina *prvni = PrvkyMnoziny<TDrevina>(e->DrevinaMN()).value(0))
            e->DrevinaMN()->SetAktualniPrvek(prvni);
}

void NastavNaDalsiDrevinu(TLHC &u)
{
    if (TEtaz *e = u.AktualniEtazKdyzJe())
        e->DrevinaMN()->DalsiPrvek();
}

void SmazPoskozeni0(TLHC &u)
{
    TDrevina *d = u.AktualniDrevinaKdyzJe();
    if (!d)
        return;
    TPoskozeniMN &mn = *d->PoskozeniMN();
    // Runs from the end because freeing an element shifts those behind it; going forward, the line
    // after a freed one would be skipped.
    for (int i = mn.GetCount() - 1; i >= 0; --i)
        if (auto *p = dynamic_cast<TPoskozeni *>(mn.GetElement(i)); p && p->GetPropertyAsInteger(S("POSKOZ_D")) == 0)
            mn.FreeElementAt(i);
}

void ZrusZalesneni(TLHC &u)
{
    if (TEtaz *e = u.AktualniEtazKdyzJe())
        ZrusVsechnaZalesneni(*e);
}

// ---- warnings about the current line ----

void OzviSeNaBON_AvPoradku(TLHC &u)
{
    // Tests and warns without correcting the value; the always walk may add a line to an empty
    // storey.
    if (!JeBON_AvPoradku(*u.AktualniDrevinaVzdy()))
        VarovnaZprava(S("Absolutni bonita je chybně."));
}

// Does not test for the conflict itself: the caller has to know of it, as
// VypoctiVsechnyZasobyvEtazi does from a column of the row.
void OzviSeNaKonfliktBarev(TLHC &u)
{
    VarovnaZprava(S("Zásoba u dřeviny ") + u.AktualniDrevinaVzdy()->GetPropertyAsString(S("DR_ZKR")) +
                  S(" je zadána dvěma konfliktními způsoby. Změn tlačítkem $ modrou barvu jednoho z políček."));
}

void OzviSeNaStejnouDR_ZKR(TLHC &u)
{
    TDrevina *d = PrvniNeboAktualniDrevina(u);
    if (!d)
        return;
    const QString kod = d->GetPropertyAsString(S("DR_ZKR"));
    // The current line is in the count too, so a warning needs more than one. The lookup is by the
    // code as text, so UpravDR_ZKR should run before this check.
    if (u.AktualniEtazVzdy()->DrevinaMN()->PocetPrvkuSHodnotou(S("DR_ZKR"), kod) > 1)
        VarovnaZprava(S("Etáž obsahuje dvakrát dřevinu \"") + kod + S("\"."));
}

// ---- management set ----

/// The management set of the storey's HS in the unit's list, made current; nil when none.
TCisHs *CisHsEtaze(TEtaz &e)
{
    // The list is searched by text, so the number is turned into one: HS 45 looks for "45". The
    // callers must expect nil, both when the lists are missing and when the set is not among them.
    auto *nexor = dynamic_cast<TCiselNexor *>(e.GetciselNexorOwnEnt());
    if (!nexor || !nexor->CisHsMN())
        return nullptr;
    return dynamic_cast<TCisHs *>(nexor->CisHsMN()->PrvekPodleHodnotyProperty(
        S("CISLO_HS"), QString::number(e.GetPropertyAsInteger(S("HS")))));
}

void VypoctiObmytiObnDobu(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    const TCisHs *hs = CisHsEtaze(e);
    // Without a management set the three values are reset to 0 and not left over from a former HS.
    e.SetPropertyAsInteger(S("OBMYTI"), hs ? hs->mOBMYTI : 0);
    e.SetPropertyAsInteger(S("OBN_DOBA"), hs ? hs->mOBN_DOBA : 0);
    e.SetPropertyAsInteger(S("POC_OBNOVY"), hs ? hs->POC_OBNOVY() : 0);
    Oznac(e);
}

void VypoctiHOSP_ZP(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    const TCisHs *hs = CisHsEtaze(e);
    // The value goes to the owning group, not to the storey, and the fallback without a management
    // set is 1, not 0. In a group with several storeys the one computed last decides.
    if (TPorostniSkupina *s = e.OwnerPorostniSkupina())
        s->SetPropertyAsInteger(S("HOSP_ZP"), hs ? hs->mHOSP_ZP : 1);
}

void DoplnMZD(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    // A typed value is replaced after consent alone. White removes its mark before the new value
    // is derived, so the next run no longer asks.
    if (JeModra(e, "MZDs")) {
        const QStringList otazka{S("V etáži už je MZD zadáno ručně."), S("Mám jej zrušit a navrhnout dle DEZ?"), QString()};
        if (!platform::ui::isYes(TdotazF1(S("Dotaz"), otazka, false)))
            return;
        Obarvi(e, "MZDs", qint32(clWhite));
    }
    // A storey that needs no MZD has the text cleared, which also removes a typed value once its
    // replacement was agreed to above.
    if (!TMZDLesOdd::MusiBytMZD(e)) {
        e.SetPropertyAsString(S("MZDs"), QString());
        return;
    }
    const qint32 dleHS = TMZDLesOdd::MZDDleHS(e);
    if (e.GetPropertyAsInteger(S("MZDi")) != dleHS) {
        e.SetPropertyAsInteger(S("MZD"), dleHS);
        Oznac(e);
    }
}

// ---- adding lines ----

void PridejDrevinu(TLHC &u)
{
    TEtaz *e = u.AktualniEtazKdyzJe();
    // The command warns and stops instead of creating a storey, which is why it uses the walk that
    // may return nil.
    if (!e) {
        VarovnaZprava(S("Napřed přidej etáž"));
        return;
    }
    // The session switch set by NastavNabizetZast100 is handed on here and so affects the new
    // line, not those already present.
    PridejPrazdnouDrevinu(*e, PrepinaceRadku().NabizetZast100Switch);
}

void ZeptejSeAPridejDrevinu(TLHC &u)
{
    if (platform::ui::isYes(TdotazF1(S("Dotaz"), {S("Mám přidat další dřevinu ?"), QString(), QString()}, false)))
        PridejDrevinu(u);
}

// Shared by the two commands below, which differ just in `plochaZeZbytku`; the command table has
// no place for an argument.
void PridejZalesneniNaEtaz(TLHC &u, bool plochaZeZbytku)
{
    TEtaz *e = u.AktualniEtazKdyzJe();
    if (!e) {
        VarovnaZprava(S("Napřed přidej etáž"));
        return;
    }
    PridejPrazdneZalesneni(*e, plochaZeZbytku);
}

void PridejZalesneni(TLHC &u)
{
    PridejZalesneniNaEtaz(u, false);
}

void PridejZalesneniPL(TLHC &u)
{
    PridejZalesneniNaEtaz(u, true);
}

void PridejPoskozeni(TLHC &u)
{
    TDrevina *d = u.AktualniDrevinaKdyzJe();
    if (!d) {
        VarovnaZprava(S("Napřed přidej dřevinu"));
        return;
    }
    PridejPrazdnePoskozeni(*d);
}

/// A storey without afforestation area gets a blank line and the area of its
/// regeneration felling, or of the whole group when it is a bare young storey.
void NavrhniZalesneni(TLHC &u)
{
    TEtaz *e = u.AktualniEtazKdyzJe();
    // A storey that already has an afforestation area is left alone, so repeating the command does
    // not add further lines.
    if (!e || ZAL_P_ZORVAN(*e) >= 0.001)
        return;
    PridejZalesneni(u);
    // Makes the first line current, which need not be the one just added when the storey had lines
    // without an area.
    if (TZalesneniMN *mn = e->ZalesneniMN(); mn && mn->PocetPrvku() > 0)
        mn->SetAktualniPrvek(PrvkyMnoziny<TZalesneni>(mn).value(0));
    // The felling area is used first and the age test below may then replace it: a storey of age 0
    // with TO_P 0.8 in a group of 2.0 ends with ZAL_DRUH "1" and area 2.0, while an older one
    // keeps "3" and 0.8.
    const double toP = O::TO_P(*e);
    if (toP > 0.001) {
        SetZAL_DRUH(*e, S("3"));
        SetZAL_P_ZORVAN(*e, toP);
    }
    if (e->GetPropertyAsInteger(S("VEK")) == 0) {
        SetZAL_DRUH(*e, S("1"));
        if (TPorostniSkupina *s = u.AktualniPorostniSkupinaKdyzJe())
            SetZAL_P_ZORVAN(*e, s->Plocha());
    }
}

// ---- stocks ----

/// The line's stocks by its way of entry, then its felling and thinning.
void PrepocitejDrevinu(TDrevina &d)
{
    VypoctiZasoby(d);
    PrepocitejTO(d);
    PrepocitejTV(d);
}

// Shares its name with the function for a single line; the argument type tells them apart.
void VypoctiZasoby(TLHC &u)
{
    if (TDrevina *d = PrvniNeboAktualniDrevina(u))
        PrepocitejDrevinu(*d);
}

void Zasoba_z_TL_ST(TLHC &u)
{
    if (TDrevina *d = PrvniNeboAktualniDrevina(u)) {
        // Runs first, so that the recomputation after it starts from the result taken from the
        // diameter classes.
        ZasobaZTloustkovychStupnu(*d);
        PrepocitejDrevinu(*d);
    }
}

void VypoctiVsechnyZasobyvEtazi(TLHCPrezCele &r, TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    for (TDrevina *d : operace::Dreviny(e)) {
        // The conflict column and the warning both look at the current line, so it is set before
        // either is used.
        e.DrevinaMN()->SetAktualniPrvek(d);
        // A line in conflict gets a warning and keeps its stocks, since it is not clear which
        // typed cell should decide; the remaining lines are still computed.
        if (r.GetPropertyAsInteger(S("KonfliktBarevVZasobach")) == 0)
            PrepocitejDrevinu(*d);
        else
            OzviSeNaKonfliktBarev(u);
    }
}

void VypoctiZastoupeni(TLHC &u)
{
    // Not a recursion: the argument is a storey, so the overload for TEtaz is chosen.
    VypoctiZastoupeni(*u.AktualniEtazVzdy());
}

/// After a storey's area or share changed: its stocks for the new area and
/// the group's reduced storey areas.
void PrepocitejPoZmenePlochyEtaze(TEtaz &e, TPorostniSkupina &s)
{
    PrepocitejZasobu(e);
    RozpocitejETAZ_PP(s);
}

void DoplnEtaz_PSDlePODIL_ET(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    TPorostniSkupina *s = e.OwnerPorostniSkupina();
    // A hand-typed share is the condition for this direction; the share itself is not changed.
    if (!s || !JeModra(e, "PODIL_ET"))
        return;
    // One of the two cells can be the source. Taking the typed mark off ETAZ_PS keeps
    // DoplnPODIL_ETdleETAZ_PS from computing back from the area written here.
    if (JeModra(e, "ETAZ_PS"))
        Obarvi(e, "ETAZ_PS", clYellow);
    // A share of 35 in a group of 2.35 gives 82.25, rounded to 82, so the storey area is 0.82.
    O::ETAZ_PS(e) = roundHalfEven(O::PODIL_ET(e) * s->Plocha()) / 100.0;
    PrepocitejPoZmenePlochyEtaze(e, *s);
}

void DoplnPODIL_ETdleETAZ_PS(TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    TPorostniSkupina *s = e.OwnerPorostniSkupina();
    // The mirror of the command above, with the typed area as the source. The zero group area is
    // excluded because it is the divisor below.
    if (!s || !JeModra(e, "ETAZ_PS") || s->Plocha() == 0.0)
        return;
    if (JeModra(e, "PODIL_ET"))
        Obarvi(e, "PODIL_ET", clYellow);
    // An area of 0.82 in a group of 2.35 is 34.89 % and is stored as 35, a whole number.
    O::PODIL_ET(e) = roundHalfEvenToInt32(O::ETAZ_PS(e) / s->Plocha() * 100.0);
    PrepocitejPoZmenePlochyEtaze(e, *s);
}

void DopoctiTV(TLHC &u)
{
    if (TEtaz *e = u.AktualniEtazKdyzJe())
        PrepocitejTVDrevin(*e);
}

void VypoctiZakmeneni(TLHC &u)
{
    // Storeys of a stand with Vyb_Les "A" keep their ZAKM as it is.
    if (u.AktualniPorostVzdy()->GetPropertyAsString(S("Vyb_Les")) == QLatin1String("A"))
        return;
    TEtaz &e = *u.AktualniEtazVzdy();
    const qint32 pocitane = PocitaneZakmeneniInt(e);
    // A differing ZAKM is still kept when the stock computed from it equals the storey's total
    // stock, since the stored value then explains that stock already.
    if (O::ZAKM(e) == pocitane ||
        e.GetPropertyAsInteger(S("EtazZAS_CELzeZASTaZAKM")) == e.GetPropertyAsInteger(S("Etaz_ZAS_CELK")))
        return;
    O::ZAKM(e) = pocitane;
    Oznac(e);
    // The value has been replaced by now, so this is a notice and not a question. Yellow removes
    // the typed mark, and the warning does not come again for the same entry.
    if (JeModra(e, "ZAKM")) {
        VarovnaZprava(S("Zakmenění bylo zadáno ručně, ale neodpovídá vypočítanému, bude změněno."));
        Obarvi(e, "ZAKM", qint32(clYellow));
    }
    // Comes last, so that the group's areas are divided with the new ZAKM already stored.
    VypoctiParcialniPlochy(u);
}

// ---- nature protection and notes from the stand categories ----

void DoplnOchrPrir(TLesniPlosnyPrvek *prvek)
{
    if (prvek)
        TKategorieLesOdd::DoplnOchrPrirDleKategPor(*prvek, true);
}

void DoplnPoznamku(TLesniPlosnyPrvek *prvek)
{
    if (prvek)
        TKategorieLesOdd::DoplnPoznamkyDleKategPor(*prvek);
}

void DoplnOchrPrir_PSK(TLHC &u) { DoplnOchrPrir(u.AktualniPorostniSkupinaKdyzJe()); }
void DoplnOchrPrir_BZL(TLHC &u) { DoplnOchrPrir(u.AktualniBezlesiKdyzJe()); }
void DoplnOchrPrir_JP(TLHC &u) { DoplnOchrPrir(u.AktualniJinyPozemekKdyzJe()); }
void DoplnOchrPrir_OST(TLHC &u) { DoplnOchrPrir(u.AktualniOstatniKdyzJe()); }
void DoplnPoznamku_PSK(TLHC &u) { DoplnPoznamku(u.AktualniPorostniSkupinaKdyzJe()); }
void DoplnPoznamku_BZL(TLHC &u) { DoplnPoznamku(u.AktualniBezlesiKdyzJe()); }
void DoplnPoznamku_JP(TLHC &u) { DoplnPoznamku(u.AktualniJinyPozemekKdyzJe()); }
void DoplnPoznamku_OST(TLHC &u) { DoplnPoznamku(u.AktualniOstatniKdyzJe()); }

void DoplnOchrPrir_DoPorostu(TLHC &u)
{
    if (TPorost *p = u.AktualniPorostKdyzJe())
        TKategorieLesOdd::DoplnOchrPrirDleKategPor(*p);
}

void DoplnKategorii(TLHC &u)
{
    if (TPorost *p = u.AktualniPorostKdyzJe())
        TKategorieLesOdd::DoplnKategorii(*p);
}

void DoplnZvlSt(TLHC &u)
{
    if (TPorost *p = u.AktualniPorostKdyzJe())
        TKategorieLesOdd::DoplnZvlSt(*p);
}

void PrvniMistoPSKDleHovalDoPozn(TLHC &u)
{
    if (TPorostniSkupina *s = u.AktualniPorostniSkupinaKdyzJe())
        TPristupyLesOdd::DoplnZnakPSKDleHoval(*s);
}

// ---- switches ----

void NastavProvadetExitDreviny(TLHC &) { PrepinaceRadku().ProvadetDrevinaExitSwitch = true; }
// The switches are session state shared by all rows: this changes nothing in the bound unit and
// stays in force for other units too.
void NastavNeProvadetExitDreviny(TLHC &) { PrepinaceRadku().ProvadetDrevinaExitSwitch = false; }
void NastavZobrazovatPoskozeni(TLHC &) { PrepinaceRadku().ZobrazovatPoskozeniSwitch = true; }
void NastavNeZobrazovatPoskozeni(TLHC &) { PrepinaceRadku().ZobrazovatPoskozeniSwitch = false; }
// The table below has no command that turns this switch off again, nor one for the switch that
// follows.
void NastavNabizetZast100(TLHC &) { PrepinaceRadku().NabizetZast100Switch = true; }
void NastavNezobrazovatNMD_DTO(TLHC &) { PrepinaceRadku().NezobrazovatNMD_DTOSwitch = true; }
// Published like the others, but writing it has no effect.
void ObnovObrazovku(TLHC &) {}

struct TAkce
{
    // The name under which the command is published as a column of the row; texts that use the
    // command refer to this string, not to the C++ function.
    const char *Jmeno;
    void (*Proved)(TLHC &);
};

// Names and functions need not agree: DoplnSLT and DoplnSLT1 run the same function, and the names
// with DleKategPor lead to shorter ones. Renaming a function is a local change, renaming a string
// changes the published column.
constexpr TAkce Akce[] = {
    {"UpravDIL", &UpravDIL},
    {"UpravPOR", &UpravPOR},
    {"UpravDAN", &UpravDAN},
    {"UpravLT", &UpravLT},
    {"UpravPSK", &UpravPSK},
    {"UpravETAZ", &UpravETAZ},
    {"UpravDR_ZKR", &UpravDR_ZKR},
    {"UpravZAL_DR", &UpravZAL_DR},
    {"UpravGEN_KLAS", &UpravGEN_KLAS},
    {"DoplnOznPSKdleEtazi", &DoplnOznPSKdleEtazi},
    {"DoplnEtazZPSK", &DoplnEtazZPSK},
    {"SpoctiPLT_PSK", &SpoctiPLT_PSK},
    {"SpoctiPLT_BZL", &SpoctiPLT_BZL},
    {"VypoctiParcialniPlochy", &VypoctiParcialniPlochy},
    {"DoplnSLT", &DoplnSLT},
    {"DoplnSLT1", &DoplnSLT},
    {"DoplnTerenniSkupinu", &DoplnTerenniSkupinu},
    {"DuplicitaDIL", &DuplicitaDIL},
    {"DuplicitaPOR", &DuplicitaPOR},
    {"DoplnEtaz_PS", &DoplnEtaz_PS},
    {"NavrhniPror", &NavrhniPror},
    {"NavrhniTVJenPlochu", &NavrhniTVJenPlochu},
    {"NavrhniTO", &NavrhniTO},
    {"NavrhniTVDleVyhlPuv", &NavrhniTVDleVyhlPuv},
    {"DopoctiDRTV_Proc", &DopoctiDRTV_Proc},
    {"DopoctiTVHa_Proc", &DopoctiTVHa_Proc},
    {"SpoctiZAL_P", &SpoctiZAL_P},
    {"DopoctiZAL_DR_P", &DopoctiZAL_DR_P},
    {"UpravPlochyZalesneni", &UpravPlochyZalesneni},
    {"UpravProcentaZalesneni", &UpravProcentaZalesneni},
    {"DopoctiPoDR_ZAS_CEL", &DopoctiPoDR_ZAS_CEL},
    {"DopoctiPoDR_ZAS_HA", &DopoctiPoDR_ZAS_HA},
    {"DopoctiPoPOCET_KMENU", &DopoctiPoPOCET_KMENU},
    {"DopoctiPoVYCETNI_ZAKLADNA", &DopoctiPoVYCETNI_ZAKLADNA},
    {"VypoctiBonA", &VypoctiBonA},
    {"ZeptejSeAVypoctiBonA", &ZeptejSeAVypoctiBonA},
    {"vypoctiDR_TOPoTBH", &vypoctiDR_TOPoTBH},
    {"NastavNaPrvniDrevinu", &NastavNaPrvniDrevinu},
    {"NastavNaDalsiDrevinu", &NastavNaDalsiDrevinu},
    {"SmazPoskozeni0", &SmazPoskozeni0},
    {"ZrusZalesneni", &ZrusZalesneni},
    {"OzviSeNaBON_AvPoradku", &OzviSeNaBON_AvPoradku},
    {"OzviSeNaKonfliktBarev", &OzviSeNaKonfliktBarev},
    {"OzviSeNaStejnouDR_ZKR", &OzviSeNaStejnouDR_ZKR},
    {"ZeptejZrusZasahy", &ZeptejZrusZasahy},
    {"HOSP_TVnaV", &HOSP_TVnaV},
    {"M_Z_ZASOBYVypln4", &M_Z_ZASOBYVypln4},
    {"DoplnRok_zjisteni_zasoby", &DoplnRok_zjisteni_zasoby},
    {"NastavVedleDoEtaze", &NastavVedleDoEtaze},
    {"VypoctiObmytiObnDobu", &VypoctiObmytiObnDobu},
    {"VypoctiHOSP_ZP", &VypoctiHOSP_ZP},
    {"DoplnMZD", &DoplnMZD},
    {"NastavProvadetExitDreviny", &NastavProvadetExitDreviny},
    {"NastavNeProvadetExitDreviny", &NastavNeProvadetExitDreviny},
    {"NastavZobrazovatPoskozeni", &NastavZobrazovatPoskozeni},
    {"NastavNeZobrazovatPoskozeni", &NastavNeZobrazovatPoskozeni},
    {"NastavNabizetZast100", &NastavNabizetZast100},
    {"NastavNezobrazovatNMD_DTO", &NastavNezobrazovatNMD_DTO},
    {"ObnovObrazovku", &ObnovObrazovku},
    {"PridejDrevinu", &PridejDrevinu},
    {"ZeptejSeAPridejDrevinu", &ZeptejSeAPridejDrevinu},
    {"PridejZalesneni", &PridejZalesneni},
    {"DoplnEtaz_PSDlePODIL_ET", &DoplnEtaz_PSDlePODIL_ET},
    {"DoplnPODIL_ETdleETAZ_PS", &DoplnPODIL_ETdleETAZ_PS},
    {"PridejZalesneniPL", &PridejZalesneniPL},
    {"PridejPoskozeni", &PridejPoskozeni},
    {"NavrhniZalesneni", &NavrhniZalesneni},
    {"VypoctiZasoby", &VypoctiZasoby},
    {"Zasoba_z_TL_ST", &Zasoba_z_TL_ST},
    {"VypoctiZastoupeni", &VypoctiZastoupeni},
    {"DopoctiTV", &DopoctiTV},
    {"VypoctiZakmeneni", &VypoctiZakmeneni},
    {"DoplnOchrPrirDleKategPor_PSK", &DoplnOchrPrir_PSK},
    {"DoplnOchrPrirDleKategPor_BZL", &DoplnOchrPrir_BZL},
    {"DoplnOchrPrirDleKategPor_JP", &DoplnOchrPrir_JP},
    {"DoplnOchrPrirDleKategPor_OST", &DoplnOchrPrir_OST},
    {"DoplnOchrPrirDleKategPor_DoPorostu", &DoplnOchrPrir_DoPorostu},
    {"DoplnKategorii", &DoplnKategorii},
    {"DoplnZvlSt", &DoplnZvlSt},
    {"DoplnPoznamkuDleKategPor_PSK", &DoplnPoznamku_PSK},
    {"DoplnPoznamkuDleKategPor_BZL", &DoplnPoznamku_BZL},
    {"DoplnPoznamkuDleKategPor_JP", &DoplnPoznamku_JP},
    {"DoplnPoznamkuDleKategPor_OST", &DoplnPoznamku_OST},
    {"PrvniMistoPSKDleHovalDoPozn", &PrvniMistoPSKDleHovalDoPozn},
};

/// The set a special rule decides: the digits of UrciHS, 0 when none.
qint32 UrcenyHS(const TSpecPodHSDez &pravidlo)
{
    return VyberCislice(pravidlo.mUrciHS).toInt();
}

/// The storey's HS as its number through its descriptor, found once per
/// derivation, instead of a text made, looked up by name and parsed back at
/// every rule that sets it.
class THSEtaze
{
public:
    // Keeps references to the storey and its property descriptor, so the object must not outlive
    // the storey.
    explicit THSEtaze(TEtaz &e) : mEtaz(e), mInfo(e.ClassType().Property(e.ClassType().IndexOfProperty(u"HS"))) {}
    [[nodiscard]] qint32 Hodnota() const { return mInfo.ReadOrd(mEtaz); }
    void Nastav(qint32 hs) const
    {
        // Writing through the descriptor goes around the lookup by name, so the access check is
        // made here, before the value changes.
        CheckUntrustedAccess(mEtaz, mInfo, true);
        mInfo.WriteOrd(mEtaz, hs);
    }

private:
    TEtaz &mEtaz;
    const TPropInfo &mInfo;
};

/// The special rules decide by the species shares on which their conditions hold.
void HSDleSpecialnichPravidel(TLHCPrezCele &r, TEtaz &e, const QList<TDrevina *> &dreviny, const THSEtaze &hs,
                              const QList<TSpecPodHSDez *> &pravidla, TConditionCache &podminky)
{
    // The sums are kept in the table's own elements, which outlive this call, so they start from
    // zero for each storey.
    for (TSpecPodHSDez *p : pravidla)
        p->mZastoupHS = 0;
    // Adds the line's share to every rule that holds; whether any did.
    const auto zapocti = [&](qint32 zast) {
        // One line may count towards several rules at once, so the sums of the rules can add up to
        // more than 100.
        bool nektere = false;
        for (TSpecPodHSDez *p : pravidla)
            if (podminky.Holds(p->mPodminHS, &r)) {
                p->mZastoupHS += zast;
                nektere = true;
            }
        return nektere;
    };
    for (TDrevina *d : dreviny) {
        // The conditions see the species through the row, so the line must be current before they
        // are evaluated.
        e.DrevinaMN()->SetAktualniPrvek(d);
        // Most species have no damage lines: no empty set is made for them.
        const QList<TPoskozeni *> poskozeni = PrvkyMnoziny<TPoskozeni>(d->ExistujiciPoskozeniMN());
        if (poskozeni.isEmpty()) {
            // Without damage lines the conditions are evaluated once for the species, and the
            // answer is of no further use.
            zapocti(O::ZAST(*d));
            continue;
        }
        // The share of a species counts once: with ZAST 40 and two matching damage lines a rule
        // gets 40, not 80. The first damage line on which some rule holds settles which rules
        // receive it.
        bool zapocteno = false;
        for (TPoskozeni *p : poskozeni) {
            // Moves on even after the share was counted, so the last damage line ends up current
            // whatever the conditions say.
            d->PoskozeniMN()->SetAktualniPrvek(p);
            if (!zapocteno)
                zapocteno = zapocti(O::ZAST(*d));
        }
    }
    // Without rules the HS derived before stays. The return also protects the access to the first
    // rule below, which needs a list that is not empty.
    if (pravidla.isEmpty())
        return;
    // The share must exceed the minimum: with a minimum of 30, 30 is not enough and 31 is. The
    // loop does not stop at a match, so the last rule over its minimum decides.
    bool urceno = false;
    for (const TSpecPodHSDez *p : pravidla)
        if (TextNaCislo(p->mMinZastoupHS) < p->mZastoupHS) {
            hs.Nastav(UrcenyHS(*p));
            urceno = true;
        }
    if (urceno)
        return;
    // Fallback when no rule exceeds its minimum: shares 50 and 20 against minimums 60 and 20 both
    // fail, and the first rule then decides with its 50. On equal shares the earlier rule is kept,
    // and below 50 the derived HS stays.
    const TSpecPodHSDez *nejvetsi = pravidla.first();
    for (const TSpecPodHSDez *p : pravidla)
        if (p->mZastoupHS > nejvetsi->mZastoupHS)
            nejvetsi = p;
    if (nejvetsi->mZastoupHS >= 50)
        hs.Nastav(UrcenyHS(*nejvetsi));
}

void VypoctiHospSoub(TLHCPrezCele &r, TLHC &u)
{
    TEtaz &e = *u.AktualniEtazVzdy();
    const THSEtaze hs(e);
    // The storey's HS serves as the working value throughout, so the old one is kept here for the
    // comparison and for putting it back.
    const qint32 stary = hs.Hodnota();
    auto *nexor = dynamic_cast<TCiselNexor *>(e.GetciselNexorOwnEnt());
    // Written before the special rules are tried, so that a condition reading the HS sees the
    // derived value and not the old one.
    hs.Nastav(HSdleLumbraNas(e, nexor));
    const QList<TSpecPodHSDez *> pravidla =
        nexor ? PrvkyMnoziny<TSpecPodHSDez>(nexor->SpecPodHSDezMN()) : QList<TSpecPodHSDez *>();
    TConditionCache &podminky = PodminkyHS();
    // The species listed once for the test and the rules.
    const QList<TDrevina *> dreviny = operace::Dreviny(e);
    // Without species there are no shares to add up: a rule whose condition holds sets the HS
    // directly, and the last such rule decides.
    if (dreviny.isEmpty()) {
        for (const TSpecPodHSDez *p : pravidla) {
            try {
                if (podminky.Holds(p->mPodminHS, &r))
                    hs.Nastav(UrcenyHS(*p));
            } catch (const std::exception &) {
                // A faulty condition is reported with its text and the remaining rules are still
                // tried.
                platform::ui::interaction().message(S("chyba v podmínce ") + p->mPodminHS);
            }
        }
    } else {
        HSDleSpecialnichPravidel(r, e, dreviny, hs, pravidla, podminky);
    }
    // Compares the final value with the first one, so changes in between that end where they began
    // cause neither a mark nor a question.
    const qint32 novy = hs.Hodnota();
    if (novy == stary)
        return;
    Oznac(e);
    // An HS that was not typed is replaced without asking.
    if (!JeModra(e, "HS"))
        return;
    const QString s = QString::number(stary), n = QString::number(novy);
    const bool ano = platform::ui::isYes(TdotazF1(
        S("Dotaz na změnu hospodářského souboru."),
        {S("Hospodářský soubor ") + s + S(" byl zadán ručně, ale dle Lumbra zde má být soubor ") + n + S("."),
         S("Ma se soubor ") + s + S(" přepsat na ") + n + S("?"), QString()},
        false));
    // Consent turns the cell yellow, and later runs replace it silently. A refusal restores the
    // old number and leaves the typed mark, so the question returns as long as the derived set
    // differs.
    if (ano)
        Obarvi(e, "HS", qint32(clYellow));
    else
        hs.Nastav(stary);
}

/// Commands that evaluate table conditions on the row itself.
struct TAkceRadku
{
    const char *Jmeno;
    void (*Proved)(TLHCPrezCele &, TLHC &);
};

// Kept apart from the table above because these functions also need the row, to evaluate
// conditions or to read its computed columns for the current line.
constexpr TAkceRadku AkceRadku[] = {
    {"NavrhniTVPuv", &NavrhniTVPuv},
    {"ZeptejSeAVypoctiVsechnyBonAvEtazi", &ZeptejSeAVypoctiVsechnyBonAvEtazi},
    {"NavrhniTVDleVyhl", &NavrhniTVDleVyhl},
    {"NavrhniZasahDleDEZ", &NavrhniZasahDleDEZ},
    {"VypoctiHospSoub", &VypoctiHospSoub},
    {"NavrhniJenKubikyTVTabul", &NavrhniJenKubikyTVTabul},
    {"NavrhniKubikyTVTabulVynechModre", &NavrhniKubikyTVTabulVynechModre},
    {"VypoctiVsechnyZasobyvEtazi", &VypoctiVsechnyZasobyvEtazi},
};

/// The warnings of the cursor rules that found an error through a validity column.
struct TOzvani
{
    const char *Jmeno;
    const char *Text;
};

// Writing one of these columns shows its text without testing anything; whether the error exists
// has to be decided by the rule that writes it.
constexpr TOzvani Ozvani[] = {
    {"OzviSeNaCiselnik", "Hodnota není v číselníku!"},
    {"OzviSeNaOznSkupiny", "Označení porostní skupiny není správné!"},
    {"OzviSeNaOznEtaze", "Označení etáže není správné!"},
    {"OzviSeNaLT", "Lesní typ není vyplněn správně!"},
    {"OzviSeHolinaAVek0", "Věk je roven 0 a etáž neni označena jako holina, nebo věk není roven 0 a etáž je "
                          "označena jako holina."},
    {"OzviSeZakmAVek0", "Pokud je věk je roven 0 a musí být zakmenění rovno 0, a naopak."},
    {"OzviSeZakmVetsi", "Zakmenění příliš vysoké."},
    {"OzviSeNaDR_ZKR", "Zkratka dřeviny je chybně."},
    {"OzviSeNaZnovuDR_ZKR", "Zkratka dřeviny je chybně. Zadej ji znovu."},
    {"OzviSeNaProcentaZalesneni", "Plocha zalesnění není rovna součtu plochy dřevin zalesnění."},
    {"OzviSeNaStihlKoef", "Výška neodpovídá tloušťce."},
    {"OzviSeNaVyskaAVek", "Výška neodpovídá věku."},
    {"OzviSeEtazVyplnena", "Etáž vyplněna."},
    {"OzviSeMZDNesmiByt", "MZD nesmí být vyplněno."},
    {"OzviSeNaMZDzeZales", "Navržené dřeviny k zalesnění nedosahují procenta MZD."},
};

} // namespace

// Publishes the commands as Boolean columns that act on writing. The written value is ignored, so
// assigning false runs the command just as true does.
void AkcniVlastnosti(TPropertyBuilder<TLHCPrezCele> &p)
{
    // An unbound row has no elements to act on.
    for (const TAkce &a : Akce) {
        // Copied into a local so that the closure holds the function pointer itself and not a
        // reference to the loop variable.
        auto proved = a.Proved;
        p.Boolean(a.Jmeno, nullptr, [proved](TLHCPrezCele &r, bool) {
            if (TLHC *u = r.LHC())
                proved(*u);
        });
    }
    for (const TAkceRadku &a : AkceRadku) {
        auto proved = a.Proved;
        p.Boolean(a.Jmeno, nullptr, [proved](TLHCPrezCele &r, bool) {
            if (TLHC *u = r.LHC())
                proved(r, *u);
        });
    }
    for (const TOzvani &o : Ozvani) {
        const char *text = o.Text;
        // Needs no unit, so these warnings appear on an unbound row too. The captured pointer
        // refers to a string literal and stays valid for the whole run.
        p.Boolean(o.Jmeno, nullptr, [text](TLHCPrezCele &, bool) { VarovnaZprava(QString::fromUtf8(text)); });
    }
    // The one action that keeps its value: the unit's way of filling the mandatory MZD share.
    p.Enum<TZpusobVyplneniPovinnehoMZD>(
        "ZpusobVyplneniPovinnehoMZD", {"normalne", "dleBrixel", "dleQuarn2011"}, nullptr,
        [](TLHCPrezCele &r, TZpusobVyplneniPovinnehoMZD zpusob) {
            // The setting is stored in the unit, not in the row, so it applies to other rows bound
            // to the same unit.
            if (TLHC *u = r.LHC())
                u->SetZpusobVyplneniPovinnehoMZD(zpusob);
        });
}
