#pragma once

// The base table of thinning percentages by table row (1 to 5), stocking
// (7 to 10) and age column (1 to 9: the decades of ages 20 to 100).

/// The thinning percentage of the table; 0 for a stocking below 7. An age
/// column above 9 reads column 9. Throws std::out_of_range for a table row
/// outside 1 to 5.
[[nodiscard]] int ProcentoProbirkyZTabulky(int Radek, int Zakmeneni, int Sloupec);
/// The same table looked up by species group 1 to 5.
[[nodiscard]] int ProcentoTVDleTabulky(int Skupina, int Zakmeneni, int Sloupec);
