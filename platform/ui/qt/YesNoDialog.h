#pragma once

#include <QDialog>

namespace platform::ui {

/// The yes/no question: caption "Dialog", no window buttons, the question in
/// bold in a frame, and the buttons "&Ano" (accepts) and "&Ne" (rejects).
class YesNoDialog : public QDialog
{
public:
    explicit YesNoDialog(const QString &question, QWidget *parent = nullptr);
};

} // namespace platform::ui
