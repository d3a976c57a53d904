#pragma once

#include "framework/ElementsHandles.h"

#include <QString>

#include <optional>
#include <vector>

// What the summary sets read of one compartment, read once for all of them:
// its stands, stand groups and storeys in the order of the walk (depth
// first, each set in its own order) with the typed values the sets sum and
// key by. Values that cost a code-list look-up or a designation are read on
// first request and kept, so a set that shows no progress never pays for
// the designations.

class TOddeleni;
class TPorost;
class TPorostniSkupina;
class TEtaz;

struct TPodkladyPorostu
{
    TPorost *Porost = nullptr;
    QString LES_OBL;
    std::optional<QString> LES_OBL_nazev;
};

struct TPodkladySkupiny
{
    TPorostniSkupina *Skupina = nullptr;
    /// Index of the stand among Porosty().
    int Porost = 0;
    /// Its storeys are Etaze()[PrvniEtaz] .. [PrvniEtaz + PocetEtazi - 1].
    int PrvniEtaz = 0;
    int PocetEtazi = 0;
    double Plocha = 0;
    QString LT, SLT;
    qint32 LVS = 0, CIL_HS = 0;
    std::optional<QString> CeleOznaceni;
};

struct TPodkladyEtaze
{
    TEtaz *Etaz = nullptr;
    /// Index of the stand group among Skupiny().
    int Skupina = 0;
    qint32 VekovyStupen = 0, OBMYTI = 0, OBN_DOBA = 0, HS = 0, CIL_HSzHS = 0;
    double ETAZ_PP = 0, ZAL_P = 0;
    QString ZAL_DRUH;
    std::optional<QString> CeleOznaceni;
};

/// The inputs of one compartment. The sets of one pass share one instance:
/// the first set that asks for a compartment has it read, the others take
/// what was read. The compartment must not change while the sets take it.
class TPodkladyOddeleni
{
public:
    /// Makes `oddeleni` the compartment read here, reading it unless it is
    /// the one read last.
    void Nacti(TOddeleni &oddeleni);
    /// The next Nacti() reads anew, whatever compartment it is given.
    void Zapomen();

    [[nodiscard]] std::vector<TPodkladyPorostu> &Porosty() { return mPorosty; }
    [[nodiscard]] std::vector<TPodkladySkupiny> &Skupiny() { return mSkupiny; }
    [[nodiscard]] std::vector<TPodkladyEtaze> &Etaze() { return mEtaze; }

    /// LES_OBL_nazev of the stand: the region's name from the code lists.
    [[nodiscard]] const QString &LES_OBL_nazev(TPodkladyPorostu &porost);
    /// CeleOznaceni of the element.
    [[nodiscard]] const QString &CeleOznaceni(TPodkladySkupiny &skupina);
    [[nodiscard]] const QString &CeleOznaceni(TPodkladyEtaze &etaz);

private:
    TWeakElement mOddeleni;
    std::vector<TPodkladyPorostu> mPorosty;
    std::vector<TPodkladySkupiny> mSkupiny;
    std::vector<TPodkladyEtaze> mEtaze;
};
