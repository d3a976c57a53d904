/*
 * Averages two MZD percentages per management set over the felled area and stores them in a table
 * on disk. The overload taking the unit settles the path and passes on the unit's compartments;
 * the other makes the table and works in two passes. The first adds each storey's percent times
 * felled hectares to the row of its set, which the search owned by the class finds. The second
 * divides those sums by the felled area, so it has to follow the last compartment.
 */
#include "forest/unit/vypocty/Mzdproc.h"

#include "forest/database/ovr98/Kfindtab.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassProperty.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/Rounding.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

using platform::data::FieldType;

/// Below this planned felling area a storey with no felling percentage is
/// not felled.
constexpr double NejmensiTezba = 0.005;
/// At or below this felled area a management set gets no averages.
constexpr double NejmensiPlochaTezby = 0.001;

/// The felled share of the storey in percent: its felling percentage, or
/// its planned felling area over its stand group's area (0 for a group of
/// no area), all of it at age 0.
double PodilTezby(const TPodkladyEtaze &etaz, double plochaSkupiny)
{
    // Tested first, so age 0 overrides a felling percentage or planned area the storey also
    // carries.
    if (etaz.VEK == 0)
        return 100;
    // A planned 0.5 ha in a group of 2.0 ha gives 0.5 / 2.0 * 100 = 25.
    if (etaz.PROC_HS == 0 && etaz.TO_P > NejmensiTezba)
        return plochaSkupiny > 0 ? platform::text::roundHalfEven(etaz.TO_P / plochaSkupiny * 100) : 0;
    // This is 0 when the planned area is 0.005 ha or less as well; such a storey then adds to
    // SumPlocha alone.
    return etaz.PROC_HS;
}

} // namespace

TF_MZD::TF_MZD()
    : mKSekvenFind(std::make_unique<TKSekvenFind>())
{
    mKSekvenFind->SetDataField(QStringLiteral("HS"));
    mKSekvenFind->SetFindStyle(TFindStyle::FromTop);
    mKSekvenFind->SetToBack(false);
}

// Defaulted here, where TKSekvenFind is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
TF_MZD::~TF_MZD() = default;

const platform::data::FieldDefs &TF_MZD::PoleTb_MZD()
{
    // VypoctiMZDProc looks the columns up by these names, so a renamed column must change in both
    // places.
    static const platform::data::FieldDefs pole{
        {QStringLiteral("HS"), FieldType::Integer, 0, 0},         {QStringLiteral("SumPrcVyhl"), FieldType::Float, 0, 0},
        {QStringLiteral("PloTezProc"), FieldType::Float, 0, 0},   {QStringLiteral("SumPrcLHP"), FieldType::Float, 0, 0},
        {QStringLiteral("SumPlocha"), FieldType::Float, 0, 0},    {QStringLiteral("PrcVyhl"), FieldType::Float, 0, 0},
        {QStringLiteral("PrcLHP"), FieldType::Float, 0, 0}};
    return pole;
}

void TF_MZD::VypoctiMZDProc(const TZdrojOddeleni &zdroj, platform::ui::Progress *prubeh)
{
    static const TPropInfo &MZDDleHS = lesvypoc::Vlastnost(TEtaz::StaticClass(), "MZDDleHS");
    static const TPropInfo &MZDi = lesvypoc::Vlastnost(TEtaz::StaticClass(), "MZDi");
    const QFileInfo cesta(mTb_MZD);
    platform::data::Database vypocty(QStringLiteral("VYPOCTY"), cesta.absolutePath());
    const std::unique_ptr<platform::data::Table> tabulka = vypocty.createTable(cesta.fileName(), PoleTb_MZD(), 0);
    platform::data::Table &t = *tabulka;
    mKSekvenFind->SetDataSource(&t);
    const int hs = t.field(u"HS"), sumVyhl = t.field(u"SumPrcVyhl"), plochaTezby = t.field(u"PloTezProc"),
              sumLHP = t.field(u"SumPrcLHP"), sumPlocha = t.field(u"SumPlocha"), prcVyhl = t.field(u"PrcVyhl"),
              prcLHP = t.field(u"PrcLHP");

    TPodkladyOddeleni podklady;
    if (zdroj) {
        zdroj([&](TLesniSlozenyPrvek &prvek) {
            // Checked before the static_cast below, which would not notice an element of another
            // class.
            if (!prvek.InheritsFrom(TOddeleni::StaticClass()))
                throw std::logic_error("zdroj oddělení dal prvek " + prvek.ClassName().toStdString());
            auto &oddeleni = static_cast<TOddeleni &>(prvek);
            ZobrazPrubeh(QStringLiteral("MZDproc  ") + QString::number(oddeleni.ODD()), prubeh);
            podklady.Nacti(oddeleni);
            for (TPodkladyEtaze &etaz : podklady.Etaze()) {
                // From here on a fraction: 25 % on a storey of 2.0 ha felled by half adds 25 * 0.5
                // * 2.0 = 25 to the sum and 1.0 ha to PloTezProc.
                const double podil = PodilTezby(etaz, podklady.Skupina(etaz).Plocha) / 100;
                const double vyhl = MZDDleHS.ReadOrd(*etaz.Etaz) * podil * etaz.ETAZ_PP;
                const double lhp = MZDi.ReadOrd(*etaz.Etaz) * podil * etaz.ETAZ_PP;
                // A hit leaves the table on the row found, which the edit then changes.
                if (mKSekvenFind->Hledej(QString::number(etaz.HS), true)) {
                    t.edit();
                    t.setValue(sumVyhl, t.asFloat(sumVyhl) + vyhl);
                    t.setValue(sumLHP, t.asFloat(sumLHP) + lhp);
                    t.setValue(plochaTezby, t.asFloat(plochaTezby) + podil * etaz.ETAZ_PP);
                    t.setValue(sumPlocha, t.asFloat(sumPlocha) + etaz.ETAZ_PP);
                } else {
                    t.append();
                    t.setValue(hs, etaz.HS);
                    t.setValue(sumVyhl, vyhl);
                    t.setValue(sumLHP, lhp);
                    t.setValue(plochaTezby, podil * etaz.ETAZ_PP);
                    t.setValue(sumPlocha, etaz.ETAZ_PP);
                }
                t.post();
            }
            podklady.Zapomen();
        });
    }
    for (t.first(); !t.eof(); t.next()) {
        const double plocha = t.asFloat(plochaTezby);
        // Also keeps the divisions below from a zero area; the row stays as summed, without
        // averages.
        if (plocha <= NejmensiPlochaTezby)
            continue;
        t.edit();
        // The averages need the sums as they are before the scaling below: 25 / 1.0 ha gives 25 %,
        // and only then does the sum become 25 / 100 = 0.25 ha.
        t.setValue(prcVyhl, t.asFloat(sumVyhl) / plocha);
        t.setValue(prcLHP, t.asFloat(sumLHP) / plocha);
        t.setValue(sumVyhl, t.asFloat(sumVyhl) / 100);
        t.setValue(sumLHP, t.asFloat(sumLHP) / 100);
        t.post();
    }
    // The table lives only as long as this call, the search as long as the object, so they are
    // parted here.
    mKSekvenFind->SetDataSource(nullptr);
    t.close();
    ZobrazPrubeh(QStringLiteral("MZDproc provedeno "), prubeh);
}

void TF_MZD::VypoctiMZDProc(TLesniCelek &celek)
{
    if (!celek.LzeProjitOddeleni(true))
        return;
    SetTb_MZD(QDir(VytvorSlozkuVypoctu(celek.ZdrojNazev())).filePath(QStringLiteral("MZD_Proc.db")));
    VypoctiMZDProc(celek.OddeleniZdroje(), celek.EditPrubehu());
}
