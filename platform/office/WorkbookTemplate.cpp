#include "platform/office/WorkbookTemplate.h"

#include "platform/office/TemplateDescription.h"
#include "platform/office/Workbook.h"

#include <QHash>

namespace platform::office {

namespace {

const QHash<QString, HorizontalAlignment> kHorizontal = {
    {QStringLiteral("left"), HorizontalAlignment::Left}, {QStringLiteral("center"), HorizontalAlignment::Center},
    {QStringLiteral("right"), HorizontalAlignment::Right}, {QStringLiteral("justify"), HorizontalAlignment::Justify},
    {QStringLiteral("across"), HorizontalAlignment::CenterContinuous}};
const QHash<QString, VerticalAlignment> kVertical = {
    {QStringLiteral("top"), VerticalAlignment::Top}, {QStringLiteral("center"), VerticalAlignment::Center},
    {QStringLiteral("bottom"), VerticalAlignment::Bottom}};

/// "style NAME" followed by properties.
CellStyle parseStyle(const DescriptionLine &line)
{
    CellStyle style;
    for (int i = 2; i < line.size(); ++i) {
        const QString &word = line.word(i);
        if (word == u"font") {
            style.font.name = line.word(++i);
            style.font.size = line.number(++i);
        } else if (word == u"bold") {
            style.font.bold = true;
        } else if (word == u"italic") {
            style.font.italic = true;
        } else if (word == u"underline") {
            style.font.underline = Underline::Single;
        } else if (word == u"fill") {
            const int index = line.integer(++i);
            if (index < 1 || index > 56)
                line.fail(QStringLiteral("index barvy musí být mezi 1 a 56"));
            style.fill = {true, {Color::Kind::Indexed, std::uint32_t(index + 7)}};
        } else if (word == u"border") {
            const QString side = line.word(++i);
            const LineStyle lineStyle = lineStyleFromName(line.word(++i));
            Borders &b = style.borders;
            Border *sides[] = {&b.left, &b.right, &b.top, &b.bottom};
            const QStringList names = {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"), QStringLiteral("bottom")};
            if (side != u"all" && !names.contains(side))
                line.fail(QStringLiteral("neznámá strana okraje %1").arg(side));
            for (int s = 0; s < 4; ++s)
                if (side == u"all" || side == names[s])
                    sides[s]->style = lineStyle;
        } else if (word == u"align") {
            const QString value = line.word(++i);
            if (!kHorizontal.contains(value))
                line.fail(QStringLiteral("neznámé zarovnání %1").arg(value));
            style.alignment.horizontal = kHorizontal.value(value);
        } else if (word == u"valign") {
            const QString value = line.word(++i);
            if (!kVertical.contains(value))
                line.fail(QStringLiteral("neznámé svislé zarovnání %1").arg(value));
            style.alignment.vertical = kVertical.value(value);
        } else if (word == u"wrap") {
            style.alignment.wrapText = true;
        } else if (word == u"rotate") {
            style.alignment.rotation = line.integer(++i);
        } else if (word == u"format") {
            style.numberFormat = line.word(++i);
        } else {
            line.fail(QStringLiteral("neznámá vlastnost stylu %1").arg(word));
        }
    }
    return style;
}

class Builder
{
public:
    explicit Builder(Workbook &book) : mBook(book) {}

    void command(const DescriptionLine &line)
    {
        const QString &keyword = line.word(0);
        if (keyword == u"sheet") {
            mSheet = &mBook.addSheet(line.word(1));
            return;
        }
        if (keyword == u"style") {
            mStyles.insert(line.word(1), mBook.styles().intern(parseStyle(line)));
            return;
        }
        if (!mSheet)
            line.fail(QStringLiteral("před příkazem %1 chybí sheet").arg(keyword));
        if (keyword == u"text" || keyword == u"number" || keyword == u"formula") {
            const CellAddress at = cellOf(line, 1);
            if (keyword == u"text")
                mSheet->setText(at.row, at.column, line.word(2));
            else if (keyword == u"number")
                mSheet->setNumber(at.row, at.column, line.number(2));
            else
                mSheet->setFormula(at.row, at.column, line.word(2));
            if (line.size() > 3)
                mSheet->setStyleIndex(at.row, at.column, styleOf(line, 3));
        } else if (keyword == u"apply") {
            const CellRange range = rangeOf(line, 1);
            const std::uint32_t style = styleOf(line, 2);
            for (int row = range.first.row; row <= range.last.row; ++row)
                for (int column = range.first.column; column <= range.last.column; ++column)
                    mSheet->setStyleIndex(row, column, style);
        } else if (keyword == u"column") {
            const QString &columns = line.word(1);
            const qsizetype colon = columns.indexOf(u':');
            const auto first = parseColumnName(colon < 0 ? columns : columns.left(colon));
            const auto last = parseColumnName(colon < 0 ? columns : columns.mid(colon + 1));
            if (!first || !last || *last < *first)
                line.fail(QStringLiteral("neplatné sloupce %1").arg(columns));
            auto list = mSheet->columns();
            list.push_back({*first, *last, line.number(2), false, 0});
            mSheet->setColumns(std::move(list));
        } else if (keyword == u"height") {
            mSheet->setRowHeight(line.integer(1), line.number(2));
        } else if (keyword == u"merge") {
            mSheet->merge(rangeOf(line, 1));
        } else if (keyword == u"break") {
            mSheet->addRowBreak(line.integer(1));
        } else if (keyword == u"name") {
            const QString &reference = line.word(2);
            const auto range = parseRangeName(reference);
            if (!range)
                line.fail(QStringLiteral("neplatná oblast %1").arg(reference));
            QString formula = quotedSheetName(mSheet->name()) + u'!';
            formula += u'$' + columnName(range->first.column) + u'$' + QString::number(range->first.row);
            if (range->first != range->last)
                formula += QStringLiteral(":$") + columnName(range->last.column) + u'$' + QString::number(range->last.row);
            mBook.addDefinedName({line.word(1), formula, -1});
        } else if (keyword == u"page") {
            mSheet->pageSetup().landscape = line.word(1) == u"landscape";
        } else if (keyword == u"fit") {
            mSheet->pageSetup().fitToWidth = line.integer(1);
            mSheet->pageSetup().fitToHeight = line.integer(2);
        } else if (keyword == u"margins") {
            PageSetup &page = mSheet->pageSetup();
            page.leftMargin = line.number(1);
            page.rightMargin = line.number(2);
            page.topMargin = line.number(3);
            page.bottomMargin = line.number(4);
        } else {
            line.fail(QStringLiteral("neznámý příkaz %1").arg(keyword));
        }
    }

private:
    static CellAddress cellOf(const DescriptionLine &line, int index)
    {
        const auto address = parseCellName(line.word(index));
        if (!address)
            line.fail(QStringLiteral("neplatná buňka %1").arg(line.word(index)));
        return *address;
    }
    static CellRange rangeOf(const DescriptionLine &line, int index)
    {
        const auto range = parseRangeName(line.word(index));
        if (!range)
            line.fail(QStringLiteral("neplatná oblast %1").arg(line.word(index)));
        return *range;
    }
    std::uint32_t styleOf(const DescriptionLine &line, int index) const
    {
        const auto found = mStyles.constFind(line.word(index));
        if (found == mStyles.constEnd())
            line.fail(QStringLiteral("neznámý styl %1").arg(line.word(index)));
        return *found;
    }

    Workbook &mBook;
    Worksheet *mSheet = nullptr;
    QHash<QString, std::uint32_t> mStyles;
};

} // namespace

std::shared_ptr<Workbook> buildWorkbookTemplate(const QString &description, const QString &source)
{
    auto book = std::make_shared<Workbook>();
    book->setTemplate(true);
    Builder builder(*book);
    forEachDescriptionLine(description, source, [&](const DescriptionLine &line) { builder.command(line); });
    if (book->sheetCount() == 0)
        DescriptionLine(source, 0, {}).fail(QStringLiteral("šablona nemá žádný list"));
    return book;
}

} // namespace platform::office
