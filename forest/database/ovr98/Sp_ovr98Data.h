#pragma once

// The state of one stand database module, shared by its source files.

#include "forest/database/ovr98/Kfindtab.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QStringList>

#include <array>

struct TOvr98::Data
{
    QString SlozkaDat;
    QString SlozkaDez;
    /// Before the cursors, so that they go first.
    std::unique_ptr<platform::data::Database> DB_zr98;
    std::unique_ptr<platform::data::Database> DB_ph98;
    std::unique_ptr<platform::data::Database> Db_cisel98;
    std::array<std::unique_ptr<platform::data::Table>, size_t(TKomponentaOvr98::Pocet)> Kurzory;
    std::array<QString, size_t(TKomponentaOvr98::Pocet)> Soubory;
    /// Over TB_ID; after the cursors, so that it goes first.
    std::unique_ptr<TCitacID> CitacID;
    std::array<std::unique_ptr<TKSekvenFind>, size_t(THledacOvr98::Pocet)> Hledace;
    std::function<void()> HakEtaze;
    /// Made on first use, once the editions are known.
    std::unique_ptr<TMapySloupcu> MapySloupcu;

    bool VerzeProNarodniPark = false;
    bool VerzeProSLPZelvory = false;
    bool VerzeProHOVAL = false;
    bool VerzeProJelmensko = false;
    TZpusobVyplneniPovinnehoMZD ZpusobMZD = TZpusobVyplneniPovinnehoMZD::normalne;
    bool StaryFormatEtazi = false;
    bool PovolitStaryFormatEtazi = true;

    /// Tables whose upgrade failed: told once, not tried again.
    QStringList Neupravitelne;
};
