/*
 * Corrects management data of a compartment: values of storeys and groups taken from the
 * management set, the MZD values, and the categories, special statuses and tax mark of stands.
 * Each correction walks the elements of one level and writes them on its own, without state kept
 * between calls. Values of the management set come from the row that RadekHS finds in the unit's
 * code list. The two status corrections that keep present statuses both read the source through
 * StatutyZeZdroje and merge through PridejStatuty, differing only in what they keep. Problems are
 * either shown at once through Zobraz or gathered in the report, when one is given.
 */
#include "programs/Quarnex15/opravy/OpravyHospodareni.h"

#include "programs/Quarnex15/opravy/PoleOprav.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesmiry/E_LesOddHS.h"
#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPorostOperace.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/Interaction.h"

#include <array>

namespace {

// The address of the function and not its result, so nothing is called while the constants here
// are being initialised.
constexpr auto E = &PoleEtaze;
const QString ZVL_STATUT = QStringLiteral("ZVL_STATUT");
const QString MZD = QStringLiteral("MZD");

/// The row of the storey's management set in the unit's code list, made
/// the list's current row; nil when the list lacks it.
TElement *RadekHS(TEtaz &Etaz)
{
    TOwnerEntity *nexor = Etaz.GetciselNexorOwnEnt();
    // The type is checked first because the static_cast below does not check it.
    if (!nexor || !nexor->InheritsFrom(TCiselNexor::StaticClass()))
        return nullptr;
    TCisHsMN &seznam = *static_cast<TCiselNexor *>(nexor)->CisHsMN();
    TElement *radek = seznam.PrvekPodleHodnotyProperty(QStringLiteral("CISLO_HS"),
                                                      QString::number(E().HS.Cele(Etaz)));
    seznam.SetAktualniPrvek(radek);
    return radek;
}

/// Whether the stand's categories and statuses come from the per-stand
/// tables (else from the category table) and that table is there.
bool MaZdroj(TPorost &Porost, TCiselnikTab Samostatna)
{
    // The cast also gives nil when the stand has no code list, which then counts as a missing
    // source.
    auto *ciselnik = dynamic_cast<tciselnik *>(Porost.GetCiselnik());
    return ciselnik &&
           ciselnik->Tabulka(PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek ? Samostatna
                                                                                   : TCiselnikTab::Tb_PorKtg1);
}

void Zobraz(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

/// The codes of the stand's special statuses, in set order.
QStringList Statuty(const QList<TZvlSt *> &Prvky)
{
    QStringList kody;
    for (TZvlSt *status : Prvky)
        kody.append(status->ZVL_STATUT());
    return kody;
}

/// The source's special statuses of the stand, each once; false (after the
/// report) without the source table.
bool StatutyZeZdroje(TPorost &Porost, QStringList &Kody, THlaseniOprav *Hlaseni)
{
    if (!MaZdroj(Porost, TCiselnikTab::Tb_PorZvl)) {
        if (Hlaseni)
            Hlaseni->Pridej(QStringLiteral("Chybí tabulka zvláštních statutů porostů, zvláštní statuty nebyly doplněny."));
        return false;
    }
    // The same switch as in MaZdroj chooses the source, so the table just checked is the one that
    // belongs to this branch.
    const QString text = PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek
                             ? TKategorieLesOdd::ZvlStZPorZvl(Porost)
                             : Porost.GetPropertyAsString(QStringLiteral("ZvlStVcetnePrekryvu_zTabulkyPorostu"));
    Kody.clear();
    // "10/21//10" gives 10 and 21: empty parts are dropped and a repeated code is taken once. An
    // empty text still returns true, which means a source without statuses, not a missing one.
    for (const QString &kod : text.split(u'/', Qt::SkipEmptyParts))
        if (!Kody.contains(kod))
            Kody.append(kod);
    return true;
}

/// The statuses `Nove` put in front of those the stand keeps, as the
/// status set's own fill does; nothing when the set already reads so.
void PridejStatuty(TPorost &Porost, const QStringList &Nove, const QStringList &Ponechane)
{
    // With A and B in the set, B kept and B and C new, only C is added. The wanted set is then C,
    // B, so A goes to the deleted ones and C is put in front.
    QStringList pridavane;
    for (const QString &kod : Nove)
        if (!Ponechane.contains(kod))
            pridavane.append(kod);
    // The comparison includes the order, so the same codes in another order are filled again.
    // Stopping here keeps an unchanged stand from being marked as edited.
    if (Statuty(Porost.ZvlStMN()->Statuty()) == pridavane + Ponechane)
        return;
    for (TZvlSt *status : Porost.ZvlStMN()->Statuty())
        if (!Ponechane.contains(status->ZVL_STATUT()))
            Porost.PresunZvlStDoSmazanych(status);
    // The codes are joined by the same slash at which StatutyZeZdroje splits them.
    TKategorieLesOdd::ZvlStVcetnePrekryvuBezMazani(*Porost.ZvlStMN(), pridavane.join(u'/'));
    Porost.SetBylEditovan(true);
}

} // namespace

void UpravPocObnObmytObnDleLumbra(TOddeleni &Oddeleni)
{
    // Each field is read from the code list row under its own name, so a field added here needs a
    // property of the same name in that row.
    const std::array hodnoty{&E().OBMYTI, &E().OBN_DOBA, &E().POC_OBNOVY};
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        TElement *radek = RadekHS(*etaz);
        // Without a row all three values become 0; the old ones are not kept.
        for (const TVlastnost *vlastnost : hodnoty)
            vlastnost->Zapis(*etaz, radek ? radek->GetPropertyAsInteger(vlastnost->Jmeno()) : 0);
    }
}

void UpravHosp_zpDleHS(TOddeleni &Oddeleni)
{
    for (TPorostniSkupina *skupina : SkupinyOddeleni(Oddeleni)) {
        // The storey with the highest VEK decides for the whole group.
        auto *etaz = static_cast<TEtaz *>(skupina->EtazMN()->PrvekSMaxHodnotou(QStringLiteral("VEK")));
        if (!etaz) {
            Zobraz(QStringLiteral("V porostní skupině ") + TNazvyLesOdd::CeleOznaceni(*skupina) +
                   QStringLiteral(" neumím nalézt hosp.způsob, etáž=nil"));
            continue;
        }
        // The attempt covers one group only, so an error is shown with the storey's name and the
        // next group still gets its turn. A missing row is no error and writes 0.
        try {
            TElement *radek = RadekHS(*etaz);
            Zapis(*skupina, QStringLiteral("HOSP_ZP"), radek ? radek->GetPropertyAsInteger(QStringLiteral("HOSP_ZP")) : 0);
        } catch (const std::exception &) {
            Zobraz(QStringLiteral("V etáži ") + TNazvyLesOdd::CeleOznaceni(*etaz) +
                   QStringLiteral(" neumím nalézt hosp.způsob"));
        }
    }
}

void NastavHSdleLumbra(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        // A storey whose set is not found is named by both messages.
        TOznaceniEtaze oznaceni(*etaz);
        const qint32 novy = HSdleLumbraNas(*etaz, oznaceni);
        // Read before the write below, since the message shows the old number and then the new
        // one.
        const qint32 stary = E().HS.Cele(*etaz);
        if (novy != stary)
            Zobraz(oznaceni.Text() + u' ' + QString::number(stary) + QStringLiteral("  ") + QString::number(novy));
        E().HS.Zapis(*etaz, novy);
    }
}

void UpravPocatekObnovyNa1(TOddeleni &Oddeleni)
{
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        const qint32 hodnota = E().POC_OBNOVY.Cele(*etaz);
        // Moves whole tens by one: 80 becomes 81, while 85 and 0 stay. A second run changes
        // nothing, because 81 no longer ends in zero.
        if (hodnota != 0 && hodnota % 10 == 0)
            E().POC_OBNOVY.Zapis(*etaz, hodnota + 1);
    }
}

void DoplnMZD(TOddeleni &Oddeleni)
{
    const TLHC *lhc = Oddeleni.OwnerLHC();
    // Overwrites a value that is already there; storeys that need no MZD are left as they are, and
    // SmazMZDKdeNemaByt is the one that clears them.
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        if (TMZDLesOdd::MusiBytMZD(*etaz, lhc))
            Zapis(*etaz, MZD, TMZDLesOdd::MZDDleHS(*etaz));
}

void DoplnMZDBezModrych(TOddeleni &Oddeleni)
{
    const TLHC *lhc = Oddeleni.OwnerLHC();
    // The mark is asked of MZDs, while the new value is written through MZD.
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        if (TMZDLesOdd::MusiBytMZD(*etaz, lhc) && !JeModraHodnota(*etaz, QStringLiteral("MZDs")))
            Zapis(*etaz, MZD, TMZDLesOdd::MZDDleHS(*etaz));
}

void SmazMZDKdeNemaByt(TOddeleni &Oddeleni)
{
    const TLHC *lhc = Oddeleni.OwnerLHC();
    // The reverse of the condition in DoplnMZD, so the two corrections never write the same
    // storey.
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        if (!TMZDLesOdd::MusiBytMZD(*etaz, lhc))
            Zapis(*etaz, QStringLiteral("MZDs"), QString());
}

void DoplnMZDKdeChybi(TOddeleni &Oddeleni)
{
    const TLHC *lhc = Oddeleni.OwnerLHC();
    // Fills gaps only: a value already present stays, even if the management set would give
    // another.
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni))
        if (TMZDLesOdd::MusiBytMZD(*etaz, lhc) && TMZDLesOdd::MZDs(*etaz).isEmpty())
            Zapis(*etaz, MZD, TMZDLesOdd::MZDDleHS(*etaz));
}

void DoplnKategorie(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        // Checked for each stand, because the code list is reached through the stand; one without
        // its table is skipped and the others go on.
        if (!MaZdroj(*porost, TCiselnikTab::Tb_PorKtg)) {
            if (Hlaseni)
                Hlaseni->Pridej(QStringLiteral("Chybí tabulka kategorií porostů, kategorie nebyly doplněny."));
            continue;
        }
        TKategorieLesOdd::DoplnKategorii(*porost);
    }
}

void DoplnZvlSt(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        QStringList kody;
        // The codes read here are not used further. The call serves as the check that the source
        // is there, and DoplnZvlSt then does the whole fill.
        if (StatutyZeZdroje(*porost, kody, Hlaseni))
            TKategorieLesOdd::DoplnZvlSt(*porost);
    }
}

void DoplnZvlStBezModrych(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        QStringList kody;
        if (!StatutyZeZdroje(*porost, kody, Hlaseni))
            continue;
        QList<TZvlSt *> modre = porost->ZvlStMN()->Statuty();
        // Leaves only the statuses marked blue as those to keep. With A and a blue B in the set
        // and A and C in the source, the result is A, C, B: A is removed and added again in front.
        modre.removeIf([](TZvlSt *status) { return !JeModraHodnota(*status, ZVL_STATUT); });
        PridejStatuty(*porost, kody, Statuty(modre));
    }
}

void DoplnZvlSTBezSmazaniVsech(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        QStringList kody;
        // Every present status is passed as kept, so none goes to the deleted ones, and a stand
        // whose source brings nothing new is not touched.
        if (StatutyZeZdroje(*porost, kody, Hlaseni))
            PridejStatuty(*porost, kody, Statuty(porost->ZvlStMN()->Statuty()));
    }
}

void DoplnPoznamkyDleKategPor(TOddeleni &Oddeleni)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni))
        DoplnPoznamkuDleKategPor(*porost);
}

void DoplnDanDleKategorie(TOddeleni &Oddeleni)
{
    for (TPorost *porost : PorostyOddeleni(Oddeleni)) {
        const QString pasmo = porost->GetPropertyAsString(QStringLiteral("PAS_OHR"));
        // The main category is compared without its blanks. Category 10 gives "N" outside zones A
        // and B; the same category in zone A, or any other category, gives "A".
        const bool danovy = BezMezer(TNazvyLesOdd::HlavniKATEGORIE(*porost)) == u"10" && pasmo != u"A" && pasmo != u"B";
        // The result is worked out once for the stand and written to all of its groups.
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
            Zapis(*skupina, QStringLiteral("DAN"), danovy ? QStringLiteral("N") : QStringLiteral("A"));
    }
}
