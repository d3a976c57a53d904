/*
 * Enters the element classes of compiled programs, from operators and variables to blocks and
 * lines, in the class registry through RegisterElementClass. The framework's own classes are
 * registered first, in the same guarded step, so a caller needs only this one function.
 */
#include "script/nxl/NxlClasses.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/FrameworkClasses.h"
#include "script/nxl/T_NxlElemOper.h"
#include "script/nxl/T_NxlLines.h"
#include "script/nxl/T_NxlVars.h"

#include <mutex>

void RegisterNxlClasses()
{
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished, so none returns with the list
    // half registered. If the registration throws, the flag stays unset and the next call starts
    // again from the beginning.
    std::call_once(once, [] {
        RegisterFrameworkClasses();
        // Holds pointers because an initializer list cannot hold references. A class added to the
        // run-time trees needs its entry here to be registered by this function.
        for (const TElementClass *cls :
             {&TNxlOperator::StaticClass(), &TNxlPtrOperator::StaticClass(), &TNxlTwoPtrOperator::StaticClass(),
              &TNxlConst::StaticClass(), &TNxlUnMinus::StaticClass(), &TNxlNot::StaticClass(),
              &TNxlPlus::StaticClass(), &TNxlMinus::StaticClass(), &TNxlKrat::StaticClass(),
              &TNxlDeleno::StaticClass(), &TNxlMod::StaticClass(), &TNxlDiv::StaticClass(),
              &TNxlAnd::StaticClass(), &TNxlOr::StaticClass(), &TNxlCompare::StaticClass(),
              &TNxlVetsi::StaticClass(), &TNxlMensi::StaticClass(), &TNxlVetsiRovno::StaticClass(),
              &TNxlMensiRovno::StaticClass(), &TNxlRovno::StaticClass(), &TNxlRuzne::StaticClass(),
              &TVarInfo::StaticClass(), &TNxlStack::StaticClass(), &TNxlLine::StaticClass(),
              &TNxlBlock::StaticClass(), &TParametr::StaticClass(), &TNxlProc::StaticClass(),
              &TNxlFunc::StaticClass(), &TNxlProgram::StaticClass(), &TCaller::StaticClass(),
              &TProcCaller::StaticClass(), &TVariable::StaticClass(), &TNormalVariable::StaticClass(),
              &TCalledVariable::StaticClass(), &TPropVariable::StaticClass(), &TElementOperator::StaticClass(),
              &TOwnerOperator::StaticClass(), &TElementByNumberOperator::StaticClass(),
              &TOwnerByNumberOperator::StaticClass(), &TToolInputInfo::StaticClass(),
              &TToolOperator::StaticClass(), &TAssignLine::StaticClass(), &TExprLine::StaticClass(),
              &TIfLine::StaticClass(), &TForLine::StaticClass(), &TWhileLine::StaticClass(),
              &TRepeatline::StaticClass(), &TCaseLine::StaticClass(), &TProtectBlock::StaticClass()})
            RegisterElementClass(*cls);
    });
}
