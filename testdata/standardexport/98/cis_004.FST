DRUH_POZ
2
KOD
POPIS
@
2
1@lesn¡ pozemek
2@jinì pozemek
