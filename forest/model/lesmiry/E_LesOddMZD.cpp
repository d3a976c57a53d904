#include "forest/model/lesmiry/E_LesOddMZD.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/TabulkaMZD.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/data/Table.h"
#include "platform/data/Values.h"
#include "platform/ui/SessionState.h"
#include "framework/elements/ElementsMessages.h"

#include <stdexcept>
#include <vector>

using platform::data::Table;

namespace {

constexpr qint32 NeZadano = -1;
constexpr qint32 ZadnyRadek = 999;
constexpr int PocetDrevin = 10;

/// One row of TB_Mel_Drev of the storey's management set.
struct TRadekMel
{
    QString LT;
    QStringList dreviny; ///< Mel_dr1..10 without blanks, upper-cased; empty ones left out
    qint32 MZD = 0;
};

/// What the storeys of a unit asked of TB_Mel_Drev, kept while the table
/// stays as it is: every storey asks for its management set.
struct TPametMel
{
    /// Whether rows of the sets from .first to .second are there.
    QHash<std::pair<int, int>, bool> maRadky;
    /// The rows of each set.
    QHash<int, std::vector<TRadekMel>> radky;
};

/// TB_Mel_Drev of the storey's code lists and what was read of it; the
/// table is nullptr without code lists or table.
struct TTabulkaMel
{
    Table *table = nullptr;
    TPametMel *pamet = nullptr;
};

TTabulkaMel TabulkaMel(TEtaz &e)
{
    auto *ciselnik = dynamic_cast<tciselnik *>(e.GetCiselnik());
    Table *table = ciselnik ? ciselnik->Tabulka(TCiselnikTab::TB_Mel_Drev) : nullptr;
    if (!table)
        return {};
    return {table, &ciselnik->Odvozene<TPametMel>(*table, QStringLiteral("TB_Mel_Drev"), [] { return TPametMel{}; })};
}

/// A cursor over the table limited to the keys from (hsOd, "AAA") to
/// (hsDo, "ZZZ"); nullptr when the table lacks the management-set key (it
/// cannot name any row then).
std::unique_ptr<Table> RozsahMel(TEtaz &e, Table &table, int hsOd, int hsDo)
{
    try {
        std::unique_ptr<Table> cursor = table.newCursor();
        cursor->setIndexFieldNames(QStringLiteral("Cislo_HS;Mel_DR1"));
        const platform::data::FieldDefs &fields = cursor->fields();
        const auto &hs = fields[cursor->field(u"Cislo_HS")];
        const auto &dr = fields[cursor->field(u"Mel_DR1")];
        using platform::data::coerceValue;
        cursor->setRange({coerceValue(hs, hsOd), coerceValue(dr, QStringLiteral("AAA"))},
                         {coerceValue(hs, hsDo), coerceValue(dr, QStringLiteral("ZZZ"))});
        return cursor;
    } catch (const std::exception &error) {
        ReportFailure(table.path(), error, &e);
        return nullptr;
    }
}

/// Whether TB_Mel_Drev holds a row of a management set from hsOd to hsDo.
bool MaRadkyMel(TEtaz &e, const TTabulkaMel &mel, int hsOd, int hsDo)
{
    if (!mel.table)
        return false;
    const auto nalezeny = mel.pamet->maRadky.constFind({hsOd, hsDo});
    if (nalezeny != mel.pamet->maRadky.cend())
        return *nalezeny;
    // A table that fails is reported at every ask.
    const std::unique_ptr<Table> cursor = RozsahMel(e, *mel.table, hsOd, hsDo);
    return cursor && *mel.pamet->maRadky.insert({hsOd, hsDo}, !cursor->isEmpty());
}

/// The rows from where the cursor stands to its end.
std::vector<TRadekMel> CtiRadkyMel(Table &cursor)
{
    const int lt = cursor.fieldIndex(u"LT");
    const int mzd = cursor.fieldIndex(u"MZD");
    QList<int> druhy;
    for (int i = 1; i <= PocetDrevin; ++i)
        druhy.append(cursor.fieldIndex(QStringLiteral("Mel_dr%1").arg(i)));
    std::vector<TRadekMel> radky;
    for (; !cursor.eof(); cursor.next()) {
        TRadekMel radek;
        radek.LT = lt < 0 ? QString() : cursor.asString(lt);
        radek.MZD = mzd < 0 ? 0 : qint32(cursor.asInteger(mzd));
        for (int pole : std::as_const(druhy)) {
            const QString kod = pole < 0 ? QString() : BezMezer(cursor.asString(pole)).toUpper();
            if (!kod.isEmpty())
                radek.dreviny.append(kod);
        }
        radky.push_back(std::move(radek));
    }
    return radky;
}

/// The rows of management set `hs` in key order.
std::vector<TRadekMel> RadkyMel(TEtaz &e, const TTabulkaMel &mel, int hs)
{
    if (!mel.table)
        return {};
    const auto nalezene = mel.pamet->radky.constFind(hs);
    if (nalezene != mel.pamet->radky.cend())
        return *nalezene;
    const std::unique_ptr<Table> cursor = RozsahMel(e, *mel.table, hs, hs);
    if (!cursor)
        return {};
    return *mel.pamet->radky.insert(hs, CtiRadkyMel(*cursor));
}

QString LTSkupiny(TEtaz &e)
{
    TPorostniSkupina *skupina = e.OwnerPorostniSkupina();
    return skupina ? skupina->GetPropertyAsString(QStringLiteral("LT")) : QString();
}

/// Whether the row fits the forest type in pass 1, 2 or 3.
bool VyhovujePruchodu(const TRadekMel &radek, const QString &lt, int pruchod)
{
    switch (pruchod) {
    case 1:
        return radek.LT.contains(lt);
    case 2:
        return radek.LT.contains(lt.left(2) + u' ');
    default: {
        const QString bez = BezMezer(radek.LT);
        return bez.isEmpty() || bez == QLatin1String("X");
    }
    }
}

/// The rows of the storey's management set that fit pass `pruchod`.
template <class F> void ProRadkyPruchodu(const std::vector<TRadekMel> &radky, const QString &lt, int pruchod, F f)
{
    for (const TRadekMel &radek : radky) {
        if (VyhovujePruchodu(radek, lt, pruchod))
            f(radek);
    }
}

/// Stores the text of MZDs: empty is "not entered", anything else must be a whole number.
void NastavMZD(qint32 &mzd, const QString &value)
{
    const QString text = value.trimmed();
    if (text.isEmpty()) {
        mzd = NeZadano;
        return;
    }
    bool ok = false;
    const int cislo = text.toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            (QStringLiteral("'") + value + QStringLiteral("' is not a valid integer value")).toStdString());
    mzd = cislo;
}

} // namespace

TTabulkaMZD &TabulkaMZDBehu()
{
    return platform::ui::SessionState::instance().slot<TTabulkaMZD>();
}

qint32 TMZDLesOdd::MZDi(TEtaz &e)
{
    return e.mMZDi == NeZadano ? 0 : e.mMZDi;
}

void TMZDLesOdd::SetMZDi(TEtaz &e, qint32 value)
{
    e.mMZDi = value;
}

QString TMZDLesOdd::MZDs(TEtaz &e)
{
    return e.mMZDi == NeZadano ? QString() : QString::number(e.mMZDi);
}

void TMZDLesOdd::SetMZDs(TEtaz &e, const QString &value)
{
    NastavMZD(e.mMZDi, value);
}

QString TMZDLesOdd::MZD_xml(TEtaz &e)
{
    return MusiBytMZD(e) ? MZD_xmlPovinne(e) : QString();
}

QString TMZDLesOdd::MZD_xmlPovinne(TEtaz &e)
{
    if (e.mMZDi != NeZadano)
        return QString::number(e.mMZDi);
    return PrepinaceModelu().MzdNeexportovatMezeru ? QString() : QStringLiteral("0");
}

bool TMZDLesOdd::MusiBytDTO(TEtaz &e)
{
    if (e.mTO_P > 1.001)
        return true;
    if (e.mVEK < 80 && (SoucetDrevin(e, QStringLiteral("DR_TO")) > 0 || e.mTO_P > 0.001))
        return true;
    // TO_DUVOD as its property gives it, without finding it by name per storey.
    const int duvod = TextNaCislo(TPristupyLesOdd::TO_DUVOD(e));
    return duvod >= 1 && duvod <= 6;
}

bool TMZDLesOdd::MusiBytMZD(TEtaz &e)
{
    return MusiBytMZD(e, e.OwnerLHC());
}

bool TMZDLesOdd::MusiBytMZD(TEtaz &e, const TLHC *lhc)
{
    if (!lhc)
        return false;
    const TZpusobVyplneniPovinnehoMZD zpusob = lhc->ZpusobVyplneniPovinnehoMZD();
    const bool obnova = e.mPOC_OBNOVY > 0 && e.mPOC_OBNOVY <= e.mVEK;
    // The storey's kind as ZAL_DRUH reads it: without a digit of its own it
    // is the first afforestation line's. Read only where the age and
    // fellings leave the answer open: every storey of a unit is asked.
    const auto holinaNeboSesti = [&e] { return JeHolina(e) || ZAL_DRUH(e).trimmed() == QLatin1String("6"); };
    switch (zpusob) {
    case TZpusobVyplneniPovinnehoMZD::normalne:
    case TZpusobVyplneniPovinnehoMZD::dleBrixel:
        return e.mVEK > 80 || e.mTO_P > 0.004 || obnova ||
               (zpusob == TZpusobVyplneniPovinnehoMZD::dleBrixel && PROC_HS(e) > 0) || holinaNeboSesti();
    case TZpusobVyplneniPovinnehoMZD::dleQuarn2011:
        if (holinaNeboSesti())
            return e.mETAZ_PS >= 0.081 || e.mMZDi != NeZadano;
        return e.mVEK > 80 || e.mTO_P > 0.004 || (obnova && HSPozadujeMZD(e));
    }
    return false;
}

qint32 TMZDLesOdd::MZDDleHS(TEtaz &e)
{
    const QString lt = LTSkupiny(e);
    const TTabulkaMel mel = TabulkaMel(e);
    if (!MaRadkyMel(e, mel, -10000, 10000)) {
        const QString prevladajici = DrevinaSMaxZast(e);
        if (prevladajici == QLatin1String("xxx") && e.mHS == 0)
            return 0;
        return TabulkaMZDBehu().MZDDleLT(lt, prevladajici).p;
    }
    const std::vector<TRadekMel> radky = RadkyMel(e, mel, e.mHS);
    qint32 mzd = ZadnyRadek;
    for (int pruchod = 1; pruchod <= 3 && mzd == ZadnyRadek; ++pruchod)
        ProRadkyPruchodu(radky, lt, pruchod, [&](const TRadekMel &r) { mzd = r.MZD; });
    if (mzd == ZadnyRadek && !PrepinaceModelu().MZD999)
        return 0;
    return mzd;
}

QString TMZDLesOdd::VsechnyMZDr(TEtaz &e)
{
    const QString lt = LTSkupiny(e);
    const std::vector<TRadekMel> radky = RadkyMel(e, TabulkaMel(e), e.mHS);
    QStringList dreviny;
    for (int pruchod = 1; pruchod <= 3; ++pruchod)
        ProRadkyPruchodu(radky, lt, pruchod, [&](const TRadekMel &r) { dreviny += r.dreviny; });
    return dreviny.join(u',');
}

qint32 TMZDLesOdd::MZDzeZales(TEtaz &e)
{
    TZalesneniMN *zalesneni = e.ZalesneniMN();
    qint32 soucet = 0;
    bool maZalesneni = false;
    for (int i = 0; zalesneni && i < zalesneni->GetCount(); ++i) {
        TElement *child = zalesneni->GetElement(i);
        if (!child || !child->InheritsFrom(TZalesneni::StaticClass()))
            continue;
        maZalesneni = true;
        auto *radek = static_cast<TZalesneni *>(child);
        if (ZAL_DRjeMelioracni(*radek))
            soucet += radek->GetPropertyAsInteger(QStringLiteral("ZAL_DR_P"));
    }
    return maZalesneni ? soucet : 100;
}

bool TMZDLesOdd::ZAL_DRjeMelioracni(TZalesneni &z)
{
    TEtaz *e = z.OwnerEtaz();
    if (!e)
        return false;
    const QString drevina = BezMezer(z.ZAL_DR());
    const QString lt = LTSkupiny(*e);
    const TTabulkaMel mel = TabulkaMel(*e);
    if (!MaRadkyMel(*e, mel, -1, 1000))
        return TabulkaMZDBehu().JeMelioracniDleMZD(drevina, lt, DrevinaSMaxZast(*e));
    const std::vector<TRadekMel> radky = RadkyMel(*e, mel, e->mHS);
    for (int pruchod = 1; pruchod <= 3; ++pruchod) {
        bool nalezena = false;
        ProRadkyPruchodu(radky, lt, pruchod,
                         [&](const TRadekMel &r) { nalezena = nalezena || r.dreviny.contains(drevina); });
        if (nalezena)
            return true;
    }
    return false;
}

QString TMZDLesOdd::EtVedle(TEtaz &e)
{
    return e.mEtVedle;
}

void TMZDLesOdd::SetEtVedle(TEtaz &e, const QString &value)
{
    const QString text = BezMezer(value).toUpper();
    if (text == QLatin1String("A"))
        e.mEtVedle = QStringLiteral("A");
    else if (text.isEmpty())
        e.mEtVedle.clear();
}

void TMZDLesOdd::Vlastnosti(TPropertyBuilder<TEtaz> &p)
{
    p.String("MZDs", &MZDs, &SetMZDs).NotStored();
    p.String("MZD_xml", &MZD_xml, &SetMZDs).NotStored();
    p.Boolean("JeHolina", &::JeHolina).NotStored();
    p.Boolean("MusiBytDTO", &MusiBytDTO).NotStored();
    p.Boolean("MusiBytMZD", [](TEtaz &e) { return MusiBytMZD(e); }).NotStored();
    p.Integer("MZDDleHS", &MZDDleHS).NotStored();
    p.String("VsechnyMZDr", &VsechnyMZDr).NotStored();
    p.Integer("MZDzeZales", &MZDzeZales).NotStored();
}

void TMZDLesOdd::Vlastnosti(TPropertyBuilder<TZalesneni> &p)
{
    p.Boolean("ZAL_DRjeMelioracni", &ZAL_DRjeMelioracni).NotStored();
}
