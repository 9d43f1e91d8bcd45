#pragma once

namespace quillon {

class Audio;
class Clock;
class Device;
class Media;
class Random;
class Reports;
class Resources;
class Store;

/// What a host lends the engine for one run.
struct Platform {
    Device& device;
    Audio& audio;
    Media& media;
    Clock& clock;
    Random& random;
    Store& store;
    Resources& resources;
    Reports& reports;
};

}  // namespace quillon
