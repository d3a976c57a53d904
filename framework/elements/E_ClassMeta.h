#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <mutex>
#include <vector>

// Class references and published-property tables of the element classes: the
// reflection that stored files, grids, scripts and queries reach data by.
// A class declares its properties in one short line each (E_ClassBuilder.h);
// the table lists the parent's properties first, then the class's own in
// declaration order, and is built on first use. One property: E_ClassProperty.h.

class TElement;
class TElementClass;
class TPropertyTable;
struct TPropInfo;
template <class T> class TPropertyBuilder;

/// Type kinds, numbered as the stored element files write them.
enum class TTypeKind : quint8 {
    tkUnknown = 0,
    tkInteger = 1,
    tkChar = 2,
    tkEnumeration = 3,
    tkFloat = 4,
    tkString = 5,
    tkSet = 6,
    tkClass = 7,
    tkMethod = 8,
    tkWChar = 9,
    tkLString = 10,
    tkWString = 11,
    tkVariant = 12,
    tkArray = 13,
    tkRecord = 14,
    tkInterface = 15,
    tkInt64 = 16,
    tkDynArray = 17
};

/// A class reference: the class's name, parent, virtual constructor and
/// published-property table. One static instance per element class.
class TElementClass
{
public:
    using Factory = TElement *(*)();
    using Declarer = void (*)(TPropertyTable &);

    TElementClass(const char *name, const TElementClass *parent, int instanceSize,
                  Factory factory, Declarer declare, const char *unitName);
    ~TElementClass();
    TElementClass(const TElementClass &) = delete;
    TElementClass &operator=(const TElementClass &) = delete;

    [[nodiscard]] const QString &ClassName() const { return mName; }
    [[nodiscard]] const TElementClass *Parent() const { return mParent; }
    [[nodiscard]] const QString &UnitName() const { return mUnitName; }
    /// Bytes of one instance, without what its fields point to.
    [[nodiscard]] int InstanceSize() const { return mInstanceSize; }
    /// Whether the class is this one or descends from it. One look at the
    /// chain's entry at the depth of `cls`: every element asks it of every
    /// child it walks.
    [[nodiscard]] bool InheritsFrom(const TElementClass &cls) const
    {
        return cls.mDepth <= mDepth && mChain[size_t(cls.mDepth)] == &cls;
    }
    [[nodiscard]] bool CanCreate() const { return mFactory != nullptr; }
    /// A new instance through the class's virtual constructor; the caller owns it.
    [[nodiscard]] TElement *Create() const;

    [[nodiscard]] int PropCount() const;
    [[nodiscard]] const TPropInfo &Property(int index) const;
    /// Index of the property whose name equals `name` with ASCII letters
    /// compared without regard to case; -1 when none. A hash look-up.
    [[nodiscard]] int IndexOfProperty(QStringView name) const;

private:
    const TPropertyTable &Table() const;

    QString mName;
    const TElementClass *mParent;
    /// The classes from the root down to this one, each at its depth.
    std::vector<const TElementClass *> mChain;
    qsizetype mDepth;
    int mInstanceSize;
    Factory mFactory;
    Declarer mDeclare;
    QString mUnitName;
    mutable std::once_flag mBuilt;
    mutable std::unique_ptr<TPropertyTable> mTable;
};

/// Inside an element class: its class reference and property declaration.
#define NEXOR_CLASS(Cls)                                                                           \
public:                                                                                            \
    static const TElementClass &StaticClass();                                                     \
    [[nodiscard]] const TElementClass &ClassType() const override;                                 \
    static void DeclareProperties(TPropertyBuilder<Cls> &p);                                       \
                                                                                                   \
private:

/// In the class's .cpp file (which includes E_ClassBuilder.h).
#define NEXOR_IMPLEMENT_CLASS(Cls, Base, Unit)                                                     \
    const TElementClass &Cls::StaticClass()                                                        \
    {                                                                                              \
        static const TElementClass cls(#Cls, &Base::StaticClass(), int(sizeof(Cls)),               \
                                       NexorFactory<Cls>(), &NexorDeclare<Cls>, Unit);             \
        return cls;                                                                                \
    }                                                                                              \
    const TElementClass &Cls::ClassType() const { return StaticClass(); }
