#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

// The stand-group block. Its storeys and species tables are not laid out
// yet: a stand group takes no room and draws nothing.

int TStrankyPorostu::VyskaPorostniSkupiny(TPorostniSkupina &)
{
    return 0;
}

void TStrankyPorostu::TiskPorostniSkupiny(TPorostniSkupina &) {}
