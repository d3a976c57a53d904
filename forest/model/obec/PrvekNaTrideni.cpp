#include "forest/model/obec/PrvekNaTrideni.h"

#include "framework/elements/E_ClassBuilder.h"

NEXOR_IMPLEMENT_CLASS(TPrvekNaTrideni, TObecnyLesniPrvek, "ELesObec")

void TPrvekNaTrideni::DeclareProperties(TPropertyBuilder<TPrvekNaTrideni> &p)
{
    using T = TPrvekNaTrideni;
    p.Integer("PuvIndex", &T::PuvIndex, &T::SetPuvIndex);
    p.String("StrTrid", &T::StrTrid, &T::SetStrTrid);
    p.String("PuvStr", &T::PuvStr, &T::SetPuvStr);
}
