/*
 * Converts cadastral codes of areal elements and fills the office or ORP that goes with them.
 * TPrevodKatastru reads the conversion tables once, in its constructor, into hashes keyed by the
 * old code, and the corrections then ask only those hashes. Two corrections do without it and take
 * the ORP from the element's own cadastre or from the unit's code lists. All writing of the office
 * goes through ZapisUrad.
 */
#include "programs/Quarnex15/opravy/Katastry.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "platform/data/Table.h"

namespace {

const QString KU_KOD = QStringLiteral("KU_KOD");
/// An ORP is stored with this added, so that one field holds an office or an ORP.
constexpr qint32 PosunORP = 200000;

/// LES_URAD through its write accessor, when it reads otherwise; an ORP
/// already shifted is stored as it is.
void ZapisUrad(TLesniPlosnyPrvek &Prvek, qint32 Hodnota)
{
    // Values from 200000 up go to LLES_URAD directly and pass by the accessor. With an ORP of 1234
    // the caller hands over 201234, and that number is stored.
    if (Hodnota >= PosunORP) {
        Zapis(Prvek, QStringLiteral("LLES_URAD"), Hodnota);
        return;
    }
    // An element that already reads so is not marked as edited.
    if (Prvek.LES_URAD() == Hodnota)
        return;
    Prvek.SetLES_URAD(Hodnota);
    Prvek.SetBylEditovan(true);
}

/// Every row's key and value column; false when a column is missing.
bool NactiDvojice(platform::data::Table *Tabulka, QStringView Klic, QStringView Hodnota, QHash<qint32, qint32> &Dvojice)
{
    if (!Tabulka || !Tabulka->hasField(Klic) || !Tabulka->hasField(Hodnota))
        return false;
    // When a key occurs twice, the later row replaces the earlier one.
    for (Tabulka->first(); !Tabulka->eof(); Tabulka->next())
        Dvojice.insert(qint32(Tabulka->asInteger(Klic)), qint32(Tabulka->asInteger(Hodnota)));
    return true;
}

} // namespace

TPrevodKatastru::TPrevodKatastru(platform::data::Table *Tab9_6, platform::data::Table *TabKU,
                                 platform::data::Table *TabObce, platform::data::Table *Tab2001)
{
    QHash<qint32, qint32> identcis, obce, orp;
    mMa9_6 = NactiDvojice(Tab9_6, u"KATUZ", u"IDENTCIS", identcis);
    // The details give no ORP when missing: the cadastre is still known.
    NactiDvojice(TabKU, u"identcis", u"KODOB", obce);
    NactiDvojice(TabObce, u"KODOB", u"CISORP", orp);
    // Joins three tables into one entry. If KATUZ 600001 leads to IDENTCIS 700, that to KODOB 50
    // and that to CISORP 12, the entry is 600001 with {700, 12}. A missing link gives 0, the
    // default of QHash::value.
    for (auto it = identcis.cbegin(); it != identcis.cend(); ++it)
        mKatastry6.insert(it.key(), {it.value(), orp.value(obce.value(it.value()))});
    mMa2001 = NactiDvojice(Tab2001, u"N_KATUZ", u"KATUZ", mKatastry2001);
}

// Both flags are set, so values given directly count as tables that were read.
TPrevodKatastru::TPrevodKatastru(QHash<qint32, TKatastr6> Katastry6, QHash<qint32, qint32> Katastry2001)
    : mKatastry6(std::move(Katastry6)), mKatastry2001(std::move(Katastry2001)), mMa9_6(true), mMa2001(true)
{
}

std::optional<TKatastr6> TPrevodKatastru::Katastr6(qint32 KATUZ) const
{
    // Searched rather than read with a default, so that an unknown code stays apart from a stored
    // zero.
    const auto it = mKatastry6.constFind(KATUZ);
    return it == mKatastry6.cend() ? std::nullopt : std::optional(*it);
}

std::optional<qint32> TPrevodKatastru::KatastrDle2001(qint32 N_KATUZ) const
{
    const auto it = mKatastry2001.constFind(N_KATUZ);
    return it == mKatastry2001.cend() ? std::nullopt : std::optional(*it);
}

void DoplnORPzKatastru(TOddeleni &Oddeleni)
{
    for (TLesniPlosnyPrvek *prvek : PlosnePrvkyOddeleni(Oddeleni, VsechnyPlosne))
        ZapisUrad(*prvek, TNazvyLesOdd::ORPzKatastru(*prvek));
}

void DoplnPouzeORP(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni)
{
    // The cast gives nil both for a missing code list and for one of another type, so the two are
    // reported alike.
    auto *ciselnik = dynamic_cast<tciselnik *>(Oddeleni.GetCiselnik());
    if (!ciselnik) {
        if (Hlaseni)
            Hlaseni->Pridej(QStringLiteral("Chybí číselníky katastrů, ORP nebyly doplněny."));
        return;
    }
    for (TLesniPlosnyPrvek *prvek : PlosnePrvkyOddeleni(Oddeleni, VsechnyPlosne))
        ZapisUrad(*prvek, ciselnik->ORPKatastru(prvek->KU_KOD()));
}

void ZmenKU9Dle2001(TOddeleni &Oddeleni, const TPrevodKatastru &Prevod, THlaseniOprav *Hlaseni)
{
    for (TLesniPlosnyPrvek *prvek : PlosnePrvkyOddeleni(Oddeleni, VsechnyPlosne)) {
        if (const std::optional<qint32> katuz = Prevod.KatastrDle2001(prvek->KU_KOD()))
            Zapis(*prvek, KU_KOD, *katuz);
        else if (Hlaseni)
            Hlaseni->Pridej(QStringLiteral("Katastr %1 není v tabulce 2001ku3q852.DB, zůstal nezměněn.")
                                .arg(prvek->KU_KOD()));
    }
}

bool DoplnKU6aORP(TOddeleni &Oddeleni, const TPrevodKatastru &Prevod)
{
    // An unknown cadastre is only remembered, and the remaining elements are still converted.
    bool vsechny = true;
    for (TLesniPlosnyPrvek *prvek : PlosnePrvkyOddeleni(Oddeleni, VsechnyPlosne)) {
        // Looked up by the present code, before the conversion below replaces it.
        const std::optional<TKatastr6> katastr = Prevod.Katastr6(prvek->KU_KOD());
        if (!katastr) {
            vsechny = false;
            continue;
        }
        ZapisUrad(*prvek, katastr->CISORP + PosunORP);
        // Nine digits: 1,000,000 as the conversion of a unit's elements has
        // it (the table conversion of whole tables starts at 10,000,000).
        if (prvek->KU_KOD() > 1000000)
            Zapis(*prvek, KU_KOD, katastr->IDENTCIS);
    }
    return vsechny;
}
