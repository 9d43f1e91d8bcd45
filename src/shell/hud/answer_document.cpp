/*
 * Reads the explanations from an XML resource at construction, one for each entry in document
 * order, and serves them by level number.
 */
#include "shell/hud/answer_document.h"

#include "engine/parsing.h"
#include "engine/templates/xml_reader.h"
#include "platform/resources.h"

namespace quillon {

AnswerDocument::AnswerDocument(const Resources& resources) {
    const auto file = resources.find("Levels/RightAnsList", ".xml");
    if (!file) throw TemplateError("the answer document RightAnsList is missing");
    for (Element& entry : readXml(*file).children) {
        if (entry.children.empty()) throw TemplateError(entry.place + ": an entry needs an answer");
        texts_.push_back(std::move(entry.children.front().attributes["text"]));
    }
}

std::string AnswerDocument::explanation(int level) const {
    // Levels count from 1 and texts_ from 0: level 1 reads texts_[0], and with 150 texts level 151
    // gets an empty string.
    if (level < 1 || level > std::ssize(texts_)) return {};
    return replaced(texts_[level - 1], "***", "<");
}

}  // namespace quillon
