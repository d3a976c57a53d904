#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform::office {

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
