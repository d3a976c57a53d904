#pragma once

// For the tests of a program block: the block runs, its main window is
// closed at the first turn of the event loop, and the test learns what the
// window showed then. A loop that does not end within 20 s ends with 2.

#include "forest/ui/nastroje/T_maintl.h"
#include "framework/elements/Worlds.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

struct TPrvniZobrazeni
{
    /// What the block returned.
    int Vysledek = -1;
    QString Titulek;
    bool Videt = false;
};

inline TPrvniZobrazeni SpustAZavriHlavniOkno(const std::function<int()> &blok)
{
    TPrvniZobrazeni zobrazeni;
    QTimer::singleShot(0, [&zobrazeni] {
        QWidget *okno = static_cast<TOldMainTool *>(TheWorld()->GetMainTool())->MainForm();
        zobrazeni.Titulek = okno->windowTitle();
        zobrazeni.Videt = okno->isVisible();
        okno->close();
    });
    QObject hlidac;
    QTimer::singleShot(20000, &hlidac, [] { QCoreApplication::exit(2); });
    zobrazeni.Vysledek = blok();
    return zobrazeni;
}
