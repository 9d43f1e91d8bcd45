/*
 * Opens a bare window, clears it once and reports failure if that throws.
 */
#include <cstdlib>

#include "bare_window.h"

int main() try { quillon::bench::BareWindow().clear(1); } catch (const std::exception&) {
    return EXIT_FAILURE;
}
