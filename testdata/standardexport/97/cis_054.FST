
3
LHC_KOD
KOD
JMENO
@
0
