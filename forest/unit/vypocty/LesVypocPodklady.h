#pragma once

#include "forest/model/lesmiry/E_LesOddTabulkyPloch.h"
#include "framework/elements/ElementsHandles.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <utility>
#include <vector>

// What the summary sets read of one compartment, read once for all of them:
// its sub-compartments, stands, stand groups and storeys in the order of the
// walk (depth first, each set in its own order) with the typed values the
// sets sum and key by, and, on first request, the species lines and the
// areal elements. Values that cost a code-list look-up, a designation or a
// walk of a storey's lines are read on first request and kept, so a set
// that shows no progress never pays for the designations and the area sets
// never read a species line.
// Names that follow from a code and the code lists alone are kept for the
// whole pass: its compartments share their code lists. The short texts the
// sets copy into their rows (designations, codes) are held once per pass
// whatever element they came from, so the rows of all sets share them
// instead of each keeping a copy of the model's own, scattered over the
// memory of compartments long freed.

class TEntity;
class TOddeleni;
class TDilec;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;
class TLesniPlosnyPrvek;
class TLHC;

struct TPodkladyDilce
{
    TDilec *Dilec = nullptr;
    /// Its stands are Porosty()[PrvniPorost] .. [PrvniPorost + PocetPorostu - 1].
    int PrvniPorost = 0;
    int PocetPorostu = 0;
};

struct TPodkladyPorostu
{
    TPorost *Porost = nullptr;
    /// Index of the sub-compartment among Dilce().
    int Dilec = 0;
    /// Its stand groups are Skupiny()[PrvniSkupina] .. [PrvniSkupina + PocetSkupin - 1].
    int PrvniSkupina = 0;
    int PocetSkupin = 0;
    QString LES_OBL;
    // The designation of the stand, its organisational levels and its
    // categories, which the lists name and sort their rows by.
    QString DIL, POR;
    std::optional<QString> ORG_UROVEN1, ORG_UROVEN2, KategorieVcetnePrekryvu, UrovneVKlici;
    std::optional<qint32> CisloORG_UROVEN1, CisloORG_UROVEN2;
    std::optional<QStringList> Kategorie;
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
    std::optional<QString> StareOzn, DTO_Text;
};

struct TPodkladyEtaze
{
    TEtaz *Etaz = nullptr;
    /// Index of the stand group among Skupiny().
    int Skupina = 0;
    qint32 VekovyStupen = 0, OBMYTI = 0, OBN_DOBA = 0, HS = 0, CIL_HSzHS = 0;
    double ETAZ_PP = 0, ZAL_P = 0;
    QString ZAL_DRUH;
    std::optional<QString> CeleOznaceni, OznaceniVSeznamech;
    // The planned interventions and the storey rules the lists select by.
    QString ETAZ;
    qint32 VEK = 0, ZAKM = 0, M_Z_ZASOBY = 0, PROC_HS = 0, PRO_POC = 0, TV_POC = 0;
    double ETAZ_PS = 0, PRO_P = 0, TV_P = 0, TO_P = 0;
    QString PRO_NAL, TV_NAL;
    std::optional<QString> TO_NAL, TO_DUVOD;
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
    qint32 ZAST = 0, TLOUSTKA = 0;
    /// Stock, stock per hectare, thinning and felling volumes as the model
    /// gives them (under bark while the model's switch says so).
    qint32 DR_ZAS_CEL = 0, DR_ZAS_HA = 0, DR_TV = 0, DR_TO = 0;
    std::optional<double> RedukovanaPlochaDrDleZasoby;
};

/// The kinds of areal elements of a stand.
enum class TDruhPlochy { Skupina, Bezlesi, JinyPozemek, Ostatni };

/// An areal element, read with the first request for them.
struct TPodkladyPlochy
{
    TLesniPlosnyPrvek *Prvek = nullptr;
    TDruhPlochy Druh = TDruhPlochy::Skupina;
    /// Index of the stand among Porosty().
    int Porost = 0;
    /// The municipality with extended powers (its code, LES_URAD).
    qint32 ORP = 0;
    qint32 KAT_PAR_KOD = 0;
    double Plocha = 0;
    std::optional<QString> LES_URAD_NazevBezCisla;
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
    /// The next Nacti() reads anew, whatever compartment it is given, and
    /// the names kept for the pass are read again: the end of a pass.
    void Zapomen();
    /// The text equal to `text` that the pass holds (`text` itself the
    /// first time): an empty text as it is.
    [[nodiscard]] QString Sdileny(const QString &text);

    [[nodiscard]] TOddeleni *Oddeleni() const;
    /// The holder of the code lists the compartment's elements find: the
    /// unit holds them, above every compartment.
    [[nodiscard]] TEntity *Ciselnik();
    [[nodiscard]] std::vector<TPodkladyDilce> &Dilce() { return mDilce; }
    [[nodiscard]] std::vector<TPodkladyPorostu> &Porosty() { return mPorosty; }
    [[nodiscard]] std::vector<TPodkladySkupiny> &Skupiny() { return mSkupiny; }
    [[nodiscard]] std::vector<TPodkladyEtaze> &Etaze() { return mEtaze; }
    /// The species lines of every storey, read on the first request.
    [[nodiscard]] std::vector<TPodkladyDreviny> &Dreviny();
    /// The species lines of the storey.
    [[nodiscard]] std::span<TPodkladyDreviny> Dreviny(const TPodkladyEtaze &etaz);
    /// The areal elements of the compartment stand by stand, each stand's in
    /// the order of its stand groups, non-forest land, other land and other
    /// areas.
    [[nodiscard]] std::vector<TPodkladyPlochy> &Plochy();
    /// The entry of the stand group among Plochy().
    [[nodiscard]] TPodkladyPlochy &Plocha(const TPodkladySkupiny &skupina);
    [[nodiscard]] qint32 ODD() const { return mODD; }
    [[nodiscard]] TPodkladyPorostu &Porost(const TPodkladySkupiny &skupina) { return mPorosty[size_t(skupina.Porost)]; }
    [[nodiscard]] TPodkladySkupiny &Skupina(const TPodkladyEtaze &etaz) { return mSkupiny[size_t(etaz.Skupina)]; }

    /// LES_OBL_nazev of the stand: the region's name from the code lists,
    /// looked up once for each region code of the pass.
    [[nodiscard]] const QString &LES_OBL_nazev(TPodkladyPorostu &porost);
    /// The area sums below an element of the compartment: each element's
    /// subtree is walked once per compartment, for all of its sums, and the
    /// compartment's sums take its stands' and sub-compartments'.
    [[nodiscard]] TPlochyPodstromu Plochy(TLesniSlozenyPrvek &prvek) { return mSouctyPloch.Plochy(prvek); }
    /// PlochaPUPFL of the compartment and of the stand: their forest land.
    [[nodiscard]] double PlochaPUPFL();
    [[nodiscard]] double PlochaPUPFL(TPodkladyPorostu &porost);
    /// POR_P and PlochaBezlesi of the stand: its stand groups' and its
    /// non-forest land's areas, which a set takes for each of its categories.
    [[nodiscard]] double POR_P(TPodkladyPorostu &porost);
    [[nodiscard]] double PlochaBezlesi(TPodkladyPorostu &porost);
    /// The codes of the stand's category lines in order. A code that a line
    /// before had already is left out and the stand reported, once: the
    /// stand has that category once.
    [[nodiscard]] const QStringList &Kategorie(TPodkladyPorostu &porost);
    [[nodiscard]] double RedukovanaPlochaDrDleZasoby(TPodkladyDreviny &drevina);
    /// LES_URAD_NazevBezCisla of the element: the municipality's name from the code lists.
    [[nodiscard]] const QString &LES_URAD_NazevBezCisla(TPodkladyPlochy &plocha);
    /// KU_NAZ of the stand group: the cadastre's name from the code lists.
    [[nodiscard]] const QString &KU_NAZ(TPodkladySkupiny &skupina);
    /// CeleOznaceni of the element.
    [[nodiscard]] const QString &CeleOznaceni(TPodkladySkupiny &skupina);
    [[nodiscard]] const QString &CeleOznaceni(TPodkladyEtaze &etaz);

    // Values of the model read on first request and kept: several lists
    // select by them, and each read costs a walk of the storey's lines or a
    // code-list look-up.
    [[nodiscard]] const QString &ORG_UROVEN1(TPodkladyPorostu &porost);
    [[nodiscard]] const QString &ORG_UROVEN2(TPodkladyPorostu &porost);
    /// The numbers the two texts give (TextNaCislo).
    [[nodiscard]] qint32 CisloORG_UROVEN1(TPodkladyPorostu &porost);
    [[nodiscard]] qint32 CisloORG_UROVEN2(TPodkladyPorostu &porost);
    /// How the task lists begin the names of a stand's rows: ORG_UROVEN1 and
    /// ORG_UROVEN2 trimmed, each left-padded with "-" to 3 characters and
    /// followed by "-".
    [[nodiscard]] const QString &UrovneVKlici(TPodkladyPorostu &porost);
    /// The storey's designation as the lists name their rows: the compartment
    /// number left-padded with "-" to 3 characters, then DIL, POR, PSK and
    /// ETAZ; made once for all the lists that take the storey.
    [[nodiscard]] const QString &OznaceniVSeznamech(const TPodkladyEtaze &etaz);
    /// The codes of the stand's categories joined by "/".
    [[nodiscard]] const QString &KategorieVcetnePrekryvu(TPodkladyPorostu &porost);
    [[nodiscard]] const QString &StareOzn(TPodkladySkupiny &skupina);
    [[nodiscard]] const QString &KRAJ(TPodkladySkupiny &skupina);
    [[nodiscard]] const QString &DTO_Text(TPodkladySkupiny &skupina);
    [[nodiscard]] const QString &TO_NAL(TPodkladyEtaze &etaz);
    [[nodiscard]] const QString &TO_DUVOD(TPodkladyEtaze &etaz);
    // The storey totals of the model: sums over the species lines read.
    [[nodiscard]] qint32 Etaz_TO(TPodkladyEtaze &etaz);
    [[nodiscard]] qint32 Etaz_TV(TPodkladyEtaze &etaz);
    [[nodiscard]] qint32 Etaz_ZAS_CELK(TPodkladyEtaze &etaz);
    [[nodiscard]] bool MusiBytMZD(TPodkladyEtaze &etaz);
    [[nodiscard]] bool MusiBytDTO(TPodkladyEtaze &etaz);
    /// Whether the storey's management set goes into the reason reports,
    /// looked up once for each management set of the pass.
    [[nodiscard]] bool HS_JdeDoSestavDTO(TPodkladyEtaze &etaz);

private:
    void NactiPlochy();
    void ZapomenNazvy();
    /// The name kept for `kod` in `nazvy`, read by `cti` the first time.
    template <class K, class F> const QString &NazevKodu(QHash<K, QString> &nazvy, const K &kod, F cti);
    /// The storey's total of a species-line value.
    qint32 SoucetDrevin(const TPodkladyEtaze &etaz, qint32 TPodkladyDreviny::*hodnota);

    TWeakElement mOddeleni;
    qint32 mODD = 0;
    /// The unit above the compartment, whose MZD mode every storey's MZD
    /// rule reads: found once for all the storeys.
    const TLHC *mLHC = nullptr;
    /// ODD left-padded with "-" to 3 characters, as the lists' names begin.
    std::optional<QString> mODDVSeznamech;
    TPametPloch mSouctyPloch;
    /// The code-list holders of the compartment; the names below were read
    /// through them.
    TEntity *mCiselnik = nullptr;
    TEntity *mNexor = nullptr;
    /// Names by their code: municipalities by the office code (LLES_URAD),
    /// cadastres by KU_KOD, regions by the office code; natural forest
    /// regions by the stand's own LES_OBL.
    QHash<qint32, QString> mNazvyUradu, mNazvyKatastru, mKraje;
    QHash<QString, QString> mNazvyOblasti;
    QSet<QString> mTexty;
    QHash<qint32, bool> mHS_JdeDoSestavDTO;
    std::vector<TPodkladyDilce> mDilce;
    std::vector<TPodkladyPorostu> mPorosty;
    std::vector<TPodkladySkupiny> mSkupiny;
    std::vector<TPodkladyEtaze> mEtaze;
    std::vector<TPodkladyDreviny> mDreviny;
    bool mDrevinyNacteny = false;
    std::vector<TPodkladyPlochy> mPlochy;
    /// Per stand group: the index of its entry among mPlochy.
    std::vector<int> mPlochySkupin;
    bool mPlochyNacteny = false;
};
