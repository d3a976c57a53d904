// The list of designations: the page grid of its fifteen columns, the
// headings, a stand group's lines and the page and job breaks between groups.

#include "programs/Folivar15/book_svol/UvybsvolSeznam.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/obec/LesTabulky.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/Printers_f.h"
#include "programs/Folivar15/book/KnihaBunky.h"
#include "programs/Folivar15/book_svol/UvybsvolStrana.h"

#include <algorithm>
#include <array>

using namespace platform::canvas;

namespace {

/// The widths of the fifteen columns, in cm, from c0 = 0.1 cm.
constexpr std::array<double, 15> Sirky{1.0, 0.6, 1.2, 2.4, 1.9, 0.6, 0.8, 0.8, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2};
constexpr std::array<const char *, 15> Nadpisy{"Odd.", "Díl.", "Por.",  "Skup.", "Oz.staré-nové",
                                               "Et.",  "Věk",  "Zakm.", "LT",    "Pl.",
                                               "Drev.", "Zast.", "tlou.", "vyska", "Gen.klas."};
constexpr int BodyNadpisu = 9;
constexpr int BodyRadku = 8;

/// A stand group as it is listed: the group and the text of its column
/// "Oz.staré-nové".
struct TSkupinaSeznamu
{
    TPorostniSkupina *skupina;
    QString oznaceni;
};

/// The page values of one call, in device units.
class TStranaSeznamu
{
public:
    explicit TStranaSeznamu(const TVstupSeznamu &vstup) : mVstup(vstup)
    {
        T = y(vstup.naTiskarnu ? 1.1 : 0.1);
        L = T + y(24.5);
        b = y(0.06);
        h = y(0.3);
        c[0] = CmNaSirku(vstup.sirka, 0.1);
        for (size_t i = 0; i < Sirky.size(); ++i)
            c[i + 1] = c[i] + CmNaSirku(vstup.sirka, Sirky[i]);
    }

    void Pismo(int body) const { Platno().setFont(Font(QStringLiteral("Arial CE"), body, FontStyles())); }

    void NadpisySeznamu(int Y) const
    {
        Pismo(BodyNadpisu);
        for (size_t i = 0; i < Nadpisy.size(); ++i)
            TextNaStred(Platno(), c[i], c[i + 1], Y + b, QString::fromUtf8(Nadpisy[i]));
    }

    /// The group's storeys, each with its first species on the storey's
    /// line and one line per further species.
    void SkupinaSeznamu(const TSkupinaSeznamu &radek, int Y) const
    {
        TPorostniSkupina &skupina = *radek.skupina;
        TPorost &porost = *skupina.OwnerPorost();
        TDilec &dilec = *porost.OwnerDilec();
        Canvas &p = Platno();
        Y += 3 * b;
        Cara(p, c[0], Y + b / 2, c[15], Y + b / 2);
        const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina.EtazMN());
        for (TEtaz *etaz : etaze) {
            Pismo(BodyRadku);
            const QString skupinove[] = {
                QString::number(dilec.OwnerOddeleni()->ODD()),
                TextVlastnosti(dilec, QStringLiteral("DIL")),
                TextVlastnosti(porost, QStringLiteral("POR")),
                TextVlastnosti(skupina, QStringLiteral("PSK")),
                radek.oznaceni,
                TextVlastnosti(*etaz, QStringLiteral("ETAZ")),
                TextVlastnosti(*etaz, QStringLiteral("VEK")),
                TextVlastnosti(*etaz, QStringLiteral("ZAKM")),
                TextVlastnosti(skupina, QStringLiteral("LT")),
                Pevne(RealneCislo(skupina, QStringLiteral("PSK_P")), 5),
            };
            for (size_t s = 0; s < std::size(skupinove); ++s)
                if (s != 5 || etaze.size() > 1)
                    TextNaStred(p, c[s], c[s + 1], Y + b, skupinove[s]);
            int i = 0;
            for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
                if (i++ > 0)
                    Y += h;
                int s = 10;
                for (const char *vlastnost : {"DR_ZKR", "ZAST", "TLOUSTKA", "VYSKA", "GEN_KLAS"}) {
                    TextNaStred(p, c[size_t(s)], c[size_t(s) + 1], Y + b,
                                TextVlastnosti(*drevina, QString::fromLatin1(vlastnost)));
                    ++s;
                }
            }
            Y += h;
        }
    }

    int T = 0, L = 0, b = 0, h = 0;
    std::array<int, 16> c{};

private:
    [[nodiscard]] int y(double cm) const { return SvisleSVOL(mVstup.vyska, cm); }
    [[nodiscard]] Canvas &Platno() const { return *mVstup.platno; }

    const TVstupSeznamu &mVstup;
};

/// The rows a group takes: per storey its species, at least one.
int RadkySkupiny(TPorostniSkupina &skupina)
{
    int r = 0;
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina.EtazMN()))
        r += std::max(int(etaz->DrevinaMN()->GetCount()), 1);
    return r;
}

/// The groups of the stand that are listed: all of them with the designation
/// kept in StareOzn, or those the overlay maps, with their new designation
/// (the last overlay row that names the group wins).
QList<TSkupinaSeznamu> SkupinySeznamu(TPorost &porost, platform::data::Table *prekryv)
{
    QList<TSkupinaSeznamu> skupiny;
    const QString dil = TextVlastnosti(*porost.OwnerDilec(), QStringLiteral("DIL"));
    const QString por = TextVlastnosti(porost, QStringLiteral("POR"));
    for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN())) {
        if (!prekryv) {
            skupiny.append({skupina, TextVlastnosti(*skupina, QStringLiteral("StareOzn"))});
            continue;
        }
        const TNoveOznaceni nove =
            NajdiNoveOznaceni(*prekryv, dil, por, TextVlastnosti(*skupina, QStringLiteral("PSK")));
        if (nove.nalezeno)
            skupiny.append({skupina, nove.NODDELENI + nove.NDILEC + nove.NPOROST});
    }
    return skupiny;
}

} // namespace

bool TSeznamOznaceni::TiskSeznamuOznaceni(TPorost &porost, qint32 &P, const TVstupSeznamu &vstup)
{
    const QList<TSkupinaSeznamu> skupiny = SkupinySeznamu(porost, vstup.prekryv);
    const QString oznaceni = TextVlastnosti(porost, QStringLiteral("CeleOznaceni"));
    const QString nove = skupiny.isEmpty() ? QString() : QStringLiteral(" nové: ") + skupiny.first().oznaceni;
    if (vstup.prubeh)
        vstup.prubeh(QStringLiteral("tiskne se ") + oznaceni + nove);
    if (skupiny.isEmpty())
        return false;

    TPrinter &tiskarna = PrinterF();
    const qint32 odd = porost.OwnerDilec()->OwnerOddeleni()->ODD();
    const TStranaSeznamu s(vstup);
    if (vstup.naTiskarnu) {
        // Each compartment of a list run is a job of its own.
        if (!vstup.novy && !vstup.prekryv && odd != mPosledniOddeleni && tiskarna.Printing()) {
            tiskarna.EndDoc();
            mPozice = s.T + s.h;
        }
        if (!tiskarna.Printing()) {
            tiskarna.SetOrientation(TPrinterOrientation::poPortrait);
            tiskarna.BeginDoc();
            mPozice = s.T + s.h;
        }
    }
    mPosledniOddeleni = odd;
    s.NadpisySeznamu(s.T);
    if (vstup.novy)
        mPozice = s.T + s.h;
    int stran = 0;
    for (const TSkupinaSeznamu &skupina : skupiny) {
        const int r = RadkySkupiny(*skupina.skupina);
        // A group is never split: one that does not fit begins a new page.
        if (mPozice + r * s.h > s.L) {
            ++stran;
            if (vstup.naTiskarnu) {
                tiskarna.NewPage();
                mPozice = s.T + s.h;
            }
            s.NadpisySeznamu(mPozice - s.h);
        }
        s.SkupinaSeznamu(skupina, mPozice);
        mPozice += r * s.h;
    }
    P += stran;
    if (vstup.prubeh)
        vstup.prubeh(QStringLiteral("Vytištěno ") + oznaceni + QStringLiteral(" nové: ") + skupiny.first().oznaceni);
    return true;
}
