#include "forest/unit/majitele/Majitel.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {
const char *const Jednotka = "Majitel";
}

NEXOR_IMPLEMENT_CLASS(TMajitel, TObecnyLesniPrvek, Jednotka)

void TMajitel::DeclareProperties(TPropertyBuilder<TMajitel> &) {}

TOddeleniMN *TMajitel::OddeleniMN()
{
    if (TElement *oddeleni = mOddeleniMN.Get())
        return static_cast<TOddeleniMN *>(oddeleni);
    auto *oddeleni = new TOddeleniMN;
    PridejPomocneDite(oddeleni);
    mOddeleniMN = oddeleni;
    return oddeleni;
}

NEXOR_IMPLEMENT_CLASS(TMajitelMN, TLesniMnozina, Jednotka)

void TMajitelMN::DeclareProperties(TPropertyBuilder<TMajitelMN> &) {}

TMajitelMN::TMajitelMN() : TLesniMnozina(TMajitel::StaticClass(), QStringLiteral("Majitel"))
{
    SetNechavatJenJedenPrvek(true);
}

QString MajitelKlic(qint32 MAJ_DRUH, qint32 MAJ_KOD)
{
    return QString::number(qint64(MAJ_DRUH) * 100000 + MAJ_KOD);
}

TMajitelMN &MajitelMN(TLHC &LHC)
{
    if (auto *majitele = static_cast<TMajitelMN *>(LHC.FindElementByClass(TMajitelMN::StaticClass())))
        return *majitele;
    auto *majitele = new TMajitelMN;
    LHC.PridejPomocneDite(majitele);
    return *majitele;
}

TMajitel *AktualniMajitel(TLHC &LHC)
{
    return static_cast<TMajitel *>(MajitelMN(LHC).AktualniPrvek());
}
