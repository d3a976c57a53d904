/*
 * Decides which properties take part in a comparison and keeps that choice in an ini file. The
 * table of levels drives it: the constructor looks up each level's class in the registry, picks
 * its comparable properties and gives the set its section name. Nacti and Uloz then carry the
 * flags between the sets and the file, and a walk asks a set for its Plan to get the descriptors
 * for an element's class. Sets start with nothing compared until Nacti, NastavVse or a single
 * SetPorovnavat changes that.
 */
#include "forest/model/porovnani/PorovnavaneProperty.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassMeta.h"
#include "framework/elements/Elements.h"
#include "platform/text/IniFile.h"
#include "platform/text/Places.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QHash>

namespace {

// The rows must stand in the order of TUrovenPorovnani, since both PopisUrovne and TSadyPorovnani
// pick a row by position. With a row too few this would still compile and leave the last one with
// null texts.
constexpr std::array<TPopisUrovne, PocetUrovniPorovnani> Urovne{{
    {"TLHCMoje", "LHC", "LHC", "LHC ", 10, 125, "Nenalezen typ TLHCMoje"},
    {"TOddeleniMoje", "Oddeleni", "Oddělení", "ODD ", 140, 151, "Nenalezen typ TOddeleniMoje."},
    {"TDilecMoje", "Dilec", "Dílec", "DIL ", 140, 151, "Nenalezen typ TDilecMoje."},
    {"TPorostMoje", "Porost", "Porost", "POR ", 140, 151, "Nenalezen typ TPorostMoje."},
    {"TPorostniSkupinaMoje", "PorostniSkupina", "Por.skupina", "PSK ", 260, 125,
     "Nenalezen typ TPorostniSkupinaMoje."},
    {"TEtaz", "Etaz", "Etáž", "ETAZ ", 370, 125, "Nenalezen typ TEtaz."},
    {"TDrevina", "Drevina", "Dřevina", "DR ", 500, 171, "Nenalezen typ TDrevina."},
    {"TPoskozeni", "Poskozeni", "Poškození", "POSK ", 680, 151, "Nenalezen typ TPoskozeni."},
    {"TZalesneni", "Zalesneni", "Zalesnění", "ZAL ", 680, 151, "Nenalezen typ  TZalesneni."},
    {"TKategorie1", "Kategorie", "Kategorie", "Ktg ", 140, 151, "Nenalezen typ  TKategorie1."},
    {"TZvlSt", "ZvlSt", "Zvl.stat.", "ZvlSt ", 140, 151, "Nenalezen typ  TZvlSt ."},
    {"TJinyPozemek", "JinyPozemek", "Jiný pozemek", "JP ", 810, 151, "Nenalezen typ TJinyPozemek ."},
    {"TBezlesi", "Bezlesi", "Bezlesí", "BZL ", 680, 125, "Nenalezen typ TBezlesi ."},
    {"TOstatni", "Ostatni", "Ostatní", "OST ", 810, 151, "Nenalezen typ TOstatni ."},
}};

/// Names and marks of a stored row, and the area inputs, which two sources
/// of one unit hold differently without differing.
bool Vynechana(const QString &Jmeno)
{
    static const QStringList vynechane{
        QStringLiteral("Name"),         QStringLiteral("RId"),
        QStringLiteral("Vazba"),        QStringLiteral("KontrolaP0110"),
        QStringLiteral("PouzivatPlochuJakoVymeru"), QStringLiteral("PlochaDleP0110"),
        QStringLiteral("VymeraDleP0110"), QStringLiteral("Plocha0"),
        QStringLiteral("Vymera"),       QStringLiteral("Plocha"),
    };
    // Letter case matters here: only the exact published spelling is left out of the comparison.
    return vynechane.contains(Jmeno, Qt::CaseSensitive);
}

} // namespace

void TPorovnavanaProperta::SetPorovnavat(bool Hodnota)
{
    // Setting the state it already has ends here, so a check box that answers mZmena by calling
    // back with the same value cannot start a loop. For that the new state is stored before the
    // call.
    if (mPorovnavat == Hodnota)
        return;
    mPorovnavat = Hodnota;
    if (mZmena)
        mZmena(Hodnota);
}

void TPorovnavanaPropertaMN::NastavVse(bool Porovnavat)
{
    // Going through SetPorovnavat lets bound check boxes follow, and only those whose state really
    // changes are told.
    for (TPorovnavanaProperta &p : mPrvky)
        p.SetPorovnavat(Porovnavat);
}

const QList<const TPropInfo *> &TPorovnavanaPropertaMN::Plan(const TElementClass &Trida) const
{
    const auto sestav = [&] {
        QList<const TPropInfo *> plan;
        plan.reserve(mPrvky.size());
        for (const TPorovnavanaProperta &p : mPrvky) {
            const int index = Trida.IndexOfProperty(p.PorProperta());
            // A property the class lacks still takes its place as null, so that plan[i] always
            // belongs to mPrvky[i]; callers index both lists together.
            plan.append(index < 0 ? nullptr : &Trida.Property(index));
        }
        return plan;
    };
    for (auto &[trida, plan] : mPlany) {
        if (trida != &Trida)
            continue;
        // A set that has grown since gets its plan anew.
        if (plan.size() != mPrvky.size())
            plan = sestav();
        return plan;
    }
    mPlany.emplace_back(&Trida, sestav());
    return mPlany.back().second;
}

const TPopisUrovne &PopisUrovne(TUrovenPorovnani Uroven)
{
    // The value is used as an index without a check, so it must be one of the named levels.
    return Urovne[size_t(Uroven)];
}

TPorovnavanaPropertaMN SeznamPorovnavanychPropert(TNexorClass &Trida)
{
    TPorovnavanaPropertaMN sada;
    for (int i = 0; i < Trida.PropCount(); ++i) {
        const QString jmeno = Trida.GetPropName(i);
        // Kept are stored properties that hold a plain value and are not on the list of
        // exceptions, in the order of the class. That order is also the one written to the file.
        if (Trida.IsPropertyStored(i) && Trida.GetPropKind(i) != TTypeKind::tkClass && !Vynechana(jmeno))
            sada.Prvky().append(TPorovnavanaProperta(jmeno));
    }
    return sada;
}

TSadyPorovnani::TSadyPorovnani()
{
    TNexorClasses &registr = ElementClassRegistry();
    for (int i = 0; i < PocetUrovniPorovnani; ++i) {
        const TPopisUrovne &popis = Urovne[size_t(i)];
        TNexorClass *trida = registr.FindClassEntry(QString::fromLatin1(popis.Trida));
        if (!trida) {
            platform::ui::interaction().message(QString::fromUtf8(popis.Nenalezen));
            // The level keeps its empty set and empty section name; Nacti and Uloz pass over a set
            // without properties, so nothing is read or written under an empty section.
            continue;
        }
        // The assignment replaces the whole set, name included, so the section name has to be
        // given after it.
        mSady[size_t(i)] = SeznamPorovnavanychPropert(*trida);
        mSady[size_t(i)].SetNazevProIni(QString::fromLatin1(popis.Sekce));
    }
}

void TSadyPorovnani::NastavVse(bool Porovnavat)
{
    for (TPorovnavanaPropertaMN &sada : mSady)
        sada.NastavVse(Porovnavat);
}

void TSadyPorovnani::Nacti(const QString &Soubor)
{
    const platform::text::IniFile ini(Soubor);
    const QString ano = QStringLiteral("ANO");
    for (TPorovnavanaPropertaMN &sada : mSady) {
        if (sada.Prvky().isEmpty())
            continue;
        // One reading of the file per section; keys match in any letter case.
        QHash<QString, QString> hodnoty;
        for (const QString &radek : ini.readSectionValues(sada.NazevProIni())) {
            const qsizetype rovnitko = radek.indexOf(u'=');
            // Without an equals sign the index is -1, and both left and mid then give the whole
            // line. Such a line VEK becomes key VEK with value VEK, which is not ANO, so the
            // property is not compared.
            const QString klic = radek.left(rovnitko).toUpper();
            // When a key is repeated, its first line wins.
            if (!hodnoty.contains(klic))
                hodnoty.insert(klic, radek.mid(rovnitko + 1));
        }
        // A line Vek=ano is found under VEK and compares. With an empty section every property
        // falls back to ANO, so all of them are compared.
        for (TPorovnavanaProperta &p : sada.Prvky())
            p.SetPorovnavat(hodnoty.value(p.PorProperta().toUpper(), ano).toUpper() == ano);
    }
}

void TSadyPorovnani::Uloz(const QString &Soubor) const
{
    platform::text::IniFile ini(Soubor);
    for (const TPorovnavanaPropertaMN &sada : mSady) {
        QList<std::pair<QString, QString>> hodnoty;
        for (const TPorovnavanaProperta &p : sada.Prvky())
            hodnoty.append({p.PorProperta(), p.Porovnavat() ? QStringLiteral("ANO") : QStringLiteral("NE")});
        // A level whose class was not found has no properties and adds no section.
        if (!hodnoty.isEmpty())
            ini.writeStrings(sada.NazevProIni(), hodnoty);
    }
}

QString SouborPorovnavat()
{
    return QDir(platform::text::Places::forApplication().workFolder()).filePath(QStringLiteral("Porovnavat.ini"));
}
