#pragma once

#include "programs/Rendal13/vypocet/Akumulatory.h"

struct TUdajeSeznamu;

// The spreadsheet copies of the tables ("Výsledné tabulky ukládat do
// excelovského souboru XLS"): each work-table writer hands its sums to the
// workbook writer after its work table is written, tables 2 to 6 first and
// table 1 with the felling indicators last, which save the workbooks.

class TSesityTabulek
{
public:
    virtual ~TSesityTabulek() = default;
    /// Before the tables: the computed unit, and whether a stand group of it
    /// lies in selection forest.
    virtual void Zacni(const TUdajeSeznamu &lhc, bool vybernyLes) = 0;
    virtual void Tabulka2(const std::array<TStranaStupnu, 4> &matice) = 0;
    virtual void Tabulka3(const TUdajeDrevin &drevin) = 0;
    virtual void Tabulka4(const std::map<QString, TPlochyAZasoby> &tridyObmyti) = 0;
    virtual void Tabulka5(const TTabulka5 &tabulka5) = 0;
    virtual void Tabulka6(const std::map<int, TZaznamKatastru> &katastry) = 0;
    virtual void Tabulka1(const std::array<TZaznamKategorie, KodyKategorii.size()> &kategorie) = 0;
    virtual void TezebniUkazatele(const std::array<TBlokUkazatelu, 7> &bloky) = 0;
    /// After every table: the workbooks are complete.
    virtual void Zavri() = 0;
};
