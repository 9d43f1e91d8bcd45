/*
 * Parses the command line and runs the game, unless parsing already yields an exit status; a
 * standard exception is logged and becomes a failure status.
 */
#include <cstdlib>
#include <exception>

#include "app/run.h"
#include "platform/log.h"

int main(int argc, char** argv) {
    try {
        const auto parsed = quillon::parseOptions(argc, argv);
        if (const int* status = std::get_if<int>(&parsed)) return *status;
        return quillon::run(std::get<quillon::Options>(parsed));
    } catch (const std::exception& error) {
        quillon::log::error(error.what());
        return EXIT_FAILURE;
    }
}
