// A Qt plug-in of some other application, for the main tool's tests: it must
// never be loaded as the suite's plug-in.

#include <QObject>
#include <QtPlugin>

class TCiziPlugIn : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.Other/1.0")
};

#include "CiziPlugIn.moc"
