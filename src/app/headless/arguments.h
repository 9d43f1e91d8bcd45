#pragma once

#include <string>
#include <string_view>

namespace quillon {

/// The words of one command. Double quotes keep several together. Every reader throws on a misfit.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return rest_.empty(); }
    std::string word();
    float number();
    int integer(int lowest, int highest);
    bool onOrOff();
    /// All that is left, as it was written.
    std::string rest();
    /// To be called before acting, so that a bad command changes nothing.
    void end() const;

private:
    std::string_view rest_;
};

}  // namespace quillon
