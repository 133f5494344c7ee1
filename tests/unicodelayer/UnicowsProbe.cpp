// Calls the Unicode-layer loader and prints the file name of the library it loaded.
#include <windows.h>

#include <cstdio>

#include "UnicowsLoader.h"

int main()
{
    HMODULE library = LoadUnicowsLibrary();
    char name[MAX_PATH] = "";
    if (!library || !GetModuleFileNameA(library, name, MAX_PATH))
        return 1;
    std::fputs(name, stdout);
    return 0;
}
