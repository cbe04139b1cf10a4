#include <cstdio>

#include "app/GameVersion.h"

int main(int argc, char** argv)
{
    std::printf("yugemi %s\n", gameVersion());
    return 0;
}
