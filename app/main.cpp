#include <cstdio>

#include "Version.h"

// Entry point of the program. The graphical application shell is not built
// yet, so the program says who it is and what it cannot do so far.
int main()
{
    std::printf("%s %s\n", QUORRIN_NAME, QUORRIN_VERSION);
    std::printf("The graphical program is not built yet: this build holds the algebra engine only.\n");
    return 0;
}
