DRUH_BZL
2
KOD
POPIS
@
3
1@holina
3@lesn¡ cesta
5@pr…sek
