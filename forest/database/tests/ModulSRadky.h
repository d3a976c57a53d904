#pragma once

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/RadkyOvr98.h"
#include "forest/database/tests/SlozkyOvr98.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// A stand database module opened on rows written straight into the tables of
// a data folder made from the catalogue: the fixture of the row operations
// and of the level readers and writers.
class ModulSRadky : public ::testing::Test
{
protected:
    /// The templates in the layout of these editions (a mask of TVydani).
    explicit ModulSRadky(unsigned Vydani = 0)
        : mSlozky(Vydani)
    {
        RegisterLesOddClasses();
    }

    /// Writes the rows, then opens the module.
    void Otevri(const std::function<void(TRadkyOvr98 &)> &Zapis)
    {
        {
            TRadkyOvr98 radky(mSlozky.Data());
            Zapis(radky);
        }
        mOvr.emplace();
    }

    /// Writes a table of the data folder anew, empty, with the catalogue's
    /// columns but `Bez` and with `Navic`: the layouts of other programs.
    void PrepisTabulku(const QString &Soubor, const QStringList &Bez, const platform::data::FieldDefs &Navic = {}) const
    {
        platform::data::Database data(QStringLiteral("DB_QV98"), mSlozky.Data());
        const TTabulkaKatalogu &tabulka = *TabulkaKatalogu(Soubor);
        platform::data::FieldDefs pole;
        for (const auto &sloupec : PoleTabulky(tabulka, 0))
            if (!Bez.contains(sloupec.name, Qt::CaseInsensitive))
                pole.append(sloupec);
        data.deleteTable(Soubor);
        (void)data.createTable(Soubor, pole + Navic, tabulka.Klic);
    }

    [[nodiscard]] platform::data::Table &T(TKomponentaOvr98 Komponenta) const { return *mOvr->Tabulka(Komponenta); }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TSlozkyOvr98 mSlozky;
    std::optional<TOvr98> mOvr;
};
