#pragma once

// A mapping file P0110NAC.INI for the import tests and benchmarks: stand
// groups, non-forest land, other land and other areas by designation, their
// areas summed from the table's PLOCHA.
inline constexpr const char *MapaP0110 = R"([PolozkyVyberu_P0110_skupina]
1=ODDELENI=ODD
2=DILEC=DIL
3=POROST=POR
4=POROSTNISKUPINA=PSK
5=BEZLESI=BZL
6=JINYPOZEMEK=JP
7=OSTATNI=OP
[podminkypolozekVyberu_P0110_skupina]
1=ODD=ODDELENI
2=DIL=DILEC
3=POR=POROST
4=PSK=SKUPINA
5=BZL=SKUPINA
6=JP=SKUPINA
7=OP=SKUPINA
[plnenePolozkyVObjektech_P0110_skupina]
1=POROSTNISKUPINA=Plocha
2=BEZLESI=Plocha
3=JINYPOZEMEK=Plocha
4=OSTATNI=Plocha
[naplneniPolozek_P0110_skupina]
1=Plocha=SUM:PLOCHA
2=Plocha=SUM:PLOCHA
3=Plocha=SUM:PLOCHA
4=Plocha=SUM:PLOCHA
)";
