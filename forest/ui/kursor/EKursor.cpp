#include "forest/ui/kursor/EKursor.h"

#include "forest/model/obec/ELesObec.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/ui/kursor/EKursorTridy.h"
#include "forest/ui/kursor/Stopky.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/utils/AppPaths.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/Interaction.h"
#include "script/T_cmdln.h"

#include <QComboBox>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

/// The first widget of the window named `jmeno` (upper case); other
/// objects of that name are reported and passed over.
QWidget *NajdiOvladac(QWidget *formular, const QString &jmeno)
{
    const QList<QObject *> objekty = formular->findChildren<QObject *>();
    for (QObject *objekt : objekty) {
        if (objekt->objectName().toUpper() != jmeno)
            continue;
        if (auto *widget = qobject_cast<QWidget *>(objekt))
            return widget;
        platform::ui::interaction().message(
            QStringLiteral("Nastavovaná kontrola \"%1\" neni typu TWinControl").arg(jmeno));
    }
    return nullptr;
}

/// The root "PohybKurzoru" of the object model; nil without one.
TEntity *KorenPravidel()
{
    DEDEDirar *svet = TheWorld();
    return dynamic_cast<TEntity *>(svet ? svet->GetObjectModel()->FindElementByName(QStringLiteral("PohybKurzoru")) : nullptr);
}

/// The rules of the key, held by an entity of that name under the root;
/// nil without either.
TEntity *PravidlaKlice(const QString &klic)
{
    TEntity *koren = KorenPravidel();
    return koren ? dynamic_cast<TEntity *>(koren->FindElementByName(klic)) : nullptr;
}

/// A flat stand row over the loaded unit, the object-model element
/// "TLesniCelek"; unbound without one. The row keeps no values, so one row
/// serves every rule of a search.
std::unique_ptr<TLHCPrezCele> RadekCelku()
{
    auto radek = std::make_unique<TLHCPrezCele>();
    DEDEDirar *svet = TheWorld();
    TElement *prvek = svet ? svet->GetObjectModel()->FindElementByName(QStringLiteral("TLesniCelek")) : nullptr;
    if (auto *celek = dynamic_cast<TLesniCelek *>(prvek))
        radek->SetLHC(&celek->LHC());
    return radek;
}

void NedokazuVyhodnotit(const QString &podminka)
{
    platform::ui::interaction().message(QStringLiteral("Nedokážu vyhodnotit podminku \"%1\".").arg(podminka));
}

/// Whether the rule's condition holds; none when it cannot be evaluated,
/// which is reported.
std::optional<bool> Plati(TPodminkaSkoku &pravidlo, TLHCPrezCele &radek)
{
    const TPodminkaKurzoru &podminka = pravidlo.PripravenaPodminka();
    try {
        return podminka.Plati(radek);
    } catch (const std::exception &) {
        NedokazuVyhodnotit(podminka.Text());
        return std::nullopt;
    }
}

/// The action name without its trailing "%".
QString JmenoAkce(const QString &akce)
{
    qsizetype delka = akce.size();
    while (delka > 0 && akce.at(delka - 1) == u'%')
        --delka;
    return akce.left(delka);
}

/// Runs, in order, the actions of that class under the key whose
/// conditions hold; the names of those that ran. An action may open a
/// window and so let a new rule script replace the tree: an action freed
/// meanwhile is passed over.
QStringList ProvedAkceTridy(const QString &klic, const TElementClass &trida)
{
    TEntity *pravidla = PravidlaKlice(klic);
    if (!pravidla)
        return {};
    QList<TWeakElement> akce;
    for (int i = 0; i < pravidla->GetCount(); ++i)
        if (TElement *prvek = pravidla->GetElement(i); prvek && prvek->InheritsFrom(trida))
            akce.append(TWeakElement(prvek));
    QStringList provedene;
    const std::unique_ptr<TLHCPrezCele> radek = RadekCelku();
    for (const TWeakElement &slaba : akce) {
        auto *jedna = static_cast<TPodminkaSkoku *>(slaba.Get());
        // Unlike the jump search, one faulty condition skips only its action.
        if (!jedna || !Plati(*jedna, *radek).value_or(false))
            continue;
        const QString jmeno = JmenoAkce(jedna->GetName());
        radek->SetPropertyAsBoolean(jmeno, true);
        provedene.append(jmeno);
    }
    return provedene;
}

} // namespace

void SpustSkriptKurzoru(const QString &soubor)
{
    const QFileInfo info(soubor);
    TCommandLine skript;
    skript.Restrict({GetAppFolder(), info.absolutePath()});
    skript.SetFileName(info.absoluteFilePath());
    skript.Execute();
    // Compiled now, the conditions cost the first Enter in a cell no more
    // than the later ones.
    if (TEntity *koren = KorenPravidel())
        for (TEntity *pravidla : PrvkyMnoziny<TEntity>(koren))
            for (TPodminkaSkoku *pravidlo : PrvkyMnoziny<TPodminkaSkoku>(pravidla))
                (void)pravidlo->PripravenaPodminka();
}

bool PlatiPodminka(const QString &podminka)
{
    return TPodminkaKurzoru(podminka).Plati(*RadekCelku());
}

void ProvedAkci(const QString &akce)
{
    RadekCelku()->SetPropertyAsBoolean(JmenoAkce(akce), true);
}

QString NajdiSkok(const QString &klic, int pruchod)
{
    TEntity *pravidla = PravidlaKlice(klic);
    if (!pravidla)
        return PohybKurzoruNil;
    std::unique_ptr<TLHCPrezCele> radek;
    for (int i = 0; i < pravidla->GetCount(); ++i) {
        auto *pravidlo = dynamic_cast<TPodminkaSkoku *>(pravidla->GetElement(i));
        if (!pravidlo || !pravidlo->JeSkok())
            continue;
        // Each pass walks only the leading run of its own kind of rules.
        if (pravidlo->Napred() != (pruchod == 0))
            return {};
        if (!radek)
            radek = RadekCelku();
        const std::optional<bool> plati = Plati(*pravidlo, *radek);
        if (!plati)
            return {};
        if (!*plati)
            continue;
        if (auto *cil = static_cast<TOkynkoTlacitko *>(pravidlo->FindElementByClass(TOkynkoTlacitko::StaticClass())))
            return cil->GetName();
        NedokazuVyhodnotit(pravidlo->PripravenaPodminka().Text());
        return {};
    }
    return {};
}

bool ProvedAkcePoEntru(const QString &klic)
{
    return !ProvedAkceTridy(klic, TAkcePoEntru::StaticClass()).isEmpty();
}

bool ProvedAkcePoExitu(const QString &klic)
{
    return !ProvedAkceTridy(klic, TAkcePoExitu::StaticClass()).isEmpty();
}

bool ProvedAkcePoEntruIhned(const QString &klic, bool &obnovObrazovku)
{
    const QStringList provedene = ProvedAkceTridy(klic, TAkcePoEntruIhned::StaticClass());
    obnovObrazovku = std::any_of(provedene.begin(), provedene.end(), [](const QString &jmeno) {
        return QString(jmeno).remove(u' ').compare(QLatin1String("obnovobrazovku"), Qt::CaseInsensitive) == 0;
    });
    return !provedene.isEmpty();
}

void NastavFokus(QWidget *formular, const QString &cil, bool rozbalit)
{
    const qsizetype krizek = cil.indexOf(u'#');
    const QString jmeno = (krizek < 0 ? cil : cil.left(krizek)).toUpper();
    const QString vlastnost = krizek < 0 ? QString() : cil.mid(krizek + 1);
    QWidget *ovladac = formular && !jmeno.isEmpty() ? NajdiOvladac(formular, jmeno) : nullptr;
    if (ovladac) {
        ovladac->setVisible(true);
        ovladac->setFocus(Qt::OtherFocusReason);
        if (auto *mrizka = dynamic_cast<TStringGridMuj *>(ovladac)) {
            mrizka->SetLRow(mrizka->RadekAktualnihoPrvku());
            mrizka->SetCol(mrizka->NajdiSloupec(vlastnost));
            mrizka->setVisible(true);
            mrizka->setFocus(Qt::OtherFocusReason);
        } else if (auto *combo = qobject_cast<QComboBox *>(ovladac); combo && rozbalit) {
            combo->showPopup();
        }
    }
    ZobrazUplynulyCas();
}
