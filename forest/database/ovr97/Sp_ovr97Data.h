#pragma once

// The state of one module of the older stand database, shared by its source files.

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/Kfindtab.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <array>

struct TOvr97::Data
{
    QString SlozkaDat;
    QString SlozkaDez;
    /// Before the cursors, so that they go first.
    std::unique_ptr<platform::data::Database> DB_zr;
    std::unique_ptr<platform::data::Database> DB_ph;
    std::unique_ptr<platform::data::Database> Db_cisel;
    std::array<std::unique_ptr<platform::data::Table>, size_t(TKomponentaOvr97::Pocet)> Kurzory;
    /// Over TB_ID; after the cursors, so that it goes first.
    std::unique_ptr<TCitacID> CitacID;
    std::unique_ptr<TKSekvenFind> Find_NAVRH;
    std::unique_ptr<TKSekvenFind> Find_TEZOB;
    std::unique_ptr<TMapySloupcu> MapySloupcu;
};
