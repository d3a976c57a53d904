#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

// The stand-group block: its storeys and species tables come with the block
// itself; until then a stand group takes no room and draws nothing.

int TStrankyPorostu::VyskaPorostniSkupiny(TPorostniSkupina &)
{
    return 0;
}

void TStrankyPorostu::TiskPorostniSkupiny(TPorostniSkupina &) {}
