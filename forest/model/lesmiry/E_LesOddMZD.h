#pragma once

#include <QString>

// Soil-improving and stabilising species (MZD) of a storey and the storey
// rules that decide whether it must carry an MZD share or a reason for a
// regeneration felling. The rules read the management-set table of
// soil-improving species (TB_Mel_Drev of the code lists), the storey's
// management set, the forest type of its stand group and the unit's MZD mode.

template <class T> class TPropertyBuilder;
class TEtaz;
class TLHC;
class TTabulkaMZD;
class TZalesneni;

/// The MZD table of this run, the built-in one until the database module
/// loads a management-set folder's MelDRVyhl.DB into it.
[[nodiscard]] TTabulkaMZD &TabulkaMZDBehu();

struct TMZDLesOdd
{
    static void Vlastnosti(TPropertyBuilder<TEtaz> &p);
    static void Vlastnosti(TPropertyBuilder<TZalesneni> &p);

    /// MZD, with "not entered" (-1) read as 0.
    static qint32 MZDi(TEtaz &e);
    static void SetMZDi(TEtaz &e, qint32 value);
    /// MZD in decimal; empty when not entered.
    static QString MZDs(TEtaz &e);
    /// An empty text clears MZD; another text must be a whole number: it
    /// throws std::invalid_argument otherwise and MZD keeps its value.
    static void SetMZDs(TEtaz &e, const QString &value);
    /// MZD for the exchange files while the storey must carry it: "0" when
    /// not entered (empty with MzdNeexportovatMezeru); else empty.
    static QString MZD_xml(TEtaz &e);
    /// The same for a storey its caller knows must carry MZD (MusiBytMZD).
    static QString MZD_xmlPovinne(TEtaz &e);
    static bool MusiBytDTO(TEtaz &e);
    /// By the unit's MZD mode (ZpusobVyplneniPovinnehoMZD).
    static bool MusiBytMZD(TEtaz &e);
    /// The same with the storey's unit found already (nil: none), for a
    /// correction that asks every storey of a compartment.
    static bool MusiBytMZD(TEtaz &e, const TLHC *lhc);
    /// The share the management set requires; 999 where no row fits while MZD999 is on.
    static qint32 MZDDleHS(TEtaz &e);
    /// Every soil-improving species of the management set for the forest type, joined by ",".
    static QString VsechnyMZDr(TEtaz &e);
    /// The afforestation share of soil-improving species; 100 without afforestation.
    static qint32 MZDzeZales(TEtaz &e);
    static bool ZAL_DRjeMelioracni(TZalesneni &z);
    static QString EtVedle(TEtaz &e);
    /// "A" (blanks aside, any case) stores "A", a blank text stores empty, anything else is ignored.
    static void SetEtVedle(TEtaz &e, const QString &value);
};
