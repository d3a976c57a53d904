/*
 * Registers the element classes that the shared windows need, once per process however often it is
 * called. The base and script classes go first, then those listed here; a further class of these
 * windows joins the list.
 */
#include "forest/ui/nastroje/ForestUiClasses.h"

#include "forest/model/obec/ForestBaseClasses.h"
#include "forest/ui/kursor/EKursorTridy.h"
#include "forest/ui/nastroje/T_maintl.h"
#include "forest/ui/vyvoj/T_EdiPro.h"
#include "forest/ui/vyvoj/T_Explor.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "framework/elements/E_Class.h"
#include "script/ScriptClasses.h"

#include <mutex>

void RegisterForestUiClasses()
{
    static std::once_flag once;
    // Concurrent callers wait until the first has finished. If a registration throws, the flag
    // stays unset and the next call runs the whole block again.
    std::call_once(once, [] {
        RegisterForestBaseClasses();
        RegisterScriptClasses();
        for (const TElementClass *cls :
             {&TStringGridMujElement::StaticClass(), &TStringGridMujJednoPoleElement::StaticClass(),
              &TOldMainTool::StaticClass(), &TPohybKurzoru::StaticClass(), &TPodminkaSkoku::StaticClass(),
              &TAkcePoExitu::StaticClass(), &TAkcePoEntru::StaticClass(), &TAkcePoEntruIhned::StaticClass(),
              &TOkynkoTlacitko::StaticClass(), &TObjectPropertyEditor::StaticClass(), &TExplorer::StaticClass()})
            RegisterElementClass(*cls);
    });
}
