#include "forest/ui/vyvoj/T_Explor.h"

#include "forest/ui/vyvoj/f_Explor.h"
#include "framework/elements/E_ClassBuilder.h"

NEXOR_IMPLEMENT_CLASS(TExplorer, TTool, "T_Explor")

void TExplorer::DeclareProperties(TPropertyBuilder<TExplorer> &p)
{
    p.Boolean("Modal", &TExplorer::Modal, &TExplorer::SetModal);
    p.Integer("Left", &TExplorer::GetLeft, &TExplorer::SetLeft);
    p.Integer("Top", &TExplorer::GetTop, &TExplorer::SetTop);
    p.Integer("Width", &TExplorer::GetWidth, &TExplorer::SetWidth);
    p.Integer("Height", &TExplorer::GetHeight, &TExplorer::SetHeight);
    p.String("Caption", &TExplorer::GetCaption, &TExplorer::SetCaption);
    p.Boolean("ShowOwners", &TExplorer::ShowOwners, &TExplorer::SetShowOwners);
    p.Boolean("DontShowList", &TExplorer::DontShowList, &TExplorer::SetDontShowList);
}

TExplorer::TExplorer() = default;

TExplorer::~TExplorer()
{
    delete mOkno.data();
}

TExplorerForm *TExplorer::Form()
{
    if (!mOkno)
        mOkno = new TExplorerForm(*this);
    return mOkno;
}

qint32 TExplorer::GetLeft() { return Form()->x(); }
qint32 TExplorer::GetTop() { return Form()->y(); }
qint32 TExplorer::GetWidth() { return Form()->width(); }
qint32 TExplorer::GetHeight() { return Form()->height(); }
void TExplorer::SetLeft(qint32 value) { Form()->move(value, Form()->y()); }
void TExplorer::SetTop(qint32 value) { Form()->move(Form()->x(), value); }
void TExplorer::SetWidth(qint32 value) { Form()->resize(value, Form()->height()); }
void TExplorer::SetHeight(qint32 value) { Form()->resize(Form()->width(), value); }
QString TExplorer::GetCaption() { return Form()->windowTitle(); }
void TExplorer::SetCaption(const QString &value) { Form()->setWindowTitle(value); }

void TExplorer::Execute()
{
    if (!Input())
        return;
    TTool::Execute();
    TExplorerForm &okno = *Form();
    okno.NastavVlastniky(mShowOwners);
    okno.SkryjSeznam(mDontShowList);
    okno.PridejKoren(Input());
    if (mModal) {
        okno.setWindowModality(Qt::ApplicationModal);
        okno.show();
    } else {
        okno.show();
    }
}
