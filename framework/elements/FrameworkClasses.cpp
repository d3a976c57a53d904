/*
 * Fills the class registry with the framework's classes and states for the listed ones where they
 * may be used. A local table covers the classes that need no more than a class object and a use;
 * after it, one function per group registers the rest. Both parts run inside a single call_once,
 * which gives them a fixed order.
 */
#include "framework/elements/FrameworkClasses.h"

#include "framework/elements/E_Class.h"
#include "framework/system/E_Colors.h"
#include "framework/expressions/E_Expression.h"
#include "framework/system/E_Files.h"
#include "framework/geometry/E_Geometry.h"
#include "framework/system/E_Memory.h"
#include "framework/devices/E_Page.h"
#include "framework/geometry/E_Rect.h"
#include "framework/devices/E_TextDevices.h"
#include "framework/system/E_Time.h"
#include "framework/elements/E_type.h"
#include "framework/devices/T_DeviceTool.h"
#include "framework/devices/T_Interpret.h"
#include "framework/devices/T_InterpretScript.h"
#include "framework/streams/T_OldStream.h"
#include "framework/tools/T_Recurs.h"
#include "framework/expressions/T_Select.h"
#include "framework/streams/T_loader.h"
#include "framework/streams/T_saver.h"
#include "framework/elements/T_type.h"
#include "framework/elements/Worlds.h"
#include "framework/elements/e_SysReg.h"
#include "framework/tools/e_ToolModel.h"

#include <mutex>

// When several threads arrive together, one runs the body and the others wait until it is done. If
// the body throws, the flag stays unset and the next call starts again from the first entry, so
// classes registered before the throw are passed to the registry a second time.
void RegisterFrameworkClasses()
{
    static std::once_flag once;
    // Nothing called in here may call RegisterFrameworkClasses again: a nested call on the same
    // flag would wait for itself.
    std::call_once(once, [] {
        struct Entry
        {
            const TElementClass &cls;
            // An entry that gives only a class gets Anywhere, as {TTool::StaticClass()} does,
            // while TLoad names TrustedOnly itself. A new class that reads or writes files needs
            // the second value spelled out, or it is registered without that limit.
            TClassUse use = TClassUse::Anywhere;
        };
        // Unit by unit, in each unit's order of registration.
        const Entry entries[] = {
            // E_type
            {TTypeElement::StaticClass()},
            {TBooleanElement::StaticClass()},
            {TCharElement::StaticClass()},
            {TByteElement::StaticClass()},
            {TFloatElement::StaticClass()},
            {TIntegerListElement::StaticClass()},
            {TStringElement::StaticClass()},
            {TIntegerElement::StaticClass()},
            {TPointerElement::StaticClass()},
            {TStringListElement::StaticClass()},
            {TPathElement::StaticClass()},
            {TPropertyList::StaticClass()},
            // Tools
            {TProgressMessage::StaticClass()},
            {TToolProperties::StaticClass()},
            {TTool::StaticClass()},
            {TResultTool::StaticClass()},
            {TBooleanTool::StaticClass()},
            {TTechnology::StaticClass()},
            {TSeqTechnology::StaticClass()},
            {TSelectTechnology::StaticClass()},
            // T_Recurs
            {TRecursorWithTools::StaticClass()},
            // T_type: writes settings files
            {TIniFileTool::StaticClass(), TClassUse::TrustedOnly},
            // T_loader, T_saver: read and write files
            {TLoad::StaticClass(), TClassUse::TrustedOnly},
            {TSave::StaticClass(), TClassUse::TrustedOnly},
            // T_OldStream: the older stream, read and written from and to files
            {TLoader::StaticClass(), TClassUse::TrustedOnly},
            {TSaver::StaticClass(), TClassUse::TrustedOnly},
            // e_ElementModel
            {TModelLink::StaticClass()},
            {TSourceModelLink::StaticClass()},
            {TDestinationModelLink::StaticClass()},
            {TPropertyModel::StaticClass()},
            {TModelProperties::StaticClass()},
            {TElementModel::StaticClass()},
            // e_ToolModel
            {TToolModel::StaticClass()},
            // e_SysReg
            {TSystemRegister::StaticClass()},
            {TRegisterClassModel::StaticClass()},
            {TRegisterClassModels::StaticClass()},
            {TRegisterPropertyModel::StaticClass()},
            // Worlds
            {TObjectModel::StaticClass()},
            {TWorld::StaticClass()},
            // E_Colors
            {TRGB_Color::StaticClass()},
            {TColorPalette::StaticClass()},
            {TMemoryElement::StaticClass()},
            {TTimeElement::StaticClass()},
            {TDeviceTool::StaticClass()},
        };
        for (const Entry &entry : entries)
            RegisterElementClass(entry.cls, entry.use);
        // These follow the table, so the classes listed there, such as TTypeElement and TTool,
        // have already been passed to the registry when the group functions run.
        RegisterRectClasses();
        RegisterPageClasses();
        RegisterGeometryClasses();
        RegisterFileClasses();
        RegisterExpressionClasses();
        RegisterSelectorClasses();
        RegisterTextDeviceClasses();
        RegisterInterpretClasses();
        RegisterInterpretScriptClasses();
    });
}
