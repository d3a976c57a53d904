DREVINY
4
KOD
ZKRATKA
CESKY_NAZEV
VEDECKY_NAZEV
@
6
1@SM@smrk ztepilì@Picea abies
2@JD@jedle bØlokor @Abies alba
3@BO@borovice lesn¡@Pinus sylvestris
5@MD@modý¡n opadavì@Larix decidua
21@DB@dub letn¡@Quercus robur
20@BK@buk lesn¡@Fagus sylvatica
