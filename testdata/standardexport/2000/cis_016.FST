LES_OBL
2
KOD
POPIS
@
2
10@StýedoŸesk  pahorkatina
16@¬eskomoravsk  vrchovina
