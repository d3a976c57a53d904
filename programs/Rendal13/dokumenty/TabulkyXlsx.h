#pragma once

#include "programs/Rendal13/vypocet/SesityTabulek.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace platform::office {
class Workbook;
}

// The spreadsheet copies of the output tables: Tabulky.xlsx with the stand
// areas and Tabulky_skutp.xlsx with the actual areas, each with the sheets
// "Tezebni ukazatele" and "Tabulka_1" to "Tabulka_6" in that order.

inline const QString SouborTabulek = QStringLiteral("Tabulky.xlsx");
inline const QString SouborTabulekSkutecnych = QStringLiteral("Tabulky_skutp.xlsx");

/// The etat of the unit header (ETAT, ETAT_TO, ETAT_TV) as the unit's data
/// source holds it when table 1 is written.
using TEtatLHC = std::function<std::array<double, 3>()>;

class TTabulkyXlsx final : public TSesityTabulek
{
public:
    /// The workbooks are saved into `slozka()`, the work folder at the time.
    TTabulkyXlsx(std::function<QString()> slozka, TEtatLHC etat);
    ~TTabulkyXlsx() override;

    void Zacni(const TUdajeSeznamu &lhc, bool vybernyLes) override;
    void Tabulka2(const std::array<TStranaStupnu, 4> &matice) override;
    void Tabulka3(const TUdajeDrevin &drevin) override;
    void Tabulka4(const std::map<QString, TPlochyAZasoby> &tridyObmyti) override;
    void Tabulka5(const TTabulka5 &tabulka5) override;
    void Tabulka6(const std::map<int, TZaznamKatastru> &katastry) override;
    void Tabulka1(const std::array<TZaznamKategorie, KodyKategorii.size()> &kategorie) override;
    void TezebniUkazatele(const std::array<TBlokUkazatelu, 7> &bloky) override;
    /// Saves both workbooks, each through a temporary file; a workbook that
    /// cannot be written is told, and an older file stays whole.
    void Zavri() override;

    /// The workbook of the stand areas (false) or of the actual areas (true).
    [[nodiscard]] const platform::office::Workbook &Sesit(bool skutecne) const;

private:
    struct TSesit;
    template <typename F>
    void ZapisList(const QString &nazev, F &&zapis);

    std::function<QString()> mSlozka;
    TEtatLHC mEtat;
    std::array<std::unique_ptr<TSesit>, 2> mSesity;
    int mKodLHC = 0;
    QString mNazevLHC;
    bool mVybernyLes = false;
};
