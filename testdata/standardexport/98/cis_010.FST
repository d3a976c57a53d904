HOSP_TV
2
KOD
POPIS
@
3
V@les vysokì
N@les n¡zkì
S@les stýedn¡
