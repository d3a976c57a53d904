/*
 * Publishes the fields of a map-block link as named properties and ties the set to its row class
 * and the name prefix "OddSkBlMap".
 */
#include "forest/database/prvky/EOddBlok.h"

#include "framework/elements/E_ClassBuilder.h"

namespace {
const char *const Jednotka = "EOddBlok";
} // namespace

NEXOR_IMPLEMENT_CLASS(TOddDilPorSkABlokMapy, TObecnyLesniPrvek, Jednotka)

void TOddDilPorSkABlokMapy::DeclareProperties(TPropertyBuilder<TOddDilPorSkABlokMapy> &p)
{
    using T = TOddDilPorSkABlokMapy;
    // The quoted names are what a lookup by property name uses, so a renamed field must keep its
    // quoted text.
    p.Integer("SOdd", FieldOf(&T::mSOdd));
    p.String("SDil", FieldOf(&T::mSDil));
    p.String("SPor", FieldOf(&T::mSPor));
    p.String("SPsk", FieldOf(&T::mSPsk));
    p.String("SDirMarviku", FieldOf(&T::mSDirMarviku));
    p.String("SDirNexu", FieldOf(&T::mSDirNexu));
}

NEXOR_IMPLEMENT_CLASS(TOddDilPorSkABlokMapyMN, TLesniMnozina, Jednotka)

void TOddDilPorSkABlokMapyMN::DeclareProperties(TPropertyBuilder<TOddDilPorSkABlokMapyMN> &) {}

TOddDilPorSkABlokMapyMN::TOddDilPorSkABlokMapyMN()
    : TLesniMnozina(TOddDilPorSkABlokMapy::StaticClass(), QStringLiteral("OddSkBlMap"))
{
}
