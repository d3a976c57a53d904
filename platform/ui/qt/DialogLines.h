#pragma once

#include <QStringList>

#include <span>

class QDialog;
class QLabel;
class QVBoxLayout;

namespace platform::ui {

/// Sets up a small question dialog: a bold font, a column layout of fixed
/// size (returned), and in `labels` plain-text labels named "Label1",
/// "Label2"... for its lines, which the caller places.
QVBoxLayout *setUpLineDialog(QDialog *dialog, std::span<QLabel *> labels);

/// Shows one line a label, each label only when it holds text; lines past the
/// last label go into the last one, so that no text is lost.
void showLines(std::span<QLabel *const> labels, const QStringList &lines);

} // namespace platform::ui
