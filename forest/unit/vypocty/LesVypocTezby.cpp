/*
 * Lists storeys by their fellings: understocked mature ones, those in large stand groups with a
 * high share to fell, and those shown with a reason for felling. The first two sets have a walk
 * and a test of their own. The reason sets share one Zpracuj, which puts each storey to the
 * virtual Vybrat and fills a common row, so a derived set supplies its own test, row class and
 * prefix but not another walk. The limits at the top are compared partly inclusively and partly
 * exclusively, so changing one calls for a look at its comparison.
 */
#include "forest/unit/vypocty/LesVypocTezby.h"

#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"

namespace {

using lesvypoc::Jednotka;

/// Storeys older than this (and understocked) are mature here.
constexpr qint32 VekMytnihoPorostu = 20;
// Inclusive: a storey with stocking 6 is still listed, one with 7 is not.
constexpr qint32 NejvyssiZakmeneni = 6;
/// Stand groups above this area (ha) can give a large felling ...
constexpr double NejmensiPlochaVelkeTezby = 3.999;
/// ... when at least this share of them (%) is to be felled.
constexpr double ProcentoVelkeTezby = 50;
/// A stand group below this area (ha) has, for the large fellings, none.
constexpr double NejmensiPlochaSkupiny = 0.004;
// Exclusive: age 79 counts as below the limit, age 80 does not.
constexpr qint32 VekMladychPorostu = 80;
/// A felling counts above this area (ha) ...
constexpr double NejmensiPlochaTezby = 0.001;
/// ... and is a felling of more than 1 ha above this one.
constexpr double PlochaVelkeTezby = 1.001;

} // namespace

// ---- mature understocked storeys ----

NEXOR_IMPLEMENT_CLASS(TMytEtZakm6, TSeznEtazi, Jednotka)

void TMytEtZakm6::DeclareProperties(TPropertyBuilder<TMytEtZakm6> &p)
{
    using T = TMytEtZakm6;
    p.Integer("NHS", FieldOf(&T::mHS));
    p.Integer("NZAKM", FieldOf(&T::mZAKM));
    p.Integer("NZas_Celk", FieldOf(&T::mZas_Celk));
    p.Float("NPlochaTezby", FieldOf(&T::mPlochaTezby));
    p.Integer("NObjemTezby", FieldOf(&T::mObjemTezby));
    p.String("HSODDDILPOR", &T::HSODDDILPOR).NotStored();
}

QString TMytEtZakm6::HSODDDILPOR() const
{
    // Orders the rows by management set, then compartment: set 45 in compartment 7 begins
    // "00450007". Without the zeros, set 451 would come before set 46.
    return DoplnZleva(QString::number(mHS), 4, u'0') + DoplnZleva(QString::number(mOdd), 4, u'0') + mDil + mPor +
           mPSK + mEtaz;
}

NEXOR_IMPLEMENT_CLASS(TMytEtZakm6MN, TSeznamEtaziMN, Jednotka)

void TMytEtZakm6MN::DeclareProperties(TPropertyBuilder<TMytEtZakm6MN> &) {}

TMytEtZakm6MN::TMytEtZakm6MN() : TSeznamEtaziMN(TMytEtZakm6::StaticClass(), QStringLiteral("MytZakm6")) {}

void TMytEtZakm6MN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        // A storey must pass all three tests, and age 20 itself is still too young. MusiBytMZD
        // stands last, so it is asked only for storeys that the two plain comparisons let through.
        if (etaz.ZAKM > NejvyssiZakmeneni || etaz.VEK <= VekMytnihoPorostu || !podklady.MusiBytMZD(etaz))
            continue;
        auto &radek = PridejEtaz<TMytEtZakm6>(podklady, etaz);
        radek.mHS = etaz.HS;
        radek.mZAKM = etaz.ZAKM;
        radek.mPSK_P = podklady.Skupina(etaz).Plocha;
        radek.mPlochaTezby = etaz.TO_P;
        // Not among the columns of Tabulka; it can be read as the property NZas_Celk.
        radek.mZas_Celk = podklady.Etaz_ZAS_CELK(etaz);
        radek.mObjemTezby = podklady.Etaz_TO(etaz);
    }
}

const TTabulkaVysledku &TMytEtZakm6MN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{PoleSOznacenim({{"HS", TDruhPole::I, 0, "NHS"}},
                                                         {{"ZAKM", TDruhPole::I, 0, "NZAKM"},
                                                          {"PSK_P", TDruhPole::F, 0, "NPSK_P"},
                                                          {"PL_TEZBY", TDruhPole::F, 0, "NPlochaTezby"},
                                                          {"OBJ_TEZBY", TDruhPole::I, 0, "NObjemTezby"}}),
                                          6};
    return tabulka;
}

// ---- large regeneration fellings ----

NEXOR_IMPLEMENT_CLASS(TVelkeTezby, TSeznEtazi, Jednotka)

void TVelkeTezby::DeclareProperties(TPropertyBuilder<TVelkeTezby> &p)
{
    using T = TVelkeTezby;
    // Stands for the row's NVek, which a look-up by name finds first.
    p.Integer("NVEK", FieldOf(&T::mVek));
    p.Float("NPlochaTezby", FieldOf(&T::mPlochaTezby));
    p.Integer("NObjemTezby", FieldOf(&T::mObjemTezby));
    p.Integer("NProcentoTezby", FieldOf(&T::mProcentoTezby));
    p.Float("NPlochaDleProcenta", FieldOf(&T::mPlochaDleProcenta));
}

NEXOR_IMPLEMENT_CLASS(TVelkeTezbyMN, TSeznamEtaziMN, Jednotka)

void TVelkeTezbyMN::DeclareProperties(TPropertyBuilder<TVelkeTezbyMN> &) {}

TVelkeTezbyMN::TVelkeTezbyMN() : TSeznamEtaziMN(TVelkeTezby::StaticClass(), QStringLiteral("VEL_TEZB")) {}

void TVelkeTezbyMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        const double plocha = podklady.Skupina(etaz).Plocha;
        // The message is given per storey, so a group below 0.004 ha with three storeys is named
        // three times. The division further down is reached only for groups above 3.999 ha, so
        // this branch is there for the message, not to guard the arithmetic.
        if (plocha < NejmensiPlochaSkupiny) {
            platform::ui::interaction().message(QStringLiteral("Pozor plocha PSK rovna nule.   ") +
                                                podklady.CeleOznaceni(etaz));
            continue;
        }
        // One share of at least 50 % is enough. In a group of 5 ha with PROC_HS 30, a TO_P of 2.5
        // ha makes 50 % and is listed, while 2.4 ha makes 48 % and is skipped. A group of 3.999 ha
        // or less is left out whatever its shares.
        if (plocha <= NejmensiPlochaVelkeTezby ||
            (etaz.PROC_HS < ProcentoVelkeTezby && etaz.TO_P / plocha * 100 < ProcentoVelkeTezby))
            continue;
        auto &radek = PridejEtaz<TVelkeTezby>(podklady, etaz);
        radek.mVek = etaz.VEK;
        radek.mPSK_P = plocha;
        radek.mPlochaTezby = etaz.TO_P;
        radek.mObjemTezby = podklady.Etaz_TO(etaz);
        // This is the percentage held by the storey, not the share computed from TO_P, so a storey
        // chosen for its area can show less than 50 here.
        radek.mProcentoTezby = etaz.PROC_HS;
        // The area that follows from the percentage, kept beside the planned one: 60 % of 5 ha
        // gives 3 ha. Dividing by 100.0 keeps the fraction even where the percentage is a whole
        // number.
        radek.mPlochaDleProcenta = etaz.PROC_HS / 100.0 * plocha;
    }
}

const TTabulkaVysledku &TVelkeTezbyMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{PoleSOznacenim({}, {{"ID", TDruhPole::F, 0, PoradiRadku},
                                                              {"VEK", TDruhPole::I, 0, "NVek"},
                                                              {"PROC_TEZ", TDruhPole::I, 0, "NProcentoTezby"},
                                                              {"PL_PROC", TDruhPole::F, 0, "NPlochaDleProcenta"},
                                                              {"PL_TEZBY", TDruhPole::F, 0, "NPlochaTezby"},
                                                              {"OBJ_TEZBY", TDruhPole::I, 0, "NObjemTezby"}}),
                                          6};
    return tabulka;
}

// ---- reasons of fellings ----

NEXOR_IMPLEMENT_CLASS(TDuvodyTezbyVsechny, TSeznEtazi, Jednotka)

void TDuvodyTezbyVsechny::DeclareProperties(TPropertyBuilder<TDuvodyTezbyVsechny> &p)
{
    using T = TDuvodyTezbyVsechny;
    // Stands for the row's NVek, which a look-up by name finds first.
    p.Integer("NVEK", FieldOf(&T::mVek));
    p.Integer("NHS", FieldOf(&T::mHS));
    p.Float("NPlochaTezby", FieldOf(&T::mPlochaTezby));
    p.Integer("NObjemTezby", FieldOf(&T::mObjemTezby));
    p.String("NDUVOD", FieldOf(&T::mDUVOD));
    p.String("NDuvTxt", FieldOf(&T::mDuvTxt));
    p.String("NKraj", FieldOf(&T::mKraj));
}

NEXOR_IMPLEMENT_CLASS(TDuvodyTezbyPod80let, TDuvodyTezbyVsechny, Jednotka)

void TDuvodyTezbyPod80let::DeclareProperties(TPropertyBuilder<TDuvodyTezbyPod80let> &) {}

NEXOR_IMPLEMENT_CLASS(TDuvodyTezbyVetsi1Ha, TDuvodyTezbyVsechny, Jednotka)

void TDuvodyTezbyVetsi1Ha::DeclareProperties(TPropertyBuilder<TDuvodyTezbyVetsi1Ha> &) {}

NEXOR_IMPLEMENT_CLASS(TDuvodyTezbyVsechnyMN, TSeznamEtaziMN, Jednotka)

void TDuvodyTezbyVsechnyMN::DeclareProperties(TPropertyBuilder<TDuvodyTezbyVsechnyMN> &) {}

TDuvodyTezbyVsechnyMN::TDuvodyTezbyVsechnyMN()
    : TDuvodyTezbyVsechnyMN(TDuvodyTezbyVsechny::StaticClass(), QStringLiteral("DUV_TEZBvse"))
{
}

// For derived sets with a row class of their own. That class must derive from TDuvodyTezbyVsechny,
// because the shared walk casts each new row to it and writes its members.
TDuvodyTezbyVsechnyMN::TDuvodyTezbyVsechnyMN(const TElementClass &tridaRadku, const QString &predpona)
    : TSeznamEtaziMN(tridaRadku, predpona)
{
}

// The one test Zpracuj makes, so an override replaces it whole and has to repeat HS_JdeDoSestavDTO
// itself if that condition is to hold, as the sets below do.
bool TDuvodyTezbyVsechnyMN::Vybrat(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz)
{
    return podklady.MusiBytDTO(etaz) && podklady.HS_JdeDoSestavDTO(etaz);
}

void TDuvodyTezbyVsechnyMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        if (!Vybrat(podklady, etaz))
            continue;
        TPodkladySkupiny &skupina = podklady.Skupina(etaz);
        auto &radek = PridejEtaz<TDuvodyTezbyVsechny>(podklady, etaz);
        radek.mKraj = podklady.KRAJ(skupina);
        radek.mVek = etaz.VEK;
        radek.mHS = etaz.HS;
        radek.mPlochaTezby = etaz.TO_P;
        radek.mObjemTezby = podklady.Etaz_TO(etaz);
        // The reason is asked for the storey but its text for the stand group, so storeys of one
        // group can differ in the first while the second is looked up for the group they share.
        radek.mDUVOD = podklady.TO_DUVOD(etaz);
        radek.mDuvTxt = podklady.DTO_Text(skupina);
    }
}

namespace {

/// The fields of the reason tables, with the row's position as ID or without it.
std::vector<TPoleVysledku> PoleDuvodu(bool sId)
{
    // ID is optional, and PoleSOznacenim takes initializer lists, whose length is fixed where they
    // are written. The tail is therefore gathered in a vector and appended afterwards, which still
    // leaves the designation between KRAJ and ID.
    std::vector<TPoleVysledku> za;
    if (sId)
        za.push_back({"ID", TDruhPole::F, 0, PoradiRadku});
    za.insert(za.end(), {{"VEK", TDruhPole::I, 0, "NVek"},
                         {"HS", TDruhPole::I, 0, "NHS"},
                         {"PL_TEZBY", TDruhPole::F, 0, "NPlochaTezby"},
                         {"OBJ_TEZBY", TDruhPole::I, 0, "NObjemTezby"},
                         {"DUVOD", TDruhPole::A, 2, "NDUVOD"},
                         {"DUVTXT", TDruhPole::A, 255, "NDuvTxt"}});
    std::vector<TPoleVysledku> pole = PoleSOznacenim({{"KRAJ", TDruhPole::A, 15, "NKraj"}}, {});
    pole.insert(pole.end(), za.begin(), za.end());
    return pole;
}

} // namespace

const TTabulkaVysledku &TDuvodyTezbyVsechnyMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{PoleDuvodu(true), 7};
    return tabulka;
}

NEXOR_IMPLEMENT_CLASS(TDuvodyTezbyPod80letMN, TDuvodyTezbyVsechnyMN, Jednotka)

void TDuvodyTezbyPod80letMN::DeclareProperties(TPropertyBuilder<TDuvodyTezbyPod80letMN> &) {}

TDuvodyTezbyPod80letMN::TDuvodyTezbyPod80letMN()
    : TDuvodyTezbyVsechnyMN(TDuvodyTezbyPod80let::StaticClass(), QStringLiteral("DUV_TEZBpod80"))
{
}

bool TDuvodyTezbyPod80letMN::Vybrat(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz)
{
    // Area or volume alone will do: at age 79 a storey with area 0 and a volume of 12 is listed.
    // MusiBytDTO is not asked, so nothing here makes this list a part of the full one.
    return etaz.VEK < VekMladychPorostu && (etaz.TO_P > NejmensiPlochaTezby || podklady.Etaz_TO(etaz) > 0) &&
           podklady.HS_JdeDoSestavDTO(etaz);
}

const TTabulkaVysledku &TDuvodyTezbyPod80letMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{PoleDuvodu(false), 6};
    return tabulka;
}

NEXOR_IMPLEMENT_CLASS(TDuvodyTezbyVetsi1HaMN, TDuvodyTezbyVsechnyMN, Jednotka)

void TDuvodyTezbyVetsi1HaMN::DeclareProperties(TPropertyBuilder<TDuvodyTezbyVetsi1HaMN> &) {}

TDuvodyTezbyVetsi1HaMN::TDuvodyTezbyVetsi1HaMN()
    : TDuvodyTezbyVsechnyMN(TDuvodyTezbyVetsi1Ha::StaticClass(), QStringLiteral("DUV_TEZB1ha"))
{
}

bool TDuvodyTezbyVetsi1HaMN::Vybrat(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz)
{
    // Only the area decides: a felling of exactly 1 ha, or one with a volume but no area, stays
    // out.
    return etaz.TO_P > PlochaVelkeTezby && podklady.HS_JdeDoSestavDTO(etaz);
}
