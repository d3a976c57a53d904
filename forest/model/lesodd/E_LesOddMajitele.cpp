#include "forest/model/lesodd/E_LesOddMajitele.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"

namespace {

constexpr quint8 ZmenaKeSmazani = 2;

/// The renaming of that stand, or nil.
TTransforDleMajitele *Prejmenovani(TTransforDleMajiteleMN &Zmeny, qint32 ODD, const QString &DIL,
                                   const QString &POR)
{
    for (TTransforDleMajitele *zmena : PrvkyMnoziny<TTransforDleMajitele>(Zmeny)) {
        if (zmena->mODD == ODD && zmena->mDIL.trimmed() == DIL.trimmed() && zmena->mPOR.trimmed() == POR.trimmed()
            && zmena->mZmena != ZmenaKeSmazani)
            return zmena;
    }
    return nullptr;
}

} // namespace

void TransformujDleMajitele(TOddeleni &Oddeleni, TTransforDleMajiteleMN &Zmeny, TmajetkyMN *Majetky)
{
    const bool sMajiteli = Majetky && Majetky->GetCount() > 0;
    if (!sMajiteli && Zmeny.GetCount() == 0)
        return;
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN())) {
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            const bool editovan = porost->BylEditovan();
            const QString por = porost->GetPropertyAsString(QStringLiteral("POR"));
            if (TTransforDleMajitele *zmena = Prejmenovani(Zmeny, Oddeleni.ODD(), dilec->DIL(), por)) {
                porost->SetPropertyAsInteger(QStringLiteral("MAJ_DRUH"), zmena->mMAJ_DRUH);
                porost->SetPropertyAsString(QStringLiteral("MAJ_KOD"), zmena->mMAJ_KOD);
            }
            if (sMajiteli && BezMezerNeboNula(porost->GetPropertyAsString(QStringLiteral("OLH_98"))) == u"0") {
                const QString olh = Majetky->OLHPorostu(porost->GetPropertyAsString(QStringLiteral("MAJ_DRUH")),
                                                        porost->GetPropertyAsString(QStringLiteral("MAJ_KOD")),
                                                        Oddeleni.ODD(), dilec->DIL(), por, QString());
                if (!olh.trimmed().isEmpty())
                    porost->SetPropertyAsString(QStringLiteral("OLH_98"), olh);
            }
            porost->SetBylEditovan(editovan);
        }
    }
}
