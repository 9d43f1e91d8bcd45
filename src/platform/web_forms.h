#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quillon {

/// The forms of the game's web host.
class WebForms {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    /// Of an answer, which the game only logs.
    static constexpr std::size_t kMostAnswerBytes = 1024;

    virtual ~WebForms() = default;

    /// The text of the answer, or its first bytes, comes as a report; it is empty if there was none.
    virtual void post(const std::string& path, const Form& form,
                      std::function<void(const std::string&)> answered) = 0;
};

}  // namespace quillon
