#include "forest/model/tabulky/VestaveneTabulky.h"

// Growth-curve constants of the model groups 0 (spruce), 1 (pine), 4 (oak)
// and 5 (beech): type 1 (u, s), type 2 (u, t, z), types 3 and 4 (A, B, C, D).
const std::array<TKonstantyKrivky, 4> KonstantyRustovychKrivek = {{
    {0, 0.670385, 46.1221, 0.782496, 13.2426, 1.00607, 0.00518823, 0.527199, 1.16735, 4.69937},
    {1, 0.751328, 43.47, 0.9, 18.5, 1.16, 0.0158335, 0.143628, 0.916981, 13.5814},
    {4, 0.990771, 54.4084, 0.9, 17.0, 1.6, 0.00467562, 0.39595, 0.997249, 14.9862},
    {5, 0.677029, 71.2237, 0.75, 23.0, 1.6, 0.00921755, 0.175762, 0.883101, 21.5162},
}};
