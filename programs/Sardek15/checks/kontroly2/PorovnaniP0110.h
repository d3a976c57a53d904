#pragma once

#include "programs/Sardek15/checks/Kontroly.h"
#include "programs/Sardek15/checks/kontroly2/SloupceGIS.h"

// What the P0110 pass compares of a row with the stand and the stand group
// it names: ownership (73 to 75), cadastre and office (76, 77, 115), LVS
// (132), title deed (134), parcel group (78), potential owner (79) and area
// quality (80), each test under its own number. The findings name the
// current elements, which the pass has made the row's.

void PorovnejPorost(TKontext &k, TPorost &porost, const TSloupceGIS &t, int radek);
void PorovnejSkupinu(TKontext &k, TPorostniSkupina &skupina, const TSloupceGIS &t, int radek);
/// The same of a land (`druh` 'B' non-stocked land, 'J' other land, 'O'
/// other area) and its use and kind (81, 119); a kind without a message of
/// a test is not tested.
void PorovnejPozemek(TKontext &k, TLesniPlosnyPrvek &pozemek, char druh, const TSloupceGIS &t, int radek);
