/*
 * Sums areas below a composite element into two tables, one by kind of land use and one by
 * cadastre code. Both builders walk the children through the same helper, which also opens the
 * sets among them; the land-use table descends through nested composites, the cadastre table takes
 * only the stand groups met on that one walk. A TPametPloch, when passed, keeps finished tables by
 * element so that they are built once. The row functions then pick a row by the index held in the
 * element, and the results are published as properties that are not stored.
 */
#include "forest/model/lesmiry/E_LesOddTabulkyPloch.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"

// Rows count from 1, so 0 is free to mean an unknown code and callers subtract 1 before indexing.
int RadekVyuziti(const QString &kod)
{
    const QString hledany = kod.trimmed().toUpper();
    for (int i = 0; i < PocetDruhuVyuziti; ++i) {
        if (hledany == QLatin1String(KodyVyuziti[size_t(i)]))
            return i + 1;
    }
    return 0;
}

// Goes one level down, with the members of a set passed as if they were direct children;
// descending further is left to the callback.
void ProDetiASady(TLesniSlozenyPrvek &prvek, const std::function<void(TElement &)> &pridej)
{
    for (int i = 0; i < prvek.GetCount(); ++i) {
        TElement *dite = prvek.GetElement(i);
        if (!dite)
            continue;
        if (dite->InheritsFrom(TLesniMnozina::StaticClass())) {
            // Deleted elements are kept in a set of their own, which must not add to the areas.
            if (JeMnozinaSmazanych(*dite))
                continue;
            auto *sada = static_cast<TLesniMnozina *>(dite);
            for (int j = 0; j < sada->GetCount(); ++j) {
                if (TElement *clen = sada->GetElement(j))
                    pridej(*clen);
            }
        } else {
            pridej(*dite);
        }
    }
}

// ---- the tables ----

TTabulkaVyuziti TabulkaVyuziti(TLesniSlozenyPrvek &prvek, TPametPloch *pamet)
{
    // The braces set every row to zero, which the additions below rely on.
    TTabulkaVyuziti tabulka{};
    ProDetiASady(prvek, [&](TElement &dite) {
        if (dite.InheritsFrom(TLesniSlozenyPrvek::StaticClass())) {
            auto &slozeny = static_cast<TLesniSlozenyPrvek &>(dite);
            // With a memory the child's table comes from it, and the memory calls this function
            // back with itself, so the whole subtree fills it. Without one, each call sums the
            // subtree anew.
            const TTabulkaVyuziti detska = pamet ? pamet->Vyuziti(slozeny) : TabulkaVyuziti(slozeny);
            for (size_t i = 0; i < tabulka.size(); ++i)
                tabulka[i] += detska[i];
            return;
        }
        // Areas are added only from these two classes; other simple elements have no land-use row
        // here.
        if (!dite.InheritsFrom(TBezlesi::StaticClass()) && !dite.InheritsFrom(TJinyPozemek::StaticClass()))
            return;
        auto &pozemek = static_cast<TLesniPlosnyPrvek &>(dite);
        const QString kod = pozemek.GetPropertyAsString(QStringLiteral("VYUZITI"));
        // Row 3 adds to index 2. An unknown code adds to no row, so the table's total can be
        // smaller than the area of the parcels; it is reported only while model messages are on.
        if (const int radek = RadekVyuziti(kod)) {
            tabulka[size_t(radek - 1)] += pozemek.Plocha();
        } else if (PrepinaceModelu().ZpravyModelu) {
            platform::ui::interaction().message(pozemek.GetPropertyAsString(QStringLiteral("CeleOznaceni")) +
                                                QStringLiteral(" je chybné využití ") + kod);
        }
    });
    return tabulka;
}

// Rows stand in the order in which their codes first appear: groups with codes 7, 9, 7 and areas
// 1.5, 2 and 0.5 give row 1 for code 7 with 2.0 and row 2 for code 9 with 2.0.
QList<TRadekKatastru> TabulkaKatastru(TLesniSlozenyPrvek &prvek)
{
    QList<TRadekKatastru> radky;
    ProDetiASady(prvek, [&](TElement &dite) {
        if (!dite.InheritsFrom(TPorostniSkupina::StaticClass()))
            return;
        auto &skupina = static_cast<TPorostniSkupina &>(dite);
        const QString kod = QString::number(skupina.KU_KOD());
        for (TRadekKatastru &radek : radky) {
            if (radek.kod == kod) {
                radek.plocha += skupina.Plocha();
                return;
            }
        }
        // The row keeps a pointer to the first group of its code without owning it, so a table
        // must not be used after that group is freed.
        radky.append(TRadekKatastru{kod, skupina.Plocha(), &skupina});
    });
    return radky;
}

// A table found here is returned as it was first computed, so later changes of areas don't show in
// the same memory.
const TTabulkaVyuziti &TPametPloch::Vyuziti(TLesniSlozenyPrvek &prvek)
{
    if (const auto found = mVyuziti.constFind(&prvek); found != mVyuziti.cend())
        return *found;
    // The recursion inserts the children's tables into the same container, so this table is
    // finished before its own insertion.
    TTabulkaVyuziti tabulka = TabulkaVyuziti(prvek, this);
    return *mVyuziti.insert(&prvek, tabulka);
}

TPlochyPodstromu TPametPloch::Plochy(TLesniSlozenyPrvek &prvek)
{
    if (const auto found = mPlochy.constFind(&prvek); found != mPlochy.cend())
        return *found;
    const TPlochyPodstromu plochy = PlochyPodstromu(prvek, this);
    mPlochy.insert(&prvek, plochy);
    return plochy;
}

const QList<TRadekKatastru> &TPametPloch::Katastry(TLesniSlozenyPrvek &prvek)
{
    if (const auto found = mKatastry.constFind(&prvek); found != mKatastry.cend())
        return *found;
    // The memory isn't passed on, as the cadastre table doesn't descend into nested composites.
    return *mKatastry.insert(&prvek, TabulkaKatastru(prvek));
}

// ---- rows ----

namespace {

/// The cadastre row the element's row index names; nothing outside the table.
std::optional<TRadekKatastru> RadekKatastru(TLesniSlozenyPrvek &prvek, TPametPloch *pamet)
{
    const qint32 radek = prvek.PoradiAktualnihoKatastruZeSkupin();
    const QList<TRadekKatastru> radky = pamet ? pamet->Katastry(prvek) : TabulkaKatastru(prvek);
    // The index counts from 1 and may not fit this table, for example after groups were removed;
    // such an index gives no row instead of a read outside the list.
    if (radek < 1 || radek > radky.size())
        return std::nullopt;
    return radky.at(radek - 1);
}

} // namespace

double PlochaVyuziti(TLesniSlozenyPrvek &prvek, int radek, TPametPloch *pamet)
{
    if (radek < 1 || radek > PocetDruhuVyuziti)
        return 0;
    const TTabulkaVyuziti tabulka = pamet ? pamet->Vyuziti(prvek) : TabulkaVyuziti(prvek);
    return tabulka[size_t(radek - 1)];
}

// The same index serves both tables: with 2 set, this gives land-use row 2 and PlochaKatastruRadku
// gives cadastre row 2.
double PlochaVyuzitiRadku(TLesniSlozenyPrvek &prvek, TPametPloch *pamet)
{
    return PlochaVyuziti(prvek, prvek.PoradiAktualnihoKatastruZeSkupin(), pamet);
}

double PlochaKatastruRadku(TLesniSlozenyPrvek &prvek, TPametPloch *pamet)
{
    const std::optional<TRadekKatastru> radek = RadekKatastru(prvek, pamet);
    return radek ? radek->plocha : 0.0;
}

QString KodKatastruRadku(TLesniSlozenyPrvek &prvek, TPametPloch *pamet)
{
    const std::optional<TRadekKatastru> radek = RadekKatastru(prvek, pamet);
    return radek ? radek->kod : QString();
}

QString NazevKatastruRadku(TLesniSlozenyPrvek &prvek, TPametPloch *pamet)
{
    const std::optional<TRadekKatastru> radek = RadekKatastru(prvek, pamet);
    // The table holds only codes, so the name is read from the row's first group.
    return radek ? radek->prvni->GetPropertyAsString(QStringLiteral("NazevKatastru")) : QString();
}

// Counts distinct codes, not groups, and so gives the highest valid row index.
int PocetKatastru(TLesniSlozenyPrvek &prvek, TPametPloch *pamet)
{
    return int(pamet ? pamet->Katastry(prvek).size() : TabulkaKatastru(prvek).size());
}

double PlochaOstatnich(TLesniSlozenyPrvek &prvek)
{
    // Works without a memory, so each call goes through the subtree again.
    return PlochyPodstromu(prvek).Ostatni;
}

qint32 PoradiAktualnihoKatastru(TLesniSlozenyPrvek &prvek)
{
    return prvek.PoradiAktualnihoKatastruZeSkupin();
}

void SetPoradiAktualnihoKatastru(TLesniSlozenyPrvek &prvek, qint32 radek)
{
    prvek.SetPoradiAktualnihoKatastruZeSkupin(radek);
}

// ---- published ----

void TabulkyPlochVlastnosti(TPropertyBuilder<TLesniSlozenyPrvek> &p)
{
    using T = TLesniSlozenyPrvek;
    // The one writable property here: the value set selects the row that the four row properties
    // below return.
    p.Integer("PoradiAktualnihoKatastruZeSkupin", &PoradiAktualnihoKatastru, &SetPoradiAktualnihoKatastru)
        .NotStored();
    // The lambda supplies the default memory argument, which a plain function pointer would not
    // carry; each reading therefore builds its table anew.
    p.Float("PlochaVyuzitiRadku", [](T &x) { return PlochaVyuzitiRadku(x); }).NotStored();
    p.Float("PlochaKatastruRadku", [](T &x) { return PlochaKatastruRadku(x); }).NotStored();
    p.String("KodKatastruRadku", [](T &x) { return KodKatastruRadku(x); }).NotStored();
    p.String("NazevKatastruRadku", [](T &x) { return NazevKatastruRadku(x); }).NotStored();
    p.Float("PlochaOstatnich", &PlochaOstatnich).NotStored();
}

void TabulkyPlochVlastnosti(TPropertyBuilder<TPorost> &p)
{
    p.Integer("PocetKatastruZeSkupin", [](TPorost &x) { return PocetKatastru(x); }).NotStored();
}
