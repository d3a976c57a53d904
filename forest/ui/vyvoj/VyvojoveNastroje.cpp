/*
 * Creates developer tools over a given element; the explorer and the property editor are
 * registered with the main tool before they are executed, and a null element opens neither.
 */
#include "forest/ui/vyvoj/VyvojoveNastroje.h"

#include "forest/ui/vyvoj/TCommandLineDlg.h"
#include "forest/ui/vyvoj/T_EdiPro.h"
#include "forest/ui/vyvoj/T_Explor.h"

void ProhlizejModel(TTechnology &mainTool, TElement *element, bool owners)
{
    if (!element)
        return;
    auto *explorer = new TExplorer;
    explorer->SetInput(element);
    mainTool.AddTool(explorer);
    // Set before Execute, which passes the direction to the window ahead of the root.
    if (owners) {
        explorer->SetShowOwners(true);
        explorer->SetCaption(QStringLiteral("Model vlastníků"));
    }
    explorer->Execute();
}

void UpravVlastnosti(TTechnology &mainTool, TElement *element)
{
    if (!element)
        return;
    auto *editor = new TObjectPropertyEditor;
    mainTool.AddTool(editor);
    editor->SetInput(element);
    editor->Execute();
}

TCommandLineDlg *OtevriSkriptovyDialog(TElement *element)
{
    auto *dialog = new TCommandLineDlg;
    dialog->SetWorld(element);
    dialog->show();
    return dialog;
}
