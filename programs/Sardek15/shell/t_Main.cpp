#include "programs/Sardek15/shell/t_Main.h"

#include "framework/elements/E_ClassBuilder.h"
#include "programs/Sardek15/shell/SP_Kont.h"

NEXOR_IMPLEMENT_CLASS(TMainTool, TOldMainTool, "t_Main")

void TMainTool::DeclareProperties(TPropertyBuilder<TMainTool> &) {}

QWidget *TMainTool::CreateMainForm()
{
    return new TSPX_Kont;
}
