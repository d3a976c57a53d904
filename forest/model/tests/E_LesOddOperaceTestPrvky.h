#pragma once

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

// A stand with stand groups, storeys and lines built directly, for the tests
// of the storey, stand and area operations.
class OperaceTest : public ::testing::Test
{
protected:
    using O = TOperaceLesOdd;

    OperaceTest()
    {
        RegisterLesOddClasses();
        mPorost = mLhc.AktualniPorostVzdy();
    }

    template <class E, class S> static E *Pridej(S *set)
    {
        auto *e = new E;
        set->SetNextElement(e);
        return e;
    }
    TPorostniSkupina *Skupina(TPorost *porost, const QString &psk, double plocha)
    {
        auto *s = Pridej<TPorostniSkupina>(porost->PorostniSkupinaMN());
        s->SetPSK(psk);
        s->SetPlocha(plocha);
        return s;
    }
    TPorostniSkupina *Skupina(const QString &psk, double plocha) { return Skupina(mPorost, psk, plocha); }
    static TEtaz *Etaz(TPorostniSkupina *s, const QString &etaz, double plocha = 0.0)
    {
        auto *e = Pridej<TEtaz>(s->EtazMN());
        e->SetETAZ(etaz);
        O::ETAZ_PS(*e) = plocha;
        return e;
    }
    static TDrevina *Drevina(TEtaz *e, const QString &kod, qint32 zast = 0)
    {
        auto *d = Pridej<TDrevina>(e->DrevinaMN());
        d->SetDR_ZKR(kod);
        O::ZAST(*d) = zast;
        return d;
    }
    static TZalesneni *Zalesneni(TEtaz *e, const QString &kod, qint32 procento)
    {
        auto *z = Pridej<TZalesneni>(e->ZalesneniMN());
        z->SetZAL_DR(kod);
        O::ZAL_DR_P(*z) = procento;
        return z;
    }
    [[nodiscard]] QStringList Zpravy() const
    {
        QStringList texty;
        for (const auto &r : mInteraction->records())
            if (r.kind == platform::ui::ScriptedInteraction::Kind::Message)
                texty.append(r.text);
        return texty;
    }
    [[nodiscard]] int PocetOtazek() const
    {
        int pocet = 0;
        for (const auto &r : mInteraction->records())
            pocet += r.kind == platform::ui::ScriptedInteraction::Kind::Repeated;
        return pocet;
    }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TPorost *mPorost = nullptr;
};
