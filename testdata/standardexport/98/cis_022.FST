PUVOD_DR
2
KOD
POPIS
@
2
1@autochtonn¡
2@nep…vodn¡
