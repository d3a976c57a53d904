#include "forest/model/obec/LesRekursory.h"

#include "forest/model/obec/ELesObecPomocne.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_type.h"
#include "framework/expressions/T_Groupper.h"

NEXOR_IMPLEMENT_CLASS(TLesniRekursor, TRecursor, "LesRekursory")

void TLesniRekursor::DeclareProperties(TPropertyBuilder<TLesniRekursor> &) {}

bool TLesniRekursor::QGoInside(TElement *)
{
    return true;
}

bool TLesniRekursor::BeforeElement(TElement *)
{
    return true;
}

NEXOR_IMPLEMENT_CLASS(TSumaPodleProperty, TLesniRekursor, "LesRekursory")

void TSumaPodleProperty::DeclareProperties(TPropertyBuilder<TSumaPodleProperty> &p)
{
    using T = TSumaPodleProperty;
    p.String("PropertaStr", &T::PropertaStr, &T::SetPropertaStr);
    p.Float("Suma", &T::Suma, &T::SetSuma);
}

void TSumaPodleProperty::ProcessElement(TElement *element)
{
    if (element && element->HasProperty(mPropertaStr))
        mSuma += CisloVlastnosti(element, mPropertaStr);
}

NEXOR_IMPLEMENT_CLASS(TSumVychovaDo40LET, TSumaPodleProperty, "LesRekursory")

void TSumVychovaDo40LET::DeclareProperties(TPropertyBuilder<TSumVychovaDo40LET> &) {}

void TSumVychovaDo40LET::ProcessElement(TElement *element)
{
    if (!element || !element->HasProperty(QStringLiteral("VEK")) ||
        element->GetPropertyAsInteger(QStringLiteral("VEK")) > 40)
        return;
    for (const QString &prop : {QStringLiteral("TV_P"), QStringLiteral("PRO_P")}) {
        if (element->HasProperty(prop))
            SetSuma(Suma() + CisloVlastnosti(element, prop));
    }
}

NEXOR_IMPLEMENT_CLASS(TSumRetezecPodleProperty, TLesniRekursor, "LesRekursory")

void TSumRetezecPodleProperty::DeclareProperties(TPropertyBuilder<TSumRetezecPodleProperty> &p)
{
    using T = TSumRetezecPodleProperty;
    p.String("PropertaStr", &T::PropertaStr, &T::SetPropertaStr);
    p.String("Retezec", &T::Retezec, &T::SetRetezec);
    p.String("Oddelovac", &T::Oddelovac, &T::SetOddelovac);
}

void TSumRetezecPodleProperty::ProcessElement(TElement *element)
{
    if (!element || !element->HasProperty(mPropertaStr))
        return;
    const QString value = element->GetPropertyAsString(mPropertaStr);
    if (mRetezec.isEmpty())
        mRetezec = value;
    else if (!(mOddelovac + mRetezec + mOddelovac).contains(mOddelovac + value + mOddelovac))
        mRetezec += mOddelovac + value;
}

NEXOR_IMPLEMENT_CLASS(TVytvorSeznamPodleProperty, TLesniRekursor, "LesRekursory")

void TVytvorSeznamPodleProperty::DeclareProperties(TPropertyBuilder<TVytvorSeznamPodleProperty> &p)
{
    using T = TVytvorSeznamPodleProperty;
    p.String("PropertaStr", &T::PropertaStr, &T::SetPropertaStr);
}

void TVytvorSeznamPodleProperty::ProcessElement(TElement *element)
{
    TElement *output = Output();
    if (!element || !output || !output->InheritsFrom(TIntegerListElement::StaticClass()) ||
        !element->HasProperty(mPropertaStr))
        return;
    auto *list = static_cast<TIntegerListElement *>(output);
    const qint32 value = element->GetPropertyAsInteger(mPropertaStr);
    if (list->HasValue(value))
        return;
    list->AddValue(value);
    if (TElement *item = list->GetElement(list->GetLastIndex()))
        item->SetName(element->GetPropertyAsString(mPropertaStr));
}

NEXOR_IMPLEMENT_CLASS(TNastavHodnotuProperty, TLesniRekursor, "LesRekursory")

void TNastavHodnotuProperty::DeclareProperties(TPropertyBuilder<TNastavHodnotuProperty> &p)
{
    using T = TNastavHodnotuProperty;
    p.String("PropertaStr", &T::PropertaStr, &T::SetPropertaStr);
    p.String("HodnotaStr", &T::HodnotaStr, &T::SetHodnotaStr);
}

void TNastavHodnotuProperty::ProcessElement(TElement *element)
{
    if (element && element->HasProperty(mPropertaStr))
        element->SetPropertyAsString(mPropertaStr, mHodnotaStr);
}

NEXOR_IMPLEMENT_CLASS(TMazacTridy, TLesniRekursor, "LesRekursory")

void TMazacTridy::DeclareProperties(TPropertyBuilder<TMazacTridy> &) {}

void TMazacTridy::ProcessElement(TElement *element)
{
    if (!mTrida || !element || !element->InheritsFrom(TEntity::StaticClass()))
        return;
    auto *entity = static_cast<TEntity *>(element);
    for (int i = entity->GetCount() - 1; i >= 0; --i) {
        if (i >= entity->GetCount())
            continue;
        TElement *child = entity->GetElement(i);
        if (child && child->InheritsFrom(*mTrida))
            entity->FreeElementAt(i);
    }
}

NEXOR_IMPLEMENT_CLASS(TPocetPrvku, TLesniRekursor, "LesRekursory")

void TPocetPrvku::DeclareProperties(TPropertyBuilder<TPocetPrvku> &p)
{
    p.Integer("pocetElement", &TPocetPrvku::pocetElement, &TPocetPrvku::SetpocetElement);
}

void TPocetPrvku::ProcessElement(TElement *element)
{
    if (mTrida && element && element->InheritsFrom(*mTrida) && Pocita(element))
        ++mPocet;
}

bool TPocetPrvku::Pocita(TElement *)
{
    return true;
}

NEXOR_IMPLEMENT_CLASS(TPocetHolin, TPocetPrvku, "LesRekursory")

void TPocetHolin::DeclareProperties(TPropertyBuilder<TPocetHolin> &) {}

bool TPocetHolin::Pocita(TElement *element)
{
    return !element->InheritsFrom(TEntity::StaticClass()) || static_cast<TEntity *>(element)->GetCount() == 0;
}

NEXOR_IMPLEMENT_CLASS(TPocetPrvkuVEntite, TLesniRekursor, "LesRekursory")

void TPocetPrvkuVEntite::DeclareProperties(TPropertyBuilder<TPocetPrvkuVEntite> &p)
{
    p.Integer("pocetElement", &TPocetPrvkuVEntite::pocetElement, &TPocetPrvkuVEntite::SetpocetElement);
}

void TPocetPrvkuVEntite::SetTridy(const TElementClass *element, const TElementClass *owner)
{
    mTridaPrvku = element;
    mTridaVlastnika = owner;
}

void TPocetPrvkuVEntite::ProcessElement(TElement *element)
{
    if (!mTridaPrvku || !mTridaVlastnika || !element || !element->InheritsFrom(*mTridaPrvku))
        return;
    for (int i = 0; i < element->GetOwnersCount(); ++i) {
        TEntity *owner = element->GetOwner(i);
        if (!owner)
            continue;
        if (owner->InheritsFrom(*mTridaVlastnika)) {
            ++mPocet;
            continue;
        }
        for (int j = 0; j < owner->GetOwnersCount(); ++j) {
            TEntity *outer = owner->GetOwner(j);
            if (outer && outer->InheritsFrom(*mTridaVlastnika))
                ++mPocet;
        }
    }
}

NEXOR_IMPLEMENT_CLASS(TRecurursivniGroupper, TLesniRekursor, "LesRekursory")

void TRecurursivniGroupper::DeclareProperties(TPropertyBuilder<TRecurursivniGroupper> &) {}

TGroupper *TRecurursivniGroupper::Groupper() const
{
    return static_cast<TGroupper *>(mGroupper.Get());
}

void TRecurursivniGroupper::SetGroupper(TGroupper *groupper)
{
    mGroupper = groupper;
}

void TRecurursivniGroupper::ProcessElement(TElement *element)
{
    TGroupper *groupper = Groupper();
    if (!groupper || !element || !element->InheritsFrom(TEntity::StaticClass()))
        return;
    groupper->SetInput(element);
    groupper->Execute();
}

void SmazTriduVeStromu(TElement *root, const TElementClass &cls)
{
    TMazacTridy deleter;
    deleter.SetTrida(&cls);
    deleter.SetInput(root);
    deleter.Execute();
}
