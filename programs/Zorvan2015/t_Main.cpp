/*
 * Creates the main window and turns four developer messages into tool calls. HandleMessage lets
 * TOldMainTool try a message first and looks at its own cases only if that left it unhandled. The
 * two explorers share ProhlizejModel and differ just in its last argument.
 */
#include "programs/Zorvan2015/t_Main.h"

#include "forest/ui/vyvoj/VyvojoveNastroje.h"
#include "framework/elements/E_ClassBuilder.h"
#include "programs/Zorvan2015/mainform/f_main.h"

NEXOR_IMPLEMENT_CLASS(TMainTool, TOldMainTool, "t_Main")

void TMainTool::DeclareProperties(TPropertyBuilder<TMainTool> &) {}

QWidget *TMainTool::CreateMainForm()
{
    return new TMainForm;
}

void TMainTool::HandleMessage(TNexorMessage &message, bool &handled)
{
    TOldMainTool::HandleMessage(message, handled);
    if (handled)
        return;
    switch (message.Message()) {
    case VyvojovaZprava::ExploreElement:
        ExploreElement(message);
        handled = true;
        break;
    case VyvojovaZprava::ExploreOwners:
        ExploreOwners(message);
        handled = true;
        break;
    case VyvojovaZprava::EditProperties:
        EditProperties(message, handled);
        break;
    case VyvojovaZprava::OpenScriptDialog:
        OpenScriptDialog(message);
        handled = true;
        break;
    default:
        break;
    }
}

void TMainTool::ExploreElement(TNexorMessage &message)
{
    ProhlizejModel(*this, message.Data(), false);
}

void TMainTool::ExploreOwners(TNexorMessage &message)
{
    ProhlizejModel(*this, message.Data(), true);
}

// Gets the handled flag itself, unlike the other handlers, so an override can decide whether the
// message counts as taken. The flag is set before the editor is called.
void TMainTool::EditProperties(TNexorMessage &message, bool &handled)
{
    handled = true;
    UpravVlastnosti(*this, message.Data());
}

void TMainTool::OpenScriptDialog(TNexorMessage &message)
{
    OtevriSkriptovyDialog(message.Data());
}
