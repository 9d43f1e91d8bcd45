#pragma once

#include <filesystem>

#include "engine/templates/element.h"

namespace quillon {

/// The file's root element, as it is written. Throws TemplateError if the file is not well-formed.
Element readXml(const std::filesystem::path& file);

}  // namespace quillon
