/*
 * Turns a stand or area element into a text key and uses it to fetch that element's rows from the
 * per-stand tables. A key and a table description go either to RadkyPorostu, which does the whole
 * search in one call, or to a TKurzorRozsahu, which serves several ranges over one index. Both
 * return TRadkyRozsahu, whose rows are a view into the index it shares. Exceptions from building
 * or searching an index end here as a message and an empty result, so callers need only test for
 * emptiness.
 */
#include "forest/model/lesmiry/E_LesOddKategorieRozsah.h"

#include "forest/model/ciselniky/IndexRozsahu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

// Climbs from the element to its stand, section and compartment, stopping at the first missing
// owner. Parts not reached keep their defaults, so an element without a stand gets compartment "0"
// and blanks.
TKlicPorostu KlicPorostu(TLesniPrvek &prvek)
{
    TKlicPorostu klic;
    auto *porost = prvek.InheritsFrom(TPorost::StaticClass()) ? static_cast<TPorost *>(&prvek) : prvek.OwnerPorost();
    if (!porost)
        return klic;
    klic.por = porost->POR();
    if (TDilec *dilec = porost->OwnerDilec()) {
        klic.dil = dilec->DIL();
        if (TOddeleni *oddeleni = dilec->OwnerOddeleni())
            klic.odd = QString::number(oddeleni->ODD());
    }
    // A stand has no element key; its own fills ask for it table by table.
    if (porost == &prvek)
        return klic;
    if (auto *skupina = dynamic_cast<TPorostniSkupina *>(&prvek))
        klic.prvek = BezMezer(skupina->PSK());
    else if (auto *bezlesi = dynamic_cast<TBezlesi *>(&prvek))
        klic.prvek = QString::number(bezlesi->BZL());
    else if (auto *jiny = dynamic_cast<TJinyPozemek *>(&prvek))
        klic.prvek = QString::number(jiny->JP());
    else if (auto *ostatni = dynamic_cast<TOstatni *>(&prvek))
        klic.prvek = QString::number(ostatni->OP());
    return klic;
}

const QStringList &TKlicPorostu::Texty(bool sPrvkem) const
{
    // The flag serves as the index: 0 without the element, 1 with it. An empty list can only mean
    // "not made yet", since a made one has three or four entries even when their texts are blank.
    QStringList &texty = mTexty[sPrvkem];
    if (texty.isEmpty())
        texty = sPrvkem ? QStringList{odd, dil, por, prvek} : QStringList{odd, dil, por};
    return texty;
}

TRadkyRozsahu::TRadkyRozsahu(std::shared_ptr<const TIndexRozsahu> index, std::span<const QVariantList> rows)
    : mIndex(std::move(index)), mRows(rows)
{
}

int TRadkyRozsahu::Sloupec(const QString &name) const
{
    if (!mIndex)
        return -1;
    const platform::data::FieldDefs &fields = mIndex->Pole();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QString TRadkyRozsahu::Text(int i, const QString &name) const
{
    const int column = Sloupec(name);
    // The row number is not checked, so it must be below size().
    return column < 0 ? QString() : mRows[size_t(i)].value(column).toString();
}

bool PridejPoznamkuPorostu(QString &text, const QString &poznamka)
{
    // This is a substring test: "les" counts as present in a text holding "lesy", and a blank note
    // is never added.
    if (BezMezer(text).contains(BezMezer(poznamka)))
        return false;
    if (!text.isEmpty() && !text.endsWith(u' '))
        text += u' ';
    text += poznamka + u' ';
    return true;
}

namespace {

void ChybaRozsahu(const QString &jmeno)
{
    platform::ui::interaction().message(QStringLiteral("Tabulka :") + jmeno + QStringLiteral(" chyba při ApplyRange"));
}

} // namespace

tciselnik *CiselnikPrvku(TLesniPrvek &prvek)
{
    return dynamic_cast<tciselnik *>(prvek.GetCiselnik());
}

TTabulkaPorostu TabulkaPorostu(tciselnik *ciselnik, TCiselnikTab tab, const QString &jmeno)
{
    return {jmeno, ciselnik ? ciselnik->Tabulka(tab) : nullptr, ciselnik};
}

TTabulkaPorostu TabulkaPorostu(TLesniPrvek &prvek, TCiselnikTab tab, const QString &jmeno)
{
    return TabulkaPorostu(CiselnikPrvku(prvek), tab, jmeno);
}

TKurzorRozsahu::TKurzorRozsahu(const TTabulkaPorostu &tabulka, const QStringList &klicoveSloupce)
    : mJmeno(tabulka.jmeno)
{
    if (!tabulka.tabulka || !tabulka.ciselnik)
        return;
    try {
        // After a failure mIndex stays null, so later searches return nothing without repeating
        // the message.
        mIndex = tabulka.ciselnik->IndexRozsahu(*tabulka.tabulka, klicoveSloupce);
    } catch (const std::exception &) {
        // A table without the key columns has no rows for anybody.
        ChybaRozsahu(mJmeno);
    }
}

template <typename... Klice> TRadkyRozsahu TKurzorRozsahu::Radky(const Klice &...klice)
{
    if (!mIndex)
        return {};
    try {
        return {mIndex, mIndex->Rozsah(klice...)};
    } catch (const std::exception &) {
        ChybaRozsahu(mJmeno);
        return {};
    }
}

TRadkyRozsahu TKurzorRozsahu::Rozsah(const QStringList &od, const QStringList &po)
{
    return Radky(od, po);
}

TRadkyRozsahu TKurzorRozsahu::Rozsah(const QStringList &klic)
{
    return Radky(klic);
}

TRadkyRozsahu TKurzorRozsahu::RozsahRetezce(const QStringList &klic)
{
    if (!mIndex)
        return {};
    return {mIndex, mIndex->RozsahRetezce(klic, [this] { ChybaRozsahu(mJmeno); })};
}

TRadkyRozsahu RadkyPorostu(const TTabulkaPorostu &tabulka, const TKlicPorostu &klic, bool sPrvkem)
{
    if (!tabulka.tabulka || !tabulka.ciselnik)
        return {};
    bool sPrvkemPouzit = false;
    std::shared_ptr<TIndexRozsahu> index;
    try {
        // sPrvkemPouzit reports whether the index really includes the element column; the key
        // texts below must have the same number of parts.
        index = tabulka.ciselnik->IndexPorostu(*tabulka.tabulka, sPrvkem, sPrvkemPouzit);
    } catch (const std::exception &) {
        // A table without the key columns has no rows for anybody.
        ChybaRozsahu(tabulka.jmeno);
        return {};
    }
    // Fetched before the return because braces evaluate left to right: inside them, index would
    // already be moved from when searched.
    const std::span<const QVariantList> radky =
        index->RozsahRetezce(klic.Texty(sPrvkemPouzit), [&] { ChybaRozsahu(tabulka.jmeno); });
    return {std::move(index), radky};
}
