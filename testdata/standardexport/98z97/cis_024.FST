SLT
2
KOD
POPIS
@
0
