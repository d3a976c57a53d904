#include "forest/model/obec/ELesObecPomocne.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "framework/utils/Conversions.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/Elements.h"
#include "platform/text/CodePage.h"

#include <stdexcept>

bool StejneHodnoty(const QString &a, const QString &b)
{
    return a.trimmed().toUpper() == b.trimmed().toUpper();
}

double CisloVlastnosti(TElement *element, const QString &prop)
{
    // A whole-number property is read as its number: its text would only be
    // parsed back into it, at many times the cost (storey totals sum their
    // species lines this way).
    const int index = IndexOfPropName(element, prop);
    if (index >= 0) {
        const TPropInfo &info = element->ClassType().Property(index);
        if (info.Kind == TTypeKind::tkInteger && info.HasRead()) {
            try {
                return info.ReadOrd(*element);
            } catch (const std::exception &) {
                // read again through its text below, which reports the failure
            }
        }
    }
    const QString text = element->GetPropertyAsString(prop);
    if (text.trimmed().isEmpty())
        return 0.0;
    if (!IsFloatStr(text.trimmed())) {
        element->PostTextMessage(8,
                                 QStringLiteral("Hodnota \"%1\" vlastnosti \"%2\" prvku \"%3\" není číslo, počítá se 0.")
                                     .arg(text, prop, element->GetName()),
                                 nullptr);
        return 0.0;
    }
    return StrToFloatOrZero(text.trimmed());
}

void OverVlastnost(const TElement &element, const QString &prop)
{
    if (!element.HasProperty(prop))
        throw std::logic_error("třída " + element.ClassName().toStdString() + " nemá vlastnost " +
                               prop.toStdString());
}

QString TextVlastnosti(TElement &element, const QString &prop)
{
    OverVlastnost(element, prop);
    return element.GetPropertyAsString(prop);
}

qint32 CelaVlastnost(TElement &element, const QString &prop)
{
    OverVlastnost(element, prop);
    return element.GetPropertyAsInteger(prop);
}

bool LogickaVlastnost(TElement &element, const QString &prop)
{
    OverVlastnost(element, prop);
    return element.GetPropertyAsBoolean(prop);
}

namespace {

/// The text as Windows-1250 bytes for bytewise comparison (UTF-8 for a
/// text the code page lacks).
QByteArray BajtyTextu(const QString &value)
{
    if (platform::text::canEncode(1250, value))
        return platform::text::encode(1250, value);
    return value.toUtf8();
}

} // namespace

QByteArray KlicRazeni(const QString &value)
{
    return BajtyTextu(BezDiakritiky(value).trimmed());
}
