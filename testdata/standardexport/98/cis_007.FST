DRUH_ZAL
2
KOD
POPIS
@
5
1@umÿl† obnova
2@p˝irozen† obnova
3@podsadba
4@doplnÿn°
5@prvn° zalesnÿn°
