#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::office {

// The readable descriptions our templates are built from: one command a
// line, words and texts in double quotes ("" for a quote inside), "#" starts
// a comment line. Shared by the workbook and the document templates.

/// The words of one line of a description.
class DescriptionLine
{
public:
    DescriptionLine(QString source, int number, QStringList words);

    [[nodiscard]] int size() const { return int(mWords.size()); }
    [[nodiscard]] const QString &word(int index) const;
    [[nodiscard]] int integer(int index) const;
    [[nodiscard]] double number(int index) const;
    /// Throws OfficeError naming the description and line.
    [[noreturn]] void fail(const QString &why) const;

private:
    QString mSource;
    int mNumber;
    QStringList mWords;
};

/// Calls `command` for each command line of a description.
void forEachDescriptionLine(const QString &description, const QString &source,
                            const std::function<void(const DescriptionLine &)> &command);

} // namespace platform::office
