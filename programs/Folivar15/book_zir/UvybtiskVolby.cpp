/*
 * Holds the fixed tables behind the selection form: the check-box options, the text options, the
 * edits and the page modes, together with the test for a yes in a stored setting. The tables are
 * private to this place and are handed out as read-only spans. The window builds its controls by
 * walking them, and options and page modes are afterwards known only by their position. The order
 * of the entries is therefore part of their meaning, not just of the layout.
 */
#include "programs/Folivar15/book_zir/UvybtiskVolby.h"

namespace {

using V = TVolbyTiskuZIR;

// An entry ties an option's name to its control, its caption and the member of TVolbyTiskuZIR it
// sets. The window passes the entry's index to mVyber, so the window and mVyber must go by this
// same table. The two numbering options for Revíry and Úseky have nullptr instead of a member, so
// code that copies options into TVolbyTiskuZIR has to test the pointer first. A line break in a
// caption gives a check box with two lines.
constexpr TVolbaKnihy Volby[] = {
    {"Tisk_Majitele", "ChMajitel", "Tisknout  majitele                      :", false, &V::Tisk_Majitele},
    {"Tisk_Nasobnost", "ChNasobnost", "Tisknout násobnost                   :", false, &V::Tisk_Nasobnost},
    {"Misto_Dilce_Porost", "ChPorost1", "Tisknout místo dílce porost       :", false, &V::Misto_Dilce_Porost},
    {"I_Dilec_I_Porost", "ChiDiliPor", "Tisknout i dílec i porost             :", false, &V::I_Dilec_I_Porost},
    {"netiskODDPl", "Ch_plODD", "Netisknout plochu oddělení", false, &V::netiskODDPl},
    {"StareOznDoPozn", "Ch_StOzn", "Tisk staré ozn. do poznámky  skup.", false, &V::StareOznDoPozn},
    {"tiskPocetCasti", "Ch_tiskPocetCasti", "Tisk počtu částí do pozn. skupiny", true, &V::tiskPocetCasti},
    {"tisknoutLV", "Ch_TiskLV", "Tisk LV (CISLO_TEL)", false, &V::tisknoutLV},
    {"textMajitele", "Ch_TextMajit", "Jméno a text majitele", false, &V::textMajitele},
    {"probirkuPoHA", "Ch_ProbirkuPoHA", "Tisknout probírku po hektaru", false, &V::probirkuPoHA},
    {"GenPuvod", "Ch_genPuvod", "Tisk genet.původ, oblast a r.s.-klon", false, &V::GenPuvod},
    {"InterniPoznamka", "Ch_intrPozn", "Tisk interní poznámky", false, &V::InterniPoznamka},
    {"CilovyHospSoub", "Ch_tiskCilHS", "Tisk cílového hosp. souboru", false, &V::CilovyHospSoub},
    {"Tisk_Druh_maj", "ChDruh_Maj", "Tisknout druh majetku:", false, &V::Tisk_Druh_maj},
    {"Tisk_OLH", "Ch_olh", "Tisknout  OLH              :", false, &V::Tisk_OLH},
    {"Tisk_Plocha_dreviny_k_zalesneni", "ChPlDrZal", "Tisknout plochu  k drev. zalesnění :", false,
     &V::Tisk_Plocha_dreviny_k_zalesneni},
    {"Zhusteny_Tisk", "Ch_Zhustene", "Tisknout  zhuštěně      :", false, &V::Zhusteny_Tisk},
    {"Tisk_Vymera", "Ch_Vymeru", " Tisknout  výměru      :", false, &V::Tisk_Vymera},
    {"Tisk_Nasobnost_Zasahu", "CH_NasobZasah", "Tisknout násobné plochy zásahů", false, &V::Tisk_Nasobnost_Zasahu},
    {"Tisk_0_v_Imisich", "Ch0VImisich", "Tisknout 0 v imisích : ", false, &V::Tisk_0_v_Imisich},
    {"Organizacni_ur_Dle_VLS", "Ch_orgUrDleVLS", "Názvy org.úr.dle VLS. Divize a LS", false,
     &V::Organizacni_ur_Dle_VLS},
    {"Tisk_VEvidenciZIR_DilecPorost", "Ch_VEvidDilPor", "Netisknout v evidenci dilec,porost", true,
     &V::Tisk_VEvidenciZIR_DilecPorost},
    {"DveMezery", "Ch_DveMezery", "dvě mezery\nv evidenci", false, &V::DveMezery},
    {"Tisk_Obmyti_Obnovni_Dobu", "Ch_obmObn", "Tisknout obmytí, obnovní dobu", true, &V::Tisk_Obmyti_Obnovni_Dobu},
    {"Tisk_Kvality_Dreviny_Misto_Sousi", "CH_KvalDr", "Tisk kvality dreviny misto souší ", false,
     &V::Tisk_Kvality_Dreviny_Misto_Sousi},
    {"Tisk_Useku", "Ch_Usek", "Tisknout úsek :", false, &V::Tisk_Useku},
    {"mistoUsekuRevir", "Ch_MistoUsekuRevir", "Místo úseku revír :", false, &V::mistoUsekuRevir},
    {"Tisk_Ter_Typu", "Ch_terTyp", "Tisknout ter.typ. :", false, &V::Tisk_Ter_Typu},
    {"BilePodFontem", "Ch_BilePodFontem", "Bílý podklad pod fontem", true, &V::BilePodFontem},
    {"barvaPozDleKategorie", "Ch_PozDleKat1", "Barva pozadí dle kategorie ", false, &V::barvaPozDleKategorie},
    {"tisknoutPOT_VLAST", "Ch_tisknoutPOT_VLAST", "Tisk potencionálního vlastníka", true, &V::tisknoutPOT_VLAST},
    {"ReviryOd1VKazdeSprave", "Ch_ReviryOd1VKazdeSprave", "Revíry číslovány od 1 v každé správě", false, nullptr},
    {"UsekyOd1VKazdemReviru", "Ch_UsekyOd1VKazdemReviru", "Úseky číslovány od 1 v každém revíru", false, nullptr},
    {"EvidOploc", "Ch_EvidOploc", "Evidence oplocenek pro DAZ", false, &V::EvidOploc},
    {"misto_Rev_polesi", "Ch_misto_Rev_polesi", "Místo revíru polesí", false, &V::misto_Rev_polesi},
    {"mistoZalesneniObnovaLesa", "Ch_mistoZalesneniObnovaLesa1", "Místo zalesnění obnova lesa", false,
     &V::mistoZalesneniObnovaLesa},
    {"mistoSousiRedPlDreviny", "Ch_mistoSousiRedPlDreviny", "Místo souší plocha dreviny ", false,
     &V::mistoSousiRedPlDreviny},
    {"ridceAleEvidenciZhustene", "Ch_ridceAleEvidenciZhustene", "DAZ zhuštěně \nv nezhuštěné knize", false,
     &V::ridceAleEvidenciZhustene},
    {"tiskPribVzd", "Ch_tiskPribVzd", "Tisk přibližovací vzdálenosti", false, &V::tiskPribVzd},
};

// The entries belong to the edits by their field, not by their position: EdOdsazOdZhora is fourth
// here and seventh in Pole. The four texts given here also stand in Pole as the design texts, so a
// change to one table should be made in the other too.
constexpr TTextovaVolba Texty[] = {
    // A first book starts at page 1; the 0 that asks for the title page is typed.
    {"Cislovat_od_strany", TPoleVyberu::Edit1, "1"},
    {"Tisknout_jen_stranu", TPoleVyberu::Edit2, "0"},
    {"TloustkaSilneCary", TPoleVyberu::ETlSilCar, "0"},
    {"odsazeniRadkuOdHornihoOkraje", TPoleVyberu::EdOdsazOdZhora, "2.0833"},
};

// The texts the form is designed with; the stored ones replace the first four.
constexpr TPoleFormulare Pole[] = {
    {TPoleVyberu::Edit1, "Edit1", "Číslovat od stránky :", "1"},
    {TPoleVyberu::Edit2, "Edit2", "Tisknout jen stránku :", "0"},
    {TPoleVyberu::Edit3, "Edit3", "Počet řádků", "1"},
    {TPoleVyberu::ETlSilCar, "ETlSilCar", "Tloušťka silné čáry :", "0"},
    {TPoleVyberu::EdTiskOdStr, "EdTiskOdStr", "Tisk od stránky :", "0"},
    {TPoleVyberu::EdTiskDoStr, "EdTiskDoStr", "Tisk do stránky :", "0"},
    {TPoleVyberu::EdOdsazOdZhora, "EdOdsazOdZhora", "Horní okraj v řádcích", "2.0833"},
    {TPoleVyberu::EdVyskaStrankyVmm, "EdVyskaStrankyVmm", "Výška stránky pro excel", "400.5"},
    {TPoleVyberu::EdVyskaStrankyZelvory, "EdVyskaStrankyZelvory", "Výška stránky Zelvory", "550.5"},
    {TPoleVyberu::EditInfo, "EditInfo", "Info", ""},
};
// Stops the build when a field is added to TPoleVyberu without an edit here, or the other way
// round. It relies on Pocet being the last enumerator, and it compares the number of entries only,
// so a field entered twice in place of another would pass.
static_assert(std::size(Pole) == size_t(TPoleVyberu::Pocet));

// The position is the value of the page mode that the window stores and the print receives:
// choosing "Oboustranně" stores 3. An entry put in between would shift the meaning of the modes
// after it, so new ones belong at the end. The last two modes have no second name, and a reader of
// that name must allow for nullptr.
constexpr TRezimStran Rezimy[] = {
    {"Jednostr-jako leve", "Jednostr_jako_leve"},
    {"Jen levé stránky", "Jen_leve_stranky"},
    {"Jen pravé stránky", "Jen_prave_stranky"},
    {"Oboustranně", "Oboustranne"},
    {"Jednostr-jako prave", "Jednostr_jako_prave"},
    {"vnitřní 1,4,5,8", nullptr},
    {"vnější  2,3,6,7", nullptr},
};

} // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it
// and free nothing. Its indexes are the ones SetVolba and Volba are called with.
std::span<const TVolbaKnihy> VolbyKnihy()
{
    return Volby;
}

// Covers only the four edits that have a name of their own as an option; the remaining edits
// appear in PoleFormulare alone.
std::span<const TTextovaVolba> TextoveVolby()
{
    return Texty;
}

// The window adds one row per entry in this order, so moving an entry moves its edit on the form
// and changes nothing else there.
std::span<const TPoleFormulare> PoleFormulare()
{
    return Pole;
}

std::span<const TRezimStran> RezimyStran()
{
    return Rezimy;
}

// Only the first character counts, and only as a capital: "Ano", "A" and "True" are yes, while
// "ano", "true", "1", an empty text or one with a leading space are no.
bool ZIniAno(const QString &hodnota)
{
    return hodnota.startsWith(u'A') || hodnota.startsWith(u'T');
}
