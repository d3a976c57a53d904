#include "forest/model/tabulky/VestaveneTabulky.h"

// Stock per hectare of low-forest stands: rows by height 8 to 24 m in steps
// of 2, columns by age 20 to 90 years in steps of 10.
const std::array<std::array<int, 8>, 9> ZasobyNizkehoLesa = {{
    { 30,  42,  53,  60,  60,  60,  60,  60}, // 8 m
    { 52,  63,  75,  80,  85,  86,  86,  86}, // 10 m
    { 88,  91,  94,  98, 103, 105, 106, 106}, // 12 m
    {121, 122, 122, 122, 123, 124, 124, 124}, // 14 m
    {170, 165, 156, 152, 151, 151, 150, 150}, // 16 m
    {200, 196, 193, 187, 182, 180, 178, 178}, // 18 m
    {226, 226, 225, 223, 220, 216, 212, 212}, // 20 m
    {261, 261, 261, 261, 261, 259, 251, 251}, // 22 m
    {261, 261, 261, 261, 261, 259, 251, 251}, // 24 m
}};
