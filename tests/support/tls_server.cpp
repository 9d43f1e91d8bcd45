/*
 * Runs an HTTPS server on loopback that hands each GET, POST or PUT to a handler and records it
 * for later inspection. Construction makes a key and certificate, binds a port, then listens on a
 * thread of its own. Request threads and waiting callers share one mutex and condition variable,
 * which announce both new requests and the shutdown that frees hanging replies.
 */
#include "support/tls_server.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/folders.h"

namespace quillon::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr long kValidSeconds = 3600;

struct Identity {
    explicit Identity(const std::string& certifiedFor) {
        X509* made = certificate.get();
        X509_set_version(made, X509_VERSION_3);
        // Starts an hour in the past, so a certificate made now is already valid.
        X509_gmtime_adj(X509_getm_notBefore(made), -kValidSeconds);
        X509_gmtime_adj(X509_getm_notAfter(made), kValidSeconds);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Quillon tests"), -1, -1, 0);
        // Issuer equals subject and the key signs its own certificate, so the one file serves
        // clients as their CA.
        X509_set_issuer_name(made, X509_get_subject_name(made));
        X509_set_pubkey(made, key.get());
        X509_EXTENSION* names =
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, certifiedFor.c_str());
        X509_add_ext(made, names, -1);
        X509_EXTENSION_free(names);
        // The signature covers the fields above, so they must all be set first.
        X509_sign(made, key.get(), EVP_sha256());

        BIO* file = BIO_new_file(bundle.c_str(), "w");
        PEM_write_bio_X509(file, made);
        BIO_free(file);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
    TemporaryFolder folder;
    std::string bundle = folder.path() / "ca.pem";
};

TlsServer::Request copyOf(const httplib::Request& request) {
    TlsServer::Request copy{request.method, request.target, request.body, {}};
    for (const auto& [name, value] : request.headers) {
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(), ::tolower);
        // A header sent twice keeps only its last value.
        copy.headers[lower] = value;
    }
    return copy;
}

}  // namespace

struct TlsServer::Running {
    Running(Handler given, const std::string& certifiedFor)
        : handler(std::move(given)), identity(certifiedFor) {}

    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The lock is held during the call, so a handler that calls awaitRequests would deadlock.
        // Its reference points into the vector and may dangle once another request is added.
        const Reply reply = handler(requests.emplace_back(copyOf(request)));
        changed.notify_all();
        // Waiting releases the mutex, so other requests are still served meanwhile.
        if (reply.hangs) changed.wait(lock, [this] { return closing; });
        response.status = reply.status;
        response.body = reply.body;
        if (!reply.etag.empty()) response.set_header("ETag", reply.etag);
    }

    Handler handler;
    Identity identity;
    // Needs the identity, so it must be declared after it.
    httplib::SSLServer server{identity.certificate.get(), identity.key.get()};
    int port = server.bind_to_any_port(kLoopback);
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> requests;
    bool closing = false;
    std::jthread listener;
};

TlsServer::TlsServer(Handler handler, const std::string& certifiedFor)
    : running_(std::make_unique<Running>(std::move(handler), certifiedFor)) {
    const httplib::Server::Handler serve = std::bind_front(&Running::serve, running_.get());
    running_->server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    running_->listener = std::jthread([this] { running_->server.listen_after_bind(); });
    // A server that is not yet running would miss the order to stop.
    while (!running_->server.is_running()) std::this_thread::sleep_for(1ms);
}

TlsServer::~TlsServer() {
    {
        // Set under the lock, or a reply about to wait could miss the notification.
        const std::scoped_lock lock(running_->mutex);
        running_->closing = true;
    }
    // Hanging replies must return first, or the join below would wait on them forever.
    running_->changed.notify_all();
    running_->server.stop();
    running_->listener.join();
}

std::string TlsServer::host() const {
    return std::string(kLoopback) + ':' + std::to_string(running_->port);
}

std::string TlsServer::caBundle() const {
    return running_->identity.bundle;
}

std::vector<TlsServer::Request> TlsServer::awaitRequests(std::size_t count) {
    std::unique_lock lock(running_->mutex);
    // On timeout the result holds fewer than count requests, so callers must check its size.
    running_->changed.wait_for(lock, 20s, [&] { return running_->requests.size() >= count; });
    return running_->requests;
}

}  // namespace quillon::test
