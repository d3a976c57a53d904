#include "platform/ui/qt/DialogLines.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace platform::ui {

QVBoxLayout *setUpLineDialog(QDialog *dialog, std::span<QLabel *> labels)
{
    QFont bold = dialog->font();
    bold.setBold(true);
    dialog->setFont(bold);
    auto *layout = new QVBoxLayout(dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i] = new QLabel(dialog);
        labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        labels[i]->setTextFormat(Qt::PlainText);
    }
    return layout;
}

void showLines(std::span<QLabel *const> labels, const QStringList &lines)
{
    const auto last = static_cast<qsizetype>(labels.size()) - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QString text = i < last ? lines.value(i) : lines.mid(last).join(QLatin1Char('\n'));
        labels[size_t(i)]->setText(text);
        labels[size_t(i)]->setVisible(!text.isEmpty());
    }
}

} // namespace platform::ui
