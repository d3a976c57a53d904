#pragma once

// The built-in felling and thinning percentages from which the harvest
// outlook and the harvest percentages program derive what a storey should
// yield: the age class, the regeneration-felling percentage by age class,
// rotation and regeneration period, and the thinning percentage by species,
// site, stocking and age. Plain functions without state.

/// The age class of an age: 0 for an age of 0 or less, else
/// trunc((age − 1) / 10) + 1, without an upper bound.
[[nodiscard]] int VekovyStupen(int vek);

/// The species group 0 to 13 of a national species code 0 to 99. A code
/// outside that range has no group: -1.
[[nodiscard]] int SkupinaDreviny(int kodDreviny);

/// The regeneration-felling percentage (0 to 100) of an age class under a
/// rotation and a regeneration period, both in years.
[[nodiscard]] double ProcentoTezbyObnovni(int obmyti, int obnovniDoba, int vekovyStupen);

/// The thinning percentage of a species group (0 to 13) at an age, a
/// stocking in tenths and an absolute site index. A group outside 0 to 13
/// gets 0.
[[nodiscard]] double ProcentoProbirkySkupiny(int skupina, int vek, int zakmeneni, int bonita);

/// The same looked up by the national species code (0 to 99); a code
/// outside that range gets 0.
[[nodiscard]] double ProcentoProbirky(int kodDreviny, int vek, int zakmeneni, int bonita);
