#pragma once

#include <QDialog>

class QLineEdit;

namespace platform::ui {

/// The database login: the user name and the password (shown as dots), with
/// the buttons "OK" and "Storno".
class LoginDialog : public QDialog
{
public:
    LoginDialog(const QString &caption, const QString &user, QWidget *parent = nullptr);

    [[nodiscard]] QString user() const;
    [[nodiscard]] QString password() const;

private:
    QLineEdit *mUser;
    QLineEdit *mPassword;
};

} // namespace platform::ui
