DRUH_JP
2
KOD
POPIS
@
2
1@louka
2@vodn¡ plocha
