#include "programs/Quarnex15/pipelines/StavovyRadek.h"

TStavovyRadek::TStavovyRadek(TZobraz Zobraz, bool ZpracovatUdalosti)
    : mZobraz(std::move(Zobraz)), mZpracovatUdalosti(ZpracovatUdalosti)
{
}

void TStavovyRadek::setValue(int)
{
    ZpracujUdalosti();
}

void TStavovyRadek::setText(const QString &text)
{
    mText = text;
    if (mZobraz)
        mZobraz(text);
    ZpracujUdalosti();
}

void TStavovyRadek::ZpracujUdalosti() const
{
    if (mZpracovatUdalosti)
        platform::ui::interaction().processEvents();
}
