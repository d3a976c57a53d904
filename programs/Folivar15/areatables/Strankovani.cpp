#include "programs/Folivar15/areatables/Strankovani.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

using namespace platform::canvas;

TStrankovani::TStrankovani(Canvas &platno, bool naTiskarnu) : mPlatno(platno), mNaTiskarnu(naTiskarnu) {}

TStrankovani::~TStrankovani() = default;

Canvas &TStrankovani::Platno()
{
    if (mVystup)
        return mPlatno;
    if (!mMerici)
        mMerici = std::make_unique<MeasuringCanvas>(mPlatno.pixelsPerInch());
    return *mMerici;
}

void TStrankovani::Konec()
{
    if (mNaTiskarnu) {
        if (mVystup)
            PrinterF().NewPage();
    } else if (auto *nahled = dynamic_cast<RecordingCanvas *>(&mPlatno)) {
        nahled->newPage();
    }
    platform::ui::interaction().processEvents();
}

void ZapisZaznam(platform::data::Table &tabulka, const TZaznam &hodnoty)
{
    tabulka.append();
    for (const auto &[pole, hodnota] : hodnoty) {
        const int i = tabulka.fieldIndex(pole);
        if (i < 0)
            continue;
        const platform::data::FieldDef &definice = tabulka.fields()[i];
        if (definice.type == platform::data::FieldType::String && definice.size > 0)
            tabulka.setValue(i, hodnota.toString().left(definice.size));
        else
            tabulka.setValue(i, hodnota);
    }
    tabulka.post();
}
