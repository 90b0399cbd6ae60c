// A profile header that reaches up into the letter: refused.
#include "core/text/plumoerror.h"
#include "core/letter/candidature.h"
