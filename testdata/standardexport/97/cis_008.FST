
2
KOD
POPIS
@
0
