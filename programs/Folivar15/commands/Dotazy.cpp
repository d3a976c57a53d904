#include "programs/Folivar15/commands/Dotazy.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "programs/Folivar15/commands/DotazNaCislo.h"
#include "programs/Folivar15/commands/dotazComb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TOdpovedComb TDotazyOkny::DotazComb(const TDotazComb &dotaz)
{
    TFdotazComb okno(mParent);
    okno.setWindowTitle(dotaz.Titulek);
    QLabel *const radky[] = {okno.Label1, okno.Label2, okno.Label3};
    for (int i = 0; i < 3; ++i)
        radky[i]->setText(dotaz.Radky.value(i));
    if (dotaz.FokusAno)
        okno.OKBtn->setFocus();
    okno.ButAnoVsem->setVisible(dotaz.NabidnoutVsem);
    okno.ButNeVsem->setVisible(dotaz.NabidnoutVsem);
    okno.exec();
    return {okno.Odpoved(), okno.ProVsechny(), okno.ComboBox1->currentText(), okno.RadButAB->isChecked(),
            okno.EdDrev->text()};
}

QString TDotazyOkny::DotazNaCislo(const QString &popisek)
{
    TFdotazNaCislo okno(mParent);
    okno.Label1->setText(popisek);
    okno.exec();
    return okno.EdCislo->text();
}

int KodKraje(const QString &text)
{
    return TextNaCislo(TextPredZnakem(text, u'-'));
}

std::optional<TVolbyUznanychPorostu> DotazNaUznanePorosty(TDotazy &dotazy)
{
    const TOdpovedComb odpoved = dotazy.DotazComb(
        {QStringLiteral("Dotaz na kraj."),
         {QStringLiteral("Zadejte kraj pro který se budou vyhledávat"), QStringLiteral("uznané porosty."), QString()},
         true, false});
    if (!odpoved.Ano)
        return std::nullopt;
    return TVolbyUznanychPorostu{odpoved.AB, KodKraje(odpoved.Kraj), odpoved.Drevina};
}

int DotazNaPocetRoku(TDotazy &dotazy)
{
    return TextNaCislo(dotazy.DotazNaCislo(QStringLiteral("Zadej počet roků od počátku platnosti plánu")));
}
