ORG_UR2
3
LHC_KOD
KOD
POPIS
@
2
512007@1@Poles¡ Skalka
512007@2@Poles¡ édol¡
