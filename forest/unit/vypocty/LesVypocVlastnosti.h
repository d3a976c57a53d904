#pragma once

// Inside the summary sets: their unit name, and published properties found
// once by name.

class TElementClass;
struct TPropInfo;

namespace lesvypoc {

/// The unit the classes of the summary sets belong to.
inline constexpr const char *Jednotka = "LesVypoc";

/// The published property of that name of the class; a missing one is a
/// fault of the program (std::logic_error).
[[nodiscard]] const TPropInfo &Vlastnost(const TElementClass &trida, const char *jmeno);

} // namespace lesvypoc
