PASMA_OHR
2
KOD
POPIS
@
4
A@p smo ohro§en¡ A
B@p smo ohro§en¡ B
C@p smo ohro§en¡ C
D@p smo ohro§en¡ D
