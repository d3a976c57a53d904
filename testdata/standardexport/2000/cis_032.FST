ODVOZ_TEZ
2
KOD
POPIS
@
2
1@odvoz celìch kmen…
2@odvoz sortiment…
