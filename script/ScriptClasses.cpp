#include "script/ScriptClasses.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/FrameworkClasses.h"
#include "script/E_props.h"
#include "script/T_cmdln.h"
#include "script/T_cmdlnFlow.h"
#include "script/T_cmdlnSorted.h"

#include <mutex>

void RegisterScriptClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterFrameworkClasses();
        for (const TElementClass *cls :
             {&TCommandLine::StaticClass(), &TSortedEntity::StaticClass(), &TFlowInfo::StaticClass(),
              &TElementVar::StaticClass(), &TProperty::StaticClass(), &TInstanceProperties::StaticClass(),
              &TProperties::StaticClass(), &TDynamicProperties::StaticClass()})
            RegisterElementClass(*cls);
    });
}
