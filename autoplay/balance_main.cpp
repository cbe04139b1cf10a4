// yugemi-balance: the autoplayer runs' figures side by side, with the economy's goals.
//   yugemi-balance OUT.md [--chart N FILE]... RUN_FOLDER...
// Exit 0 when written (whether the goals hold or not), 2 on bad input.
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "autoplay/BalanceTable.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: yugemi-balance OUT.md [--chart VISITS_A_DAY FILE]... RUN_FOLDER...\n";
        return 2;
    }
    const std::string out = argv[1];
    std::vector<BalanceTable::Run> runs;
    std::map<int, std::string> charts;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--chart" && i + 2 < argc) {
            charts[std::atoi(argv[i + 1])] = argv[i + 2];
            i += 2;
            continue;
        }
        BalanceTable::Run r;
        std::string error;
        if (!BalanceTable::read(arg, r, error)) {
            std::cerr << "yugemi-balance: " << error << "\n";
            return 2;
        }
        runs.push_back(r);
    }
    const std::string page = BalanceTable::page(runs, charts);
    std::ofstream f(out);
    if (!(f << page)) {
        std::cerr << "yugemi-balance: cannot write " << out << "\n";
        return 2;
    }
    for (const BalanceTable::Goal& g : BalanceTable::goals(runs))
        std::cout << (g.met ? "met     " : "NOT MET ") << g.text << ": " << g.figures << "\n";
    return 0;
}
