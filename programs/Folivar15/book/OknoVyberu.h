#pragma once

#include "programs/Folivar15/book/MrizkaSeznamu.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

class TLesniCelek;

// The window of a book's selection form over its controller V (TVybTisk,
// TVybSVOL): the list with its buttons at the left, the commands in two
// columns and the options below them at the right. Every control shows a
// value of the controller and calls its handlers.

template <class V>
class TOknoVyberu : public QDialog
{
public:
    /// A button and the handler of the controller it runs.
    struct TTlacitko
    {
        const char *jmeno;
        const char *text;
        void (V::*klik)();
    };

    ~TOknoVyberu() override
    {
        mVyber.Zmena = nullptr;
        mVyber.PredZmenouSeznamu = nullptr;
        mDBGrid1->Uvolni();
    }

    /// What the main window hands over before showing the form.
    void SetCelek(TLesniCelek *celek) { mVyber.Celek = celek; }
    void SetUkoncovatTisk(bool ukoncovat) { mVyber.UkoncovatTisk = ukoncovat; }

    /// Shows the form modally between the controller's FormShow and FormClose.
    int ZobrazModalne()
    {
        mVyber.FormShow();
        const int vysledek = exec();
        mVyber.FormClose();
        return vysledek;
    }

    [[nodiscard]] V &Vyber() { return mVyber; }

protected:
    TOknoVyberu(QWidget *parent, const QString &jmeno, const QString &titulek) : QDialog(parent)
    {
        setObjectName(jmeno);
        setWindowTitle(titulek);
    }

    /// Every control takes the value the controller now holds.
    virtual void Obnov() = 0;

    /// Lays the window out with the commands and the options panel of the
    /// derived form and starts showing the controller's state.
    void Sestav(std::span<const TTlacitko> prikazy, QWidget *volby)
    {
        const TTlacitko seznamova[] = {
            {"ButOdd", "Oddělení", &V::ButOddClick},
            {"ButDl", "Dílce", &V::ButDlClick},
            {"ButPor", "Porosty", &V::ButPorClick},
            {"Button1", "Výběr tabulky", &V::Button1Click},
        };
        auto *hlavni = new QHBoxLayout(this);
        auto *seznam = new QWidget(this);
        auto *sloupec = new QVBoxLayout(seznam);
        mDBGrid1 = new TMrizkaSeznamu(mVyber.SeznamKnihy(), seznam);
        sloupec->addWidget(mDBGrid1, 1);
        auto *tlacitka = new QHBoxLayout;
        for (const TTlacitko &t : seznamova)
            tlacitka->addWidget(Tlacitko(seznam, t));
        sloupec->addLayout(tlacitka);
        hlavni->addWidget(seznam, 1);

        auto *vpravo = new QVBoxLayout;
        auto *panel = new QWidget(this);
        auto *mrizka = new QGridLayout(panel);
        int i = 0;
        for (const TTlacitko &t : prikazy) {
            mrizka->addWidget(Tlacitko(panel, t), i / 2, i % 2);
            ++i;
        }
        vpravo->addWidget(panel);
        vpravo->addWidget(volby);
        hlavni->addLayout(vpravo);
        mVyber.Zmena = [this] { Obnov(); };
        mVyber.PredZmenouSeznamu = [this] { mDBGrid1->Uvolni(); };
        Obnov();
    }

    V mVyber;
    TMrizkaSeznamu *mDBGrid1 = nullptr;

private:
    QPushButton *Tlacitko(QWidget *rodic, const TTlacitko &t)
    {
        auto *tlacitko = new QPushButton(QString::fromUtf8(t.text), rodic);
        tlacitko->setObjectName(QString::fromLatin1(t.jmeno));
        tlacitko->setAutoDefault(false);
        QObject::connect(tlacitko, &QPushButton::clicked, this, [this, klik = t.klik] { (mVyber.*klik)(); });
        return tlacitko;
    }
};
