// qzr-sim: runs the game screen headless in virtual time and prints what changes.
#include <iostream>

#include "sim.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << qzr::sim::usage();
        return 0;
    }
    std::string error;
    auto options = qzr::sim::parse(args, error);
    if (!options) {
        std::cerr << "qzr-sim: " << error << '\n' << qzr::sim::usage();
        return 2;
    }
    std::ios::sync_with_stdio(false);
    return qzr::sim::run(*options, std::cout);
}
