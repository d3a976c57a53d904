#include "forest/unit/majitele/PripojeniMajitele.h"

#include "forest/model/obec/LesTabulky.h"
#include "forest/model/obec/LesniStringList.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QFileInfo>

NEXOR_IMPLEMENT_CLASS(TPripojeniMajitele, TObecnyLesniPrvek, "E_lesCel")

void TPripojeniMajitele::DeclareProperties(TPropertyBuilder<TPripojeniMajitele> &) {}

TPripojeniMajitele::TPripojeniMajitele() = default;

TPripojeniMajitele::~TPripojeniMajitele()
{
    // The cursor goes before the database it reads.
    mTabulkaNavratu.reset();
}

void TPripojeniMajitele::OtevriTabulku(const QString &Cesta)
{
    mTabulkaNavratu.reset();
    const QFileInfo soubor(Cesta);
    mDatabaze = std::make_unique<platform::data::Database>(QStringLiteral("Tb_Navrat"), soubor.absolutePath(),
                                                           nullptr, platform::data::Database::Access::ReadOnly);
    mTabulkaNavratu = mDatabaze->openTable(soubor.fileName());
    mTabulkaNavratu->close();
}

bool TPripojeniMajitele::PripojSekce(const QString &DezIni)
{
    TLesniStringListElement *navraty = NactiSekci(DezIni, QStringLiteral("Pripojeni_Navratu"));
    mSekceNavratu = navraty;
    // Without the section there is nothing to build the index from: that
    // ends the link as a failed index does, after the section's message.
    if (!mTabulkaNavratu || !navraty->StringListElement() ||
        !VytvorIndexTabulky(*mTabulkaNavratu, navraty->StringListElement(), QStringLiteral("NavVlast")))
        return false;
    mSekceCiselnikuMajitele = NactiSekci(DezIni, QStringLiteral("Pripojeni_CiselnikuMajitele"));
    return true;
}

TLesniStringListElement *TPripojeniMajitele::SekceNavratu() const
{
    return static_cast<TLesniStringListElement *>(mSekceNavratu.Get());
}

TLesniStringListElement *TPripojeniMajitele::SekceCiselnikuMajitele() const
{
    return static_cast<TLesniStringListElement *>(mSekceCiselnikuMajitele.Get());
}

TLesniStringListElement *TPripojeniMajitele::NactiSekci(const QString &DezIni, const QString &Sekce)
{
    TLesniStringListElement *sekce = NactiSekciIni(DezIni, Sekce);
    sekce->SetName(Sekce);
    SetNextElement(sekce);
    return sekce;
}
