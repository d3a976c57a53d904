#pragma once

#include <QString>

#include <array>
#include <functional>

class RendalContext;

namespace platform::ui {
class Progress;
}

// The Word documents of the output tables and lists: the list of outputs
// with their templates and documents, the choice kept in Rendal.ini, the run
// over the chosen outputs with a progress report that can stop it, and the
// join of the written tables into one document "Tabulky" + the computation
// stamp. Templates (.dotx) are read from "sablonyRendal" beside the
// program; documents (.docx) are written into the work folder.

inline constexpr int PocetDokumentuWordu = 19;
/// Items 0 to 7 are the tables, the only ones joined.
inline constexpr int PocetTabulekWordu = 8;

struct TPolozkaWordu
{
    QString popisek; ///< the caption, also the key of the saved choice
    QString sablona;
    QString dokument;
};

/// The 19 outputs in the order of the check list.
[[nodiscard]] const std::array<TPolozkaWordu, PocetDokumentuWordu> &SablonyWordu();

/// The step text the run shows while an item is written.
[[nodiscard]] QString KrokPolozkyWordu(int polozka);

/// The actual-area variant of a template or document name: "sk" before the
/// extension ("ftab2.dotx" gives "ftab2sk.dotx").
[[nodiscard]] QString VariantaSkutecnych(const QString &jmeno);

/// The choices of "Nastavení výstupů do dokumentu MS Word".
struct TNastaveniWordu
{
    /// "Ukládat jako jeden dokument".
    bool VseVJednom = false;
    /// "Zviditelnit zápis do  MS Word"; kept for the settings file only, as
    /// no outside word processor is driven.
    bool Viditelne = false;
    std::array<bool, PocetDokumentuWordu> Vybrane;
    TNastaveniWordu() { Vybrane.fill(true); }
};

/// From "Word nastaveni" and "Word seznam" of Rendal.ini: without a saved
/// choice every item is checked; otherwise exactly the items whose trimmed
/// caption is a key (without regard to case).
[[nodiscard]] TNastaveniWordu NactiNastaveniWordu(const QString &rendalIni);
/// Writes both sections; "Word seznam" is replaced by one key per checked
/// item, its caption, with the item's index.
void UlozNastaveniWordu(const QString &rendalIni, const TNastaveniWordu &nastaveni);

/// The template and the document of an item, stand or actual areas.
[[nodiscard]] QString CestaSablonyWordu(const RendalContext &kontext, int polozka, bool skutecne = false);
[[nodiscard]] QString CestaDokumentuWordu(const RendalContext &kontext, int polozka, bool skutecne = false);

class TDokumentyWord
{
public:
    /// Writes the documents of one item (both passes where it has two);
    /// throws platform::office::OfficeError with the user's message.
    using TZapis = std::function<void()>;

    explicit TDokumentyWord(const RendalContext &kontext) : mKontext(kontext) {}

    /// The writer of an item; an item without one cannot be chosen.
    void Registruj(int polozka, TZapis zapis);
    [[nodiscard]] bool MaZapis(int polozka) const { return bool(mZapisy[std::size_t(polozka)]); }
    [[nodiscard]] bool Probiha() const { return mProbiha; }
    /// The run's progress window while a run is in progress, whose text the
    /// lists carry on and whose stop they obey; nothing otherwise.
    [[nodiscard]] platform::ui::Progress *Prubeh() const { return mPrubeh; }

    /// "Dokumenty Word": nothing without a checked item that has a writer,
    /// nor while a run is in progress; "Dosud nebyl proveden výpočet !!!"
    /// when the work tables are not those of the loaded unit. Otherwise the
    /// checked items in order, each after its step text; a stop ends the run
    /// before the next item and skips the join. A writer's error, or one of
    /// the work table it reads, is told and ends the run; the documents
    /// written so far stay.
    void VytvorDokumenty(const TNastaveniWordu &nastaveni);
    /// Joins the checked tables written by the run, each after a next-page
    /// section break, into "Tabulky" + DatetimeName + ".docx". The stamp of
    /// Rendal.ini must be exactly ten digits, or nothing is written and the
    /// refusal is told. Whether the document was written.
    bool SpojDokumenty(const TNastaveniWordu &nastaveni);

private:
    const RendalContext &mKontext;
    std::array<TZapis, PocetDokumentuWordu> mZapisy;
    bool mProbiha = false;
    platform::ui::Progress *mPrubeh = nullptr;
};
