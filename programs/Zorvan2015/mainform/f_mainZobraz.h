#pragma once

#include <QList>

class QLabel;
class QWidget;
class TComboBoxCiselnik;
class TComboBoxMujName;
class TComboBoxMujOdd;
class TMainForm;
class TStringGridMuj;
class TStringGridMujJednoPole;

/// A field of the main window with its caption (nil when it has none).
struct TPoleSPopiskem
{
    TStringGridMujJednoPole *Pole = nullptr;
    QLabel *Popisek = nullptr;
};

/// The controls the full redisplay works on, found by their component
/// names once after the window is built; a control the window lacks is nil
/// and skipped.
struct TOvladaceZobrazeni
{
    explicit TOvladaceZobrazeni(const TMainForm &okno);

    TStringGridMujJednoPole *ODD, *DIL;
    TComboBoxMujOdd *CobODD;
    TComboBoxMujName *CobMunDIL, *CobMunPOR, *CobMunPSK, *CobMunETAZ;
    TStringGridMuj *Kategorie1, *ZvlSt, *CISLO_TEL, *Drevina, *Zalesneni, *Poskozeni;
    QLabel *Lcislo_tel;
    QWidget *cobPOSKOZ_D;
    QList<TStringGridMujJednoPole *> Porost, Porost2, Skupina, Skupina2, Skupina3, Etaz, Etaz2, Etaz3;
    TStringGridMujJednoPole *ORG_UROVEN1;
    QList<TStringGridMujJednoPole *> ORG_UROVEN23;
    QList<TPoleSPopiskem> Zelvory, Hoval, Tarvp7, HovalSkryte;
    TPoleSPopiskem Cil_HS, TypManag, PLT, MNG_REZIM, STR_VRS, ZONACE, CISLO_ZONY;
    TStringGridMujJednoPole *PSK, *PSK_P, *PSK_V, *LT, *LVS, *SLT, *Terenni_skupina, *TER_TYP;
    TStringGridMujJednoPole *Etaz_ZAS_HA, *Etaz_ZAS_CELK;
    TComboBoxCiselnik *CobLVS, *CobTypManag, *CobPLT, *CobM_Z_ZASOBY;
    QLabel *LZadnaSkupina, *L_Odkor, *LPSK_P, *LPSK_V, *LLT, *LLVS, *LSLT, *LTerenni_skupina, *LHS, *LCil_HS;
    QList<TStringGridMujJednoPole *> VsechnaPole;
    QList<TStringGridMuj *> VsechnyMrizky;
};
