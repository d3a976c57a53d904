#pragma once

#include <QString>

class RendalContext;
struct TUdajeSeznamu;

namespace platform::canvas {
class ReportRows;
}
namespace platform::office {
class RtfLines;
}

// The lists of the management plan as RTF documents: each list a document
// of lines with tab stops (in points), sizes, bold and underline, the title
// block centred, written from its work table in the table's order.

/// The final fellings that need the authority's consent (TBDuvTO.DB, or
/// TBDuvTO_N.DB with the unplaced fellings), a titled group per paragraph
/// of the law.
[[nodiscard]] platform::office::RtfLines VytvorDuvTO(const platform::canvas::ReportRows &radky, bool neumistene);
/// The storeys whose share of soil-improving and stabilising species is
/// below the required one (TBMelDr1.DB), compared as OdchylkaMZD compares.
[[nodiscard]] platform::office::RtfLines VytvorMelDr(const platform::canvas::ReportRows &radky);
/// Afforestation by species (TBZalDre.DB in code order) with the totals of
/// conifers and broadleaves.
[[nodiscard]] platform::office::RtfLines VytvorZalDr(const platform::canvas::ReportRows &radky);
/// Planned afforestation (TBHolina.DB) of a kind: 0 all, 1 clear areas,
/// 2 beating up, 3 from placed fellings.
[[nodiscard]] platform::office::RtfLines VytvorZales(const platform::canvas::ReportRows &radky, int druh);
/// The phenotypically valuable stands (TBGenKl.DB).
[[nodiscard]] platform::office::RtfLines VytvorGenKl(const platform::canvas::ReportRows &radky);
/// The minimum extent of tending up to 40 years (TABVYCHO.DB), summed per
/// compartment and in total; the unit name and validity head it.
[[nodiscard]] platform::office::RtfLines VytvorVychova(const platform::canvas::ReportRows &radky,
                                                       const QString &nazevLHC, const QString &platnost);

/// The file names of the lists.
[[nodiscard]] QString SouborDuvTO(bool neumistene);
[[nodiscard]] QString SouborZales(int druh);

/// Every list from the work tables of the context's work folder into that
/// folder, in the computation's order, each file replaced whole. A list
/// whose table cannot be read or whose file cannot be written is told and
/// leaves no file; the others are still written.
void UlozSestavyRTF(const RendalContext &kontext, const TUdajeSeznamu &lhc);
