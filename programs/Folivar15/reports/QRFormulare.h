#pragma once

#include "platform/canvas/BandReport.h"

#include <memory>

// The report forms as data, and the shorthand their tables are written in:
// positions in millimetres from the left margin, a label's box as wide as its
// text, a field's or sum's box of a standard width in which it is aligned.

namespace qrformulare {

using platform::canvas::BandReport;
using platform::canvas::Font;
using platform::canvas::FontStyle;
using platform::canvas::ItemAlign;
using platform::canvas::ReportBand;
using platform::canvas::ReportGroup;
using platform::canvas::ReportItem;
using platform::canvas::ReportRow;

inline constexpr ItemAlign L = ItemAlign::Left;
inline constexpr ItemAlign C = ItemAlign::Center;
inline constexpr ItemAlign R = ItemAlign::Right;

/// The masks: two decimals, a whole number.
inline const QString Maska2 = QStringLiteral("0.00");
inline const QString Maska0 = QStringLiteral("0.");

/// Names of the items that commands fill.
inline const QString LabelLHC = QStringLiteral("QRLabel_LHC");
inline const QString LabelPlatnost = QStringLiteral("QRLabel_plat");
inline const QString LabelNadpis = QStringLiteral("QRLabel1");
inline const QString LabelPlochy = QStringLiteral("QRLabel8");
inline const QString LabelNeuvedeneHS = QStringLiteral("QRLabel_NeuvHS");
inline const QString LabelNazev = QStringLiteral("QRLabNaz");
inline const QString LabelBeznyPrirust = QStringLiteral("QRLabelCBP");
inline const QString LabelPMP = QStringLiteral("QRLabelPMP");
inline const QString LabelCPP = QStringLiteral("QRLabelCPP");
/// The year labels of the task lists: the name and the year's index, 1 to 10.
[[nodiscard]] QString LabelRoku(int i);

/// The move of the tending list "Vychova Nebrik": 50 pixels of the design's 96 dpi.
inline constexpr double PosunNebrik = 50 * 25.4 / 96;

/// A label.
[[nodiscard]] ReportItem T(const QString &text, double x, ItemAlign align = L);
/// A field, its box 8 mm wide when centred and 12 mm when right-aligned.
[[nodiscard]] ReportItem P(const QString &pole, double x, ItemAlign align, const QString &maska = {});
/// A sum over the band's scope, boxed as a field.
[[nodiscard]] ReportItem S(const QString &pole, double x, ItemAlign align, const QString &maska = {});
[[nodiscard]] ReportBand Pas(double vyska, QList<ReportItem> polozky);
/// A portrait form with its title band `vyska` mm high: the unit's code and
/// name at 6 mm, the validity at `platnost` mm, the title (bold) under them at
/// `x` mm; the report font "Arial CE" 10 pt unless `pismo` names another.
[[nodiscard]] std::unique_ptr<BandReport> FormularSNadpisem(const QString &nadpis, double x, double vyska,
                                                            const QString &pismo = {}, int velikostNadpisu = 12,
                                                            double platnost = 130);

/// The form of that name; nullptr for a name no form has.
[[nodiscard]] std::unique_ptr<BandReport> VytvorFormular(QStringView jmeno);

// The forms of each family, by name; nullptr for a name of another family.
[[nodiscard]] std::unique_ptr<BandReport> FormularVysledku(QStringView jmeno);
[[nodiscard]] std::unique_ptr<BandReport> FormularUkolu(QStringView jmeno);
[[nodiscard]] std::unique_ptr<BandReport> FormularMZD(QStringView jmeno);

} // namespace qrformulare
