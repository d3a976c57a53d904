/*
 * Maps error numbers to user texts and builds the exceptions that carry them. RunTimeMessage and
 * CompilerMessage share one checked lookup, and the constructors call them to fill what() with
 * UTF-8 text. A place is attached either at once, by TCompilerError, or later through SetPlace,
 * and ErrorWithPlace joins it to the message.
 */
#include "script/nxl/NxlErrors.h"

#include <array>

namespace {

constexpr int TableSize = 25;
using TMessageTable = std::array<const char *, TableSize>;

// An entry's position is its number, counted from 1, so inserting or moving a text renumbers those
// after it.
constexpr TMessageTable RunTimeTable = {
    "Nevyčíslitelný výraz",
    "Nevyjádřitelná proměnná",
    "Typová neshoda",
    "Objekt není TElement",
    "Špatné jméno property",
    "Prvek neexistuje",
    "Přiřazení nelze provést",
    "Input musí být prvek nikoliv hodnota",
    "Není zadaný žádný nástroj",
    "Není boolean",
    "Není ordinární typ",
    "Vnitřní chyba",
    "Špatný typ pro case",
    "Objekt není TEntity",
    "Nepoužitelný typ property",
    "", "", "", "", "", "", "", "", "", "",
};

// Numbered apart from the run-time table: "Typová neshoda" is 8 here and 3 there. Entries 1, 2 and
// 20 end in a blank because the detail is appended directly.
constexpr TMessageTable CompilerTable = {
    "Očekávám ",
    "Zde nesmí být ",
    "Chyba v syntaxi",
    "Není povoleno použití proměnné volané odkazem",
    "Příliš mnoho proměnných",
    "Není ordinální typ",
    "Nepovolený typ",
    "Typová neshoda",
    "Nedává ukazatel na prvek",
    "Neznámý typ",
    "Proměnná již existuje",
    "Properta již byla zadána",
    "Neznámý nástroj",
    "Properta neexistuje",
    "Neznámý identifikátor",
    "Neuzavřený řetězec",
    "Neočekávaný konec souboru",
    "Příliš mnoho parametrů",
    "Kolize mezi NameDivider a OwnerDivider",
    "Tento znak není povolen: ",
    "Identifikátor byl již použit",
    "", "", "", "",
};

QString Entry(const TMessageTable &table, int number)
{
    if (number < 1 || number > TableSize)
        throw std::out_of_range("NXL error number out of range: " + std::to_string(number));
    return QString::fromUtf8(table[size_t(number - 1)]);
}

} // namespace

QString RunTimeMessage(int number)
{
    return Entry(RunTimeTable, number);
}

QString CompilerMessage(int number)
{
    return Entry(CompilerTable, number);
}

TLangError::TLangError(int number) : TLangError(number, RunTimeMessage(number)) {}

TLangError::TLangError(int number, const QString &message)
    : std::runtime_error(message.toStdString()), mNumber(number)
{
}

void TLangError::SetPlace(int line, int column)
{
    // A negative line is ignored and leaves the place open for a later caller.
    if (HasPlace() || line < 0)
        return;
    mLine = line;
    mColumn = column;
}

TCompilerError::TCompilerError(int number, int line, int column, const QString &detail)
    : TLangError(number, CompilerMessage(number) + detail)
{
    SetPlace(line, column);
}

ENxlBreak::ENxlBreak() : ENxlFault(QStringLiteral("Běh programu byl přerušen")) {}

QString ErrorWithPlace(const TLangError &error, const QString &scriptName)
{
    if (!error.HasPlace())
        return error.Message();
    // Message and script name go in with one call, so a %2 within the message is not mistaken for
    // the name's slot.
    return QStringLiteral("%1\n%2, řádek %3, sloupec %4")
        .arg(error.Message(), scriptName)
        .arg(error.Line())
        .arg(error.Column());
}
