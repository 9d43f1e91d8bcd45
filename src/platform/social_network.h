#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

/// Empty if the login was cancelled or has failed. The access token never comes this far.
struct LoginAnswer {
    std::string userId{};
    std::vector<std::string> permissions{};
};

struct GraphAnswer {
    using Result = std::map<std::string, std::string, std::less<>>;

    std::optional<Result> result{};
    std::string error{};

    bool failed() const { return !result || !error.empty(); }
    std::optional<std::string> field(const char* name) const {
        if (failed() || !result->contains(name)) return std::nullopt;
        return result->at(name);
    }
};

struct ShareAnswer {
    bool cancelled = false;
    std::string error{};
    std::string postId{};
};

struct PhotoPost {
    std::string path;
    std::string fileField;
    std::string fileName;
    std::string png;
    std::map<std::string, std::string> textFields{};
};

/// The social network. Every answer comes as a report.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool initialised() const = 0;
    /// `gameShown` is kept for the run, and told whenever the network's overlay covers or uncovers the game.
    virtual void initialise(std::function<void()> done, std::function<void(bool)> gameShown) = 0;
    virtual void activateApp() = 0;

    virtual bool loggedIn() const = 0;
    virtual void logIn(std::vector<std::string> readPermissions,
                       std::function<void(const LoginAnswer&)> answered) = 0;
    virtual void logOut() = 0;

    /// A GET request such as "/me?fields=id,name".
    virtual void query(const std::string& path, std::function<void(const GraphAnswer&)> answered) = 0;
    virtual void post(const PhotoPost& photo) = 0;
    /// With no title and no description.
    virtual void shareLink(const std::string& link, std::function<void(const ShareAnswer&)> answered) = 0;
};

}  // namespace quillon
