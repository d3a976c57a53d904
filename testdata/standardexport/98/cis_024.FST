SLT
2
KOD
POPIS
@
3
4K@kysel† buüina
5S@svÿß° jedlov† buüina
3B@bohat† dubov† buüina
