// The sample unit as data-standard files: each line's values are taken from
// the elements of the tree by the column's level and property.

#include "tools/lhcgen/StandardSady.h"

#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/utils/Conversions.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace lhcgen {

namespace {

/// The element of a line a column is read from.
enum class TUroven { Oddeleni, Dilec, Porost, Skupina, Etaz, Drevina, Prvek };
/// How a value is written: as the property gives it, with two decimals, as
/// the values of a set joined by "&", or the first line of a text list.
enum class TZapis { Text, Desetinne, Mnozina, PrvniRadek };

struct TSloupec
{
    const char *Jmeno;
    TUroven Uroven;
    TZapis Zapis = TZapis::Text;
    /// The property; nil for the column's own name.
    const char *Vlastnost = nullptr;
};

using U = TUroven;
using Z = TZapis;

constexpr TSloupec SloupcePP[] = {
    {"ODD", U::Oddeleni},          {"DIL", U::Dilec},
    {"POR", U::Porost},            {"LES_OBL", U::Porost},
    {"KATEGORIE", U::Porost, Z::Mnozina}, {"POR_TEXT", U::Porost, Z::PrvniRadek},
    {"PSK", U::Skupina},           {"PSK_P", U::Skupina, Z::Desetinne},
    {"LT", U::Skupina},            {"KU_KOD", U::Skupina},
    {"PSK_TEXT", U::Skupina},      {"ETAZ", U::Etaz},
    {"ETAZ_PS", U::Etaz, Z::Desetinne}, {"ETAZ_PP", U::Etaz, Z::Desetinne},
    {"HS", U::Etaz},               {"OBMYTI", U::Etaz},
    {"OBN_DOBA", U::Etaz},         {"VEK", U::Etaz},
    {"ZAKM", U::Etaz},             {"PRO_P", U::Etaz, Z::Desetinne},
    {"PRO_NAL", U::Etaz},          {"PRO_POC", U::Etaz},
    {"TV_P", U::Etaz, Z::Desetinne}, {"TV_NAL", U::Etaz},
    {"TV_POC", U::Etaz},           {"TO_P", U::Etaz, Z::Desetinne},
    {"TO_NAL", U::Etaz},           {"TO_DUVOD", U::Etaz},
    {"ZAL_DRUH", U::Etaz},         {"ZAL_P", U::Etaz, Z::Mnozina},
    {"ZAL_DR", U::Etaz, Z::Mnozina}, {"ZAL_DR_P", U::Etaz, Z::Mnozina},
    {"DR_ZKR", U::Drevina},        {"ZAST", U::Drevina},
    {"VYSKA", U::Drevina},         {"TLOUSTKA", U::Drevina},
    {"BON_A", U::Drevina},         {"DR_ZAS_CEL", U::Drevina},
    {"DR_TV", U::Drevina},         {"DR_TO", U::Drevina},
    {"POSKOZ_D", U::Drevina, Z::Mnozina}, {"POSKOZ_R", U::Drevina, Z::Mnozina, "POSKOZ_R10"},
};
constexpr TSloupec SloupceBZL[] = {
    {"ODD", U::Oddeleni}, {"DIL", U::Dilec}, {"POR", U::Porost}, {"BZL", U::Prvek},
    {"BZL_P", U::Prvek, Z::Desetinne}, {"KU_KOD", U::Prvek},
};
constexpr TSloupec SloupceJP[] = {
    {"ODD", U::Oddeleni}, {"DIL", U::Dilec}, {"JP", U::Prvek}, {"KU_KOD", U::Prvek},
};

/// The elements of one line.
struct TRadek
{
    TOddeleni *Oddeleni = nullptr;
    TDilec *Dilec = nullptr;
    TPorost *Porost = nullptr;
    TPorostniSkupina *Skupina = nullptr;
    TEtaz *Etaz = nullptr;
    TDrevina *Drevina = nullptr;
    TElement *Prvek = nullptr;
};

/// The set a multiple-value column is read from.
TEntity *Mnozina(const TSloupec &Sloupec, TElement &Prvek)
{
    const QString jmeno = QString::fromLatin1(Sloupec.Jmeno);
    if (jmeno == u"KATEGORIE")
        return static_cast<TPorost &>(Prvek).Kategorie1MN();
    if (jmeno.startsWith(u"ZAL_"))
        return static_cast<TEtaz &>(Prvek).ZalesneniMN();
    return static_cast<TDrevina &>(Prvek).PoskozeniMN();
}

QString Cislo(const QString &Text)
{
    return QString::number(StrToFloatOrZero(Text), 'f', 2);
}

/// The value of a column: one piece, or the pieces of a multiple value.
QStringList Hodnota(const TSloupec &Sloupec, const TRadek &Radek)
{
    TElement *prvky[] = {Radek.Oddeleni, Radek.Dilec, Radek.Porost, Radek.Skupina,
                         Radek.Etaz,     Radek.Drevina, Radek.Prvek};
    TElement *prvek = prvky[size_t(Sloupec.Uroven)];
    if (!prvek)
        return {};
    const QString vlastnost = QString::fromLatin1(Sloupec.Vlastnost ? Sloupec.Vlastnost : Sloupec.Jmeno);
    switch (Sloupec.Zapis) {
    case Z::Text:
        return {prvek->GetPropertyAsString(vlastnost)};
    case Z::Desetinne:
        return {Cislo(prvek->GetPropertyAsString(vlastnost))};
    case Z::PrvniRadek:
        return {static_cast<TPorost *>(prvek)->POR_TEXT().value(0)};
    case Z::Mnozina: {
        QStringList hodnoty;
        TEntity *mnozina = Mnozina(Sloupec, *prvek);
        for (int i = 0; i < mnozina->GetCount(); ++i) {
            TElement *clen = mnozina->GetElement(i);
            if (clen && clen->HasProperty(vlastnost)) {
                const QString text = clen->GetPropertyAsString(vlastnost);
                hodnoty.append(vlastnost == u"ZAL_P" ? Cislo(text) : text);
            }
        }
        return hodnoty;
    }
    }
    return {};
}

/// A line: the pieces of each column's value.
using THodnoty = QList<QStringList>;

template <size_t N> THodnoty Hodnoty(const TSloupec (&Sloupce)[N], const TRadek &Radek)
{
    THodnoty hodnoty;
    for (const TSloupec &sloupec : Sloupce)
        hodnoty.append(Hodnota(sloupec, Radek));
    return hodnoty;
}

/// The lines of a compartment in the three files.
struct TRadkyOddeleni
{
    QList<THodnoty> PP, BZL, JP;
};

TRadkyOddeleni RadkyOddeleni(TOddeleni &Oddeleni)
{
    TRadkyOddeleni radky;
    TRadek r{&Oddeleni};
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN())) {
        r.Dilec = dilec;
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            r.Porost = porost;
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                r.Skupina = skupina;
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                    r.Etaz = etaz;
                    r.Drevina = nullptr;
                    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz->DrevinaMN());
                    if (dreviny.isEmpty())
                        radky.PP.append(Hodnoty(SloupcePP, r));
                    for (TDrevina *drevina : dreviny) {
                        r.Drevina = drevina;
                        radky.PP.append(Hodnoty(SloupcePP, r));
                    }
                }
            }
            r.Skupina = nullptr;
            r.Etaz = nullptr;
            r.Drevina = nullptr;
            for (TBezlesi *bezlesi : PrvkyMnoziny<TBezlesi>(porost->BezlesiMN())) {
                r.Prvek = bezlesi;
                radky.BZL.append(Hodnoty(SloupceBZL, r));
            }
            for (TJinyPozemek *jiny : PrvkyMnoziny<TJinyPozemek>(porost->JinyPozemekMN())) {
                r.Prvek = jiny;
                radky.JP.append(Hodnoty(SloupceJP, r));
            }
            r.Prvek = nullptr;
        }
    }
    return radky;
}

template <size_t N> QByteArray Hlavicka(const TSloupec (&Sloupce)[N], qsizetype PocetRadku)
{
    QByteArray text = "@\r\n&\r\n" + QByteArray::number(qsizetype(N)) + "\r\n";
    for (const TSloupec &sloupec : Sloupce)
        text += QByteArray(sloupec.Jmeno) + "\r\n";
    return text + QByteArray::number(PocetRadku) + "\r\n";
}

QByteArray Data(const QList<THodnoty> &Radky)
{
    QByteArray text;
    for (const THodnoty &radek : Radky) {
        for (qsizetype i = 0; i < radek.size(); ++i) {
            for (qsizetype j = 0; j < radek[i].size(); ++j) {
                text += Cp1250NaLatin2ProFST(radek[i][j]);
                if (j + 1 < radek[i].size())
                    text += '&';
            }
            text += i + 1 < radek.size() ? "@" : "\r\n";
        }
    }
    return text;
}

void Zapis(const QString &Cesta, const QByteArray &Obsah)
{
    QSaveFile soubor(Cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(Obsah) != Obsah.size() || !soubor.commit())
        throw std::runtime_error(QStringLiteral("nelze zapsat %1").arg(Cesta).toStdString());
}

} // namespace

void ZapisStandardSady(const QString &Slozka, const TObsahCelku &Celek)
{
    // The data as bytes, compartment by compartment: the headers need the counts.
    QByteArray pp, bzl, jp;
    qsizetype pocetPP = 0, pocetBZL = 0, pocetJP = 0;
    for (int i = 0; i < Celek.PocetOddeleni; ++i) {
        const std::unique_ptr<TOddeleni> oddeleni = Celek.Oddeleni(i);
        const TRadkyOddeleni radky = RadkyOddeleni(*oddeleni);
        pp += Data(radky.PP);
        bzl += Data(radky.BZL);
        jp += Data(radky.JP);
        pocetPP += radky.PP.size();
        pocetBZL += radky.BZL.size();
        pocetJP += radky.JP.size();
    }
    const QDir slozka(Slozka);
    Zapis(slozka.filePath(QStringLiteral("PP.FST")), Hlavicka(SloupcePP, pocetPP) + pp);
    Zapis(slozka.filePath(QStringLiteral("BZL.FST")), Hlavicka(SloupceBZL, pocetBZL) + bzl);
    Zapis(slozka.filePath(QStringLiteral("JP.FST")), Hlavicka(SloupceJP, pocetJP) + jp);
}

QStringList PopisPodleStandardu(TOddeleni &Oddeleni)
{
    const TRadkyOddeleni radky = RadkyOddeleni(Oddeleni);
    QStringList popis;
    const auto pridej = [&popis](const char *Soubor, const auto &Sloupce, const QList<THodnoty> &Radky) {
        for (const THodnoty &radek : Radky) {
            QStringList polozky;
            for (qsizetype i = 0; i < radek.size(); ++i)
                polozky.append(QString::fromLatin1(Sloupce[i].Jmeno) + u'=' + radek[i].join(u'&'));
            popis.append(QString::fromLatin1(Soubor) + u' ' + polozky.join(u' '));
        }
    };
    pridej("PP", SloupcePP, radky.PP);
    pridej("BZL", SloupceBZL, radky.BZL);
    pridej("JP", SloupceJP, radky.JP);
    return popis;
}

} // namespace lhcgen
