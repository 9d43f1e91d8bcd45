#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/media.h"

namespace quillon {

class Fonts;
class Pictures;
class Resources;

/// Needs neither a window nor a sound device, and opens no file before it is asked to.
class SdlMedia final : public Media {
public:
    /// The resources must outlive it.
    explicit SdlMedia(const Resources& resources);
    ~SdlMedia() override;

    bool hasPicture(const std::string& path) override;
    /// Throws if there is no such picture.
    Cutout rasterise(const std::string& path, int width, int height) override;
    float textWidth(std::string_view text, float size, int weight) override;
    /// Zero for a clip that cannot be read.
    float clipSeconds(const std::string& clip) override;
    std::string encodePng(const DrawList& stage) override;
    void savePng(const DrawList& stage, const std::filesystem::path& file) override;

    Fonts& fonts() { return *fonts_; }
    const Pictures& pictures() const { return *pictures_; }

private:
    const Resources& resources_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Pictures> pictures_;
    std::map<std::string, float, std::less<>> clipSeconds_;
};

}  // namespace quillon
