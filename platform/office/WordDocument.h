#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace platform::office {

/// The look a writer gives a cell's text apart from its template: what is
/// not set stays as it is.
struct TextFormat
{
    std::optional<bool> bold = {};
    std::optional<double> size = {}; ///< points
    std::optional<QString> alignment = {}; ///< "left", "center" or "right"
};

/// A border of a table row: its line style as the format names it
/// ("single", "nil" for none; empty for the table's own) and its width in
/// eighths of a point.
struct BorderLine
{
    QString style;
    int width = 0;
    bool operator==(const BorderLine &) const = default;
};

enum class RowSide { Top, Bottom };

/// A Word document (.docx) filled from a template (.dotx): the operations
/// the document outputs need — the text of a table cell, deleting a table
/// row, a page break, appending another document, saving. Tables and their
/// rows and cells count from 1 in document order, cells as each row holds
/// them (a merged cell is one), as Word's automation counts them.
class WordDocument
{
public:
    /// Reads a document or template; throws OfficeError naming the file, also
    /// for a file with macros (.docm, .dotm, or a vbaProject part), which is
    /// never used.
    [[nodiscard]] static std::unique_ptr<WordDocument> open(const QString &path);
    /// A document from a template description (for the build):
    ///
    ///     paragraph "Plán" bold size 14 center
    ///     table 2000 3000 3000      (column widths in twentieths of a point)
    ///     row "Odd" "Por" "Plocha"
    ///     spans 1 2                 (grid columns of each cell of the row above)
    ///     borders top single 12 bottom single 4   (of the row above)
    ///     end
    ///     pagebreak
    [[nodiscard]] static std::unique_ptr<WordDocument> fromDescription(const QString &description, const QString &source);

    ~WordDocument();
    WordDocument(const WordDocument &) = delete;
    WordDocument &operator=(const WordDocument &) = delete;

    [[nodiscard]] int tableCount() const;
    [[nodiscard]] int rowCount(int table) const;
    [[nodiscard]] QString cellText(int table, int row, int column) const;
    /// Replaces the cell's text, keeping the format of its first paragraph
    /// and run; "\r" or "\n" start a new paragraph, a final end-of-cell mark
    /// (character 7) is dropped. Throws OfficeError for a missing cell.
    void setCellText(int table, int row, int column, const QString &text);
    void deleteRow(int table, int row);
    /// Inserts `count` rows above the row, each a copy of it (its format,
    /// its cells) with the texts emptied. Throws OfficeError for a missing row.
    void insertRowsAbove(int table, int row, int count);
    /// Sets the format of every paragraph and run of the cell.
    void formatCell(int table, int row, int column, const TextFormat &format);
    /// Adds a run of `text` in `format` at the end of the cell's last paragraph.
    void appendCellText(int table, int row, int column, const QString &text, const TextFormat &format);
    /// A row's border as its first cell has it.
    [[nodiscard]] BorderLine rowBorder(int table, int row, RowSide side) const;
    /// Gives every cell of the row that border.
    void setRowBorder(int table, int row, RowSide side, const BorderLine &line);
    /// Appends copies of rows `firstRow` to `lastRow` of a table of `source`
    /// (which may be this document) to the end of the table, as they are.
    /// Row after row stays linear: the rows of a table are kept, not searched.
    void appendRows(int table, const WordDocument &source, int sourceTable, int firstRow, int lastRow);
    /// A copy of one table of `source` after the present content.
    void appendTable(const WordDocument &source, int table);
    /// A paragraph of text after the present content.
    void appendParagraph(const QString &text);
    /// A page break after the present content.
    void appendPageBreak();
    /// A next-page section break after the present content.
    void appendSectionBreak();
    /// The content of another document after the present one.
    void appendDocument(const WordDocument &other);
    /// The text in document order: paragraphs end with "\n", cells with "\t"
    /// and table rows with "\n".
    [[nodiscard]] QString text() const;

    /// The file as a document (.docx), or as a template (.dotx).
    [[nodiscard]] QByteArray bytes(bool asTemplate = false) const;
    /// Saves as a document through a temporary file renamed into place.
    void save(const QString &path) const;

private:
    struct Private;
    explicit WordDocument(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace platform::office
