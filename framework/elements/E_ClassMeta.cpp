/*
 * Builds and searches the property tables behind class references. A table is made on first
 * request: it takes over the parent's entries, which builds the parent's table first, then runs
 * the class's own declarer to append more. Each entry is also put into a hash index, so that a
 * look-up by name and a look-up by position lead to the same list. Entries are shared by pointer
 * between ancestor and descendant tables, so their addresses must stay fixed.
 */
#include "framework/elements/E_ClassMeta.h"

#include "framework/elements/E_ClassBuilder.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace {

char16_t FoldAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

/// The property index's hash of a name: the high bits folded in, as the
/// low bits of the multiplying hash see only the low bits of the characters.
std::uint32_t HashJmena(QStringView name)
{
    const std::size_t h = TAsciiCaseInsensitive{}(name);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

/// The slot of a property table's index holding the name, or the empty
/// slot where it would go.
template <class Sloty>
std::size_t Misto(const Sloty &sloty, const TPropertyTable &table, std::uint32_t hash, QStringView name)
{
    // Needs a non-empty array whose size is a power of two, so that the mask can wrap the probe;
    // the loop ends only because some slot is empty.
    const std::size_t mask = sloty.size() - 1;
    std::size_t i = hash & mask;
    while (sloty[i].Index >= 0
           && (sloty[i].Hash != hash || !TAsciiCaseInsensitive{}(table.At(sloty[i].Index).Name, name)))
        i = (i + 1) & mask;
    return i;
}

} // namespace

bool TPropInfo::HasRead() const
{
    return ReadOrd || ReadFloat || ReadText || ReadElement;
}

bool TPropInfo::HasWrite() const
{
    return WriteOrd || WriteFloat || WriteText || WriteElement;
}

bool TPropInfo::IsStoredFor(TElement &element) const
{
    switch (Stored) {
    case TStoredSpec::Always:
        return true;
    case TStoredSpec::Never:
        return false;
    case TStoredSpec::Predicate:
        // An empty predicate counts as not stored.
        return StoredWhen && StoredWhen(element);
    }
    return true;
}

std::size_t TAsciiCaseInsensitive::operator()(QStringView s) const
{
    std::size_t h = 14695981039346656037ULL;
    for (const QChar c : s) {
        // Must fold as the comparison below does, since names that compare equal have to hash
        // equally.
        h ^= FoldAscii(c.unicode());
        h *= 1099511628211ULL;
    }
    return h;
}

bool TAsciiCaseInsensitive::operator()(QStringView a, QStringView b) const
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i].unicode()) != FoldAscii(b[i].unicode()))
            return false;
    }
    return true;
}

TPropertyTable::TPropertyTable(const TElementClass *parent)
{
    if (!parent)
        return;
    const int count = parent->PropCount();
    mAll.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Inherited properties keep the index they have in the parent.
        mAll.push_back(&parent->Property(i));
        Zaindexuj(i);
    }
}

void TPropertyTable::Zaindexuj(int index)
{
    // The new property is already in mAll here. The first one makes 16 slots; the ninth (18 > 16)
    // grows them to bit_ceil(36) = 64.
    if (2 * mAll.size() > mIndex.size()) {
        std::vector<TSlot> old(std::bit_ceil(std::max<std::size_t>(16, 4 * mAll.size())));
        // After the swap mIndex is the larger, empty array, and the old slots are re-entered with
        // their saved hashes.
        old.swap(mIndex);
        for (const TSlot &slot : old) {
            if (slot.Index >= 0)
                mIndex[Misto(mIndex, *this, slot.Hash, At(slot.Index).Name)] = slot;
        }
    }
    const QString &name = At(index).Name;
    const std::uint32_t hash = HashJmena(name);
    // The first property of a name wins, as the look-up by name scans from the start.
    if (TSlot &slot = mIndex[Misto(mIndex, *this, hash, name)]; slot.Index < 0)
        slot = {hash, index};
}

TPropInfo &TPropertyTable::Add(const char *name, TTypeKind kind)
{
    // A deque keeps earlier elements in place when it grows at the end, so the pointers in mAll
    // remain valid.
    TPropInfo &info = mOwn.emplace_back();
    info.Name = QString::fromLatin1(name);
    info.Kind = kind;
    // Taken before the push, so it equals the entry's position.
    info.Index = Count();
    mAll.push_back(&info);
    Zaindexuj(info.Index);
    return info;
}

const QStringList *TPropertyTable::KeepEnumNames(std::initializer_list<const char *> names)
{
    QStringList &list = mEnumNames.emplace_back();
    for (const char *n : names)
        list.append(QString::fromLatin1(n));
    return &list;
}

int TPropertyTable::IndexOf(QStringView name) const
{
    // An empty slot holds -1.
    return mIndex.empty() ? -1 : mIndex[Misto(mIndex, *this, HashJmena(name), name)].Index;
}

const QStringList *BooleanIdentifiers()
{
    static const QStringList names{QStringLiteral("False"), QStringLiteral("True")};
    return &names;
}

TElementClass::TElementClass(const char *name, const TElementClass *parent, int instanceSize,
                             Factory factory, Declarer declare, const char *unitName)
    : mName(QString::fromLatin1(name)),
      mParent(parent),
      mChain(parent ? parent->mChain : std::vector<const TElementClass *>{}),
      mDepth(qsizetype(mChain.size())),
      mInstanceSize(instanceSize),
      mFactory(factory),
      mDeclare(declare),
      mUnitName(QString::fromLatin1(unitName))
{
    // mDepth was set before this push: a root gets 0, its child 1, so each class sits at
    // mChain[mDepth].
    mChain.push_back(this);
}

// Defined here because unique_ptr needs the complete TPropertyTable to delete it.
TElementClass::~TElementClass() = default;

TElement *TElementClass::Create() const
{
    if (!mFactory)
        throw std::logic_error("Třída " + mName.toStdString() + " je abstraktní");
    return mFactory();
}

const TPropertyTable &TElementClass::Table() const
{
    // If a declarer throws, the flag stays unset and the next call tries again. A declarer must
    // not ask for its own class's properties, as that would re-enter this call_once.
    std::call_once(mBuilt, [this] {
        auto table = std::make_unique<TPropertyTable>(mParent);
        if (mDeclare)
            mDeclare(*table);
        mTable = std::move(table);
    });
    return *mTable;
}

int TElementClass::PropCount() const
{
    return Table().Count();
}

const TPropInfo &TElementClass::Property(int index) const
{
    const TPropertyTable &table = Table();
    // At() does not check its index, so the range is tested here.
    if (index < 0 || index >= table.Count())
        throw std::out_of_range("Property index out of range");
    return table.At(index);
}

int TElementClass::IndexOfProperty(QStringView name) const
{
    return Table().IndexOf(name);
}
