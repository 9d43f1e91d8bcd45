#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quillon::test {

/// An HTTPS server on loopback, with a certificate that it has made and signed itself.
class TlsServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;  ///< By their names in lower case.
    };
    struct Reply {
        int status = 200;
        std::string body{};
        std::string etag{};
        bool hangs = false;  ///< Until the server goes.
    };
    /// Called for one request at a time.
    using Handler = std::function<Reply(const Request&)>;

    explicit TlsServer(Handler handler, const std::string& certifiedFor = "IP:127.0.0.1");
    ~TlsServer();

    /// With the port.
    std::string host() const;
    /// The file that makes a client trust this server.
    std::string caBundle() const;
    /// All that have come, once there are so many or some seconds have passed.
    std::vector<Request> awaitRequests(std::size_t count);

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace quillon::test
