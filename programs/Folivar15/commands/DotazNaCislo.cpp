#include "programs/Folivar15/commands/DotazNaCislo.h"

#include <QLabel>
#include <QLineEdit>

TFdotazNaCislo::TFdotazNaCislo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FdotazNaCislo"));
    setWindowTitle(QStringLiteral("FdotazNaCislo"));
    resize(870, 108);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QFont tucne(QStringLiteral("MS Sans Serif"), 10);
    tucne.setBold(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(tucne);
    Label1->setGeometry(8, 8, 850, 20);
    EdCislo = new QLineEdit(QStringLiteral("0"), this);
    EdCislo->setObjectName(QStringLiteral("EdCislo"));
    EdCislo->setFont(tucne);
    EdCislo->setGeometry(8, 32, 81, 24);
}
