#include "programs/Zorvan2015/f_main.h"

#include "forest/model/rutiny/LesRutiny.h"

TMainForm::TMainForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zorvan 20") + HlavniCisloVerze());
    resize(1000, 700);
    PripojPoznamku();
    PripojUrovne();
    PripojUkladani();
    PripojPrikazy();
}
