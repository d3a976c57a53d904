#include "platform/ui/qt/LoginDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace platform::ui {

LoginDialog::LoginDialog(const QString &caption, const QString &user, QWidget *parent)
    : QDialog(parent)
    , mUser(new QLineEdit(user, this))
    , mPassword(new QLineEdit(this))
{
    setWindowTitle(caption);
    mPassword->setEchoMode(QLineEdit::Password);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Uživatel:"), mUser);
    layout->addRow(QStringLiteral("Heslo:"), mPassword);
    layout->addRow(buttons);
    (user.isEmpty() ? mUser : mPassword)->setFocus();
}

QString LoginDialog::user() const
{
    return mUser->text();
}

QString LoginDialog::password() const
{
    return mPassword->text();
}

} // namespace platform::ui
