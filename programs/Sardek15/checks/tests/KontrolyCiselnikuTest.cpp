// The code-list checks over one stand whose every coded value is in its
// code list: each case spoils one value and expects the one row of its
// number, as the code-list checks of the catalogue word it.

#include "TestoveOddeleni.h"

#include "programs/Sardek15/checks/KontrolyCiselniku.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/tests/CiselnikTestTabulky.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

using Kind = platform::ui::ScriptedInteraction::Kind;
using Tab = TCiselnikTab;

namespace {

// Messages and codes carry Czech diacritics, so every literal is decoded as UTF-8 in this one
// place. The expected text and the text of the run can then be compared character by character.
QString T(const char *text)
{
    return QString::fromUtf8(text);
}

/// The code lists of the checks, every one with the same rows: each code
/// under every key field a check seeks in.
const Tab Ciselniky[] = {
    Tab::Tb_Ktg,     Tab::Tb_HS,      Tab::Tb_PaOh,      Tab::tb_nal,     Tab::tb_tvar,     Tab::tb_HZ,
    Tab::tb_ZJZ,     Tab::tb_Druh_vla, Tab::tb_ZVL_Stat, Tab::tb_LeOb98,  Tab::tb_sdr_por,  Tab::tb_Druh_poz,
    Tab::tb_Pot_vla, Tab::tb_TeTy1,   Tab::tb_Kval_P,    Tab::tb_Duv_tezb, Tab::tb_Druh_Zal, Tab::tb_Dan,
    Tab::tb_Majetky, Tab::tb_Katastry, Tab::tb_OLH,      Tab::tb_genKl,   Tab::tb_imise98,  Tab::Tb_puvod,
    Tab::tb_DrevCis, Tab::tb_posk,    Tab::tb_ORP,       Tab::tb_LDU,     Tab::tb_KU6a,     Tab::Tb_OrgUr1,
    Tab::Tb_OrgUr2,  Tab::TB_Cis_Bezl, Tab::TB_Cis_Jine, Tab::TB_Cis_Ost,
};

// Fills rows by position for the eight fields the fixture declares: the code four times, under
// Kod, CISLO_HS, MAJ_KOD and CKOD, then POPIS, OLH "1", OBMYTI 100 and OBN_DOBA 10. A new field in
// the fixture needs a value at the same position here. The values stored in the stand must stay
// among these codes, or the clean stand starts to give findings of its own.
QList<QVariantList> RadkyCiselniku()
{
    // Some codes serve one check each: 26 is the damage of the fixture's species, 200001 is office
    // 1 in its raised form, and 01 is the form in which an immission of 0/1 is sought. A1 is there
    // so that a1 can be missing.
    QList<QVariantList> radky;
    // "0": an immission left empty reads as 0.
    for (const char *kod : {"0", "1", "10", "SM", "A1", "01", "26", "200001"})
        radky.append({kod, kod, kod, kod, "název", "1", 100, 10});
    return radky;
}

/// Compartment 7 with sub-compartment A, stand a, stand group 1, storey 1,
/// species SM with damage 26 and afforestation SM, and the code lists.
class TStandSCiselniky
{
public:
    // Builds the stand from the parent down, since each helper takes the element it adds to. Every
    // coded value set here is one of the codes of RadkyCiselniku, so a case that changes one value
    // has only its own findings to expect.
    TStandSCiselniky() : Ciselnik(t.Oddeleni())
    {
        RegisterCiselnikClasses();
        // Every list gets the same table, so a check passes here whichever of the four key fields
        // it seeks in. A case that depends on the difference between two lists or two fields puts
        // a table of its own in place of this one.
        for (const Tab tab : Ciselniky)
            Ciselnik.Tabulka(tab, PametovaTabulka(Pole({"S:Kod", "S:CISLO_HS", "S:MAJ_KOD", "S:CKOD", "S:POPIS",
                                                          "S:OLH", "I:OBMYTI", "I:OBN_DOBA"}),
                                                    RadkyCiselniku(), 1));
        Porost = &t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
        for (const char *p : {"PAS_OHR", "SDR_POR", "DRUH_POZ", "MAJ_KOD", "OLH_98", "MAJ_DRUH", "ORG_UROVEN1",
                              "ORG_UROVEN2", "ZVL_STATUT"})
            Porost->SetPropertyAsString(T(p), QStringLiteral("1"));
        // Region and category take 10, which is also in the rows. The cases use 17 and 99 as the
        // values no list holds.
        Porost->SetPropertyAsString(QStringLiteral("LES_OBL"), QStringLiteral("10"));
        t.Kategorie(*Porost, QStringLiteral("10"));
        Skupina = &t.Skupina(*Porost, QStringLiteral("1"));
        for (const char *p : {"HOSP_ZP", "POT_VLAST", "TER_TYP", "KVAL_P", "DAN", "KU_KOD"})
            Skupina->SetPropertyAsString(T(p), QStringLiteral("1"));
        // The ORP office 1, stored 200000 higher.
        Skupina->SetPropertyAsString(QStringLiteral("ORP"), QStringLiteral("1"));
        Etaz = &t.Etaz(*Skupina, QStringLiteral("1"), 5);
        for (const char *p : {"HS", "PRO_NAL", "TV_NAL", "TO_NAL", "HOSP_TV", "M_Z_ZASOBY", "TO_DUVOD"})
            Etaz->SetPropertyAsString(T(p), QStringLiteral("1"));
        // These equal the OBMYTI and OBN_DOBA columns of the row for set 1, so check 41 finds no
        // difference. Changing the figures in RadkyCiselniku means changing them here too.
        Etaz->SetPropertyAsInteger(QStringLiteral("OBMYTI"), 100);
        Etaz->SetPropertyAsInteger(QStringLiteral("OBN_DOBA"), 10);
        Drevina = &t.Drevina(*Etaz, QStringLiteral("SM"));
        for (const char *p : {"GEN_KLAS", "IMISE", "DR_PUVOD"})
            Drevina->SetPropertyAsString(T(p), QStringLiteral("1"));
        // 26 satisfies two checks at once: it is in the damage list for check 37, and it is the
        // one value check 88 accepts. The case with damage 5 therefore gives both rows.
        Poskozeni = &t.Poskozeni(*Drevina, 26);
        Zalesneni = &t.Zalesneni(*Etaz, QStringLiteral("SM"));
        Zalesneni->SetPropertyAsString(QStringLiteral("ZAL_DRUH"), QStringLiteral("1"));
    }

    // Has to stay declared before Ciselnik, which is initialised from its compartment: members are
    // built in the order of declaration and destroyed in the reverse order.
    TTestoveOddeleni t;
    // This pointer and the five after it refer to elements inside the compartment held by t. They
    // own nothing and hold only as long as t lives and the element has not been freed from its
    // set.
    TPorost *Porost;
    TPorostniSkupina *Skupina;
    TEtaz *Etaz;
    TDrevina *Drevina;
    TPoskozeni *Poskozeni;
    TZalesneni *Zalesneni;
    // A case calls Tabulka again with the same list to replace the common rows by its own, and
    // must do so before the run that reads them.
    TTestovaciCiselnik Ciselnik;
};

/// The numbers of the code-list checks.
TMnozinaKontrol CiselnikoveKontroly()
{
    // The numbers come from the catalogue of the checks itself, not from a list kept here, so a
    // check added there is also run over the clean stand and over every case below.
    return JenCisla(KontrolyCiselniku());
}

/// A row of the stand at detail level 2, 3 or 4.
TRadekChyby R(int uroven, int cislo, const QString &text)
{
    // The level decides how many of the designation columns are filled: 2 stops at the stand, 3
    // adds the group, 4 adds the storey as well. R(3, 29, text) gives 7, A, a, " 1 ", an empty
    // storey, "29" and the text. Findings on species, damage and afforestation also use 4, because
    // a row has no column below the storey.
    return {QStringLiteral("7"), QStringLiteral("A"), QStringLiteral("a"),
            uroven >= 3 ? QStringLiteral(" 1 ") : QString(), uroven >= 4 ? QStringLiteral(" 1 ") : QString(),
            QString::number(cislo), text};
}

// The ground for all the cases below: as the unchanged stand gives no row and no message box,
// whatever a case finds comes from its own change.
TEST(KontrolyCiselniku, AStandOfKnownCodesPasses)
{
    TStandSCiselniky s;
    EXPECT_EQ(s.t.Kontroluj(CiselnikoveKontroly()), QList<TRadekChyby>());
    EXPECT_EQ(s.t.mUi->records().size(), 0);
}

// One change to a fresh stand and the complete list of rows it must give. The list is compared as
// a whole, so side findings and their order belong to the expectation: cadastre 5 gives check 106
// first and check 31 after it.
struct TPripad
{
    const char *Nazev;
    std::function<void(TStandSCiselniky &)> Zmena;
    QList<TRadekChyby> Radky;
};

TEST(KontrolyCiselniku, AValueMissingFromItsListIsAFindingOfItsNumber)
{
    // This helper and the three after it return a function that runs only later, in the loop, so
    // the property name and the value are captured by copy. Captured by reference they would refer
    // to parameters that no longer exist.
    const auto porost = [](const char *p, const char *v) {
        return [=](TStandSCiselniky &s) { s.Porost->SetPropertyAsString(T(p), T(v)); };
    };
    const auto skupina = [](const char *p, const char *v) {
        return [=](TStandSCiselniky &s) { s.Skupina->SetPropertyAsString(T(p), T(v)); };
    };
    const auto etaz = [](const char *p, const char *v) {
        return [=](TStandSCiselniky &s) { s.Etaz->SetPropertyAsString(T(p), T(v)); };
    };
    const auto drevina = [](const char *p, const char *v) {
        return [=](TStandSCiselniky &s) { s.Drevina->SetPropertyAsString(T(p), T(v)); };
    };
    const TPripad pripady[] = {
        {"a category", [](TStandSCiselniky &s) { s.t.Kategorie(*s.Porost, QStringLiteral("99")); },
         {R(2, 7, T("Označení kategorie \"99\" neni v číselníku."))}},
        {"a protection zone", porost("PAS_OHR", "X"), {R(2, 11, T("Označení pasmo ohrožení\"X\" neni v číselníku."))}},
        {"a region", porost("LES_OBL", "17"), {R(2, 20, T("Označení lesní oblasti\"17\" neni v číselníku."))}},
        {"a code in another letter case than its list's", porost("DRUH_POZ", "a1"),
         {R(2, 22, T("Označení druhu pozemku\"a1\" není v číselníku."))}},
        {"a land kind", porost("DRUH_POZ", "7"), {R(2, 22, T("Označení druhu pozemku\"7\" není v číselníku."))}},
        {"an owner kind", porost("MAJ_DRUH", "3"), {R(2, 18, T("Označení druhu majitele\"3\" neni v číselníku."))}},
        {"a cadastre, in both lists", skupina("KU_KOD", "5"),
         {R(3, 106, T("Označení 6-ti místného katastru \"5\" není v číselníku.")),
          R(3, 31, T("Číslo katastru  \"5\" není v číselníku."))}},
        {"a tax exemption", skupina("DAN", "Z"), {R(3, 29, T("Označení osvobození od daně \"Z\" není v číselníku."))}},
        {"a management set, with no row to compare rotations with", etaz("HS", "2"),
         {R(4, 9, T("Hospodářský soubor \"2\" neni v číselníku."))}},
        {"a reason of felling", etaz("TO_DUVOD", "9"), {R(4, 27, T("Důvod těžby \"9\" neni v číselníku."))}},
        {"the rotation and regeneration period of the management set",
         [](TStandSCiselniky &s) {
             // Both figures move away from the row of set 1, and each gives a row of number 41:
             // 100 against 90 for the rotation, then 10 against 20 for the regeneration period.
             s.Etaz->SetPropertyAsInteger(QStringLiteral("OBMYTI"), 90);
             s.Etaz->SetPropertyAsInteger(QStringLiteral("OBN_DOBA"), 20);
         },
         {R(4, 41, T("Hospodářský soubor \"1\" má v DEZ obmýtí 100 ,ale v zápisníku je 90")),
          R(4, 41, T("Hospodářský soubor \"1\" má v DEZ obnovní dobu 10 ,ale v zápisníku je 20"))}},
        {"a species", drevina("DR_ZKR", "XY"), {R(4, 36, T("Označení dřeviny \"XY\"není v číselníku."))}},
        {"0/1 with blanks is sought as 01", drevina("IMISE", "0 / 1"), {}},
        {"0/1 missing from a list without 01 is named as the species gives it",
         [](TStandSCiselniky &s) {
             // The list now holds the text 0/1 but no 01. The value " 0 / 1" loses its blanks and
             // is sought as 01, so it is a finding even though the list contains 0/1. The message
             // shows 0/1, not the form that was sought.
             s.Ciselnik.Tabulka(Tab::tb_imise98, PametovaTabulka(Pole({"S:Kod"}), {{"0/1"}}, 1));
             s.Drevina->SetPropertyAsString(QStringLiteral("IMISE"), QStringLiteral(" 0 / 1"));
         },
         {R(4, 34, T("U dřeviny \"SM\" nejsou imise \"0/1\" v číselníku."))}},
        {"an immission", drevina("IMISE", "0/2"), {R(4, 34, T("U dřeviny \"SM\" nejsou imise \"0/2\" v číselníku."))}},
        {"a damage other than 26 and missing from its list",
         [](TStandSCiselniky &s) { s.Poskozeni->SetPOSKOZ_D(5); },
         {R(4, 37, T("U dřeviny \"SM\" není druh poškození \"5\" v číselníku.")),
          R(4, 88, T("U dřeviny \"SM\" je poškození \"5\" různé od 26."))}},
        {"a species to afforest",
         [](TStandSCiselniky &s) { s.Zalesneni->SetPropertyAsString(QStringLiteral("ZAL_DR"), QStringLiteral("XX")); },
         {R(4, 38, T("Označení dřeviny zalesnění \"XX\" není v číselníku."))}},
        {"an office below 200000 missing from both lists",
         [](TStandSCiselniky &s) {
             PrepinaceModelu().RezimKatastru = QStringLiteral("KU9MIST");
             // Neither 2 nor 200002 is among the common codes, so checks 25 and 105 both report
             // the office, and both name it as 2. The case with 200002 below expects the same two
             // rows, with the 200000 taken off in the text.
             s.Skupina->SetPropertyAsString(QStringLiteral("LES_URAD"), QStringLiteral("2"));
         },
         {R(3, 25, T("Označení okresního úřadu \"2\" není v číselníku.")),
          R(3, 105, T("Označení obce s rozšířenou působností \"2\" není v číselníku."))}},
        {"an ORP office is sought in the ORP list by both numbers", skupina("LES_URAD", "200001"), {}},
        {"an ORP office missing from the ORP list", skupina("LES_URAD", "200002"),
         {R(3, 25, T("Označení okresního úřadu \"2\" není v číselníku.")),
          R(3, 105, T("Označení obce s rozšířenou působností \"2\" není v číselníku."))}},
        {"a stand without categories", [](TStandSCiselniky &s) { s.Porost->Kategorie1MN()->FreeAll(); },
         {R(2, 7, T("Není vyplněna kategorie"))}},
        {"one organisation level: the second is missing, the first is not told",
         [](TStandSCiselniky &s) {
             TOrg_UrovenMN *urovne = s.Porost->Org_UrovenMN();
             // The fixture fills ORG_UROVEN1 and ORG_UROVEN2, so the last element is the second
             // level. With it freed, check 40 says that the level does not exist, which is another
             // wording than the one for a level whose code is unknown.
             urovne->FreeElement(PrvkyMnoziny<TElement>(urovne).last());
         },
         {R(2, 40, T("Neexistuje 2.organizační úroveň."))}},
        {"organisation levels missing from their lists", porost("ORG_UROVEN2", "4"),
         {R(2, 40, T("Číslo 2.organizační úrovně \"4\" neni v číselníku."))}},
        {"a forest manager other than the owner's, and missing from its list", porost("OLH_98", "2"),
         {R(2, 32, T("Číslo odb.les.hospodáře \"2\" neni v číselníku.")),
          R(2, 97, T("V porostu je  OLH=\"2\" ,ale v tabulce majitelů je \"1\"."))}},
        {"a site series other than its forest type's",
         [](TStandSCiselniky &s) {
             s.Skupina->SetPropertyAsString(QStringLiteral("SLT"), QStringLiteral("3a"));
             // 3B1 does not begin with 3a in either letter case, so check 107 reports the pair and
             // quotes both values as they are stored.
             s.Skupina->SetPropertyAsString(QStringLiteral("LT"), QStringLiteral("3B1"));
         },
         {R(3, 107, T("Sopubor lesních typů \"3a\" se liší od lesního typu \"3B1\"."))}},
        {"lands of unknown kinds",
         [](TStandSCiselniky &s) {
             // Four lands give only two rows. The kinds zz and QQ are in no list, while "sm" and
             // "10 " with its trailing blank pass against the codes SM and 10. Land kinds are thus
             // matched more loosely than DRUH_POZ, where a1 is not accepted for A1.
             s.t.Bezlesi(*s.Porost, 1).SetPropertyAsString(QStringLiteral("BZL_DRUH"), QStringLiteral("zz"));
             s.t.JinyPozemek(*s.Porost, 2).SetPropertyAsString(QStringLiteral("JP_DRUH"), QStringLiteral("sm"));
             s.t.Ostatni(*s.Porost, 3).SetPropertyAsString(QStringLiteral("OP_DRUH"), QStringLiteral("10 "));
             s.t.Ostatni(*s.Porost, 4).SetPropertyAsString(QStringLiteral("OP_DRUH"), QStringLiteral("QQ"));
         },
         {R(2, 101, T("V bezlesí 1 chybná zkratka.")), R(2, 123, T("V ostatním pozemku 4 chybná zkratka."))}},
    };
    for (const TPripad &pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        // A new stand for every case, since the changes free elements and replace lists and would
        // otherwise carry over into the next case.
        TStandSCiselniky s;
        pripad.Zmena(s);
        EXPECT_EQ(s.t.Kontroluj(CiselnikoveKontroly()), pripad.Radky);
        // A list that cannot be opened is told in a message box and gives no row, so the
        // comparison of rows alone would not show that a case had lost its list.
        EXPECT_EQ(s.t.mUi->records().size(), 0);
    }
}

TEST(KontrolyCiselniku, CodesOfANumberFieldAreSoughtAsTheirDigits)
{
    // The cadastre list keeps its codes in a real-number field: 600000 is
    // sought as "600000", never as "6e+05".
    using platform::data::FieldType;
    // Kod is a real-number field here, unlike the text field of the common rows. Of the stored
    // codes only 600000 has a shorter form with an exponent; 600011 covers the ordinary case and
    // 600001 is the code that must stay missing.
    const platform::data::FieldDefs pole{{QStringLiteral("Kod"), FieldType::Float},
                                         {QStringLiteral("POPIS"), FieldType::String, 20}};
    for (const char *kod : {"600000", "600011", "600001"}) {
        SCOPED_TRACE(kod);
        TStandSCiselniky s;
        s.Ciselnik.Tabulka(Tab::tb_Katastry, PametovaTabulka(pole, {{600000.0, "Horní Ves"}, {600011.0, "Dolní Ves"}}, 1));
        s.Skupina->SetPropertyAsString(QStringLiteral("KU_KOD"), T(kod));
        // Only check 31 runs. The six-digit cadastre list still has the common rows, which hold
        // none of these codes, so check 106 would add a finding of its own.
        EXPECT_EQ(s.t.Kontroluj(Jen({31})),
                  kod == std::string_view("600001")
                      ? QList{R(3, 31, T("Číslo katastru  \"600001\" není v číselníku."))}
                      : QList<TRadekChyby>());
    }
}

TEST(KontrolyCiselniku, AnIntegerValueIsFoundOnlyUnderItsOwnDecimalText)
{
    // The owner kind is an integer property: its value is sought as the
    // text it reads as, so "01", " 1", "1.0" or "+1" in the list are not 1.
    struct TPripadCisla
    {
        // The codes of a list with Kod as its only field. An empty set of codes is still a list
        // that opens, so the value 3 is a finding there, whereas a list that cannot be opened
        // gives none.
        QList<QVariantList> Kody;
        // The values include 0, which is sought as a code like any other and not taken for an
        // empty field, a negative number whose sign must match, and the largest 32-bit integer.
        qint32 Hodnota;
        bool Nalez;
    } const pripady[] = {
        {{{"01"}, {" 1"}, {"1.0"}, {"+1"}, {"1 "}}, 1, true},
        {{{"01"}, {"1"}}, 1, false},
        {{{"-5"}}, -5, false},
        {{{"5"}}, -5, true},
        {{{"0"}, {"X"}}, 0, false},
        {{{"2147483647"}}, 2147483647, false},
        {{}, 3, true},
    };
    for (const TPripadCisla &p : pripady) {
        SCOPED_TRACE(p.Hodnota);
        TStandSCiselniky s;
        s.Ciselnik.Tabulka(Tab::tb_Druh_vla, PametovaTabulka(Pole({"S:Kod"}), p.Kody, 1));
        s.Porost->SetPropertyAsInteger(QStringLiteral("MAJ_DRUH"), p.Hodnota);
        const QString text = QString::number(p.Hodnota);
        EXPECT_EQ(s.t.Kontroluj(Jen({18})),
                  p.Nalez ? QList{R(2, 18, T("Označení druhu majitele\"") + text + T("\" neni v číselníku."))}
                          : QList<TRadekChyby>());
    }
}

TEST(KontrolyCiselniku, EachStoreyIsComparedWithTheRowOfItsOwnManagementSet)
{
    // Storeys 1 and 3 share set 1, storey 2 has set 2 of other figures: each
    // is told against its own row, however often the run has read it.
    TStandSCiselniky s;
    // The fixture's storey 1 has set 1 with 100 and 10 and agrees with its row, so it adds nothing
    // to the expected findings. The sets are met in the order 1, 2, 1, so the row of set 1 is
    // needed again after another one was read.
    s.Ciselnik.Tabulka(Tab::Tb_HS, PametovaTabulka(Pole({"S:CISLO_HS", "I:OBMYTI", "I:OBN_DOBA"}),
                                                   {{"1", 100, 10}, {"2", 120, 30}}, 1));
    const auto etaz = [&](const char *oznaceni, const char *hs, int obmyti) {
        TEtaz &e = s.t.Etaz(*s.Skupina, T(oznaceni), 5);
        e.SetPropertyAsString(QStringLiteral("HS"), T(hs));
        e.SetPropertyAsInteger(QStringLiteral("OBMYTI"), obmyti);
        e.SetPropertyAsInteger(QStringLiteral("OBN_DOBA"), 10);
    };
    // Set 2 asks for 120 and 30 and the storey has 100 and 10, which makes two rows. Storey 3
    // differs from set 1 in the rotation alone, 90 against 100, and makes one.
    etaz("2", "2", 100);
    etaz("3", "1", 90);
    // R always names storey 1, so rows of the other storeys need a helper that takes the
    // designation.
    const auto r = [](const char *etaz, const char *text) {
        return TRadekChyby{QStringLiteral("7"), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral(" 1 "),
                           T(etaz), QStringLiteral("41"), T(text)};
    };
    EXPECT_EQ(s.t.Kontroluj(Jen({41})),
              (QList{r(" 2 ", "Hospodářský soubor \"2\" má v DEZ obmýtí 120 ,ale v zápisníku je 100"),
                     r(" 2 ", "Hospodářský soubor \"2\" má v DEZ obnovní dobu 30 ,ale v zápisníku je 10"),
                     r(" 3 ", "Hospodářský soubor \"1\" má v DEZ obmýtí 100 ,ale v zápisníku je 90")}));
}

TEST(KontrolyCiselniku, EmptyValuesThatAreAndAreNotFindings)
{
    struct TPrazdna
    {
        const char *Vlastnost;
        // A function and not a pointer, because the element exists only once the case has its own
        // stand, and the category case has to make its element first.
        std::function<TElement *(TStandSCiselniky &)> Prvek;
        int Cislo;
        int Uroven;
        // Null when the empty value is no finding; the level is then 0 and is not used. The first
        // eight cases expect a row, the other thirteen none. IMISE belongs to the latter because
        // an empty immission is sought as 0, which the common rows hold.
        const char *Zprava;
    };
    const auto porost = [](TStandSCiselniky &s) -> TElement * { return s.Porost; };
    const auto skupina = [](TStandSCiselniky &s) -> TElement * { return s.Skupina; };
    const auto etaz = [](TStandSCiselniky &s) -> TElement * { return s.Etaz; };
    const auto drevina = [](TStandSCiselniky &s) -> TElement * { return s.Drevina; };
    const auto zalesneni = [](TStandSCiselniky &s) -> TElement * { return s.Zalesneni; };
    // The category row of the stand, named by its empty category as the walk selects it.
    const auto kategorie = [](TStandSCiselniky &s) -> TElement * {
        // The category 10 of the fixture is removed first, so the stand is left with the empty row
        // alone and check 7 has just one value to judge.
        s.Porost->Kategorie1MN()->FreeAll();
        return &s.t.Kategorie(*s.Porost, QString());
    };
    const TPrazdna prazdne[] = {
        {"LES_OBL", porost, 20, 2, "Označení lesní oblasti\"\" neni v číselníku."},
        {"SDR_POR", porost, 21, 2, "Označení v kolonce sdružený porost\"\" neni v číselníku."},
        {"MAJ_KOD", porost, 30, 2, "Číslo majitele \"\" neni v číselníku."},
        {"OLH_98", porost, 32, 2, "Číslo odb.les.hospodáře \"\" neni v číselníku."},
        {"KATEGORIE", kategorie, 7, 2, "Označení kategorie \"\" neni v číselníku."},
        {"DAN", skupina, 29, 3, "Označení osvobození od daně \"\" není v číselníku."},
        {"DR_ZKR", drevina, 36, 4, "Označení dřeviny \"\"není v číselníku."},
        {"ZAL_DR", zalesneni, 38, 4, "Označení dřeviny zalesnění \"\" není v číselníku."},
        {"PAS_OHR", porost, 11, 0, nullptr},
        {"ZVL_STATUT", porost, 19, 0, nullptr},
        {"DRUH_POZ", porost, 22, 0, nullptr},
        {"TER_TYP", skupina, 24, 0, nullptr},
        {"PRO_NAL", etaz, 12, 0, nullptr},
        {"TV_NAL", etaz, 13, 0, nullptr},
        {"TO_NAL", etaz, 14, 0, nullptr},
        {"HOSP_TV", etaz, 15, 0, nullptr},
        {"TO_DUVOD", etaz, 27, 0, nullptr},
        {"ZAL_DRUH", zalesneni, 28, 0, nullptr},
        {"GEN_KLAS", drevina, 33, 0, nullptr},
        {"IMISE", drevina, 34, 0, nullptr},
        {"DR_PUVOD", drevina, 35, 0, nullptr},
    };
    for (const TPrazdna &p : prazdne) {
        SCOPED_TRACE(p.Vlastnost);
        TStandSCiselniky s;
        p.Prvek(s)->SetPropertyAsString(T(p.Vlastnost), QString());
        // Only the check under test runs, since one empty value can concern several: an empty
        // OLH_98, for instance, also differs from the manager 1 in the owner's row, which is the
        // matter of check 97.
        QList<TRadekChyby> radky = s.t.Kontroluj(Jen({p.Cislo}));
        // The walk's own row for a category row its empty category does not select.
        radky.removeIf([](const TRadekChyby &r) { return r.CisKont == u"999"; });
        EXPECT_EQ(radky, p.Zprava ? QList{R(p.Uroven, p.Cislo, T(p.Zprava))} : QList<TRadekChyby>());
    }
}

TEST(KontrolyCiselniku, AMissingCodeListIsToldOnceARunAndFindsNothing)
{
    // Built without TStandSCiselniky, whose constructor supplies every list; here no table is
    // given to the code lists at all.
    TTestoveOddeleni t;
    TTestovaciCiselnik ciselnik(t.Oddeleni());
    ciselnik.Ciselnik();
    TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
    TEtaz &etaz = t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("1"), 5);
    t.Drevina(etaz, QStringLiteral("SM"));
    // The second species makes check 36 look up twice, and the afforestation row brings check 38
    // as well. Three look-ups must still give a single message, worded with 36, and no row.
    t.Drevina(etaz, QStringLiteral("BK"));
    t.Zalesneni(etaz, QStringLiteral("DB"));
    EXPECT_EQ(t.Kontroluj(Jen({36, 38})), QList<TRadekChyby>());
    EXPECT_EQ(t.mUi->texts({Kind::Message}),
              QStringList{T("Číselník kontroly 36 nelze otevřít, hodnoty podle něj se nekontrolují.")});
}

TEST(KontrolyCiselniku, EachKeyFieldOfAListAnswersWithItsOwnCodes)
{
    // One list sought through two of its key fields in turn, and another
    // list between: each look-up is answered from the field it names.
    TStandSCiselniky s;
    // The two fields share no code, so an answer taken from the wrong field always shows: A and B
    // exist only under Kod, X and Y only under CKOD.
    s.Ciselnik.Tabulka(Tab::tb_Druh_vla, PametovaTabulka(Pole({"S:Kod", "S:CKOD"}), {{"A", "X"}, {"B", "Y"}}, 1));
    TSeznamChyb zapisovac;
    TStavBehu stav;
    // The context is made by hand to call the look-up without a walk. It takes the row list and
    // the run state declared just above, and the same one serves all the look-ups, so whatever the
    // run keeps from one is there for the next.
    TKontext k(s.t.Oddeleni(), zapisovac, stav);
    // The order of the cases is part of the test: the key field changes between neighbouring
    // look-ups in the same list, and tb_Dan comes in between. Its last case seeks B, which the
    // other list has under Kod and tb_Dan does not.
    const struct
    {
        Tab Ciselnik;
        const char *Klic, *Hodnota;
        bool Chybi;
    } pripady[] = {
        {Tab::tb_Druh_vla, "Kod", "A", false},  {Tab::tb_Druh_vla, "CKOD", "A", true},
        {Tab::tb_Druh_vla, "CKOD", "X", false}, {Tab::tb_Druh_vla, "Kod", "X", true},
        {Tab::tb_Dan, "Kod", "1", false},       {Tab::tb_Druh_vla, "Kod", "B", false},
        {Tab::tb_Druh_vla, "CKOD", "Y", false}, {Tab::tb_Dan, "Kod", "B", true},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.Klic) + " " + p.Hodnota);
        // The result is true when the value is missing. A under Kod gives false, and the same A
        // under CKOD gives true.
        EXPECT_EQ(NeniVCiselniku(k, 18, p.Ciselnik, p.Klic, T(p.Hodnota)), p.Chybi);
    }
    EXPECT_EQ(s.t.mUi->texts({Kind::Message}), QStringList());
}

} // namespace
