// A plug-in of the suite for the main tool's tests. It brings nothing: the
// tests see that it was loaded and started from the main tool's report.

#include "forest/ui/nastroje/PlugIn.h"

#include <QObject>

class TTestovaciPlugIn : public QObject, public TPlugIn
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LESNISADA_PLUGIN_IID)
    Q_INTERFACES(TPlugIn)
public:
    void Inicializuj(TWorld &) override {}
};

#include "TestovaciPlugIn.moc"
