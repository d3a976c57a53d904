#include "programs/Folivar15/reports/QRFormulare.h"

namespace qrformulare {

namespace {

double SirkaPole(ItemAlign align)
{
    switch (align) {
    case ItemAlign::Center:
        return 8;
    case ItemAlign::Right:
        return 12;
    case ItemAlign::Left:
        break;
    }
    return 0;
}

} // namespace

QString LabelRoku(int i)
{
    return QStringLiteral("QRLabRok%1").arg(i);
}

ReportItem T(const QString &text, double x, ItemAlign align)
{
    return platform::canvas::textItem(text, x, align);
}

ReportItem P(const QString &pole, double x, ItemAlign align, const QString &maska)
{
    return platform::canvas::fieldItem(pole, x, align, maska).wide(SirkaPole(align));
}

ReportItem S(const QString &pole, double x, ItemAlign align, const QString &maska)
{
    return platform::canvas::sumItem(pole, x, align, maska).wide(SirkaPole(align));
}

ReportBand Pas(double vyska, QList<ReportItem> polozky)
{
    ReportBand pas;
    pas.height = vyska;
    pas.items = std::move(polozky);
    return pas;
}

std::unique_ptr<BandReport> FormularSNadpisem(const QString &nadpis, double x, double vyska, const QString &pismo,
                                              int velikostNadpisu, double platnost)
{
    auto f = std::make_unique<BandReport>();
    if (!pismo.isEmpty())
        f->font.name = pismo;
    const Font tucne(f->font.name, velikostNadpisu, FontStyle::Bold);
    f->title = Pas(vyska, {T(QStringLiteral("LHC"), 6).named(LabelLHC),
                           T(QStringLiteral("Platnost:"), platnost).named(LabelPlatnost),
                           T(nadpis, x).named(LabelNadpis).withFont(tucne).at(7)});
    return f;
}

std::unique_ptr<BandReport> VytvorFormular(QStringView jmeno)
{
    for (auto rodina : {FormularVysledku, FormularUkolu, FormularMZD})
        if (auto formular = rodina(jmeno))
            return formular;
    return nullptr;
}

} // namespace qrformulare
