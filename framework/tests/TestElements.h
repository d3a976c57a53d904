#pragma once

#include "framework/elements/Elements.h"

// Element classes that exercise every property family in the tests.

enum class TTestColour { Red, Green, Blue };

class TTestElement : public TOwnerEntity
{
    NEXOR_CLASS(TTestElement)
public:
    TTestElement() = default;

    [[nodiscard]] qint32 Number() const { return mNumber; }
    void SetNumber(qint32 value) { mNumber = value; }
    [[nodiscard]] bool Flag() const { return mFlag; }
    void SetFlag(bool value) { mFlag = value; }
    [[nodiscard]] double Amount() const { return mAmount; }
    void SetAmount(double value) { mAmount = value; }
    [[nodiscard]] QChar Letter() const { return mLetter; }
    void SetLetter(QChar value) { mLetter = value; }
    [[nodiscard]] TTestColour Colour() const { return mColour; }
    void SetColour(TTestColour value) { mColour = value; }
    [[nodiscard]] qint32 Bits() const { return mBits; }
    void SetBits(qint32 value) { mBits = value; }
    [[nodiscard]] const QString &Label() const { return mLabel; }
    void SetLabel(const QString &value) { mLabel = value; }
    [[nodiscard]] TEntity *Link() const { return static_cast<TEntity *>(mLink.Get()); }
    void SetLink(TEntity *value) { mLink = value; }
    qint32 mCode = 0;
    QString mNote;

    /// A setter that refuses negative values by throwing.
    [[nodiscard]] qint32 Checked() const { return mChecked; }
    void SetChecked(qint32 value);

private:
    qint32 mNumber = 0;
    bool mFlag = false;
    double mAmount = 0.0;
    QChar mLetter;
    TTestColour mColour = TTestColour::Red;
    qint32 mBits = 0;
    QString mLabel;
    TWeakElement mLink;
    qint32 mChecked = 0;
};

/// Named "TParameters" as the tool parameters of the framework will be; the
/// C++ name stays apart from the real class.
class TestParameters : public TOwnerEntity
{
public:
    TestParameters() = default;
    static const TElementClass &StaticClass();
    [[nodiscard]] const TElementClass &ClassType() const override { return StaticClass(); }
};

/// A class reference without a C++ class: registry tests by name only.
[[nodiscard]] const TElementClass &NamedOnlyClass(const char *name, const TElementClass &parent);

/// A new child of class C named `name`, appended to `holder`.
template <class C> C *AddChild(TEntity &holder, const QString &name)
{
    auto *child = new C;
    child->SetName(name);
    holder.SetNextElement(child);
    return child;
}
