#include "forest/model/obec/ELesObec.h"

#include "forest/model/obec/ELesObecPomocne.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <vector>

// Searches, sums, splitting and sorting over the children of a forest set.

namespace {

/// The binary search of sorted sets: the last index whose value is not
/// greater than the key, 0 when every value is greater, -1 for no children.
/// `greaterAt(i)` tells whether the value at i is greater than the key.
template <class G> int BinarniHledani(int count, G greaterAt)
{
    if (count <= 0)
        return -1;
    const int last = count - 1;
    int lo = 0;
    int step = count;
    while (step > 1) {
        step = (step + 1) / 2;
        if (lo + step > last)
            lo = std::max(0, last - step);
        if (!greaterAt(lo + step))
            lo += step;
    }
    return lo;
}

QString HodnotaDitete(TEntity &set, int index, const QString &prop)
{
    TElement *child = set.GetElement(index);
    return child ? child->GetPropertyAsString(prop) : QString();
}

qint32 CisloDitete(TEntity &set, int index, const QString &prop)
{
    TElement *child = set.GetElement(index);
    return child ? child->GetPropertyAsInteger(prop) : 0;
}

int PoziciRetezce(TEntity &set, const QString &prop, const QString &key)
{
    const QByteArray k = KlicRazeni(key);
    return BinarniHledani(set.GetCount(), [&](int i) { return KlicRazeni(HodnotaDitete(set, i, prop)) > k; });
}

int PoziciCisla(TEntity &set, const QString &prop, qint32 key)
{
    return BinarniHledani(set.GetCount(), [&](int i) { return CisloDitete(set, i, prop) > key; });
}

/// The children that have the property, in index order.
QList<TElement *> DetiSVlastnosti(TEntity &set, const QString &prop)
{
    QList<TElement *> children;
    for (int i = 0; i < set.GetCount(); ++i) {
        TElement *child = set.GetElement(i);
        if (child && child->HasProperty(prop))
            children.append(child);
    }
    return children;
}

/// One element being sorted with its precomputed keys.
struct TRazeny
{
    TElement *element;
    QByteArray klic;   ///< search key (text sort)
    qint32 cislo;      ///< value (number sort)
};

} // namespace

int TLesniMnozina::NajdiPoziciRetezce(const QString &prop, const QString &key)
{
    return PoziciRetezce(*this, prop, key);
}

int TLesniMnozina::NajdiPoziciCisla(const QString &prop, qint32 key)
{
    return PoziciCisla(*this, prop, key);
}

void TObecnyLesniPrvek::VyberSerazenePodleHodnoty(const QString &prop, const QString &value, TEntity *target)
{
    int i = PoziciRetezce(*this, prop, value);
    if (i < 0 || !target)
        return;
    const QString wanted = value.trimmed();
    while (i > 0 && HodnotaDitete(*this, i, prop).trimmed() == wanted)
        --i;
    for (int j = i; j < GetCount(); ++j) {
        if (HodnotaDitete(*this, j, prop).trimmed() == wanted)
            target->SetNextElement(GetElement(j));
        else if (j > i)
            break;
    }
}

TRozsah TObecnyLesniPrvek::RozsahSerazenychPodleCisla(const QString &prop, qint32 value)
{
    if (GetCount() == 0)
        return {};
    const int last = GetLastIndex();
    int lo = PoziciCisla(*this, prop, value);
    const auto at = [&](int i) { return CisloDitete(*this, i, prop); };
    if (at(lo) == value) {
        while (lo > 0 && at(lo) == value)
            --lo;
        if (at(lo) != value)
            ++lo;
        int count = 0;
        while (lo + count <= last && at(lo + count) == value)
            ++count;
        return {lo, count};
    }
    if (at(lo) < value) {
        while (lo < last && at(lo) < value)
            ++lo;
        if (at(lo) < value)
            ++lo;
        return {lo, 0};
    }
    return {};
}

TElement *TLesniMnozina::PrvekSMaxHodnotou(const QString &prop)
{
    TElement *best = nullptr;
    double max = -1e21;
    for (TElement *child : DetiSVlastnosti(*this, prop)) {
        const double value = CisloVlastnosti(child, prop);
        if (value > max) {
            max = value;
            best = child;
        }
    }
    return best;
}

double TLesniMnozina::SumaProperty(const QString &prop)
{
    double sum = 0.0;
    for (TElement *child : DetiSVlastnosti(*this, prop))
        sum += CisloVlastnosti(child, prop);
    return sum;
}

QString TLesniMnozina::SpojHodnotyProperty(const QString &prop, const QString &separator)
{
    QStringList values;
    for (TElement *child : DetiSVlastnosti(*this, prop)) {
        const QString value = child->GetPropertyAsString(prop);
        if (!JenMezery(value))
            values.append(value);
    }
    return values.join(separator);
}

void TLesniMnozina::NastavPropertuVsem(const QString &prop, const QString &value)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (TElement *child = GetElement(i))
            child->SetPropertyAsString(prop, value);
    }
}

void TLesniMnozina::RozdelDoPrvku(const QString &prop, QString text, const QString &separator)
{
    const bool isName = prop.toUpper() == QLatin1String("NAME");
    int i = 0;
    // Writes one piece into child i, creating the child when missing;
    // false when no child can be made.
    const auto write = [&](QString piece) {
        if (isName)
            piece = PlneJmeno(piece);
        if (i >= GetCount()) {
            TElement *element = VytvorPrvek(QString());
            if (!element)
                return false;
            SetNextElement(element);
            if (IndexOfElement(element) < 0) {
                delete element;
                return false;
            }
        }
        GetElement(i)->SetPropertyAsString(prop, piece);
        ++i;
        return true;
    };
    // An empty separator would match everywhere and never end.
    qsizetype p = separator.isEmpty() ? -1 : text.indexOf(separator);
    while (p >= 0) {
        if (!write(text.left(p)))
            return;
        text = text.mid(p + 1);
        p = text.indexOf(separator);
    }
    if (!text.isEmpty())
        write(text);
}

void TLesniMnozina::RozdelJmenaDoPrvku(const QString &text, const QString &separator)
{
    RozdelDoPrvku(QStringLiteral("NAME"), text, separator);
}

void TLesniMnozina::SeradPodleRetezce(const QString &prop, bool ascending)
{
    Serad(prop, ascending, false);
}

void TLesniMnozina::SeradPodleCisla(const QString &prop, bool ascending)
{
    Serad(prop, ascending, true);
}

void TLesniMnozina::Serad(const QString &prop, bool ascending, bool byNumber)
{
    if (GetCount() == 0)
        return;
    TElement *first = GetElement(0);
    if (!first || !first->HasProperty(prop)) {
        platform::ui::interaction().message(QStringLiteral("V prvcích množiny ") + GetName() +
                                            QStringLiteral(" není properta \"") + prop + u'"');
        return;
    }
    // The children leave from the last to the first and are sorted stably
    // in that order, with the keys computed once: equal keys come out last
    // first, the tie rule the stored sets were sorted by. Only elements of
    // the set's class move: other children (the descriptor set) would be
    // refused on re-adding and lost. Texts compare by the raw bytes of
    // their search key ("á" goes with "a", before "b").
    std::vector<TRazeny> sorted;
    for (int i = GetLastIndex(); i >= 0; --i) {
        TElement *child = GetElement(i);
        if (!child || !mTridaPrvku || !child->InheritsFrom(*mTridaPrvku))
            continue;
        if (byNumber)
            sorted.push_back({child, {}, child->GetPropertyAsInteger(prop)});
        else
            sorted.push_back({child, KlicRazeni(child->GetPropertyAsString(prop)), 0});
        RemoveElementAt(i);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [byNumber](const TRazeny &a, const TRazeny &b) {
        return byNumber ? a.cislo < b.cislo : a.klic < b.klic;
    });
    if (ascending) {
        for (const TRazeny &item : sorted)
            SetNextElement(item.element);
    } else {
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
            SetNextElement(it->element);
    }
}

QString TLesniMnozina::HodnotaPodleKlice(const QString &keyProp, const QString &keyValue, const QString &valueProp)
{
    if (GetCount() == 0)
        return QStringLiteral("*0");
    QString value = QStringLiteral("*");
    for (TElement *child : DetiSVlastnosti(*this, keyProp)) {
        if (StejneHodnoty(child->GetPropertyAsString(keyProp), keyValue))
            value = child->GetPropertyAsString(valueProp);
    }
    return value;
}

TElement *TLesniMnozina::PrvekPodleHodnotyProperty(const QString &prop, const QString &value)
{
    TElement *current = AktualniPrvek();
    if (current && current->HasProperty(prop) && StejneHodnoty(current->GetPropertyAsString(prop), value))
        return current;
    TElement *found = nullptr;
    for (TElement *child : DetiSVlastnosti(*this, prop)) {
        if (StejneHodnoty(child->GetPropertyAsString(prop), value))
            found = child;
    }
    return found;
}

int TLesniMnozina::PocetPrvkuSHodnotou(const QString &prop, const QString &value)
{
    int count = 0;
    for (TElement *child : DetiSVlastnosti(*this, prop)) {
        if (StejneHodnoty(child->GetPropertyAsString(prop), value))
            ++count;
    }
    return count;
}

bool TLesniMnozina::ExistujePrvekSHodnotou(const QString &prop, const QString &value)
{
    return PrvekPodleHodnotyProperty(prop, value) != nullptr;
}
