#pragma once

class TRamecPrevodu;

/// The model's thinning of every storey of a stand database, written into
/// another (the stand-database run of PrevodMezi98): the source under
/// DataNacist, the target under DATA of vqv.ini, each compartment's thinning
/// proposed while the source is attached.
void DoplneniModelovychProbirek(TRamecPrevodu &Ramec);
