#pragma once

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "framework/elements/Worlds.h"

#include <memory>

// What the data-entry window needs around it in a benchmark, as the program
// sets it up: the classes of its elements, the world, and the save settings
// (saving by compartment).

namespace lesodd_bench {

/// Sets it up; the world goes with the object.
class TProstrediZorvanu
{
public:
    TProstrediZorvanu()
    {
        RegisterForestUiClasses();
        RegisterLesOddClasses();
        SetTheWorld(mSvet.get());
        TNastaveniUkladani &nastaveni = NastaveniUkladani();
        nastaveni.Nacteno = true;
        nastaveni.UkladatNaDiskPo = QStringLiteral("Oddeleni");
    }
    ~TProstrediZorvanu() { SetTheWorld(nullptr); }
    TProstrediZorvanu(const TProstrediZorvanu &) = delete;
    TProstrediZorvanu &operator=(const TProstrediZorvanu &) = delete;

private:
    std::unique_ptr<DEDEDirar> mSvet = std::make_unique<DEDEDirar>();
};

} // namespace lesodd_bench
