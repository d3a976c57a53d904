LHC
2
KOD
POPIS
@
1
512007@LHC Horn¡ Ves – uk zkovì celek
