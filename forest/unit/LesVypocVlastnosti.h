#pragma once

// Inside the summary sets: published properties found once by name.

class TElementClass;
struct TPropInfo;

namespace lesvypoc {

/// The published property of that name of the class; a missing one is a
/// fault of the program (std::logic_error).
[[nodiscard]] const TPropInfo &Vlastnost(const TElementClass &trida, const char *jmeno);

} // namespace lesvypoc
