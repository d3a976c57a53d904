/*
 * Reads and writes published properties by name or index, as text and as typed values. The text
 * functions resolve a property, check it against an open restricted scope, then switch on its kind
 * to convert the value and call the accessor; a failing accessor is reported there instead of
 * raised. The typed pair at the end switches on the value family and neither checks nor reports.
 * The restriction is one session-wide flag that a scope object sets and puts back, and its
 * refusals pass through the handlers that catch other failures.
 */
#include "framework/elements/E_Class.h"

#include "framework/utils/Conversions.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"

#include <QLocale>

#include <optional>

namespace {

/// A whole number as the run-time's integer reading takes it: leading blanks,
/// an optional sign, "$" or "0x" for hexadecimal, then digits to the end.
std::optional<qint64> ParseWholeNumber(const QString &text)
{
    // The view is trimmed from the front without copying the text, until only digits should be
    // left.
    QStringView v(text);
    while (!v.isEmpty() && v.front() == u' ')
        v = v.mid(1);
    // The sign comes off before the base prefix, so "-$10" gives -16 while "$-10" is refused
    // further down.
    bool negative = false;
    if (!v.isEmpty() && (v.front() == u'-' || v.front() == u'+')) {
        negative = v.front() == u'-';
        v = v.mid(1);
    }
    int base = 10;
    if (v.startsWith(u'$')) {
        base = 16;
        v = v.mid(1);
    } else if (v.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        v = v.mid(2);
    }
    // A bare "-" or "$" is no number. This test also keeps front() below off an empty view.
    if (v.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = v.toLongLong(&ok, base);
    // toLongLong accepts a sign of its own; without this test "--5" would read as 5.
    if (!ok || v.front() == u'-' || v.front() == u'+')
        return std::nullopt;
    return negative ? -value : value;
}

bool ElementFitsProperty(const TPropInfo &prop, const TElement *value)
{
    // Nil fits every property, as it clears the reference; a property that names no class takes
    // any element.
    return !value || !prop.PropClass || value->InheritsFrom(*prop.PropClass);
}

// Thrown and caught within SetPropFromString, whose handler words its own message and does not
// show this text.
struct FillError : std::runtime_error
{
    FillError() : std::runtime_error("unknown identifier") {}
};

/// Whether property access runs on behalf of untrusted code: a switch of the
/// run, kept with the session's other switches.
struct TUntrustedState
{
    bool active = false;
};

// Gives a reference to the stored flag, so that the scope can both save and change it.
bool &UntrustedActive()
{
    return platform::ui::SessionState::instance().slot<TUntrustedState>().active;
}

/// Whether the property has the reader its kind is read through. The
/// builder gives each kind that reader alone: one look, at the reader the
/// read then calls, stands for asking all four.
bool HasKindReader(const TPropInfo &prop)
{
    switch (prop.Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
    case TTypeKind::tkWChar:
        return bool(prop.ReadOrd);
    case TTypeKind::tkFloat:
        return bool(prop.ReadFloat);
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
        return bool(prop.ReadText);
    case TTypeKind::tkClass:
        return bool(prop.ReadElement);
    default:
        return prop.HasRead();
    }
}

} // namespace

EUntrustedUse::EUntrustedUse(const QString &text) : std::runtime_error(text.toStdString()) {}

EUntrustedUse UntrustedClassUse(const TElementClass &cls)
{
    return EUntrustedUse(QStringLiteral("Skript z datové složky nesmí použít třídu %1").arg(cls.ClassName()));
}

// The old flag is saved in the initialiser, before the body overwrites it. A scope made with false
// inside one made with true takes the flag from true to false and back to true. Scopes must end in
// the reverse order of their start, as locals do.
TUntrustedScope::TUntrustedScope(bool untrusted) : mBefore(UntrustedActive())
{
    UntrustedActive() = untrusted;
}

TUntrustedScope::~TUntrustedScope()
{
    UntrustedActive() = mBefore;
}

bool InUntrustedScope()
{
    return UntrustedActive();
}

// Reading a property that is not TrustedOnly returns at once, even on an instance of a TrustedOnly
// class. Within a scope a TrustedOnly property is refused both ways, and a write to any other
// property depends on the object's class and its ancestors.
void CheckUntrustedAccess(const TElement &object, const TPropInfo &prop, bool write)
{
    if (!(prop.TrustedOnly || write) || !InUntrustedScope())
        return;
    if (prop.TrustedOnly)
        throw EUntrustedUse(QStringLiteral("Skript z datové složky nesmí použít vlastnost %1.%2")
                                .arg(object.ClassName(), prop.Name));
    if (!IsClassUsableUntrusted(object.ClassType()))
        throw UntrustedClassUse(object.ClassType());
}

void CheckUntrustedRun(const TElement &tool)
{
    CheckUntrustedCreate(tool.ClassType());
}

void CheckUntrustedCreate(const TElementClass &cls)
{
    // The flag is asked first, so the registry is searched only while a scope is open.
    if (InUntrustedScope() && !IsClassUsableUntrusted(cls))
        throw UntrustedClassUse(cls);
}

std::optional<qint32> ParseInteger(const QString &text)
{
    const std::optional<qint64> v = ParseWholeNumber(text);
    // The range is tested before narrowing: "$7FFFFFFF" gives 2147483647, while "$FFFFFFFF" is
    // 4294967295 and gives nullopt, not -1.
    if (!v || *v < std::numeric_limits<qint32>::min() || *v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(*v);
}

QString FloatToText(double value)
{
    // QString::number writes a decimal point whatever the locale, so the comma has to be put in by
    // hand.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    text.replace(u'.', u',');
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        // 1e+20 -> 1E20, 1e-05 -> 1E-5
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        exponent.remove(0, (negative || exponent.startsWith(u'+')) ? 1 : 0);
        // At least one digit stays. For 1.5e-07 the exponent "-07" loses its sign and its zero,
        // and the parts join as "1,5E-7".
        while (exponent.size() > 1 && exponent.front() == u'0')
            exponent.remove(0, 1);
        text = text.left(e) + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    return text;
}

QString TypeKindName(TTypeKind kind)
{
    // Indexed by ordinal, so the order must follow TTypeKind; TypeKindIdentifiers takes its list
    // from here as well. A kind past the end gets an empty name.
    static const char *const names[] = {
        "tkUnknown", "tkInteger", "tkChar",    "tkEnumeration", "tkFloat",   "tkString",
        "tkSet",     "tkClass",   "tkMethod",  "tkWChar",       "tkLString", "tkWString",
        "tkVariant", "tkArray",   "tkRecord",  "tkInterface",   "tkInt64",   "tkDynArray"};
    const auto index = static_cast<size_t>(kind);
    return index < std::size(names) ? QString::fromLatin1(names[index]) : QString();
}

int GetPropCount(const TElement *object)
{
    return object ? object->ClassType().PropCount() : 0;
}

QString GetPropNameByIndex(const TElement *object, int index)
{
    if (!object || index < 0 || index >= GetPropCount(object))
        return {};
    return object->ClassType().Property(index).Name;
}

int IndexOfPropName(const TElement *object, QStringView name)
{
    // The -1 for a nil object matters to the callers by name: they test the index before they
    // touch the object.
    return object ? object->ClassType().IndexOfProperty(name) : -1;
}

QString GetPropValueByName(TElement *object, const QString &name)
{
    if (name.isEmpty())
        return {};
    const int index = IndexOfPropName(object, name);
    return index < 0 ? QString() : PropValueToString(object, object->ClassType().Property(index));
}

bool SetPropValueByName(TElement *object, const QString &name, const QString &text)
{
    const int index = IndexOfPropName(object, name);
    if (index < 0)
        return false;
    // The outcome of the write is not passed on: a text that SetPropFromString rejects still gives
    // true below.
    SetPropFromString(object, &object->ClassType().Property(index), text);
    return true;
}

QString GetPropValueByIndex(TElement *object, int index)
{
    if (!object || index < 0 || index >= GetPropCount(object))
        return {};
    return PropValueToString(object, object->ClassType().Property(index));
}

void SetPropValueByIndex(TElement *object, int index, const QString &text)
{
    if (!object || index < 0 || index >= GetPropCount(object))
        return;
    SetPropFromString(object, &object->ClassType().Property(index), text);
}

TElement *GetObjectPropByName(TElement *object, const QString &name)
{
    const int index = IndexOfPropName(object, name);
    if (index < 0)
        return nullptr;
    const TPropInfo &prop = object->ClassType().Property(index);
    // Tested before the access check, so a property of another kind gives nil without a refusal,
    // even in a scope.
    if (prop.Kind != TTypeKind::tkClass || !prop.ReadElement)
        return nullptr;
    CheckUntrustedAccess(*object, prop, false);
    try {
        return prop.ReadElement(*object);
    } catch (const EUntrustedUse &) {
        // EUntrustedUse is a std::exception too, so it needs this handler ahead of the next one;
        // otherwise a refusal would be reported as a failing getter and become nil.
        throw;
    } catch (const std::exception &error) {
        ReportFailure(object->ClassName() + u'.' + prop.Name, error, object);
        return nullptr;
    }
}

bool SetObjectPropByName(TElement *element, const QString &name, TElement *value)
{
    const int index = IndexOfPropName(element, name);
    if (index < 0)
        return false;
    const TPropInfo &prop = element->ClassType().Property(index);
    // A value that does not fit is turned down before the access check and before the setter can
    // see it.
    if (prop.Kind != TTypeKind::tkClass || !prop.WriteElement || !ElementFitsProperty(prop, value))
        return false;
    CheckUntrustedAccess(*element, prop, true);
    // No handler here, unlike in the text functions: an exception from the setter reaches the
    // caller.
    prop.WriteElement(*element, value);
    return true;
}

QString PropValueToString(TElement *object, const TPropInfo &prop)
{
    // Testing the reader here lets the switch below call it without asking again.
    if (!object || !HasKindReader(prop))
        return {};
    CheckUntrustedAccess(*object, prop, false);
    // One switch on the kind reads and words the value.
    try {
        switch (prop.Kind) {
        case TTypeKind::tkInteger:
            return QString::number(prop.ReadOrd(*object));
        case TTypeKind::tkChar:
            return QString(QChar(static_cast<char16_t>(prop.ReadOrd(*object))));
        case TTypeKind::tkEnumeration: {
            const qint32 v = prop.ReadOrd(*object);
            // An ordinal without an identifier is shown as a number: 5 in a list of three names
            // gives "5", which SetPropFromString reads back as a number.
            if (prop.EnumNames && v >= 0 && v < prop.EnumNames->size())
                return prop.EnumNames->at(v);
            return QString::number(v);
        }
        case TTypeKind::tkSet:
            return QString::number(static_cast<quint32>(prop.ReadOrd(*object)));
        case TTypeKind::tkWChar:
            // Read for its failure alone: a wide character has no text here.
            (void)prop.ReadOrd(*object);
            return {};
        case TTypeKind::tkFloat:
            return FloatToText(prop.ReadFloat(*object));
        case TTypeKind::tkString:
        case TTypeKind::tkLString:
            return prop.ReadText(*object);
        case TTypeKind::tkClass:
            return QString::number(ElementHandle(prop.ReadElement(*object)));
        default:
            return {};
        }
    } catch (const EUntrustedUse &) {
        // A getter that reached further on behalf of untrusted code.
        throw;
    } catch (const std::exception &error) {
        ReportFailure(object->ClassName() + u'.' + prop.Name, error, object);
        // The placeholder follows the value family, so a failing set gives the same text as a
        // failing integer, and a float the same as a string.
        switch (ValueFamilyOfKind(prop.Kind)) {
        case TValueFamily::Ordinal:
            return QStringLiteral("Err Ord Value");
        case TValueFamily::Element:
            return {};
        default:
            return QStringLiteral("Err Value");
        }
    }
}

void SetPropFromString(TElement *object, const TPropInfo *prop, const QString &text)
{
    // A read-only property ends here, ahead of the access check, so it is passed over silently
    // even in a scope.
    if (!object || !prop || !prop->HasWrite())
        return;
    CheckUntrustedAccess(*object, *prop, true);
    try {
        switch (prop->Kind) {
        case TTypeKind::tkInteger:
            // Text that is no 32-bit integer, such as "12a" or "5000000000", writes 0 and is not
            // treated as an error, unlike in the enumeration case.
            prop->WriteOrd(*object, ParseInteger(text).value_or(0));
            break;
        case TTypeKind::tkChar:
            // Only the first UTF-16 unit is used; an empty text writes 0.
            prop->WriteOrd(*object, text.isEmpty() ? 0 : text.front().unicode());
            break;
        case TTypeKind::tkEnumeration:
        case TTypeKind::tkSet: {
            // A number is tried before the identifiers, so "2" means ordinal 2. Otherwise the
            // position is the ordinal: with the identifiers Left and Right, the text "Right" gives
            // 1.
            std::optional<qint32> v = ParseInteger(text);
            if (!v && prop->EnumNames) {
                const TAsciiCaseInsensitive sameName;
                for (qsizetype i = 0; i < prop->EnumNames->size() && !v; ++i) {
                    if (sameName(prop->EnumNames->at(i), text))
                        v = static_cast<qint32>(i);
                }
            }
            // An unknown identifier leaves the value as it was instead of
            // storing an ordinal outside the enumeration.
            if (!v)
                throw FillError();
            prop->WriteOrd(*object, *v);
            break;
        }
        case TTypeKind::tkFloat:
            prop->WriteFloat(*object, text.isEmpty() ? 0.0 : StrToFloatOrZero(text));
            break;
        case TTypeKind::tkString:
        case TTypeKind::tkLString:
            prop->WriteText(*object, text);
            break;
        case TTypeKind::tkClass: {
            // Only the handle of a live element turns back into a reference.
            TElement *value = ElementFromHandle(ParseWholeNumber(text).value_or(0));
            // Nil passes this test and clears the reference; a live element of another class fails
            // it before the setter runs. The handle is parsed as 64 bits, so one beyond the 32-bit
            // range is not turned into 0.
            if (!ElementFitsProperty(*prop, value))
                throw FillError();
            prop->WriteElement(*object, value);
            break;
        }
        default:
            break;
        }
    } catch (const EUntrustedUse &) {
        throw;
    } catch (const std::exception &) {
        // Both a failing setter and FillError end here. FillError is thrown before any write, so
        // in that case the setter has not run.
        platform::ui::interaction().message(QStringLiteral("Error filling property ") + prop->Name
                                            + QStringLiteral(" by string ") + text);
    }
}

// The family decides which alternative the result holds, and WritePropValue expects the same one;
// Clone depends on this match. An exception from a getter goes on to the caller.
TPropValue ReadPropValue(TElement &object, const TPropInfo &prop)
{
    if (!prop.HasRead())
        return {};
    switch (ValueFamilyOfKind(prop.Kind)) {
    case TValueFamily::Ordinal:
        return prop.ReadOrd(object);
    case TValueFamily::Float:
        return prop.ReadFloat(object);
    case TValueFamily::Text:
        return prop.ReadText(object);
    case TValueFamily::Element:
        return prop.ReadElement(object);
    case TValueFamily::None:
        break;
    }
    return {};
}

// get_if gives nil for any other alternative, and then nothing is written: a qint32 3 offered to a
// float property is ignored, not converted to 3.0. A monostate matches no family, so an unread
// value changes nothing.
void WritePropValue(TElement &object, const TPropInfo &prop, const TPropValue &value)
{
    if (!prop.HasWrite())
        return;
    switch (ValueFamilyOfKind(prop.Kind)) {
    case TValueFamily::Ordinal:
        if (const auto *v = std::get_if<qint32>(&value))
            prop.WriteOrd(object, *v);
        break;
    case TValueFamily::Float:
        if (const auto *v = std::get_if<double>(&value))
            prop.WriteFloat(object, *v);
        break;
    case TValueFamily::Text:
        if (const auto *v = std::get_if<QString>(&value))
            prop.WriteText(object, *v);
        break;
    case TValueFamily::Element:
        // v points at the held pointer, so a stored nil element still gets through and clears the
        // property.
        if (const auto *v = std::get_if<TElement *>(&value); v && ElementFitsProperty(prop, *v))
            prop.WriteElement(object, *v);
        break;
    case TValueFamily::None:
        break;
    }
}
