#include "programs/Zorvan2015/f_main.h"

void TMainForm::ZobrazAktualniPrvky()
{
    // Nothing is bound yet: the window has no fields of its own so far.
}
