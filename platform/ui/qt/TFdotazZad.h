#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

namespace platform::ui {

/// The one-line input dialog of every program: four bold lines of text, the
/// edit line `Edit1` and the buttons "Aplikuj" (the default: Enter applies)
/// and "Storno". Potvrzeno() is true only when "Aplikuj" closed it.
class TFdotazZad : public QDialog
{
public:
    explicit TFdotazZad(QWidget *parent = nullptr);

    /// Lines past the fourth are shown in the fourth label, so no text is lost.
    void setLines(const QStringList &lines);
    void setText(const QString &text);
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool Potvrzeno() const { return mPotvrzeno; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::array<QLabel *, 4> mLabels{};
    QLineEdit *mEdit = nullptr;
    bool mPotvrzeno = false;
};

} // namespace platform::ui
