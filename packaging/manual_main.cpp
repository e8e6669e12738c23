// Writes the manual page from its template, filled from the game's own lists of options and keys.
// Usage: ragbrawl_manual <template> <page>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/manual/manual_page.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ragbrawl_manual <template> <page>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream page;
    page << in.rdbuf();
    std::ofstream out(argv[2]);
    out << rb::FillManualPage(page.str());
    return in && out ? 0 : 1;
}
