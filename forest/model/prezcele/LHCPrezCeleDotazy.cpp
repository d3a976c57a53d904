// Conditions on the flat stand row, the batch change over a compartment and
// the query-column classes.
#include "forest/model/prezcele/LHCPrezCeleDotazy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/expressions/E_Expression.h"
#include "framework/expressions/E_Operators.h"

#include <memory>
#include <mutex>

NEXOR_IMPLEMENT_CLASS(TKolonkaDotazu, TObecnyLesniPrvek, "LHCPrezCele")
NEXOR_IMPLEMENT_CLASS(TKolonkaDotazuMN, TLesniMnozina, "LHCPrezCele")

// ---- conditions ----

TCondition *PrelozPodminku(const QString &text)
{
    if (text.trimmed().isEmpty())
        return nullptr;
    return CompileCondition(text);
}

bool SplnujePodminku(TLHCPrezCele *radek, TCondition *podminka)
{
    if (!podminka)
        return true;
    podminka->SetVar(0, radek);
    return podminka->Evaluate();
}

namespace {

/// The elements of a set as references that turn nil when freed: a command
/// run at one position may free positions still ahead of the walk.
template <class E> QList<TWeakElement> ZivePrvky(TLesniMnozina *set)
{
    QList<TWeakElement> prvky;
    for (E *prvek : PrvkyMnoziny<E>(set))
        prvky.append(TWeakElement(prvek));
    return prvky;
}

/// Walks every leaf position of a compartment, the cursors following. The
/// elements of each level are taken before the commands run: a line added on
/// the way is no position of this walk, a freed one (or one whose owner was
/// freed) is passed over.
class TDavkovaZmena
{
public:
    TDavkovaZmena(TLHCPrezCele &radek, TCondition *podminka, int vlastnost, const QString &hodnota)
        : mRadek(radek), mPodminka(podminka), mVlastnost(vlastnost), mHodnota(hodnota)
    {
    }

    int Projdi(TOddeleni &odd)
    {
        Kazdy<TDilec>(odd.DilecMN(), [this](TDilec &dilec) {
            Kazdy<TPorost>(dilec.PorostMN(), [this](TPorost &porost) { Porost(porost); }, false);
        }, false);
        return mPocet;
    }

private:
    /// Makes every live element of the set current in turn and runs `krok`
    /// on it; with `prazdnaJednou` an empty set is one position, its owner's.
    /// Stops once the set itself is freed.
    template <class E, class F> void Kazdy(TLesniMnozina *set, F krok, bool prazdnaJednou = true)
    {
        const QList<TWeakElement> prvky = ZivePrvky<E>(set);
        if (prvky.isEmpty() && prazdnaJednou)
            Aplikuj();
        const TWeakElement mnozina(set);
        for (const TWeakElement &w : prvky) {
            if (!mnozina.Get())
                return;
            if (auto *prvek = static_cast<E *>(w.Get())) {
                set->SetAktualniPrvek(prvek);
                krok(*prvek);
            }
        }
    }

    void Porost(TPorost &porost)
    {
        const TWeakElement zivy(&porost);
        Kazdy<TPorostniSkupina>(porost.PorostniSkupinaMN(), [this](TPorostniSkupina &s) { Skupina(s); });
        const auto list = [this](TLesniPlosnyPrvek &) { Aplikuj(); };
        if (zivy.Get())
            Kazdy<TBezlesi>(porost.BezlesiMN(), list, false);
        if (zivy.Get())
            Kazdy<TJinyPozemek>(porost.JinyPozemekMN(), list, false);
        if (zivy.Get())
            Kazdy<TOstatni>(porost.OstatniMN(), list, false);
    }

    void Skupina(TPorostniSkupina &skupina)
    {
        Kazdy<TEtaz>(skupina.EtazMN(), [this](TEtaz &etaz) {
            Kazdy<TDrevina>(etaz.DrevinaMN(), [this](TDrevina &drevina) {
                Kazdy<TPoskozeni>(drevina.PoskozeniMN(), [this](TPoskozeni &) { Aplikuj(); });
            });
        });
    }

    void Aplikuj()
    {
        if (!SplnujePodminku(&mRadek, mPodminka))
            return;
        SetPropValueByIndex(&mRadek, mVlastnost, mHodnota);
        ++mPocet;
    }

    TLHCPrezCele &mRadek;
    TCondition *mPodminka;
    int mVlastnost;
    const QString &mHodnota;
    int mPocet = 0;
};

} // namespace

int TLHCPrezCele::NastavVlastnostDlePodminky(const QString &podminka, const QString &vlastnost,
                                             const QString &hodnota)
{
    // Compiled first: a faulty condition stops the change before any write.
    std::unique_ptr<TCondition> strom(PrelozPodminku(podminka));
    const int index = IndexOfPropName(this, vlastnost);
    TLHC *lhc = LHC();
    TOddeleni *odd = lhc ? lhc->AktualniOddeleni() : nullptr;
    if (index < 0 || !odd)
        return 0;
    return TDavkovaZmena(*this, strom.get(), index, hodnota).Projdi(*odd);
}

// ---- query columns ----

namespace {

const QStringList &JmenaTypu()
{
    static const QStringList jmena = {
        QStringLiteral("Unknown"), QStringLiteral("Integer"),   QStringLiteral("Char"),
        QStringLiteral("Enumeration"), QStringLiteral("Float"), QStringLiteral("String"),
        QStringLiteral("Set"),     QStringLiteral("Class"),     QStringLiteral("Method"),
        QStringLiteral("WChar"),   QStringLiteral("LString"),   QStringLiteral("WString"),
        QStringLiteral("Variant"), QStringLiteral("Array"),     QStringLiteral("Record"),
        QStringLiteral("Interface"), QStringLiteral("Int64"),   QStringLiteral("DynArray")};
    return jmena;
}

} // namespace

void TKolonkaDotazu::SetExportovat(const QString &value)
{
    mExportovat = value.trimmed().toUpper().startsWith(u'A') ? QStringLiteral("ANO") : QStringLiteral("NE");
}

QString TKolonkaDotazu::TypeKind_nazev() const
{
    return JmenaTypu().value(mTypeKind);
}

void TKolonkaDotazu::SetTypeKind_nazev(const QString &value)
{
    if (const qsizetype i = JmenaTypu().indexOf(value); i >= 0)
        mTypeKind = qint32(i);
}

void TKolonkaDotazu::DeclareProperties(TPropertyBuilder<TKolonkaDotazu> &p)
{
    using T = TKolonkaDotazu;
    p.String("Kolonka", FieldOf(&T::mKolonka));
    p.String("Objekt", FieldOf(&T::mObjekt));
    p.String("Podminka", FieldOf(&T::mPodminka));
    p.String("Exportovat", &T::Exportovat, &T::SetExportovat);
    p.String("TypeKind_nazev", &T::TypeKind_nazev, &T::SetTypeKind_nazev);
    p.Integer("DelkaFtString", FieldOf(&T::mDelkaFtString));
}

TKolonkaDotazuMN::TKolonkaDotazuMN() : TLesniMnozina(TKolonkaDotazu::StaticClass(), QStringLiteral("KOL_DOT")) {}

void TKolonkaDotazuMN::DeclareProperties(TPropertyBuilder<TKolonkaDotazuMN> &p)
{
    using T = TKolonkaDotazuMN;
    p.String("Nazev", FieldOf(&T::mNazev)).NotStored();
    p.String("OdkudPochazi", FieldOf(&T::mOdkudPochazi)).NotStored();
}

void RegisterLHCPrezCeleClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterLesOddClasses();
        RegisterElementClass(TKolonkaDotazu::StaticClass());
        RegisterElementClass(TKolonkaDotazuMN::StaticClass());
    });
}
