#include "programs/Volmark/zapisnik/SesitZapisniku.h"

#include "programs/Volmark/core/Manual225.h"
#include "programs/Volmark/core/TloustkoveStupne.h"
#include "platform/office/SheetFormats.h"
#include "platform/office/Workbook.h"

#include <QDir>

namespace {

using platform::office::Worksheet;

void DveMista(Worksheet &list, int radek, int sloupec, double hodnota)
{
    platform::office::setNumberWithDecimals(list, radek, sloupec, hodnota, 2);
}

void Zapisnik(Worksheet &list, const TManualy225 &m, const TTlStupne &stupne)
{
    list.setText(1, 1, QStringLiteral("Porost"));
    list.setText(1, 2, m.POPIS);
    list.setText(5, 1, QStringLiteral("stř.kmen"));
    list.setText(7, 1, QStringLiteral("tloušťka"));
    list.setText(8, 1, QStringLiteral("celkem"));
    for (int j = 1; j <= stupne.Pocet; ++j)
        list.setNumber(8 + j, 1, stupne.Stred(j));
    for (int i = 0; i < m.Count(); ++i) {
        const TManual225 &z = m[i];
        const int c = 3 * i + 2;
        list.setText(3, c, m.Nazev(i));
        list.setText(4, c, QStringLiteral("tloušťka"));
        list.setText(4, c + 1, QStringLiteral("výška"));
        list.setText(4, c + 2, QStringLiteral("VOLMARK"));
        DveMista(list, 5, c, z.TLOUSTKA);
        DveMista(list, 5, c + 1, z.VYSKA);
        DveMista(list, 5, c + 2, z.VOLMARK / 100.0);
        list.setText(7, c, QStringLiteral("četnost"));
        list.setText(7, c + 1, QStringLiteral("obj.jedn."));
        list.setText(7, c + 2, QStringLiteral("objem"));
        const std::size_t radku = std::min(z.TlStupne.size(), static_cast<std::size_t>(stupne.Pocet) + 1);
        for (std::size_t j = 0; j < radku; ++j) {
            const TTlStupen &t = z.TlStupne[j];
            const int r = 8 + static_cast<int>(j);
            list.setNumber(r, c, t.CETNOST);
            // The totals row shows the mean unit volume.
            DveMista(list, r, c + 1, j > 0 ? t.OBJEMJ : (t.CETNOST != 0 ? t.OBJEMC / t.CETNOST : 0));
            DveMista(list, r, c + 2, t.OBJEMC);
        }
    }
}

void Souhrn(Worksheet &list, const TManualy225 &m, const TSouhrnVSesitu &s)
{
    list.setText(1, 1, QStringLiteral("Porost"));
    list.setText(1, 2, m.POPIS);
    list.setText(2, 1, QStringLiteral("Plocha (ha)"));
    list.setText(2, 2, s.Plocha);
    list.setText(3, 1, QStringLiteral("Zakmenění"));
    list.setText(3, 2, s.Zakmeneni);
    for (std::size_t k = 0; k < s.Mrizka.size(); ++k)
        for (int l = 0; l < s.Mrizka[k].size(); ++l)
            if (!s.Mrizka[k][l].isEmpty())
                list.setText(static_cast<int>(k) + 4, l + 1, s.Mrizka[k][l]);
}

} // namespace

void NaplnSesitZapisniku(platform::office::Workbook &sesit, const TManualy225 &manualy, const TTlStupne &stupne,
                         const TSouhrnVSesitu &souhrn)
{
    while (sesit.sheetCount() > 0)
        sesit.removeSheet(0);
    Worksheet &zapisnik = sesit.addSheet(QStringLiteral("Prumerkovaci zapisnik"));
    Worksheet &souhrnny = sesit.addSheet(QStringLiteral("Souhrn"));
    Zapisnik(zapisnik, manualy, stupne);
    Souhrn(souhrnny, manualy, souhrn);
    platform::office::setSheetFont(zapisnik, QStringLiteral("Arial CE"));
    platform::office::setSheetFont(souhrnny, QStringLiteral("Arial CE"));
}

QString NavrhSesitu(const QString &slozka, const QString &kodPorostu)
{
    QString nazev = kodPorostu;
    nazev.remove(QLatin1Char('/'));
    return QDir(slozka).filePath(nazev + QStringLiteral(".xlsx"));
}
