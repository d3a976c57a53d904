LES_OBL
2
KOD
POPIS
@
4
10@StýedoŸesk  pahorkatina
16@¬eskomoravsk  vrchovina
17@Polab¡
30@Drahansk  vrchovina
