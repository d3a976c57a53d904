#include "programs/Zorvan2015/t_Main.h"

#include "framework/elements/E_ClassBuilder.h"
#include "programs/Zorvan2015/mainform/f_main.h"

NEXOR_IMPLEMENT_CLASS(TMainTool, TOldMainTool, "t_Main")

void TMainTool::DeclareProperties(TPropertyBuilder<TMainTool> &) {}

QWidget *TMainTool::CreateMainForm()
{
    return new TMainForm;
}
