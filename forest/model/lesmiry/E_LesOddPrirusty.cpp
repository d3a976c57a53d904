// Increments of a species line from the growth table of the unit's code
// lists: per hectare from the table, and for the line's reduced area.
#include "forest/model/lesmiry/E_LesOddZasoby.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesmiry/E_LesOddZasobyPole.h"
#include "forest/model/tabulky/RustoveTabulky.h"
#include "framework/elements/ElementsHandles.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"

#include <memory>
#include <unordered_map>

using namespace zasoby;

namespace {

/// The growth table as the code-list holder keeps it: four index fields,
/// then the increments by name.
class TRustTabZCiselniku : public RustTabSource
{
public:
    explicit TRustTabZCiselniku(platform::data::Table &tabulka) : mTabulka(tabulka) {}

    QList<TRadekRustoveTabulky> ZaznamyRustTab() override
    {
        if (mTabulka.fields().size() < 4)
            throw platform::data::DataError(
                QStringLiteral("%1: the growth table needs four index fields").arg(mTabulka.path()));
        const int beznyPrirust = mTabulka.field(u"BEZNPRIR");
        const int zHrH = mTabulka.field(u"Z_HR_H");
        const int celkovaProdukce = mTabulka.field(u"CELKPROD");
        QList<TRadekRustoveTabulky> radky;
        for (mTabulka.first(); !mTabulka.eof(); mTabulka.next())
            radky.append({mTabulka.asString(0), int(mTabulka.asInteger(1)), int(mTabulka.asInteger(2)),
                          int(mTabulka.asInteger(3)), mTabulka.asFloat(beznyPrirust), mTabulka.asFloat(zHrH),
                          mTabulka.asFloat(celkovaProdukce)});
        return radky;
    }

private:
    platform::data::Table &mTabulka;
};

/// The growth tables read in this run, one per code-list holder, so a table
/// is read once and not on every value.
struct TRustoveTabulkyBehu
{
    struct TPolozka
    {
        TWeakElement Ciselnik;
        platform::data::Table *Tabulka = nullptr;
        std::unique_ptr<TRustTabZCiselniku> Zdroj;
        std::unique_ptr<TRustovaTabulka> Rustova;
    };
    std::unordered_map<const TElement *, TPolozka> Polozky;
};

/// The growth table of the code-list holder; nil without one.
TRustovaTabulka *RustovaTabulka(TEntity *drzitel)
{
    auto *ciselnik = dynamic_cast<tciselnik *>(drzitel);
    if (!ciselnik)
        return nullptr;
    platform::data::Table *tabulka = ciselnik->Tabulka(TCiselnikTab::Tb_RustTab);
    if (!tabulka)
        return nullptr;
    auto &polozka = platform::ui::SessionState::instance().slot<TRustoveTabulkyBehu>().Polozky[ciselnik];
    // A freed holder whose address came back, or a table bound anew, is read again.
    if (polozka.Ciselnik.Get() != ciselnik || polozka.Tabulka != tabulka) {
        polozka.Ciselnik = ciselnik;
        polozka.Tabulka = tabulka;
        polozka.Zdroj = std::make_unique<TRustTabZCiselniku>(*tabulka);
        polozka.Rustova = std::make_unique<TRustovaTabulka>(*polozka.Zdroj);
    }
    return polozka.Rustova.get();
}

/// The values per hectare of the line in its storey `etaz` (nil outside one).
TRustoveHodnoty HodnotyZTabulky(TDrevina &d, TEtaz *etaz, TEntity *ciselnik)
{
    TRustovaTabulka *tabulka = RustovaTabulka(ciselnik);
    if (!tabulka)
        return {};
    return HodnotyZRustovychTabulek(*tabulka, d.DR_ZKR(), etaz ? Z::VEK(*etaz) : 0, Z::BON_A(d),
                                    etaz ? Z::OBMYTI(*etaz) : 0, PrepinaceModelu().ZasobyBezKury);
}

TRustoveHodnoty HodnotyZTabulky(TDrevina &d)
{
    return HodnotyZTabulky(d, d.OwnerEtaz(), d.GetCiselnik());
}

constexpr qint32 NejvyssiCBP = 999;

} // namespace

qint32 BeznyPrirTab(TDrevina &d)
{
    return HodnotyZTabulky(d).BeznyPrirust;
}

qint32 PMPTab(TDrevina &d)
{
    return HodnotyZTabulky(d).PrumernyPrirust;
}

qint32 CPPTab(TDrevina &d)
{
    return HodnotyZTabulky(d).CelkovaProdukce;
}

double RedukovanaPlocha(TDrevina &d)
{
    return RedukovanaPlocha(d, d.OwnerEtaz());
}

double RedukovanaPlocha(TDrevina &d, TEtaz *etaz)
{
    return etaz ? Z::ZAKM(*etaz) / 10.0 * Z::ETAZ_PP(*etaz) * Z::ZAST(d) / 100.0 : 0.0;
}

TPrirustySkut PrirustySkut(TDrevina &d)
{
    return PrirustySkut(d, d.GetCiselnik());
}

TPrirustySkut PrirustySkut(TDrevina &d, TEntity *ciselnik)
{
    // Asked for every line of a unit: the storey is climbed to once.
    return PrirustySkut(d, d.OwnerEtaz(), ciselnik);
}

TPrirustySkut PrirustySkut(TDrevina &d, TEtaz *etaz, TEntity *ciselnik)
{
    const TRustoveHodnoty naHektar = HodnotyZTabulky(d, etaz, ciselnik);
    const double plocha = RedukovanaPlocha(d, etaz);
    return {Z::DR_ZAS_CEL(d) <= 0 ? 0 : roundHalfEvenToInt32(naHektar.BeznyPrirust * plocha),
            roundHalfEvenToInt32(naHektar.PrumernyPrirust * plocha),
            roundHalfEvenToInt32(naHektar.CelkovaProdukce * plocha)};
}

qint32 BeznyPrirSkut(TDrevina &d)
{
    // A line without stock has no current increment: its code-list holder
    // and growth table are not looked for.
    return Z::DR_ZAS_CEL(d) <= 0 ? 0 : PrirustySkut(d).BeznyPrir;
}

qint32 CPPSkut(TDrevina &d)
{
    return PrirustySkut(d).CPP;
}

qint32 PMPSkut(TDrevina &d)
{
    return PrirustySkut(d).PMP;
}

qint32 DR_CBP(TDrevina &d)
{
    const qint32 ulozeny = Z::DR_CBP(d);
    const qint32 cbp = ulozeny >= 1 ? ulozeny : BeznyPrirSkut(d);
    if (cbp <= NejvyssiCBP)
        return cbp;
    platform::ui::interaction().message(QStringLiteral("Ve dřevině ") + TNazvyLesOdd::CeleOznaceni(d) +
                                        QStringLiteral(" příliš velký CBP."));
    return NejvyssiCBP;
}
