/*
 * Creates the one-cell fields and captions that the dialogs share, and binds fields and grids to
 * elements and sets. Creation sets only name, place and format; the data comes later through
 * NavazPole and NavazMrizku, which can be called again on each refresh. TPoleMista combines both
 * steps for the row of location fields.
 */
#include "programs/Zorvan2015/dialogs/PoleDialogu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"

#include <QLabel>

namespace {

// Distance from a caption's top to its field's top: a field at 22 gets its caption at 10.
constexpr int VyskaPopisku = 12;

/// A location field with its caption above its left edge.
TStringGridMujJednoPole *PoleSPopiskem(QWidget *rodic, const char *jmeno, const char *property, const char *popisek,
                                       int left, int top, int sirka)
{
    VytvorPopisekDialogu(rodic, QStringLiteral("L") + QLatin1StringView(property), QString::fromUtf8(popisek), left,
                         top - VyskaPopisku);
    return VytvorPoleDialogu(rodic, QString::fromLatin1(jmeno), QString::fromLatin1(property), left, top, sirka);
}

} // namespace

TStringGridMujJednoPole *VytvorPoleDialogu(QWidget *rodic, const QString &jmeno, const QString &property, int left,
                                           int top, int sirka, int pocetZnaku, QChar typ)
{
    auto *pole = new TStringGridMujJednoPole(rodic);
    pole->setObjectName(jmeno);
    pole->move(left, top);
    pole->SetMheight(19);
    pole->SetMwidth(sirka);
    pole->SetJmenoProperty(property);
    pole->SetPocetZnaku(pocetZnaku);
    pole->SetTypPolozky(typ);
    return pole;
}

QLabel *VytvorPopisekDialogu(QWidget *rodic, const QString &jmeno, const QString &text, int left, int top)
{
    auto *popisek = new QLabel(text, rodic);
    popisek->setObjectName(jmeno);
    popisek->move(left, top);
    // Fits the label to its text at once, since callers place grids and fields by its height.
    popisek->adjustSize();
    return popisek;
}

void NavazPole(TStringGridMujJednoPole *pole, TObecnyLesniPrvek *prvek, bool jenCist)
{
    // The element goes in first, because the next call reads the property from it.
    pole->SetPrvek(prvek);
    // Also reads the property again.
    pole->SetPouzeCteni(jenCist);
    pole->viewport()->update();
}

void NavazMrizku(TStringGridMuj *mrizka, TLesniMnozina *mnozina)
{
    mrizka->SetObLesMN(mnozina);
    mrizka->ObnovVse();
    mrizka->SetPouzeCteni(false);
}

TPoleMista::TPoleMista(QWidget *rodic, int top)
    : ODD(PoleSPopiskem(rodic, "StGrm1ODD", "ODD", "Oddělení", 6, top, 35))
    , DIL(PoleSPopiskem(rodic, "stGrm1DIL", "DIL", "Dílec", 58, top, 19))
    , POR(PoleSPopiskem(rodic, "StGrm1POR", "POR", "Porost", 94, top, 20))
{
}

void TPoleMista::Navaz(TLHC &lhc) const
{
    TObecnyLesniPrvek *prvky[] = {lhc.AktualniOddeleniVzdyN(), lhc.AktualniDilecVzdy(), lhc.AktualniPorostVzdy()};
    TStringGridMujJednoPole *pole[] = {ODD, DIL, POR};
    // The two arrays run in parallel, so an element and its field must keep the same position in
    // both.
    for (std::size_t i = 0; i < std::size(prvky); ++i) {
        // The descriptors have to be there before binding, which already reads the property.
        ZajistiVlastnosti(prvky[i]);
        NavazPole(pole[i], prvky[i], true);
    }
}
