// Conditions on the flat stand row, the batch change over a compartment and
// the query-column classes.
#include "forest/model/prezcele/LHCPrezCeleDotazy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "framework/E_Class.h"
#include "framework/E_ClassBuilder.h"
#include "framework/E_Expression.h"
#include "framework/E_Operators.h"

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

/// Walks every leaf position of a compartment, the cursors following.
class TDavkovaZmena
{
public:
    TDavkovaZmena(TLHCPrezCele &radek, TCondition *podminka, int vlastnost, const QString &hodnota)
        : mRadek(radek), mPodminka(podminka), mVlastnost(vlastnost), mHodnota(hodnota)
    {
    }

    int Projdi(TOddeleni &odd)
    {
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(odd.DilecMN())) {
            odd.DilecMN()->SetAktualniPrvek(dilec);
            for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
                dilec->PorostMN()->SetAktualniPrvek(porost);
                Porost(*porost);
            }
        }
        return mPocet;
    }

private:
    void Porost(TPorost &porost)
    {
        const QList<TPorostniSkupina *> skupiny = PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN());
        const QList<TBezlesi *> bezlesi = PrvkyMnoziny<TBezlesi>(porost.BezlesiMN());
        const QList<TJinyPozemek *> jine = PrvkyMnoziny<TJinyPozemek>(porost.JinyPozemekMN());
        const QList<TOstatni *> ostatni = PrvkyMnoziny<TOstatni>(porost.OstatniMN());
        if (skupiny.isEmpty())
            Aplikuj();
        for (TPorostniSkupina *skupina : skupiny) {
            porost.PorostniSkupinaMN()->SetAktualniPrvek(skupina);
            Skupina(*skupina);
        }
        Vsechny(porost.BezlesiMN(), bezlesi);
        Vsechny(porost.JinyPozemekMN(), jine);
        Vsechny(porost.OstatniMN(), ostatni);
    }

    void Skupina(TPorostniSkupina &skupina)
    {
        const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina.EtazMN());
        if (etaze.isEmpty())
            Aplikuj();
        for (TEtaz *etaz : etaze) {
            skupina.EtazMN()->SetAktualniPrvek(etaz);
            const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz->DrevinaMN());
            if (dreviny.isEmpty())
                Aplikuj();
            for (TDrevina *drevina : dreviny) {
                etaz->DrevinaMN()->SetAktualniPrvek(drevina);
                const QList<TPoskozeni *> poskozeni = PrvkyMnoziny<TPoskozeni>(drevina->PoskozeniMN());
                if (poskozeni.isEmpty())
                    Aplikuj();
                Vsechny(drevina->PoskozeniMN(), poskozeni);
            }
        }
    }

    template <class E> void Vsechny(TLesniMnozina *set, const QList<E *> &prvky)
    {
        for (E *prvek : prvky) {
            set->SetAktualniPrvek(prvek);
            Aplikuj();
        }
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
