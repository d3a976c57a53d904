// The species lists of a computation.

#include "programs/Rendal13/vypocet/SeznamyDrevin.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

namespace {

// A species group: abbreviation, Czech and German caption; the dead-tree
// groups only with the option.
struct TSkupinaDrevin
{
    const char *zkratka;
    const char *cesky;
    const char *nemecky;
    bool souse = false;
};

const TSkupinaDrevin SkupinyDrevin[] = {
    {"SM", "smrk", "Fichte"},
    {"JD", "jedle", "Tanne"},
    {"BO", "borovice", "Kiefer"},
    {"MD", "modřín", "Lärche"},
    {"KOS", "kosodřev.", "Bergkiefer"},
    {"DG", "douglaska", "Douglasie"},
    {"JDO", "jedle obr.", "Gr. Künstentanne"},
    {"SMX", "sm exoty", "Fi Exotten"},
    {"JX", "ostat.jehl.", "And. Nadelb."},
    {"SOJ", "souše.jehl.", "Dürr Nadelb.", true},
    {"DB", "dub", "Eiche"},
    {"CER", "dub cer", "Zerreiche"},
    {"BK", "buk", "Buche"},
    {"HB", "habr", "Hainbuche"},
    {"JV", "javor", "Ahorn"},
    {"JS", "jasan", "Esche"},
    {"JL", "jilm", "Ulme"},
    {"AK", "akát", "Akazie"},
    {"BR", "bříza", "Birke"},
    {"OL", "olše", "Erle"},
    {"LP", "lípa", "Linde"},
    {"TPX", "top.nešl.", "Pappel"},
    {"TPS", "top.šl.", "top.šl."},
    {"VR", "vrby", "Weide"},
    {"LX", "ostat.list.", "And.Laubb."},
    {"SOL", "souše.list.", "Dürr Laubb.", true},
    {"Celkem", "Celkem", "Gesamt"},
};

// The German abbreviations of the Czech ones that have them.
const std::pair<const char *, const char *> NemeckeZkratky[] = {
    {"SM", "FI"},  {"JD", "TA"},  {"BO", "KI"},   {"MD", "LÄ"},  {"DB", "EI"},  {"BK", "BU"},  {"JS", "ES"},
    {"JV", "SAH"}, {"JL", "UL"},  {"KL", "BAH"},  {"LP", "LI"},  {"OL", "ER"},  {"BL", "SK"},  {"BOX", "UKI"},
    {"BR", "BI"},  {"DBC", "REI"}, {"DG", "DOU"}, {"HB", "HBU"}, {"JIV", "WEI"}, {"JR", "VB"}, {"KOS", "BKI"},
    {"OS", "PA"},  {"SMO", "OFI"}, {"SMP", "SFI"}, {"SMX", "UFI"}, {"TR", "KIR"},
};

constexpr int SkupinaSousiJehlicnatych = 10;
constexpr int SkupinaSousiListnatych = 26;

} // namespace

QList<TRadekCiselnikuDrevin> NactiCiselnikDrevin(platform::data::Database &databaze)
{
    QList<TRadekCiselnikuDrevin> radky;
    const std::unique_ptr<platform::data::Table> tabulka = databaze.openTable(QStringLiteral("Cis_drev.DB"));
    const int cislo = tabulka->field(u"NKOD");
    const int zkratka = tabulka->field(u"CKOD");
    const int skupina = tabulka->field(u"CISLO_SLHP");
    const int popis = tabulka->field(u"POPIS_CS");
    for (tabulka->first(); !tabulka->eof(); tabulka->next())
        radky.append({static_cast<int>(tabulka->asInteger(cislo)), tabulka->asString(zkratka).trimmed(),
                      static_cast<int>(tabulka->asInteger(skupina)), tabulka->asString(popis)});
    return radky;
}

TSeznamyDrevin::TSeznamyDrevin(const QList<TRadekCiselnikuDrevin> &ciselnik, bool oddeleneSouse, bool nemecky)
    : mOddeleneSouse(oddeleneSouse), mNemecky(nemecky), mCiselnik(ciselnik)
{
    for (const TSkupinaDrevin &s : SkupinyDrevin) {
        if (s.souse && !oddeleneSouse)
            continue;
        mZkratkySkupin.append(QString::fromUtf8(s.zkratka));
        mNazvySkupin.append(QString::fromUtf8(nemecky ? s.nemecky : s.cesky));
    }
    mNazvySkupin.append(nemecky ? QStringLiteral("Normale Fläche") : QStringLiteral("Normální pl."));
    for (qsizetype i = 0; i < ciselnik.size(); ++i)
        if (!mPodleZkratky.contains(ciselnik.at(i).zkratka))
            mPodleZkratky.insert(ciselnik.at(i).zkratka, i);
    for (const TRadekCiselnikuDrevin &radek : ciselnik) {
        if (radek.cislo < 0 || radek.cislo >= static_cast<int>(mZkratky.size()))
            continue;
        mZkratky[radek.cislo] = radek.zkratka;
        mZkratkyNemecke[radek.cislo] = radek.zkratka;
        for (const auto &[ceska, nemecka] : NemeckeZkratky)
            if (radek.zkratka == QLatin1String(ceska))
                mZkratkyNemecke[radek.cislo] = QString::fromUtf8(nemecka);
    }
}

QString TSeznamyDrevin::Zkratka(int cislo) const
{
    if (cislo < 0 || cislo >= static_cast<int>(mZkratky.size()))
        return {};
    return (mNemecky ? mZkratkyNemecke : mZkratky)[cislo];
}

const TRadekCiselnikuDrevin *TSeznamyDrevin::Najdi(const QString &zkratka) const
{
    const auto radek = mPodleZkratky.constFind(zkratka);
    return radek == mPodleZkratky.cend() ? nullptr : &mCiselnik.at(*radek);
}

int TSeznamyDrevin::Skupina(const QString &zkratka, bool listnata) const
{
    int skupina = 0;
    if (const TRadekCiselnikuDrevin *radek = Najdi(zkratka))
        skupina = radek->skupina + (mOddeleneSouse && listnata ? 1 : 0);
    else
        skupina = static_cast<int>(mZkratkySkupin.indexOf(listnata ? u"LX" : u"JX")) + 1;
    if (mOddeleneSouse && zkratka == u"SOJ")
        skupina = SkupinaSousiJehlicnatych;
    if (mOddeleneSouse && zkratka == u"SOL")
        skupina = SkupinaSousiListnatych;
    return skupina;
}
