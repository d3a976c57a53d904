#include "forest/model/obec/ForestBaseClasses.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/obec/LesniStringList.h"
#include "forest/model/obec/PrvekNaTrideni.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/FrameworkClasses.h"

#include <mutex>

void RegisterForestBaseClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterFrameworkClasses();
        for (const TElementClass *cls :
             {&TVlastnosti::StaticClass(), &TVlastnostiMN::StaticClass(), &TVlastnostiSloupcu::StaticClass(),
              &TVlastnostiSloupcuMN::StaticClass(), &TObecnyLesniPrvek::StaticClass(),
              &TLesniMnozina::StaticClass(), &TLesniStringListElement::StaticClass(),
              &TPrvekNaTrideni::StaticClass()})
            RegisterElementClass(*cls);
    });
}
