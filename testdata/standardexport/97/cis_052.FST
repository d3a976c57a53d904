
3
LHC_KOD
KOD
POPIS
@
0
