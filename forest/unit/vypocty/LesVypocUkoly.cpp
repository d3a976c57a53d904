/*
 * Turns the planned interventions of storeys into task rows for five lists. Each list's Zpracuj
 * walks the storeys of the inputs, selects them by MusiBytMZD, MaProbirku or MaProrezavku, in
 * places with an age limit, and passes them to PridejTezbu, PridejProbirku or PridejProrezavku.
 * These start from PridejUkol, which fills the fields common to every task, and then set area,
 * volume, urgency and number of passes. The columns in Tabulka find the values through the
 * published property names, so both sides must use the same names.
 */
#include "forest/unit/vypocty/LesVypocUkoly.h"

#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"

#include <QStringBuilder>

namespace {

using lesvypoc::Jednotka;

/// A thinning or cleaning counts above this area (ha).
constexpr double NejmensiPlochaZasahu = 0.001;
/// Thinnings of storeys up to this age are thinnings of young stands.
constexpr qint32 VekMladeProbirky = 40;

/// The fields of every task list, ZASAH of the list of all tending after them.
std::vector<TPoleVysledku> PoleUkolu(bool sDruhemZasahu)
{
    // Each entry pairs a table field with the name of the row property that supplies it; a
    // property renamed in DeclareProperties has to be renamed here too.
    std::vector<TPoleVysledku> pole = PoleSOznacenim(
        {{"SPRAVA", TDruhPole::I, 0, "NSprava"}, {"REVIR", TDruhPole::I, 0, "NRevir"}},
        {{"ID", TDruhPole::I, 0, PoradiRadku},
         {"VEK", TDruhPole::I, 0, "NVEK"},
         {"PSK_P", TDruhPole::F, 0, "NPSK_P"},
         {"ZAS_CEL", TDruhPole::I, 0, "NZAS_CEL"},
         {"PROC_HS", TDruhPole::I, 0, "NPROC_HS"},
         {"PLOCHA_TEZ", TDruhPole::F, 0, "NPlochaTezby"},
         {"OBJEM_TEZ", TDruhPole::I, 0, "NObjemTezby"},
         {"NALEHAVOST", TDruhPole::I, 0, "NNalehavost"},
         {"NASOBNOST", TDruhPole::I, 0, "NNasobnost"}});
    // Only TUkolyTVMN mixes two kinds of intervention, so only its table needs a column to tell
    // them apart.
    if (sDruhemZasahu)
        pole.push_back({"ZASAH", TDruhPole::A, 12, "NTypZasahu"});
    return pole;
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TUkoly, TSeznEtazi, Jednotka)

void TUkoly::DeclareProperties(TPropertyBuilder<TUkoly> &p)
{
    using T = TUkoly;
    p.Integer("NSprava", FieldOf(&T::mSprava));
    p.Integer("NRevir", FieldOf(&T::mRevir));
    // Stands for the row's NVek, which a look-up by name finds first.
    p.Integer("NVEK", FieldOf(&T::mVek));
    p.Integer("NPROC_HS", FieldOf(&T::mPROC_HS));
    p.Integer("NZAS_CEL", FieldOf(&T::mZAS_CEL));
    p.Float("NPlochaTezby", FieldOf(&T::mPlochaTezby));
    p.Integer("NObjemTezby", FieldOf(&T::mObjemTezby));
    p.Integer("NNalehavost", FieldOf(&T::mNalehavost));
    p.Integer("NNasobnost", FieldOf(&T::mNasobnost));
    p.String("NTypZasahu", FieldOf(&T::mTypZasahu));
    p.String("NSpravaRevir", &T::NSpravaRevir).NotStored();
}

QString TUkoly::NSpravaRevir() const
{
    // Padding makes the text sort as the numbers do: compartment 9 becomes 0009 and comes before
    // 0010. Administration 12, district 3 and compartment 45 give 0001200030045, followed by DIL,
    // POR and ETAZ unpadded.
    return DoplnZleva(QString::number(mSprava), 5, u'0') + DoplnZleva(QString::number(mRevir), 4, u'0') +
           DoplnZleva(QString::number(mOdd), 4, u'0') + mDil + mPor + mEtaz;
}

NEXOR_IMPLEMENT_CLASS(TUkolyMN, TSeznamEtaziMN, Jednotka)

void TUkolyMN::DeclareProperties(TPropertyBuilder<TUkolyMN> &) {}

TUkolyMN::TUkolyMN(const QString &predpona) : TSeznamEtaziMN(TUkoly::StaticClass(), predpona) {}

TUkoly &TUkolyMN::PridejUkol(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz)
{
    TPodkladySkupiny &skupina = podklady.Skupina(etaz);
    TPodkladyPorostu &porost = podklady.Porost(skupina);
    // The cast relies on the constructor, which names TUkoly as the row class. The key holds the
    // stand's levels and the storey's designation but not the kind of intervention, so a storey's
    // cleaning and thinning carry the same key in the list of all tending.
    auto &ukol = static_cast<TUkoly &>(
        PridejEtaz(podklady, etaz, Klic().Text(podklady.UrovneVKlici(porost)).Text(podklady.OznaceniVSeznamech(etaz))));
    ukol.mSprava = podklady.CisloORG_UROVEN1(porost);
    ukol.mRevir = podklady.CisloORG_UROVEN2(porost);
    ukol.mPSK_P = skupina.Plocha;
    ukol.mVek = etaz.VEK;
    ukol.mPROC_HS = etaz.PROC_HS;
    ukol.mZAS_CEL = podklady.Etaz_ZAS_CELK(etaz);
    return ukol;
}

bool TUkolyMN::MaProbirku(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz)
{
    // Either value is enough: a thinning with a volume but no area still counts. The volume is
    // asked for only when the area does not decide.
    return etaz.TV_P > NejmensiPlochaZasahu || podklady.Etaz_TV(etaz) > 0;
}

bool TUkolyMN::MaProrezavku(const TPodkladyEtaze &etaz)
{
    return etaz.PRO_P > NejmensiPlochaZasahu;
}

TUkoly &TUkolyMN::PridejTezbu(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz)
{
    TUkoly &ukol = PridejUkol(podklady, etaz);
    ukol.mPlochaTezby = etaz.TO_P;
    ukol.mObjemTezby = podklady.Etaz_TO(etaz);
    ukol.mNalehavost = TextNaCislo(podklady.TO_NAL(etaz));
    // A felling is a single pass, so its area is taken as planned, without a multiplier.
    ukol.mNasobnost = 1;
    return ukol;
}

TUkoly &TUkolyMN::PridejProbirku(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz)
{
    TUkoly &ukol = PridejUkol(podklady, etaz);
    // The area counts every pass: 2 passes over 1.5 ha give 3 ha. The volume is taken as the
    // inputs give it and is not multiplied.
    ukol.mPlochaTezby = etaz.TV_POC * etaz.TV_P;
    ukol.mObjemTezby = podklady.Etaz_TV(etaz);
    ukol.mNalehavost = TextNaCislo(etaz.TV_NAL);
    ukol.mNasobnost = etaz.TV_POC;
    return ukol;
}

TUkoly &TUkolyMN::PridejProrezavku(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz)
{
    TUkoly &ukol = PridejUkol(podklady, etaz);
    ukol.mPlochaTezby = etaz.PRO_POC * etaz.PRO_P;
    // A cleaning is planned by area and passes alone, so the task reports no volume.
    ukol.mObjemTezby = 0;
    ukol.mNalehavost = TextNaCislo(etaz.PRO_NAL);
    ukol.mNasobnost = etaz.PRO_POC;
    return ukol;
}

const TTabulkaVysledku &TUkolyMN::Tabulka() const
{
    // Built on the first call and kept, because callers receive a reference to it.
    static const TTabulkaVysledku tabulka{PoleUkolu(false), 8};
    return tabulka;
}

// ---- the five lists ----

NEXOR_IMPLEMENT_CLASS(TUkolyTezbyMN, TUkolyMN, Jednotka)

void TUkolyTezbyMN::DeclareProperties(TPropertyBuilder<TUkolyTezbyMN> &) {}

TUkolyTezbyMN::TUkolyTezbyMN() : TUkolyMN(QStringLiteral("UkolyTez")) {}

void TUkolyTezbyMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        // The age test comes first, so MusiBytMZD is not asked about storeys of age 0.
        if (etaz.VEK > 0 && podklady.MusiBytMZD(etaz))
            PridejTezbu(podklady, etaz);
    }
}

NEXOR_IMPLEMENT_CLASS(TUkolyTVDo40MN, TUkolyMN, Jednotka)

void TUkolyTVDo40MN::DeclareProperties(TPropertyBuilder<TUkolyTVDo40MN> &) {}

TUkolyTVDo40MN::TUkolyTVDo40MN() : TUkolyMN(QStringLiteral("UkolyTVDo40")) {}

void TUkolyTVDo40MN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        // Age 40 belongs here and 41 to TUkolyTVNad40MN. Both lists use the same constant and the
        // same MaProbirku, so a storey with a thinning falls into exactly one of them.
        if (etaz.VEK <= VekMladeProbirky && MaProbirku(podklady, etaz))
            PridejProbirku(podklady, etaz);
    }
}

NEXOR_IMPLEMENT_CLASS(TUkolyTVNad40MN, TUkolyMN, Jednotka)

void TUkolyTVNad40MN::DeclareProperties(TPropertyBuilder<TUkolyTVNad40MN> &) {}

TUkolyTVNad40MN::TUkolyTVNad40MN() : TUkolyMN(QStringLiteral("UkolyTVNad40")) {}

void TUkolyTVNad40MN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        if (etaz.VEK > VekMladeProbirky && MaProbirku(podklady, etaz))
            PridejProbirku(podklady, etaz);
    }
}

NEXOR_IMPLEMENT_CLASS(TUkolyProrezMN, TUkolyMN, Jednotka)

void TUkolyProrezMN::DeclareProperties(TPropertyBuilder<TUkolyProrezMN> &) {}

TUkolyProrezMN::TUkolyProrezMN() : TUkolyMN(QStringLiteral("UkolyPror")) {}

void TUkolyProrezMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        if (MaProrezavku(etaz))
            PridejProrezavku(podklady, etaz);
    }
}

NEXOR_IMPLEMENT_CLASS(TUkolyTVMN, TUkolyMN, Jednotka)

void TUkolyTVMN::DeclareProperties(TPropertyBuilder<TUkolyTVMN> &) {}

TUkolyTVMN::TUkolyTVMN() : TUkolyMN(QStringLiteral("UkolyTV")) {}

void TUkolyTVMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        // The two tests are independent: a storey with both interventions gives two tasks, the
        // cleaning first. The kind is set on the returned row, since the shared methods leave it
        // empty.
        if (MaProrezavku(etaz))
            PridejProrezavku(podklady, etaz).mTypZasahu = QStringLiteral("Prořezavka");
        if (MaProbirku(podklady, etaz))
            PridejProbirku(podklady, etaz).mTypZasahu = QStringLiteral("Těž.vych.");
    }
}

const TTabulkaVysledku &TUkolyTVMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{PoleUkolu(true), 8};
    return tabulka;
}
