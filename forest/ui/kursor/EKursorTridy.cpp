/*
 * Implements the cursor rules and the conditions they carry. Setting a rule's text only stores it
 * and reads the direction; the condition is compiled when PripravenaPodminka is first asked for
 * it, then reused for each evaluation until the text changes. A compile error is kept inside the
 * condition and surfaces only when Plati is called.
 */
#include "forest/ui/kursor/EKursorTridy.h"

#include "forest/model/prezcele/LHCPrezCele.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/expressions/E_Expression.h"
#include "framework/expressions/E_Operators.h"

#include <stdexcept>

namespace {

const QString Oddelovac = QStringLiteral("::");

/// The text in upper case without spaces, as the rules compare words.
QString Slovo(QStringView text)
{
    QString slovo = text.toString().toUpper();
    slovo.remove(u' ');
    return slovo;
}

} // namespace

// ---------------------------------------------------------------- condition

TPodminkaKurzoru::TPodminkaKurzoru(const QString &text) : mText(text), mVzdy(Slovo(text) == u"VZDY")
{
    if (mVzdy)
        return;
    // Catching the error here lets a caller prepare a whole tree of rules even when one text is
    // faulty.
    try {
        mStrom.reset(PrelozPodminku(text));
    } catch (const std::exception &chyba) {
        mChyba = QString::fromUtf8(chyba.what());
    }
}

// Defined here because the header only declares TCondition, and deleting the tree needs the
// complete type.
TPodminkaKurzoru::~TPodminkaKurzoru() = default;

bool TPodminkaKurzoru::Plati(TLHCPrezCele &radek) const
{
    if (mVzdy)
        return true;
    if (!mChyba.isEmpty())
        throw std::runtime_error(mChyba.toStdString());
    const bool plati = SplnujePodminku(&radek, mStrom.get());
    // The tree outlives the row it was evaluated on.
    if (mStrom)
        mStrom->SetVar(0, nullptr);
    return plati;
}

// -------------------------------------------------------------------- rules

NEXOR_IMPLEMENT_CLASS(TPohybKurzoru, TOwnerEntity, "EKursor")

void TPohybKurzoru::DeclareProperties(TPropertyBuilder<TPohybKurzoru> &) {}

NEXOR_IMPLEMENT_CLASS(TPodminkaSkoku, TOwnerEntity, "EKursor")

void TPodminkaSkoku::DeclareProperties(TPropertyBuilder<TPodminkaSkoku> &p)
{
    p.String("Podminka", &TPodminkaSkoku::Podminka, &TPodminkaSkoku::SetPodminka);
}

TPodminkaSkoku::TPodminkaSkoku() = default;

TPodminkaSkoku::~TPodminkaSkoku() = default;

void TPodminkaSkoku::SetPodminka(const QString &value)
{
    mPodminka = value;
    const qsizetype oddelovac = value.indexOf(Oddelovac);
    // Everything after the first separator counts: "VZDY::na pred" looks ahead, while
    // "VZDY::X::NAPRED" does not, as its direction reads "X::NAPRED".
    mNapred = oddelovac >= 0 && Slovo(QStringView(value).mid(oddelovac + Oddelovac.size())) == u"NAPRED";
    // References obtained earlier from PripravenaPodminka dangle after this.
    mPripravena.reset();
}

bool TPodminkaSkoku::JeSkok() const
{
    // Compares the exact class, since an inheritance test would accept the derived actions too.
    return &ClassType() == &TPodminkaSkoku::StaticClass();
}

const TPodminkaKurzoru &TPodminkaSkoku::PripravenaPodminka()
{
    // A jump rule "VZDY::NAPRED" compiles just "VZDY"; an action's text is passed on uncut.
    if (!mPripravena)
        mPripravena = std::make_unique<TPodminkaKurzoru>(JeSkok() ? mPodminka.section(Oddelovac, 0, 0) : mPodminka);
    return *mPripravena;
}

NEXOR_IMPLEMENT_CLASS(TAkcePoExitu, TPodminkaSkoku, "EKursor")

void TAkcePoExitu::DeclareProperties(TPropertyBuilder<TAkcePoExitu> &) {}

NEXOR_IMPLEMENT_CLASS(TAkcePoEntru, TPodminkaSkoku, "EKursor")

void TAkcePoEntru::DeclareProperties(TPropertyBuilder<TAkcePoEntru> &) {}

NEXOR_IMPLEMENT_CLASS(TAkcePoEntruIhned, TPodminkaSkoku, "EKursor")

void TAkcePoEntruIhned::DeclareProperties(TPropertyBuilder<TAkcePoEntruIhned> &) {}

NEXOR_IMPLEMENT_CLASS(TOkynkoTlacitko, TOwnerEntity, "EKursor")

void TOkynkoTlacitko::DeclareProperties(TPropertyBuilder<TOkynkoTlacitko> &) {}
