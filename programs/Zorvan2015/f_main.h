#pragma once

#include <QWidget>

/// The main window of the data-entry program. Closing it ends the
/// application.
class TMainForm : public QWidget
{
public:
    explicit TMainForm(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
