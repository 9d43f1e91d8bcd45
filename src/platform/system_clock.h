#pragma once

#include "platform/clock.h"

namespace quillon {

/// The computer's clock, in its time zone.
class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

}  // namespace quillon
