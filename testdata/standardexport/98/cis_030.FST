ZPUS_TEZBY
2
KOD
POPIS
@
2
1@harvestorov  technologie
2@motomanu ln¡
