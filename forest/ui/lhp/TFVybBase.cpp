/*
 * Asks for the alias, user name and password of a database and hands them back only when they were
 * confirmed. Zadej runs the whole course: it builds the dialog, waits in exec, reads mPotvrzeno
 * and copies the edits. The flag is cleared at each showing and set by the OK button alone, so
 * every other way out yields an empty optional.
 */
#include "forest/ui/lhp/TFVybBase.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFVybBase::TFVybBase(const QString &Alias, const QString &UserName, QWidget *parent)
    : QDialog(parent)
    , mAlias(new QLineEdit(Alias, this))
    , mUserName(new QLineEdit(UserName, this))
    , mPassword(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Vyběr database LHP :"));
    mAlias->setObjectName(QStringLiteral("EAlias"));
    mUserName->setObjectName(QStringLiteral("EUserName"));
    mPassword->setObjectName(QStringLiteral("EPassword"));
    mPassword->setEchoMode(QLineEdit::Password);
    QFont tucne = font();
    tucne.setBold(true);
    auto *tlacitka = new QDialogButtonBox(this);
    QPushButton *ok = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButOK"));
    tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("ButStorno"));
    // The answer travels in mPotvrzeno, because Zadej does not look at the result of exec.
    connect(ok, &QPushButton::clicked, this, [this] {
        mPotvrzeno = true;
        accept();
    });
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *rozvrzeni = new QFormLayout(this);
    for (const auto &[popis, edit] : {std::pair{QStringLiteral("ALIAS :"), mAlias},
                                      std::pair{QStringLiteral("USER NAME :"), mUserName},
                                      std::pair{QStringLiteral("PASSWORD :"), mPassword}}) {
        edit->setFrame(false);
        edit->setFont(tucne);
        rozvrzeni->addRow(popis, edit);
    }
    rozvrzeni->addRow(tlacitka);
    (UserName.isEmpty() ? mUserName : mPassword)->setFocus();
}

// Clearing the flag here rather than in the constructor also covers a dialog object that is shown
// a second time.
void TFVybBase::showEvent(QShowEvent *event)
{
    // Whatever closes the dialog but "OK" counts as "Storno".
    mPotvrzeno = false;
    QDialog::showEvent(event);
}

std::optional<TPrihlaseniLHP> TFVybBase::Zadej(const QString &Alias, const QString &UserName, QWidget *parent)
{
    TFVybBase dialog(Alias, UserName, parent);
    dialog.exec();
    std::optional<TPrihlaseniLHP> zadano;
    if (dialog.Potvrzeno())
        zadano = TPrihlaseniLHP{dialog.mAlias->text(), {dialog.mUserName->text(), dialog.mPassword->text()}};
    // Has to follow the copying above. The returned QString keeps its text when the edit is
    // cleared.
    dialog.mPassword->clear();
    return zadano;
}
