#pragma once

#include <QString>

/// Writes the benchmark table (a keyed table of ten mixed fields, keys 1 to
/// `rows` in order) with pxlib's writer: the baseline the engine's figures
/// are compared with.
void writeWithPxlib(const QString &path, int rows);
