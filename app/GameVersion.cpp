#include "app/GameVersion.h"


const char* gameVersion() { return "0.1.0"; }

