/*
 * Lets the user settle which ODD_ID new rows get when several may be on offer. Vyber shows the
 * known identities above an edit and returns the edit's text once the dialog ends.
 */
#include "forest/ui/lhp/UVyODDID.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// value(0) gives an empty string for an empty list, so the edit then starts blank.
TFVyODDID::TFVyODDID(const QString &Odd, const QStringList &Identity, QWidget *parent)
    : QDialog(parent)
    , mNove(new QLineEdit(Identity.value(0), this))
{
    setWindowTitle(QStringLiteral("Výběr ODD_ID"));
    auto *odd = new QLabel(Odd, this);
    odd->setObjectName(QStringLiteral("LODD"));
    auto *seznam = new QListWidget(this);
    seznam->setObjectName(QStringLiteral("StringGrid1"));
    // The list is there to be read: no signal links it to the edit, and only the edit's text is
    // returned.
    seznam->addItems(Identity);
    mNove->setObjectName(QStringLiteral("EODD_IDNove"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Byla nalezena oddělění :"), this));
    rozvrzeni->addWidget(odd);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("s níže uvedenými  ID:"), this));
    rozvrzeni->addWidget(seznam);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Nové nahrávat s ODD_ID:"), this));
    rozvrzeni->addWidget(mNove);
    rozvrzeni->addWidget(ok);
}

QString TFVyODDID::NoveODD_ID() const
{
    return mNove->text();
}

QString TFVyODDID::Vyber(const QString &Odd, const QStringList &Identity, QWidget *parent)
{
    TFVyODDID dialog(Odd, Identity, parent);
    // The result of exec is not used, so the close box returns the current text just as OK does.
    dialog.exec();
    return dialog.NoveODD_ID();
}
