#include "platform/text/FontNames.h"

namespace platform::text {

namespace {

constexpr FontTwin kTwins[] = {
    {"Arial", "Liberation Sans"},
    {"Arial CE", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans", 85},
    {"Small Fonts", "Liberation Sans", 85},
    {"System", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times New Roman CE", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier New CE", "Liberation Mono"},
};

const FontTwin *twinOf(const QString &name)
{
    for (const FontTwin &twin : kTwins)
        if (name.compare(QLatin1String(twin.name), Qt::CaseInsensitive) == 0)
            return &twin;
    return nullptr;
}

} // namespace

std::span<const FontTwin> fontTwins()
{
    return kTwins;
}

QString fontFamilyFor(const QString &name)
{
    const FontTwin *twin = twinOf(name);
    return twin ? QLatin1String(twin->family) : name;
}

int fontStretchFor(const QString &name)
{
    const FontTwin *twin = twinOf(name);
    return twin ? twin->stretch : 100;
}

} // namespace platform::text
