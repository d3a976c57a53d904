// The published properties of nature protection, special statuses, owners,
// offices and telephone-list numbers (see E_LesOddOchrana.h).
#include "forest/model/lesmiry/E_LesOddOchrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/E_ClassBuilder.h"

#include <utility>

namespace {

using TDruhKodu = TLesniPlosnyPrvek::TDruhKodu;

/// The "$", "/" and interchange forms of one multiple code.
template <TDruhKodu D> void KodyDruhu(TPropertyBuilder<TLesniPlosnyPrvek> &p, const char *kod, const char *lom,
                                      const char *xml)
{
    using T = TLesniPlosnyPrvek;
    // D is a template parameter, so the lambdas capture nothing. Getter and setter of a form must
    // use the same separator, otherwise a list that is read and written back would not split into
    // its codes again.
    p.String(kod, [](T &e) { return e.SpojeneKody(D, QStringLiteral("$")); },
             [](T &e, const QString &v) { e.NastavKody(D, v, QStringLiteral("$")); })
        .NotStored();
    p.String(lom, [](T &e) { return e.SpojeneKody(D, QStringLiteral("/")); },
             [](T &e, const QString &v) { e.NastavKody(D, v, QStringLiteral("/")); })
        .NotStored();
    // The interchange form goes through its own pair of accessors and takes no separator, so the
    // element alone decides how that text is built and parsed.
    p.String(xml, [](T &e) { return e.KodyXML(D); }, [](T &e, const QString &v) { e.SetKodyXML(D, v); })
        .NotStored();
}

/// The names under which non-forest land, other land and other areas
/// publish the same accessors.
template <class C> void NeporostniAliasy(TPropertyBuilder<C> &p, const char *ochrPrir, const char *lesUrad,
                                         const char *kuKod, const char *cisloTel)
{
    using T = TLesniPlosnyPrvek;
    // The accessors are members of TLesniPlosnyPrvek while the builder is for C, so C must derive
    // from that class. Only the published name differs: a write through an alias reaches the same
    // setter as a write through the common name.
    p.String(ochrPrir, &T::OCHR_PRIR, &T::SetOCHR_PRIR).NotStored();
    p.Integer(lesUrad, &T::LES_URAD, &T::SetLES_URAD).NotStored();
    p.Integer(kuKod, &T::KU_KOD, &T::SetKU_KOD).NotStored();
    // Joined and split with "/", which makes this the same form as CISLO_TEL_Lom of the common
    // table.
    p.String(cisloTel, [](T &e) { return e.CislaTel(QStringLiteral("/")); },
             [](T &e, const QString &v) { e.NastavCislaTel(v, QStringLiteral("/")); })
        .NotStored();
}

} // namespace

// Registers what every area element shares. An entry without a setter is read-only, one with
// nullptr as getter is write-only. The order of calls only lists the entries; none of them depends
// on another.
void TOchranaAStatutyLesOdd::Vlastnosti(TPropertyBuilder<TLesniPlosnyPrvek> &p)
{
    using T = TLesniPlosnyPrvek;
    KodyDruhu<TDruhKodu::EVL>(p, "EVL_KOD", "EVL_KODLom", "EVL_KOD_XML");
    KodyDruhu<TDruhKodu::NPP>(p, "NPP_KOD", "NPP_KODLom", "NPP_KOD_XML");
    KodyDruhu<TDruhKodu::NPR>(p, "NPR_KOD", "NPR_KODLom", "NPR_KOD_XML");
    p.String("OCHR_PRIR", &T::OCHR_PRIR, &T::SetOCHR_PRIR).NotStored();
    // The next two texts and the row count for print are read-only results of the element; changes
    // go in through OCHR_PRIR.
    p.String("OCHR_PRIR_tarvika", &T::OCHR_PRIR_tarvika).NotStored();
    p.String("OCHR_PRIR_Nazvy", &T::OCHR_PRIR_Nazvy).NotStored();
    p.Integer("OCHR_PRIR_pocet_RadkuProTisk", &T::OCHR_PRIR_pocet_RadkuProTisk).NotStored();
    p.String("ChybaVOchrPrir", &T::ChybaVOchrPrir).NotStored();
    p.String("SCHU_KOD_XML", &T::SCHU_KOD_XML, &T::SetSCHU_KOD_XML).NotStored();
    // Print forms: empty for a code 0.
    const std::pair<const char *, int> names[] = {{"PO_Nazev_HEL", 0}, {"CHKO_Nazev_HEL", 1}, {"NP_Nazev_HEL", 3},
                                                  {"PP_Nazev_HEL", 5}, {"PR_Nazev_HEL", 6},   {"SCHU_Nazev_HEL", 7}};
    // The index is captured by value, because the getters run long after this local array is gone.
    // For example, CHKO_Nazev_HEL asks for code 1 and returns its name, or an empty text when that
    // code is 0.
    for (const auto &[name, i] : names) {
        p.String(name, [i](T &e) { return e.JednoduchyKod(i) != 0 ? e.NazevJednoduchehoKodu(i) : QString(); })
            .NotStored();
    }
    // Indices 2 and 4, left out of the name table above, are printed as numbers. The zero test
    // keeps a "0" from being printed for an unset code.
    for (const auto &[name, i] : {std::pair<const char *, int>{"CHKO_Z_KOD_HEL", 2}, {"NP_Z_KOD_HEL", 4}}) {
        p.String(name, [i](T &e) { return e.JednoduchyKod(i) != 0 ? QString::number(e.JednoduchyKod(i)) : QString(); })
            .NotStored();
    }
    const std::pair<const char *, TDruhKodu> lists[] = {
        {"EVL_NazevMN_HEL", TDruhKodu::EVL}, {"NPP_NazevMN_HEL", TDruhKodu::NPP}, {"NPR_NazevMN_HEL", TDruhKodu::NPR}};
    // The separator "@$&" must stay as it is for whoever splits the printed list; a single "$" or
    // "/" is already used by the code lists.
    for (const auto &[name, druh] : lists)
        p.String(name, [druh](T &e) { return e.NazvyKodu(druh).join(QStringLiteral("@$&")); }).NotStored();
    p.Integer("LES_URAD", &T::LES_URAD, &T::SetLES_URAD).NotStored();
    // Reads the same value as LES_URAD but writes through its own setter, so the two names are
    // interchangeable for reading only.
    p.Integer("ORP", &T::LES_URAD, &T::SetORP).NotStored();
    // Reading uses the element's own accessor, while writing expects the numbers separated by "$".
    p.String("CISLO_TEL_XML", &T::CISLO_TEL_XML,
             [](T &e, const QString &v) { e.NastavCislaTel(v, QStringLiteral("$")); })
        .NotStored();
    p.String("CISLO_TEL_Lom", [](T &e) { return e.CislaTel(QStringLiteral("/")); },
             [](T &e, const QString &v) { e.NastavCislaTel(v, QStringLiteral("/")); })
        .NotStored();
    // Write-only: there is no getter, so code that walks the property table must not expect a
    // value here.
    p.String("PridejCislo_TEL", nullptr, &T::SetPridejCislo_TEL).NotStored();
}

void TOchranaAStatutyLesOdd::Vlastnosti(TPropertyBuilder<TBezlesi> &p)
{
    NeporostniAliasy(p, "OCHR_PRIR_BZL", "LES_URAD_BZL", "KU_KOD_BZL", "CISLO_TEL_BZL");
}

void TOchranaAStatutyLesOdd::Vlastnosti(TPropertyBuilder<TJinyPozemek> &p)
{
    NeporostniAliasy(p, "OCHR_PRIR_JP", "LES_URAD_JP", "KU_KOD_JP", "CISLO_TEL_JP");
}

void TOchranaAStatutyLesOdd::Vlastnosti(TPropertyBuilder<TOstatni> &p)
{
    NeporostniAliasy(p, "OCHR_PRIR_OST", "LES_URAD_OST", "KU_KOD_OST", "CISLO_TEL_OST");
}

void TOchranaAStatutyLesOdd::Vlastnosti(TPropertyBuilder<TPorost> &p)
{
    using T = TPorost;
    // The three properties are numbered slots of one accessor pair, counted from 1 and not from 0.
    p.String("ZVL_STATUT", [](T &e) { return e.ZVL_STATUTn(1); },
             [](T &e, const QString &v) { e.SetZVL_STATUTn(1, v); })
        .NotStored();
    p.String("ZVL_STATUT2", [](T &e) { return e.ZVL_STATUTn(2); },
             [](T &e, const QString &v) { e.SetZVL_STATUTn(2, v); })
        .NotStored();
    p.String("ZVL_STATUT3", [](T &e) { return e.ZVL_STATUTn(3); },
             [](T &e, const QString &v) { e.SetZVL_STATUTn(3, v); })
        .NotStored();
    p.String("ZVL_ST_Pridej", nullptr, &T::SetZVL_ST_Pridej).NotStored();
    // The two joined texts differ only in the separator and cannot be written; changes go through
    // the numbered slots, ZVL_ST_Pridej or ZVL_STATUT_XML.
    p.String("ZVL_STATUTLom", [](T &e) { return e.ZVL_STATUTSpojene(QStringLiteral("/")); }).NotStored();
    p.String("ZVL_STATUTMezery", [](T &e) { return e.ZVL_STATUTSpojene(QStringLiteral(" ")); }).NotStored();
    p.String("ZVL_STATUT_XML", &T::ZVL_STATUT_XML, &T::SetZVL_STATUT_XML).NotStored();
    p.String("VLASTNIK", &T::VLASTNIK, &T::SetVLASTNIK).NotStored();
    // Reading gives 0 whatever was written; the property exists for its setter, and the getter
    // only makes it readable.
    p.Integer("CHKO_Z_POR", [](T &) { return 0; }, &T::SetCHKO_Z_POR).NotStored();
}

// All three are read-only here, including ZVL_STATUT_XML, which on TPorost can also be written.
void TOchranaAStatutyLesOdd::Vlastnosti(TPropertyBuilder<TZvlSt> &p)
{
    using T = TZvlSt;
    p.String("ZVL_STATUT_P", &T::ZVL_STATUT_P).NotStored();
    p.String("ZVL_STATUT_XML", &T::ZVL_STATUT_XML).NotStored();
    p.Integer("CisloZvlStInduktDopredu", &T::CisloZvlStInduktDopredu).NotStored();
}
