#include <cstdio>

#include "Version.h"
#include "app/ProgramStartup.h"

// Entry point of the program. The graphical application shell is not built
// yet, so the program initialises the engines, says who it is and what it
// cannot do so far.
int main()
{
    InitializeProgram();

    std::printf("%s %s\n", QUORRIN_NAME, QUORRIN_VERSION);
    std::printf("The graphical program is not built yet: this build holds the engines only.\n");
    return 0;
}
