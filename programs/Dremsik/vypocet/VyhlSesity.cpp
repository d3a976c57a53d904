#include "programs/Dremsik/vypocet/VyhlSesity.h"

#include "programs/Dremsik/vypocet/ProchazeniCelku.h"

#include "platform/office/CellStyle.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>
#include <stdexcept>

namespace {

using platform::office::CellStyle;
using platform::office::Worksheet;

struct TDruhSesitu
{
    const char *Soubor;
    const char *Stav;
};

const TDruhSesitu DruhySesitu[] = {
    {"VyhlJehl.xlsx", "jehličnaté"},
    {"VyhlList.xlsx", "listnaté"},
    {"VyhlCelk.xlsx", "celkem"},
};

/// The rows of a decade block below its head: label and quantity.
struct TRadekBloku
{
    const char *Popis;
    double TPolozkaSumare::*Hodnota;
};

const TRadekBloku RadkyBloku[] = {
    {"Plocha", &TPolozkaSumare::Plocha},
    {"Zásoba", &TPolozkaSumare::Zasoba},
    {"Těž. obn.", &TPolozkaSumare::Tezba},
    {"Těž. vých.", &TPolozkaSumare::Probirka},
    {"Přírůst", &TPolozkaSumare::Prirust},
};

void ZapisList(Worksheet &list, const TVysledekVyhledu &v, const TSumarHS &sumar, int druh, const CellStyle &plocha,
               const CellStyle &cele)
{
    bool cislo = false;
    const double kod = v.LhcKod.trimmed().toDouble(&cislo);
    if (cislo)
        list.setNumber(1, 1, kod);
    else
        list.setText(1, 1, v.LhcKod);
    list.setText(1, 2, v.LhcNazev);
    list.setText(2, 1, QStringLiteral("Obmýtí"));
    list.setText(2, 2, QString::number(sumar.Obmyti));
    list.setText(2, 3, QStringLiteral("Obnovní doba"));
    list.setText(2, 4, QString::number(sumar.ObnDoba));
    for (int k = 0; k < v.PocetDecennii; ++k) {
        const int r = 3 + 7 * k;
        list.setText(r, 1, QString::number(k + 1) + QStringLiteral(". decennium"));
        list.setText(r + 1, 2, QStringLiteral("Celkem"));
        for (int l = 1; l < PocetVekovychStupnu; ++l)
            list.setText(r + 1, l + 2, QString::number(l).rightJustified(4, u' '));
        for (int i = 0; i < int(std::size(RadkyBloku)); ++i) {
            list.setText(r + 2 + i, 1, QString::fromUtf8(RadkyBloku[i].Popis));
            for (int l = 0; l < PocetVekovychStupnu; ++l) {
                const double hodnota = sumar.Decennia[std::size_t(k)][std::size_t(l)][std::size_t(druh)].*RadkyBloku[i].Hodnota;
                list.setNumber(r + 2 + i, l + 2, hodnota);
                if (hodnota > 0)
                    list.setStyle(r + 2 + i, l + 2, i == 0 ? plocha : cele);
            }
        }
    }
}

} // namespace

const QStringList &NazvySesitu()
{
    static const QStringList nazvy = [] {
        QStringList n;
        for (const TDruhSesitu &d : DruhySesitu)
            n.append(QString::fromLatin1(d.Soubor));
        return n;
    }();
    return nazvy;
}

void ZapisSesity(const TVysledekVyhledu &vysledek, const QString &vystup,
                 const std::function<void(const QString &)> &stav)
{
    QDir().mkpath(vystup);
    CellStyle plocha;
    plocha.numberFormat = QStringLiteral("#0.00");
    CellStyle cele;
    cele.numberFormat = QStringLiteral("#0");
    for (int druh = 0; druh < 3; ++druh) {
        const QString text = QStringLiteral("Výstup do excelu - ") + QString::fromUtf8(DruhySesitu[druh].Stav);
        platform::office::Workbook sesit;
        for (const auto &[klic, sumar] : vysledek.Sumare) {
            if (stav)
                stav(text + QStringLiteral(" /  ") + klic);
            ZapisList(sesit.addSheet(klic), vysledek, sumar, druh, plocha, cele);
        }
        const QString cesta = QDir(vystup).filePath(QString::fromLatin1(DruhySesitu[druh].Soubor));
        const std::string chyba = QStringLiteral("Nepodařilo se uložení do souboru %1").arg(cesta).toStdString();
        // A file marked read-only stays as it is, for whoever runs the program.
        if (const QFileInfo soubor(cesta); soubor.exists() && !(soubor.permissions() & QFileDevice::WriteOwner))
            throw std::runtime_error(chyba);
        try {
            platform::office::saveWorkbook(sesit, cesta);
        } catch (const platform::office::OfficeError &) {
            throw std::runtime_error(chyba);
        }
    }
    if (stav)
        stav(QString());
}
