#include "programs/Jamolt/vypocet/UVystExc.h"

#include "programs/Jamolt/vypocet/CteniHS.h"
#include "programs/Jamolt/vypocet/SeznamHS.h"
#include "programs/Jamolt/vypocet/Uetglob.h"

#include "platform/office/CellStyle.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"

#include <QDir>
#include <QSet>

#include <stdexcept>

namespace {

using platform::office::CellStyle;
using platform::office::Worksheet;

constexpr int DelkaNazvu = 31;

bool JeCelkem(const TZaznamHS &z)
{
    return z.Kategorie == u"Cel";
}

CellStyle Format(const char *format)
{
    CellStyle s;
    s.numberFormat = QString::fromLatin1(format);
    return s;
}

void Cislo(Worksheet &list, int radek, int sloupec, double hodnota, const CellStyle *format = nullptr)
{
    list.setNumber(radek, sloupec, hodnota);
    if (format)
        list.setStyle(radek, sloupec, *format);
}

void Zahlavi(Worksheet &list, const TJednotkaLHC &lhc)
{
    list.setText(1, 1, lhc.LHO ? QStringLiteral("LHO:") : QStringLiteral("LHC:"));
    list.setText(1, 2, lhc.Nazev);
    list.setText(1, 8, QStringLiteral("Platnost:"));
    list.setText(1, 9, QStringLiteral("%1-%2").arg(lhc.RokOd).arg(lhc.RokDo));
}

void ListSeznamu(Worksheet &list, const std::vector<TZaznamHS> &seznam, const TJednotkaLHC &lhc)
{
    Zahlavi(list, lhc);
    const char *hlavicky[] = {"Kat.",      "HS",        "plocha", "%",      "u",
                              "o",         "zásoba",    "TO umíst.", "TO z %", "odch %",
                              "TV umíst.", "TV z %",    "Plocha mýt.por.", "Zás. mýt.por.", "Norm.paseka"};
    for (int i = 0; i < 15; ++i)
        list.setText(3, i + 1, QString::fromUtf8(hlavicky[i]));
    const CellStyle dveMista = Format("0.00");
    const CellStyle cele = Format("0");
    const double celkem = PlochaSHolinami(seznam.back());
    int radek = 4;
    for (const TZaznamHS &z : seznam) {
        const TRadekSeznamuHS r = RadekSeznamuHS(z, celkem);
        list.setText(radek, 1, r.Kategorie);
        list.setText(radek, 2, r.HS);
        Cislo(list, radek, 3, r.Plocha, &dveMista);
        if (r.Podil)
            Cislo(list, radek, 4, *r.Podil, &dveMista);
        if (r.Obmyti)
            Cislo(list, radek, 5, *r.Obmyti);
        if (r.ObnDoba)
            Cislo(list, radek, 6, *r.ObnDoba);
        Cislo(list, radek, 7, r.Zasoba);
        Cislo(list, radek, 8, r.TezbaUmistena);
        Cislo(list, radek, 9, r.TezbaZProcent, &cele);
        Cislo(list, radek, 10, r.Odchylka, &dveMista);
        Cislo(list, radek, 11, r.ProbirkaUmistena);
        Cislo(list, radek, 12, r.ProbirkaZProcent, &cele);
        Cislo(list, radek, 13, r.PlochaMytni, &dveMista);
        Cislo(list, radek, 14, r.ZasobaMytni);
        Cislo(list, radek, 15, r.NormalniPaseka, &cele);
        ++radek;
    }
}

void ListZaznamu(Worksheet &list, const TZaznamHS &z, const TJednotkaLHC &lhc)
{
    Zahlavi(list, lhc);
    list.setText(2, 1, QStringLiteral("Kategorie:"));
    list.setText(2, 2, z.Kategorie);
    if (JeCelkem(z))
        list.setText(2, 3, QStringLiteral("Celkem"));
    if (z.Kategorie.size() > 1 && !JeCelkem(z)) {
        list.setText(2, 4, QStringLiteral("Hosp. soubor:"));
        list.setText(2, 6, z.HS);
        list.setText(2, 7, QStringLiteral("Obmýtí/Obn.doba:"));
        list.setText(2, 9, QStringLiteral(" %1/%2").arg(z.Obmyti).arg(z.ObnDoba));
    }
    list.setText(3, 1, QStringLiteral("Věkové stupně"));
    list.setText(3, 2, QStringLiteral("Celkem"));
    for (int c = 1; c <= 17; ++c)
        list.setNumber(3, c + 2, c);
    const CellStyle dveMista = Format("0.00");
    const std::pair<const char *, int> oddily[] = {
        {"Jehličnaté + listnaté", SlotVse}, {"Jehličnaté", SlotJehlicnate}, {"Listnaté", SlotListnate}};
    const char *popisy[] = {"Plocha", "Zasoba", "Obnovní těž.", "dle %", "Výchovná těž.", "dle %"};
    int radek = 4;
    for (const auto &[nadpis, slot] : oddily) {
        list.setText(radek, 1, QString::fromUtf8(nadpis));
        for (int v = 0; v < PocetVelicinHS; ++v) {
            const int r = radek + 1 + v;
            list.setText(r, 1, QString::fromUtf8(popisy[v]));
            const auto hodnota = [&](int blok) { return z.Bloky[std::size_t(blok)][std::size_t(v)][std::size_t(slot)]; };
            const CellStyle *format = v == PlochaHS ? &dveMista : nullptr;
            Cislo(list, r, 2, hodnota(0), format);
            for (int c = 1; c <= 16; ++c)
                Cislo(list, r, c + 2, hodnota(c), format);
            Cislo(list, r, 19, hodnota(BlokOd17), format);
        }
        radek += 7;
    }
}

} // namespace

QStringList NazvyListu(const std::vector<TZaznamHS> &seznam)
{
    QSet<QString> pouzite{QStringLiteral("seznam hs")};
    QStringList nazvy;
    for (const TZaznamHS &z : seznam) {
        QString nazev = JeCelkem(z)               ? QStringLiteral("Celkem")
                        : z.Kategorie.size() == 1 ? QStringLiteral("Kat ") + z.Kategorie
                                                  : QStringLiteral("HS ") + z.HS;
        if (pouzite.contains(nazev.toLower()))
            nazev = (nazev + u' ' + z.Kategorie).left(DelkaNazvu);
        for (int n = 2; pouzite.contains(nazev.toLower()); ++n) {
            const QString cislo = QStringLiteral(" (%1)").arg(n);
            nazev = nazev.left(DelkaNazvu - int(cislo.size())) + cislo;
        }
        pouzite.insert(nazev.toLower());
        nazvy.append(nazev);
    }
    return nazvy;
}

void ZapisSesit(const std::vector<TZaznamHS> &seznam, const TJednotkaLHC &lhc, const QString &vystup)
{
    QDir().mkpath(vystup);
    platform::office::Workbook sesit;
    Worksheet &prehled = sesit.addSheet(QStringLiteral("Seznam HS"));
    if (!seznam.empty()) {
        ListSeznamu(prehled, seznam, lhc);
        const QStringList nazvy = NazvyListu(seznam);
        for (std::size_t i = 0; i < seznam.size(); ++i)
            ListZaznamu(sesit.addSheet(nazvy[qsizetype(i)]), seznam[i], lhc);
    }
    const QString cesta = QDir(vystup).filePath(QStringLiteral("Jamolt.xlsx"));
    try {
        platform::office::saveWorkbook(sesit, cesta);
    } catch (const platform::office::OfficeError &) {
        throw std::runtime_error(QStringLiteral("Nepodařilo se uložení do souboru %1").arg(cesta).toStdString());
    }
}
