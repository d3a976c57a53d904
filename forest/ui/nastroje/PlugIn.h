#pragma once

#include <QtPlugin>

class TWorld;

/// A plug-in of the programs: a Qt plug-in whose metadata names the IID
/// below, kept in the program's plug-in folder and listed in "Plugin.NEX".
/// The main tool loads it at start and hands it the world, where it
/// registers what it brings (element classes, tools).
class TPlugIn
{
public:
    virtual ~TPlugIn() = default;
    virtual void Inicializuj(TWorld &svet) = 0;
};

#define LESNISADA_PLUGIN_IID "cz.lesnisada.PlugIn/1.0"
Q_DECLARE_INTERFACE(TPlugIn, LESNISADA_PLUGIN_IID)
