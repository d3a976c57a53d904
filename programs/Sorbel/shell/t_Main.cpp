/*
 * Registers TMainTool with the framework as "t_Main" and creates its main window, which gets the
 * path of its settings file and the suite folder from Places.
 */
#include "programs/Sorbel/shell/t_Main.h"

#include "framework/elements/E_ClassBuilder.h"
#include "programs/Sorbel/databaze/SorSlozka.h"
#include "programs/Sorbel/shell/USorMenu.h"
#include "platform/text/Places.h"

NEXOR_IMPLEMENT_CLASS(TMainTool, TOldMainTool, "t_Main")

void TMainTool::DeclareProperties(TPropertyBuilder<TMainTool> &) {}

QWidget *TMainTool::CreateMainForm()
{
    const platform::text::Places &mista = platform::text::Places::forApplication();
    return new sorbel::TFSorMenu(mista.settingsFile(sorbel::NastaveniSorbelu), mista.suiteFolder());
}
