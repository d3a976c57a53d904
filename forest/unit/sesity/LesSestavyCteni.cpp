/*
 * Reads the rows of a result set through property descriptors found by name. A reader keeps the
 * descriptor its constructor looked up, and every read picks the accessor by the value family of
 * the property's kind. RadkySady supplies the elements to read, while ZapisRadekCelku takes its
 * texts straight from the unit.
 */
#include "forest/unit/sesity/LesSestavyCteni.h"

#include "forest/model/obec/ELesObec.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_Class.h"
#include "platform/office/ExcelZapis.h"

TCteniVlastnosti::TCteniVlastnosti(const TElementClass &Trida, const char *Jmeno)
    : mVlastnost(&lesvypoc::Vlastnost(Trida, Jmeno))
{
}

QString TCteniVlastnosti::Text(TElement &Radek) const
{
    switch (ValueFamilyOfKind(mVlastnost->Kind)) {
    case TValueFamily::Text:
        return mVlastnost->ReadText(Radek);
    case TValueFamily::Ordinal:
        return QString::number(mVlastnost->ReadOrd(Radek));
    case TValueFamily::Float:
        return QString::number(mVlastnost->ReadFloat(Radek));
    case TValueFamily::None:
    case TValueFamily::Element:
        // These kinds hold nothing printable, so they fall through to an empty string.
        break;
    }
    return {};
}

double TCteniVlastnosti::Cislo(TElement &Radek) const
{
    switch (ValueFamilyOfKind(mVlastnost->Kind)) {
    case TValueFamily::Float:
        return mVlastnost->ReadFloat(Radek);
    case TValueFamily::Ordinal:
        return mVlastnost->ReadOrd(Radek);
    case TValueFamily::Text:
    case TValueFamily::None:
    case TValueFamily::Element:
        break;
    }
    return 0;
}

bool TCteniVlastnosti::JeRealne() const
{
    return ValueFamilyOfKind(mVlastnost->Kind) == TValueFamily::Float;
}

QList<TElement *> RadkySady(TLesniMnozina &Sada)
{
    QList<TElement *> radky;
    const TElementClass *trida = Sada.TridaPrvku();
    // Null elements and elements outside the set's class are dropped, so a descriptor found on
    // that class fits each row returned. A set without a class gives an empty list.
    for (int i = 0; i < Sada.GetCount(); ++i) {
        TElement *radek = Sada.GetElement(i);
        if (radek && trida && radek->InheritsFrom(*trida))
            radky.append(radek);
    }
    return radky;
}

void ZapisRadekCelku(TElement &Lhc)
{
    const auto hodnota = [&Lhc](const char *jmeno) { return Lhc.GetPropertyAsString(QString::fromLatin1(jmeno)); };
    platform::office::zapisText(2, 1, hodnota("LHC_KOD") + QStringLiteral(" - ") + hodnota("LHC_NAZ"));
    platform::office::zapisText(2, 8,
                                QStringLiteral("Platnost: ") + hodnota("LHP_OD") + u'-' + hodnota("LHP_DO"));
}
