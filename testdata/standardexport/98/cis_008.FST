DUV_TEZBY
2
KOD
POPIS
@
3
1@rekonstrukce
4@zdravotn¡ vìbØr
7@kalamita
