#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "framework/elements/E_Class.h"
#include "platform/ui/SessionState.h"

#include <mutex>

TPrepinaceModelu &PrepinaceModelu()
{
    return platform::ui::SessionState::instance().slot<TPrepinaceModelu>();
}

void RegisterLesOddClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterLesCisOrClasses();
        RegisterCiselnikClasses();
        for (const TElementClass *cls :
             {&TEtaz::StaticClass(), &TDrevina::StaticClass(), &TDrevinaMN::StaticClass(),
              &TPoskozeni::StaticClass(), &TZalesneniMN::StaticClass(), &TZalesneni::StaticClass(),
              &TPorostniSkupinaMoje::StaticClass(), &TZvlSt::StaticClass(), &TKategorie1::StaticClass(),
              &TDilecMoje::StaticClass(), &TPorostMoje::StaticClass(), &TOddeleniMoje::StaticClass(),
              &TLHCMoje::StaticClass(), &TBezlesi::StaticClass(), &TJinyPozemek::StaticClass(),
              &TOstatni::StaticClass()})
            RegisterElementClass(*cls);
    });
}

TZasobySKurou::TZasobySKurou()
{
    // The switches found once: every stock computation of a run starts here.
    TPrepinaceModelu &prepinace = PrepinaceModelu();
    mPuvodni = prepinace.ZasobyBezKury;
    prepinace.ZasobyBezKury = false;
}

TZasobySKurou::~TZasobySKurou()
{
    PrepinaceModelu().ZasobyBezKury = mPuvodni;
}
