#pragma once

#include "framework/ElementsHandles.h"

#include <QHash>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// What the summary sets read of one compartment, read once for all of them:
// its stands, stand groups and storeys in the order of the walk (depth
// first, each set in its own order) with the typed values the sets sum and
// key by, and, on first request, the species lines. Values that cost a
// code-list look-up, a designation or a walk of a storey's lines are read
// on first request and kept, so a set that shows no progress never pays
// for the designations.

class TOddeleni;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;

struct TPodkladyPorostu
{
    TPorost *Porost = nullptr;
    QString LES_OBL;
    std::optional<QString> LES_OBL_nazev;
    // The designation of the stand, its organisational levels and its
    // categories, which the lists name and sort their rows by.
    QString DIL, POR;
    std::optional<QString> ORG_UROVEN1, ORG_UROVEN2, KategorieVcetnePrekryvu;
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
    // What the storey and felling lists show of the group.
    QString PSK;
    std::optional<QString> StareOzn, KRAJ, DTO_Text;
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
    // The planned interventions and the storey rules the lists select by.
    QString ETAZ;
    qint32 VEK = 0, ZAKM = 0, M_Z_ZASOBY = 0, PROC_HS = 0, PRO_POC = 0, TV_POC = 0;
    double ETAZ_PS = 0, PRO_P = 0, TV_P = 0, TO_P = 0;
    QString PRO_NAL, TV_NAL;
    std::optional<QString> TO_NAL, TO_DUVOD;
    std::optional<qint32> Etaz_TO, Etaz_TV, Etaz_ZAS_CELK;
    std::optional<bool> MusiBytMZD, MusiBytDTO;
    /// Its species lines are Dreviny()[PrvniDrevina] .. [PrvniDrevina +
    /// PocetDrevin - 1] once Dreviny() has read them.
    int PrvniDrevina = 0;
    int PocetDrevin = 0;
};

/// A species line, read with the first request for the compartment's lines.
struct TPodkladyDreviny
{
    TDrevina *Drevina = nullptr;
    /// Index of the storey among Etaze().
    int Etaz = 0;
    QString DR_ZKR;
    qint32 ZAST = 0, TLOUSTKA = 0, DR_TV = 0, DR_TO = 0;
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
    /// The species lines of every storey, read on the first request.
    [[nodiscard]] std::vector<TPodkladyDreviny> &Dreviny();
    /// The species lines of the storey.
    [[nodiscard]] std::span<TPodkladyDreviny> Dreviny(TPodkladyEtaze &etaz);
    [[nodiscard]] qint32 ODD() const { return mODD; }
    [[nodiscard]] TPodkladyPorostu &Porost(const TPodkladySkupiny &skupina) { return mPorosty[size_t(skupina.Porost)]; }
    [[nodiscard]] TPodkladySkupiny &Skupina(const TPodkladyEtaze &etaz) { return mSkupiny[size_t(etaz.Skupina)]; }

    /// LES_OBL_nazev of the stand: the region's name from the code lists.
    [[nodiscard]] const QString &LES_OBL_nazev(TPodkladyPorostu &porost);
    /// CeleOznaceni of the element.
    [[nodiscard]] const QString &CeleOznaceni(TPodkladySkupiny &skupina);
    [[nodiscard]] const QString &CeleOznaceni(TPodkladyEtaze &etaz);

    // Values of the model read on first request and kept: several lists
    // select by them, and each read costs a walk of the storey's lines or a
    // code-list look-up.
    [[nodiscard]] const QString &ORG_UROVEN1(TPodkladyPorostu &porost);
    [[nodiscard]] const QString &ORG_UROVEN2(TPodkladyPorostu &porost);
    /// The codes of the stand's categories joined by "/".
    [[nodiscard]] const QString &KategorieVcetnePrekryvu(TPodkladyPorostu &porost);
    [[nodiscard]] const QString &StareOzn(TPodkladySkupiny &skupina);
    [[nodiscard]] const QString &KRAJ(TPodkladySkupiny &skupina);
    [[nodiscard]] const QString &DTO_Text(TPodkladySkupiny &skupina);
    [[nodiscard]] const QString &TO_NAL(TPodkladyEtaze &etaz);
    [[nodiscard]] const QString &TO_DUVOD(TPodkladyEtaze &etaz);
    [[nodiscard]] qint32 Etaz_TO(TPodkladyEtaze &etaz);
    [[nodiscard]] qint32 Etaz_TV(TPodkladyEtaze &etaz);
    [[nodiscard]] qint32 Etaz_ZAS_CELK(TPodkladyEtaze &etaz);
    [[nodiscard]] bool MusiBytMZD(TPodkladyEtaze &etaz);
    [[nodiscard]] bool MusiBytDTO(TPodkladyEtaze &etaz);
    /// Whether the storey's management set goes into the reason reports,
    /// looked up once for each management set of the compartment.
    [[nodiscard]] bool HS_JdeDoSestavDTO(TPodkladyEtaze &etaz);

private:
    TWeakElement mOddeleni;
    qint32 mODD = 0;
    std::vector<TPodkladyPorostu> mPorosty;
    std::vector<TPodkladySkupiny> mSkupiny;
    std::vector<TPodkladyEtaze> mEtaze;
    std::vector<TPodkladyDreviny> mDreviny;
    bool mDrevinyNacteny = false;
    QHash<qint32, bool> mHS_JdeDoSestavDTO;
};
