#pragma once

#include <QString>

class TSlozkyOvr97;

/// The rows of the current tables of `Zdroj` written into the older ones of
/// `Cil`, column by column where the older layout has the column; other
/// land and other areas go under their stand's compartment.
void PrepisDoStarychTabulek(const QString &Zdroj, const TSlozkyOvr97 &Cil);
