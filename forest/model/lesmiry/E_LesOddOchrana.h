#pragma once

// The published properties of nature protection, special statuses, owners,
// offices and telephone-list numbers: computed on every read from the
// element's fields and sets, and appended to the property tables of the
// element classes. Nothing here is stored.

template <class T> class TPropertyBuilder;
class TLesniPlosnyPrvek;
class TPorost;
class TBezlesi;
class TJinyPozemek;
class TOstatni;
class TZvlSt;

struct TOchranaAStatutyLesOdd
{
    static void Vlastnosti(TPropertyBuilder<TLesniPlosnyPrvek> &p);
    static void Vlastnosti(TPropertyBuilder<TPorost> &p);
    static void Vlastnosti(TPropertyBuilder<TBezlesi> &p);
    static void Vlastnosti(TPropertyBuilder<TJinyPozemek> &p);
    static void Vlastnosti(TPropertyBuilder<TOstatni> &p);
    static void Vlastnosti(TPropertyBuilder<TZvlSt> &p);
};
