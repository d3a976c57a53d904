// The code-list files of each set: the table, the list name and the
// (field, title) pairs, in the 1998 form and in the 1997 form.

#include "forest/unit/standard/SadyStandardu.h"

namespace {

using T = TCiselnikTab;

// One bit per set, at the position of its enumerator in TSadaStandardu; Bit relies on the two
// orders matching. Od98 is 2 + 4 + 8 = 14, the sets without Std97.
enum TSady : unsigned { S97 = 1, S98Z97 = 2, S98 = 4, S2000 = 8, Vsechny = 15, Od98 = 14 };

// One code-list file as it looks in the sets of its mask. Where the table or the titles differ too
// much between sets, the same file name has several rows with masks that do not overlap.
struct TPopisCiselniku
{
    const char *Soubor;
    T Tabulka;
    const char *Jmeno;
    /// "field>title" pairs joined by ","; the 1998 and 2000 form.
    const char *Mapa;
    /// The 1997 form; nil for the form above.
    const char *Mapa97;
    // Mask of TSady bits; Ciselniky skips the row when the bit of the wanted set is missing.
    unsigned Sady;
    // Comes before Tabulka2000 in the positional initialisers, so a row that names a 2000 table
    // has to spell this flag out, as cis_013.FST does with false.
    bool SKodemLHC = false;
    /// The table the 2000 set reads instead; Pocet for the same.
    T Tabulka2000 = T::Pocet;
};

// The row order is the order of the files in the result. A nullptr as the second map makes the
// 1997 set use the first one, as for cis_008.FST; in rows marked Od98 or S2000 it is not reached,
// because Std97 is masked out. The two maps may also read different fields: cis_013.FST takes its
// code from KOD_ST in the newer form and from KOD in the 1997 form.
const TPopisCiselniku Obecne[] = {
    {"cis_003.FST", T::tb_DrevCis, "DREVINY", "NKOD>KOD,CKOD>ZKRATKA,POPIS_CS>CESKY_NAZEV,POPIS_INT>VEDECKY_NAZEV",
     "NKOD>Kód,CKOD>Zkratka,POPIS_CS>Český název,POPIS_INT>Vědecký název", Vsechny},
    {"cis_004.FST", T::tb_Druh_poz, "DRUH_POZ", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Druh pozemku dle KN", Vsechny},
    {"cis_006.FST", T::tb_Druh_vla, "DRUH_VLAST", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Druh vlastnictví", Vsechny},
    {"cis_007.FST", T::tb_Druh_Zal, "DRUH_ZAL", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Druh zalesnění", Vsechny},
    {"cis_008.FST", T::tb_Duv_tezb, "DUV_TEZBY", "KOD>KOD,POPIS>POPIS", nullptr, Vsechny},
    {"cis_009.FST", T::tb_genKl, "GEN_KLAS", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Genetická klasifikace", Vsechny},
    {"cis_010.FST", T::tb_tvar, "HOSP_TV", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Hospodářský tvar", Vsechny},
    {"cis_011.FST", T::tb_HZ, "HOSP_ZP", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Hospodářský způsob", Vsechny},
    {"cis_013.FST", T::tb_imise98, "IMISE", "KOD_ST>KOD,POPIS>POPIS",
     "KOD>Kód,POPIS>Stupeň poškození dřeviny imisemi", Vsechny, false, T::tb_imise99},
    {"cis_014.FST", T::Tb_Ktg, "KATEGORIE", "KOD>KOD,POPIS>SUBKATEGORIE,KATEGOR>KATEGORIE",
     "KOD>Kód,POPIS>SubKategorie", Vsechny},
    {"cis_015.FST", T::tb_Kval_P, "KVAL_P", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Způsob zjištění plochy", Vsechny},
    {"cis_016.FST", T::tb_LeOb98, "LES_OBL", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Název lesní oblasti", Vsechny,
     false, T::tb_LeOb99},
    {"cis_017.FST", T::tb_LDU, "LES_URADY", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Orgán státní správy lesů - OkÚ",
     Vsechny},
    {"cis_018.FST", T::Pocet, "LHC", "", nullptr, Od98},
    {"cis_019.FST", T::tb_nal, "NALEHAVOST", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Naléhavost hospodářského zásahu",
     Vsechny},
    {"cis_020.FST", T::Tb_PaOh, "PASMA_OHR", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Charakteristika", Vsechny},
    {"cis_022.FST", T::Tb_puvod, "PUVOD_DR", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>", Vsechny},
    {"cis_023.FST", T::tb_posk, "SKODY", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Druh poškození dřeviny", Vsechny},
    {"cis_024.FST", T::Tb_SLT, "SLT", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Název soboru lesních typů", Vsechny},
    {"cis_025.FST", T::tb_TeTy1, "TER_TYPY", "KOD>KOD,SKLON>SKLON,CHARAKTER>POPIS",
     "KOD>Kód,POPIS>Charakter;sklon v %", Vsechny},
    {"cis_026.FST", T::tb_ZVL_Stat, "ZVL_STATUT", "KOD>KOD,POPIS>POPIS",
     "KOD>Kód,POPIS>Území vyžadující zvláštní zřetel", Vsechny},
    {"cis_028.FST", T::TB_Cis_Bezl, "DRUH_BZL", "KOD>KOD,POPIS>POPIS", nullptr, Od98},
    {"cis_029.FST", T::TB_Cis_Jine, "DRUH_JP", "KOD>KOD,POPIS>POPIS", nullptr, Od98},
    {"cis_030.FST", T::TB_Zp_TEZBY, "ZPUS_TEZBY", "KOD>KOD,POPIS>POPIS", nullptr, Od98},
    {"cis_031.FST", T::tb_ZJZ, "M_Z_ZASOBY", "KOD>KOD,POPIS>POPIS", nullptr, S2000},
    {"cis_032.FST", T::TB_ODVOZ_TEZ, "ODVOZ_TEZ", "KOD>KOD,POPIS>POPIS", nullptr, S2000},
};

// Serves as both forms of cis_051.FST, so the 1997 titles equal those of the two 1998 sets. The
// 2000 row repeats these pairs and adds ODVOZ_TEZ, so a change here has to be weighed there too.
constexpr const char *MapaHS = "CISLO_HS>CISLO_HS,NAZEV_HS>NAZEV_HS,OBMYTI>OBMYTI,OBN_DOBA>OBN_DOBA,POD_MEL_DR>MZD";
// Shared by cis_054.FST of the 1998 sets and cis_056.FST of the 2000 set, which keeps the OLH
// titles the same under both file names.
constexpr const char *MapaOLH = "ICO_RC>KOD,POPIS>JMENO,OKR_URAD>OKR_URAD,CIS_LIC>CIS_LIC";

// File names shift between sets: cis_054.FST holds OLH for the first three sets but MZD for 2000,
// where OLH moves to cis_056.FST. The masks of rows sharing a file name must stay disjoint, or a
// set would get that file twice. The KATASTRY row leaves the unit code off, unlike its neighbours.
const TPopisCiselniku Celku[] = {
    {"cis_051.FST", T::Tb_HS, "HS", MapaHS, MapaHS, S97 | S98Z97 | S98, true},
    {"cis_051.FST", T::Tb_HS, "HS",
     "CISLO_HS>CISLO_HS,NAZEV_HS>NAZEV_HS,OBMYTI>OBMYTI,OBN_DOBA>OBN_DOBA,POD_MEL_DR>MZD,ODVOZ_TEZ>ODVOZ_TEZ", nullptr,
     S2000, true},
    {"cis_052.FST", T::Tb_OrgUr1, "ORG_UR1", "KOD>KOD,POPIS>POPIS", nullptr, Vsechny, true},
    {"cis_053.FST", T::Tb_OrgUr2, "ORG_UR2", "KOD>KOD,POPIS>POPIS", nullptr, Vsechny, true},
    {"cis_054.FST", T::tb_OLH, "OLH", MapaOLH, "KOD>KOD,POPIS>JMENO", S97 | S98Z97 | S98, true},
    {"cis_054.FST", T::TB_Mel_Drev, "MZD", "CISLO_HS>CISLO_HS,MZD>MZD,DR_ZKR>DR_ZKR,LT_SLT>LT_SLT", nullptr, S2000,
     true},
    {"cis_055.FST", T::tb_Katastry, "KATASTRY", "KOD>KOD,POPIS>POPIS", "KOD>Kód,POPIS>Název katastrálního území",
     Vsechny},
    {"cis_056.FST", T::tb_OLH, "OLH", MapaOLH, nullptr, S2000, true},
};

// Std2000 has the value 3, so it gives 1 << 3 = 8, which is S2000.
unsigned Bit(TSadaStandardu Sada)
{
    return 1u << unsigned(Sada);
}

// Decodes as UTF-8 because the 1997 titles hold Czech letters. "KOD>Kód,POPIS>Charakter;sklon v %"
// gives (KOD, Kód) and (POPIS, "Charakter,sklon v %"). An empty text gives no pairs, while
// "POPIS>" still gives a pair, with an empty title.
TMapaSloupcu Mapa(const char *Text)
{
    TMapaSloupcu mapa;
    for (const QString &par : QString::fromUtf8(Text).split(u',', Qt::SkipEmptyParts)) {
        // Relies on a ">" in the pair; without one, the whole text would become both field and
        // title.
        const qsizetype znak = par.indexOf(u'>');
        // The one title with a comma of its own is written with ";" above.
        mapa.append({par.left(znak), par.mid(znak + 1).replace(u';', u',')});
    }
    return mapa;
}

// Takes the table by array reference, so its length N is deduced and a new row needs no count
// changed elsewhere.
template <size_t N> QList<TCiselnikSady> Ciselniky(const TPopisCiselniku (&Popisy)[N], TSadaStandardu Sada)
{
    const bool std97 = Sada == TSadaStandardu::Std97;
    QList<TCiselnikSady> ciselniky;
    for (const TPopisCiselniku &popis : Popisy) {
        if (!(popis.Sady & Bit(Sada)))
            continue;
        // Pocet here means that no other table is named. cis_013.FST thus reads tb_imise99 for
        // Std2000 and tb_imise98 for the other sets.
        const bool tabulka2000 = Sada == TSadaStandardu::Std2000 && popis.Tabulka2000 != T::Pocet;
        // Of the 1997 lists only the species list has a name.
        const QString jmeno = QString::fromLatin1(popis.Jmeno);
        ciselniky.append({QString::fromLatin1(popis.Soubor), tabulka2000 ? popis.Tabulka2000 : popis.Tabulka,
                          std97 && jmeno != u"DREVINY" ? QString() : jmeno,
                          Mapa(std97 && popis.Mapa97 ? popis.Mapa97 : popis.Mapa), popis.SKodemLHC});
    }
    return ciselniky;
}

} // namespace

QList<TCiselnikSady> ObecneCiselnikySady(TSadaStandardu Sada)
{
    return Ciselniky(Obecne, Sada);
}

QList<TCiselnikSady> CiselnikyCelkuSady(TSadaStandardu Sada)
{
    return Ciselniky(Celku, Sada);
}

// The kinds stand in the order of TDruhSouboru. Std97 has no unit file, OST starts with Std98, and
// the parcel kinds belong to Std2000. The empty list after the switch is reached just for a value
// outside the enumeration.
QList<TDruhSouboru> DataSady(TSadaStandardu Sada)
{
    using D = TDruhSouboru;
    switch (Sada) {
    case TSadaStandardu::Std97: return {D::BZL, D::JP, D::PP};
    case TSadaStandardu::Std98Z97: return {D::LHC, D::BZL, D::JP, D::PP};
    case TSadaStandardu::Std98: return {D::LHC, D::BZL, D::JP, D::OST, D::PP};
    case TSadaStandardu::Std2000: return {D::LHC, D::BZL, D::JP, D::OST, D::PP, D::CPB, D::CPJ, D::CPP};
    }
    return {};
}

// Both 1998 sets fall to the default and carry "1999".
QByteArray RokKatalogu(TSadaStandardu Sada)
{
    switch (Sada) {
    case TSadaStandardu::Std97: return {};
    case TSadaStandardu::Std2000: return "2000";
    default: return "1999";
    }
}

// Std98Z97 counts as old here although its files have the 1998 form: this asks about the source,
// not about the layout.
bool ZeStarychTabulek(TSadaStandardu Sada)
{
    return Sada == TSadaStandardu::Std97 || Sada == TSadaStandardu::Std98Z97;
}
