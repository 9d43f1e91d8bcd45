#pragma once

#include "app/host.h"
#include "engine/templates/catalog.h"

namespace quillon {

/// The level controllers of both series, and the props that their templates carry.
void addLevelComponents(Catalog& catalog, const Host& host);

}  // namespace quillon
