M_Z_ZASOBY
2
KOD
POPIS
@
4
0@z tabulek
1@relaskopicky
2@pr…mØrn¡kem
4@odhadem
