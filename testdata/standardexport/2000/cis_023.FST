SKODY
2
KOD
POPIS
@
3
11@loup n¡ zvØý¡
22@ohryz
26@hniloba
