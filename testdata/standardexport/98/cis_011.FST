HOSP_ZP
2
KOD
POPIS
@
4
1@podrostn¡
2@n seŸnì
3@vìbØrnì
4@holoseŸnì
