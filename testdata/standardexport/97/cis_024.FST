
2
K¢d
N zev soboru lesn¡ch typ…
@
0
