#include "forest/model/tabulky/TabulkaMZD.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/VestaveneTabulky.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

/// Whether Hledany occurs within Text; an empty text occurs nowhere.
bool Obsahuje(const QString &Text, const QString &Hledany)
{
    return !Hledany.isEmpty() && Text.contains(Hledany);
}

strlt_MZD Normalizovany(const strlt_MZD &Zaznam)
{
    strlt_MZD result = Zaznam;
    result.LT = BezMezer(Zaznam.LT).toUpper();
    if (!result.LT.isEmpty() && !result.LT.endsWith(u','))
        result.LT += u',';
    result.DR = BezMezer(Zaznam.DR).toUpper();
    if (!result.DR.isEmpty()) {
        if (!result.DR.endsWith(u','))
            result.DR += u',';
        if (!result.DR.startsWith(u','))
            result.DR.prepend(u',');
    }
    return result;
}

const QList<strlt_MZD> &VestaveneRadky()
{
    static const QList<strlt_MZD> radky = [] {
        QList<strlt_MZD> r;
        for (const TRadekMZD &z : VestavenaTabulkaMZD)
            r.append({z.oHS, QString::fromLatin1(z.LT), QString::fromLatin1(z.hDR), z.p, QString::fromLatin1(z.DR)});
        return r;
    }();
    return radky;
}

} // namespace

void TTabulkaMZD::NactiMelDrVyhl(MelDRVyhlSource &Zdroj)
{
    const std::optional<QList<strlt_MZD>> zaznamy = Zdroj.ZaznamyMelDRVyhl();
    mNactene.clear();
    if (!zaznamy)
        return;
    for (const strlt_MZD &zaznam : *zaznamy)
        mNactene.append(Normalizovany(zaznam));
}

void TTabulkaMZD::NastavVestavenou()
{
    mNactene.clear();
}

bool TTabulkaMZD::JeVestavena() const
{
    return mNactene.isEmpty();
}

const QList<strlt_MZD> &TTabulkaMZD::Radky() const
{
    return JeVestavena() ? VestaveneRadky() : mNactene;
}

strlt_MZD TTabulkaMZD::MZDZaznam(int Radek) const
{
    const qsizetype pocet = std::max(VestaveneRadky().size(), mNactene.size());
    if (Radek < 1 || Radek > pocet)
        throw std::out_of_range("Tabulka MZD nemá řádek " + std::to_string(Radek));
    return Radek <= Radky().size() ? Radky()[Radek - 1] : strlt_MZD{};
}

TMZDDleLT TTabulkaMZD::MZDDleLT(const QString &LT, const QString &PrevladajiciDrevina) const
{
    const QString lt = BezMezer(LT);
    const QString klic2 = lt.size() == 3 ? lt.left(2) + u',' : QStringLiteral("xx");
    // The later row wins within each kind; the kinds rank A, D, B, C.
    int a = 0, b = 0, c = 0, d = 0;
    const QList<strlt_MZD> &radky = Radky();
    for (int i = 1; i <= radky.size(); ++i) {
        const strlt_MZD &radek = radky[i - 1];
        const bool proDrevinu = Obsahuje(radek.hDR, PrevladajiciDrevina);
        if (Obsahuje(radek.LT, lt)) {
            if (proDrevinu)
                a = i;
            else if (radek.hDR.isEmpty())
                d = i;
        }
        if (Obsahuje(radek.LT, klic2)) {
            if (proDrevinu)
                b = i;
            else if (radek.hDR.isEmpty())
                c = i;
        }
    }
    for (int i : {a, d, b, c}) {
        if (i > 0) {
            const strlt_MZD &radek = radky[i - 1];
            return {radek.DR, radek.p};
        }
    }
    return {};
}

bool TTabulkaMZD::JeMelioracniDleMZD(const QString &Drevina, const QString &LT,
                                     const QString &PrevladajiciDrevina) const
{
    const QString hledana = u',' + BezMezer(Drevina).toUpper() + u',';
    return MZDDleLT(LT, PrevladajiciDrevina).DR.contains(hledana);
}
