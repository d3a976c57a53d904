#pragma once

#include "platform/office/WordDocument.h"

#include <QString>

#include <memory>

class RendalContext;

namespace platform::canvas {
class ReportRow;
class ReportRows;
}
namespace platform::ui {
class Progress;
}

// The Word lists built from copies of their template: lists 8 to 15 here,
// 17 and 18 in WordSeznamy1718. Each is a new document, saved under its name
// before it is filled and again, whole, at the end; the template is only
// copied from. The rows are shown in the run's progress window (`prubeh`,
// none in a run without one), whose stop ends a list early: what was written
// is saved, marked "Sestava je nedokončená.". Errors are
// platform::office::OfficeError with the user's message.

/// The frame every list of copies shares.
class TSeznamWordu
{
public:
    /// Opens the item's template and makes its new document.
    TSeznamWordu(const RendalContext &kontext, int polozka, platform::ui::Progress *prubeh);

    [[nodiscard]] platform::office::WordDocument &Sablona() const { return *mSablona; }
    [[nodiscard]] platform::office::WordDocument &Dokument() const { return *mDokument; }
    [[nodiscard]] const QString &JmenoSablony() const { return mJmenoSablony; }

    /// The template's whole content after the document's, after a page
    /// break when `zlom`.
    void KopieSablony(bool zlom) const;
    /// The template's table-1 rows from `radek` to its last after the last
    /// row of table `tabulka`.
    void PridejRadek(int tabulka, int radek) const;
    /// The progress text of a row, " Záznam č.:" `citac` " / " `pocet`
    /// after the item's step; the window gets its chance to act.
    void UkazPrubeh(int citac, int pocet) const;
    /// Whether the stop was asked for; once asked, it stays.
    [[nodiscard]] bool Preruseno();
    /// Marks a stopped list and saves the document.
    void Dokonci();

private:
    QString mCesta;
    QString mJmenoSablony;
    QString mPredpona;
    platform::ui::Progress *mPrubeh;
    bool mPreruseno = false;
    std::unique_ptr<platform::office::WordDocument> mSablona;
    std::unique_ptr<platform::office::WordDocument> mDokument;
};

/// The unit's name and validity of a work-table row into cells (1, 1) and
/// (1, 3) of the table.
void ZapisHlavickuSeznamu(platform::office::WordDocument &d, int tabulka, const platform::canvas::ReportRow &z);
/// The same from the first row, when there is one.
void ZapisHlavickuSeznamu(platform::office::WordDocument &d, const platform::canvas::ReportRows &radky);

/// A number as "%10.<desetinna>f" with the decimal comma.
[[nodiscard]] QString CisloSeznamu(double hodnota, int desetinna = 2);

/// Lists 8 and 9 (TBMelDr1.DB): the storeys whose share of soil-improving
/// species is short of the required one, or (`prekroceno`) over it, as
/// OdchylkaMZD compares them; a copy of the table per forest authority.
void ZapisSestavuMZD(const RendalContext &kontext, const platform::canvas::ReportRows &radky, bool prekroceno,
                     platform::ui::Progress *prubeh);
/// Lists 10 and 11 (TBDuvTO.DB, or with `vcetneNeumistenych` TBDuvTO_N.DB):
/// the deviating regeneration fellings, a copy per provision and forest
/// authority.
void ZapisSestavuDuvTO(const RendalContext &kontext, const platform::canvas::ReportRows &radky,
                       bool vcetneNeumistenych, platform::ui::Progress *prubeh);
/// Lists 12 to 15 (TBHolina.DB), 12 + `druhZalesneni`: the afforestation
/// of every kind, of clear areas, beating up and from felling, with the
/// total area in the summary table. A template without that table is told
/// and the list goes without the total.
void ZapisSestavuZalesneni(const RendalContext &kontext, const platform::canvas::ReportRows &radky,
                           int druhZalesneni, platform::ui::Progress *prubeh);
