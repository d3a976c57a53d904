/*
 * Builds the small unit tree that the comparison tests create twice and compare, and the fixture
 * they share. Novy adds a named child to a set and hands it back typed, and Strom chains such
 * calls from the compartment down to the damage. The fixture's constructor registers the element
 * classes, so a test body can build trees at once.
 */
#pragma once

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/porovnani/PorovnavaneProperty.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

// Two small units whose compartments the comparison tests set side by side.

template <class E, class S> E &Novy(S *Mnozina, const QString &Jmeno)
{
    // Relies on the set making the new element its current one. The cast is unchecked, so E has to
    // be the class this set creates.
    Mnozina->SetNovyPrvek(Jmeno);
    return *static_cast<E *>(Mnozina->AktualniPrvek());
}

/// Compartment 7: sub-compartment a, stand 1, category 10, non-forest plot
/// 3, stand group 1a with storey 01 holding SM (60, damage 2) and BK (40).
inline TOddeleni &Strom(TLHC &Lhc, const QString &Dilec = QStringLiteral("a"))
{
    auto &odd = Novy<TOddeleni>(Lhc.OddeleniMN(), QStringLiteral("7"));
    // Name and key are set separately: matching goes by the name, while the designation columns of
    // a row show the key.
    odd.SetODD(7);
    auto &dil = Novy<TDilec>(odd.DilecMN(), Dilec);
    dil.SetDIL(Dilec);
    auto &por = Novy<TPorost>(dil.PorostMN(), QStringLiteral("1"));
    por.SetPOR(QStringLiteral("1"));
    Novy<TKategorie1>(por.Kategorie1MN(), QStringLiteral("10")).SetPropertyAsString(QStringLiteral("KATEGORIE"), QStringLiteral("10"));
    Novy<TBezlesi>(por.BezlesiMN(), QStringLiteral("3")).SetBZL(3);
    auto &psk = Novy<TPorostniSkupina>(por.PorostniSkupinaMN(), QStringLiteral("1a"));
    psk.SetPSK(QStringLiteral("1a"));
    auto &etaz = Novy<TEtaz>(psk.EtazMN(), QStringLiteral("01"));
    etaz.SetETAZ(QStringLiteral("01"));
    for (const auto &[zkratka, zast] : {std::pair{"SM", 60}, std::pair{"BK", 40}}) {
        auto &dr = Novy<TDrevina>(etaz.DrevinaMN(), QString::fromLatin1(zkratka));
        dr.SetDR_ZKR(QString::fromLatin1(zkratka));
        dr.SetPropertyAsInteger(QStringLiteral("ZAST"), zast);
        // Only SM has the share 60, so it alone gets a damage.
        if (zast == 60)
            Novy<TPoskozeni>(dr.PoskozeniMN(), QStringLiteral("2")).SetPOSKOZ_D(2);
    }
    return odd;
}

class PorovnaniTest : public ::testing::Test
{
protected:
    PorovnaniTest() { RegisterLesOddClasses(); }

    platform::ui::ScopedInteraction mInteraction;
};
