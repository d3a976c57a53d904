/*
 * Opens an explorer window over the tool's input element and passes the three published settings
 * on to it each time the tool is executed.
 */
#include "forest/ui/vyvoj/T_Explor.h"

#include "forest/ui/vyvoj/f_Explor.h"
#include "framework/elements/E_ClassBuilder.h"

NEXOR_IMPLEMENT_CLASS(TExplorer, TNastrojSOknem, "T_Explor")

void TExplorer::DeclareProperties(TPropertyBuilder<TExplorer> &p)
{
    p.Boolean("Modal", &TExplorer::Modal, &TExplorer::SetModal);
    p.Boolean("ShowOwners", &TExplorer::ShowOwners, &TExplorer::SetShowOwners);
    p.Boolean("DontShowList", &TExplorer::DontShowList, &TExplorer::SetDontShowList);
}

TExplorer::TExplorer() = default;

TExplorer::~TExplorer()
{
    // The window frees itself on close, which clears the guarded pointer, so this deletes either a
    // live window or nothing.
    delete mOkno.data();
}

TExplorerForm *TExplorer::Form()
{
    if (!mOkno)
        mOkno = new TExplorerForm(*this);
    return mOkno;
}

QWidget &TExplorer::Okno()
{
    return *Form();
}

void TExplorer::Execute()
{
    if (!Input())
        return;
    TTool::Execute();
    TExplorerForm &okno = *Form();
    // Direction and list visibility come before the root, because adding the root already reads
    // its neighbours.
    okno.NastavVlastniky(mShowOwners);
    okno.SkryjSeznam(mDontShowList);
    okno.PridejKoren(Input());
    if (mModal)
        okno.setWindowModality(Qt::ApplicationModal);
    okno.show();
}
