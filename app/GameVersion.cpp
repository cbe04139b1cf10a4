/*
 * Returns the text of the YUGEMI_VERSION macro, fixed when the program is compiled.
 */
#include "app/GameVersion.h"

const char* gameVersion()
{
    return YUGEMI_VERSION;
}
