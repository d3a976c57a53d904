#include "forest/model/tabulky/VestaveneTabulky.h"

// Felling percentages by row 0 to 7 and column 1 to 6 (index 0 to 5).
const std::array<std::array<std::uint8_t, 6>, 8> ProcentaTezby = {{
    {  0,   0,   0,   0,   0,   0}, // 0
    {  0,   0,   0,   0,   2,   8}, // 1
    {  0,   0,   4,  12,  18,  18}, // 2
    { 12,  25,  30,  29,  25,  22}, // 3
    { 86,  67,  50,  40,  33,  29}, // 4
    {100, 100,  88,  67,  50,  40}, // 5
    {100, 100, 100, 100,  88,  67}, // 6
    {100, 100, 100, 100, 100, 100}, // 7
}};
