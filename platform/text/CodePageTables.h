#pragma once

#include <array>

// Internal to platform_text: the code pages whose tables the suite carries.

namespace platform::text::detail {

/// Characters of the bytes 0x80..0xFF; the lower half is ASCII everywhere.
using UpperHalf = std::array<char16_t, 128>;

/// The own table of a code page, or nullptr when the suite has none.
[[nodiscard]] const UpperHalf *ownUpperHalf(int codePage);

/// Every code page with an own table.
[[nodiscard]] const std::array<int, 7> &ownCodePages();

} // namespace platform::text::detail
