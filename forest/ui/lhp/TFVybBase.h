#pragma once

#include "platform/ui/Interaction.h"

#include <QDialog>

#include <optional>

class QLineEdit;

/// What "Vyběr database LHP :" collected: the alias and the login, kept in
/// memory only.
struct TPrihlaseniLHP
{
    QString Alias;
    platform::ui::Login Login;
};

/// "Vyběr database LHP :": the alias, user name and password (masked) of the
/// LHP database. Only "OK" confirms; "Storno" and the close box do not.
class TFVybBase : public QDialog
{
public:
    TFVybBase(const QString &Alias, const QString &UserName, QWidget *parent = nullptr);

    [[nodiscard]] bool Potvrzeno() const { return mPotvrzeno; }

    /// Shows the dialog modally: the three values after "OK", nothing
    /// otherwise; the typed password leaves the dialog's edit either way.
    [[nodiscard]] static std::optional<TPrihlaseniLHP> Zadej(const QString &Alias, const QString &UserName,
                                                            QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *mAlias;
    QLineEdit *mUserName;
    QLineEdit *mPassword;
    bool mPotvrzeno = false;
};
