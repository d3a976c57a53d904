#pragma once

#include <QString>

#include <span>

namespace platform::text {

/// A font name the layouts, windows and settings ask for, and the family that
/// stands for it here: its metric twin of fonts-liberation2, so that a text
/// is as wide as where the layout was made. "MS Sans Serif" has no twin: its
/// glyphs are narrower than Arial's of the same height, so windows draw its
/// stand-in narrower (`stretch`, in percent of the normal width).
struct FontTwin
{
    const char *name;
    const char *family;
    int stretch = 100;
};

/// Every name that has a twin, compared without regard to case.
[[nodiscard]] std::span<const FontTwin> fontTwins();

/// The font family that stands for `name` here: "Arial CE", "Arial", "MS
/// Sans Serif" and "System" are Liberation Sans (the metric twin of Arial),
/// the Times and Courier faces Liberation Serif and Mono; other names stay as
/// they are.
[[nodiscard]] QString fontFamilyFor(const QString &name);

/// How wide windows draw the family that stands for `name`: 100 but for the
/// faces narrower than their stand-in.
[[nodiscard]] int fontStretchFor(const QString &name);

} // namespace platform::text
