#pragma once

#include <string>

#include "engine/scene/node.h"
#include "platform/cards.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace quillon {

/// The address of the game's page in the app store; empty if the settings name no store.
std::string storePageAddress(const Settings& settings);

/// The game's pages on the web, and the hints that a visit earns.
class Pages {
public:
    Pages(const Settings& settings, Store& store, Device& device, Cards& cards)
        : settings_(settings), store_(store), device_(device), cards_(cards) {}

    void openStorePage();
    /// Pays every time.
    void rate();
    /// Pays once, and then hides the button.
    void like(Node& button);

private:
    void open(const std::string& address, const std::string& page);

    const Settings& settings_;
    Store& store_;
    Device& device_;
    Cards& cards_;
};

}  // namespace quillon
