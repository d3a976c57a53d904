#include "programs/Quarnex15/pipelines/StavovyRadek.h"

TStavovyRadek::TStavovyRadek(TZobraz Zobraz, bool ZpracovatUdalosti)
    : mZobraz(std::move(Zobraz)), mZpracovatUdalosti(ZpracovatUdalosti)
{
}

void TStavovyRadek::setValue(int)
{
    ZpracujUdalosti();
}

namespace {

/// How often a window's line takes a text during a run: as often as the
/// interaction service lets the window paint.
constexpr qint64 OdstupTextuMs = 40;

} // namespace

void TStavovyRadek::setText(const QString &text)
{
    mText = text;
    if (mBeh && mZpracovatUdalosti && mZobrazeno.isValid() && mZobrazeno.elapsed() < OdstupTextuMs)
        mCeka = true;
    else
        Zobraz();
    ZpracujUdalosti();
}

void TStavovyRadek::DokonciBeh()
{
    mBeh = false;
    if (mCeka)
        Zobraz();
}

void TStavovyRadek::Zobraz()
{
    mCeka = false;
    mZobrazeno.start();
    if (mZobraz)
        mZobraz(mText);
}

void TStavovyRadek::ZpracujUdalosti() const
{
    if (mZpracovatUdalosti)
        platform::ui::interaction().processEvents();
}
