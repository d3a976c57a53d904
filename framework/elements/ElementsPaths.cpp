/*
 * Resolves a path against a starting element and gives back a text, a list of texts or an element.
 * The three public methods differ only in the mode they pass to WalkPath, which cuts the path at
 * its delimiters and moves a current element along it, one step per turn. The last token is read
 * as a property of the element reached. Bad syntax and a search that fails midway raise
 * EPathError, while in Element mode a search that ends the path may give nil.
 */
#include "framework/elements/Elements.h"

#include "framework/elements/E_Class.h"
#include "framework/utils/TokenScanner.h"

// Dotted property paths: P.Q reads Q of the element held in P;
// FINDELEMENTBYNAME(N) and FINDELEMENTBYCLASS(C) search an entity's children;
// in lists, ELEMENT.P reads P of every child.

namespace {

constexpr CharSet PathDelimiters("().");

enum class PathMode { Value, List, Element };

struct PathResult
{
    TElement *element = nullptr;
    QString value;
    QStringList list;
};

[[noreturn]] void SyntaxError(int position, const char *expected)
{
    throw EPathError(QStringLiteral("Chyba syntaxe. .. na pozici ") + QString::number(position)
                     + QStringLiteral(" očekávám \"") + QLatin1String(expected) + u'"');
}

// The cast is unchecked, so the caller must have tested that current is a TEntity, as WalkPath
// does before each search. An unknown function name gives nil, just like a search without a match,
// and WalkPath treats both alike.
TElement *SearchStep(TElement *current, const QString &function, const QString &argument)
{
    auto *entity = static_cast<TEntity *>(current);
    if (function.compare(QLatin1String("FINDELEMENTBYNAME"), Qt::CaseInsensitive) == 0)
        return entity->FindElementByName(argument);
    if (function.compare(QLatin1String("FINDELEMENTBYCLASS"), Qt::CaseInsensitive) == 0)
        return entity->FindElementByClass(GetElementClass(argument));
    return nullptr;
}

PathResult WalkPath(TElement *start, const QString &path, PathMode mode)
{
    PathResult result;
    TElement *current = start;
    QString lastArgument;
    int position = 1;
    for (;;) {
        // Tested at the start of a turn, so a step that found nothing is reported only when the
        // path goes on from it. For FINDELEMENTBYNAME(A).P without a child A, the first turn
        // leaves current nil and the second throws, naming A from lastArgument.
        if (!current)
            throw EPathError(QStringLiteral("Chyba ... nenalezl jsem objekt ") + lastArgument);
        QString token;
        int next = position;
        QChar delimiter;
        ScanToken(path, PathDelimiters, position, token, next, delimiter);

        if (delimiter.isNull()) {
            switch (mode) {
            case PathMode::Value:
                result.value = current->GetPropertyAsString(token);
                break;
            case PathMode::List:
                result.list.append(current->GetPropertyAsString(token));
                break;
            case PathMode::Element:
                result.element = GetObjectPropByName(current, token);
                break;
            }
            return result;
        }

        if (delimiter == u'.') {
            if (mode == PathMode::List && token.compare(QLatin1String("ELEMENT"), Qt::CaseInsensitive) == 0) {
                if (!current->InheritsFrom(TEntity::StaticClass()))
                    throw EPathError(QStringLiteral("Poslední objekt není Entita - nelze vytvořit seznam !"));
                QString property;
                int after = next;
                QChar end;
                ScanToken(path, PathDelimiters, next, property, after, end);
                // ELEMENT takes one property name and nothing after it: ELEMENT.P.Q stops here, as
                // the scan of P ends at a dot.
                if (!end.isNull())
                    throw EPathError(QStringLiteral("Chybné zakončení příkazu: ") + end);
                auto *entity = static_cast<TEntity *>(current);
                for (int i = 0; i < entity->GetCount(); ++i) {
                    // Nil children are skipped, so the list can be shorter than GetCount and its
                    // indexes need not match the children's.
                    if (TElement *child = entity->GetElement(i))
                        result.list.append(child->GetPropertyAsString(property));
                }
                return result;
            }
            current = GetObjectPropByName(current, token);
            position = next;
            continue;
        }

        if (delimiter == u'(') {
            if (!current->InheritsFrom(TEntity::StaticClass()))
                throw EPathError(QStringLiteral("Objekt na pozici ") + QString::number(next - 2)
                                 + QStringLiteral(" není Entita ... nelze prohledávat"));
            QString argument;
            int afterArgument = next;
            QChar closing;
            ScanToken(path, PathDelimiters, next, argument, afterArgument, closing);
            lastArgument = argument;
            if (closing != u')')
                SyntaxError(afterArgument - 1, ")");
            current = SearchStep(current, token, argument);
            const int closingPosition = afterArgument - 1;

            QString ignored;
            int afterStep = afterArgument;
            QChar following;
            // Steps over the delimiter behind the closing bracket, so that the next turn starts at
            // the name after the dot. In Element mode the path may end here; a value or a list
            // still needs a property to read, hence the demand for a dot.
            ScanToken(path, PathDelimiters, afterArgument, ignored, afterStep, following);
            if (mode == PathMode::Element && following.isNull()) {
                result.element = current;
                return result;
            }
            if (mode != PathMode::Element && following != u'.')
                SyntaxError(closingPosition, ".");
            position = afterStep;
            continue;
        }

        // A ")" outside a search step: the turn does nothing.
        position = next;
    }
}

} // namespace

QString TElement::GetValueByPath(const QString &path)
{
    return WalkPath(this, path, PathMode::Value).value;
}

QStringList TElement::GetValueListByPath(const QString &path)
{
    return WalkPath(this, path, PathMode::List).list;
}

TElement *TElement::FindElementByPath(const QString &path)
{
    return WalkPath(this, path, PathMode::Element).element;
}
