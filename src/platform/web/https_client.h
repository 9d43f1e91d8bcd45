#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <limits>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers{};
    std::string body{};
    /// Of the answer's body, the rest of which is left unread.
    std::size_t mostAnswerBytes = std::numeric_limits<std::size_t>::max();
};

struct HttpAnswer {
    long status = 0;     ///< 0 if there was no answer; `failure` then says why.
    std::string body{};  ///< Its beginning only, if it was longer than the request let it be.
    std::string etag{};
    std::string failure{};
};

/// Speaks HTTPS and nothing else, off the main thread, to peers whose certificate and name it has verified.
class HttpsClient {
public:
    /// Sends one request and waits for its answer.
    using Send = std::function<HttpAnswer(const HttpRequest&)>;

    static constexpr std::chrono::seconds kTimeLimit{20};

    /// With an empty `caBundle` it trusts the system's authorities.
    explicit HttpsClient(std::string caBundle, std::chrono::milliseconds timeLimit = kTimeLimit);
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;
    /// Gives the errands that are under way a moment to finish, then breaks off their requests.
    ~HttpsClient();

    /// Runs the errand on a thread of its own.
    void start(std::function<void(const Send&)> errand);

private:
    HttpAnswer send(const HttpRequest& request) const;

    std::string caBundle_;
    std::chrono::milliseconds timeLimit_;
    std::stop_source stop_;
    // Last, because destroying it waits for the errands, which use the rest.
    std::vector<std::future<void>> errands_;
};

std::string urlEncoded(std::string_view text);

/// "https://host" or "https://host:port", for a host that is written with or without the "https://", and
/// with or without a closing '/'. An address of another scheme keeps it, and the client then refuses it.
std::string httpsOrigin(std::string_view address);

}  // namespace quillon
