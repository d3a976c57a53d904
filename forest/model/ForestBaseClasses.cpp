/*
 * Registers seven forest element classes with the element framework, after the framework's own
 * classes, so that registration functions building on them can call it first.
 */
#include "forest/model/ForestBaseClasses.h"

#include "forest/model/ELesObecVlastnosti.h"
#include "forest/model/LesniStringList.h"
#include "framework/E_Class.h"
#include "framework/FrameworkClasses.h"

#include <mutex>

void RegisterForestBaseClasses()
{
    static std::once_flag once;
    // If a registration throws, the flag stays unset and the next call repeats the block.
    std::call_once(once, [] {
        RegisterFrameworkClasses();
        for (const TElementClass *cls :
             {&TVlastnosti::StaticClass(), &TVlastnostiMN::StaticClass(), &TVlastnostiSloupcu::StaticClass(),
              &TVlastnostiSloupcuMN::StaticClass(), &TObecnyLesniPrvek::StaticClass(),
              &TLesniMnozina::StaticClass(), &TLesniStringListElement::StaticClass()})
            RegisterElementClass(*cls);
    });
}
