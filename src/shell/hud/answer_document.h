#pragma once

#include <string>
#include <vector>

namespace quillon {

class Resources;

/// The explanations of one level set, in level order.
class AnswerDocument {
public:
    AnswerDocument() = default;
    /// Throws, with file and line, if the document is missing or faulty.
    explicit AnswerDocument(const Resources& resources);

    /// With "<" wherever the document has "***". Empty for a level that it does not cover.
    std::string explanation(int level) const;

private:
    std::vector<std::string> texts_;
};

}  // namespace quillon
