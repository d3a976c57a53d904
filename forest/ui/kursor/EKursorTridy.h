#pragma once

#include "framework/elements/Elements.h"

#include <QString>

#include <memory>

// The element classes of the cursor-rule tree. A rule script builds the
// tree in the world's object model: the root "PohybKurzoru" holds one
// entity per key, and a key entity holds, in order, its jump rules and its
// actions.

class TCondition;
class TLHCPrezCele;

/// A condition text of the rules, prepared once: VZDY (case and spaces
/// ignored) always holds; any other text is compiled once for the flat
/// stand row, a text that does not compile is remembered as faulty.
class TPodminkaKurzoru
{
public:
    explicit TPodminkaKurzoru(const QString &text);
    ~TPodminkaKurzoru();
    TPodminkaKurzoru(const TPodminkaKurzoru &) = delete;
    TPodminkaKurzoru &operator=(const TPodminkaKurzoru &) = delete;

    [[nodiscard]] const QString &Text() const { return mText; }
    /// Whether the condition holds on the row; a faulty text raises
    /// std::runtime_error every time.
    [[nodiscard]] bool Plati(TLHCPrezCele &radek) const;

private:
    QString mText;
    bool mVzdy = false;
    std::unique_ptr<TCondition> mStrom;
    QString mChyba;
};

/// The rule container: the root and the entity of each key.
class TPohybKurzoru : public TOwnerEntity
{
    NEXOR_CLASS(TPohybKurzoru)
public:
    TPohybKurzoru() = default;
};

/// A jump rule when of this class itself: `Podminka` is
/// "<condition>::<direction>", the first TOkynkoTlacitko child names the
/// target. The action classes derive from it: their `Podminka` is the
/// condition alone and their name the action.
class TPodminkaSkoku : public TOwnerEntity
{
    NEXOR_CLASS(TPodminkaSkoku)
public:
    TPodminkaSkoku();
    ~TPodminkaSkoku() override;

    [[nodiscard]] const QString &Podminka() const { return mPodminka; }
    /// A new text drops the condition prepared from the old one.
    void SetPodminka(const QString &value);

    /// A jump rule, not an action.
    [[nodiscard]] bool JeSkok() const;
    /// A jump rule that looks ahead: the direction, in upper case without
    /// spaces, is NAPRED.
    [[nodiscard]] bool Napred() const { return mNapred; }
    /// The condition of the rule, prepared on first use after each change:
    /// for a jump rule the text before the first "::", for an action the
    /// whole text.
    [[nodiscard]] const TPodminkaKurzoru &PripravenaPodminka();

private:
    QString mPodminka;
    bool mNapred = false;
    std::unique_ptr<TPodminkaKurzoru> mPripravena;
};

/// An action run when a field is left.
class TAkcePoExitu : public TPodminkaSkoku
{
    NEXOR_CLASS(TAkcePoExitu)
public:
    TAkcePoExitu() = default;
};

/// An action run when a field is entered.
class TAkcePoEntru : public TPodminkaSkoku
{
    NEXOR_CLASS(TAkcePoEntru)
public:
    TAkcePoEntru() = default;
};

/// An action run at once on Enter.
class TAkcePoEntruIhned : public TPodminkaSkoku
{
    NEXOR_CLASS(TAkcePoEntruIhned)
public:
    TAkcePoEntruIhned() = default;
};

/// A jump target: its name is "<control name>#<property>" or the control name.
class TOkynkoTlacitko : public TOwnerEntity
{
    NEXOR_CLASS(TOkynkoTlacitko)
public:
    TOkynkoTlacitko() = default;
};
