KATEGORIE
3
KOD
SUBKATEGORIE
KATEGORIE
@
4
10a@les hospod ýskì@hospod ýskì
32a@les v p smu ochrany vod@zvl çtn¡ho urŸen¡
32b@les l zeåskì@zvl çtn¡ho urŸen¡
21b@les na extr‚mn¡m stanoviçti@ochrannì
