// Entry point: the application object is the whole program.
#include "app/spiel.h"

int main(int, char**)
{
    new spiel;
    return 0;
}
