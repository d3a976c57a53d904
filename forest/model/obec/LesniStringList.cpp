#include "forest/model/obec/LesniStringList.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_type.h"
#include "framework/elements/T_type.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

NEXOR_IMPLEMENT_CLASS(TLesniStringListElement, TOwnerEntity, "LesniStringList")

void TLesniStringListElement::DeclareProperties(TPropertyBuilder<TLesniStringListElement> &p)
{
    using T = TLesniStringListElement;
    p.Element<TStringListElement>("StringListElement", &T::StringListElement, &T::SetStringListElement);
    p.String("AktualniPolozka", &T::AktualniPolozka, &T::SetAktualniPolozka);
    p.Boolean("AktualniJeVSeznamu", &T::AktualniJeVSeznamu).NotStored();
    p.Boolean("AktualniJeVSeznamuAMaAno", &T::AktualniJeVSeznamuAMaAno).NotStored();
}

TStringListElement *TLesniStringListElement::StringListElement() const
{
    return static_cast<TStringListElement *>(mStringList.Get());
}

void TLesniStringListElement::SetStringListElement(TStringListElement *list)
{
    mStringList = list;
    if (list && IndexOfElement(list) < 0)
        SetNextElement(list);
}

bool TLesniStringListElement::AktualniJeVSeznamu()
{
    TStringListElement *list = StringListElement();
    return list && list->FindElementByName(mAktualniPolozka);
}

bool TLesniStringListElement::AktualniJeVSeznamuAMaAno()
{
    mAktualniPolozka = mAktualniPolozka.toUpper();
    TStringListElement *list = StringListElement();
    if (!list)
        return false;
    for (int i = 0; i < list->GetCount(); ++i) {
        TStringElement *item = list->GetItem(i);
        if (item && item->GetName() == mAktualniPolozka && item->GetAsString() == QLatin1String("ANO"))
            return true;
    }
    return false;
}

TLesniStringListElement *NactiSekciIni(const QString &fileName, const QString &section)
{
    auto *result = new TLesniStringListElement;
    auto *list = new TStringListElement;
    TIniFileTool tool;
    tool.SetFileName(fileName);
    tool.SetSection(section);
    tool.SetPreSetStringListElement(list);
    if (!tool.IdentsElement()) {
        delete list;
        platform::ui::interaction().message(
            QStringLiteral("Chybí soubor \"%1\" nebo v něm sekce \"%2\".").arg(fileName, section));
        return result;
    }
    result->SetStringListElement(list);
    return result;
}

int PocetShodnychJmen(TStringListElement *listA, TStringListElement *listB, bool debug)
{
    if (!listA || !listB)
        return 0;
    int matches = 0;
    for (int i = 0; i < listA->GetCount(); ++i) {
        const QString name = listA->GetItemName(i);
        if (debug)
            platform::ui::interaction().message(QStringLiteral("Cislo elementu %1 %2").arg(i).arg(name));
        if (listB->FindElementByName(name)) {
            ++matches;
            if (debug)
                platform::ui::interaction().message(QStringLiteral("Element JE TAM %1%2").arg(matches).arg(name));
        }
    }
    return matches;
}

void PridejDoSeznamuJednou(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list.append(text);
}

void PridejHodnotuJednou(QStringList &list, const QString &name, const QString &value)
{
    const QString padded = name.rightJustified(3, u' ');
    for (const QString &line : std::as_const(list)) {
        if (line.section(u'=', 0, 0) == padded)
            return;
    }
    list.append(padded + u'=' + value);
}

TStringListElement *PrevedStringsNaElement(const QStringList *strings)
{
    if (!strings)
        return nullptr;
    auto *list = new TStringListElement;
    for (const QString &line : *strings)
        list->AddNameValue(line, line);
    return list;
}

void JmenaVelkymPismenyRekurz(TEntity *entity)
{
    if (!entity)
        return;
    for (int i = 0; i < entity->GetCount(); ++i) {
        TElement *child = entity->GetElement(i);
        if (!child)
            continue;
        child->SetName(child->GetName().toUpper());
        if (child->InheritsFrom(TEntity::StaticClass()))
            JmenaVelkymPismenyRekurz(static_cast<TEntity *>(child));
    }
}

double Zaokrouhli2(double x)
{
    return platform::text::roundToHundredths(x);
}

int PocetSouboru(const QString &mask)
{
    const QFileInfo info(mask);
    QDir dir = info.dir();
    return int(dir.entryList({info.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot)
                   .size());
}
