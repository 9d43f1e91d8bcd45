/*
 * Runs each errand on its own thread and lets it make blocking HTTPS requests with libcurl. An
 * errand gets a `Send` bound to this client; `send` sets up one transfer, `perform` drives it, and
 * `appendTo` collects the body up to the request's limit. All transfers share `stop_`, which the
 * destructor uses to break them off. Failures come back as text in the answer, with status 0.
 */
#include "platform/web/https_client.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include <curl/curl.h>

namespace quillon {
namespace {

using namespace std::chrono_literals;

constexpr auto kGraceAtExit = 750ms;
constexpr int kLongestPollMilliseconds = 1000;

// Ties a curl handle to the function that frees it, and turns a null handle into bad_alloc so that
// callers need no check.
template <class T, class Release>
std::unique_ptr<T, Release> owned(T* handle, Release release) {
    if (handle == nullptr) throw std::bad_alloc();
    return {handle, release};
}

struct Sink {
    std::string& body;
    std::size_t mostBytes;
    bool full = false;
};

/// Stops the transfer once the body has all that it may take.
std::size_t appendTo(char* bytes, std::size_t /*one*/, std::size_t count, void* into) {
    Sink& sink = *static_cast<Sink*>(into);
    // With a limit of 10 bytes, 8 already held and 5 arriving, 2 are taken and `full` is set.
    // Returning fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR,
    // which `send` accepts when `full` is set. A body that fits exactly ends normally.
    const std::size_t taken = std::min(count, sink.mostBytes - sink.body.size());
    sink.body.append(bytes, taken);
    sink.full = taken < count;
    return taken;
}

/// Like curl_easy_perform, but a stop request ends it at once.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const auto multi = owned(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi`, so it is destroyed first and can't wake a handle that is already
    // freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &unread);
    // No message means that the transfer did not finish, as after a stop request. The result is
    // copied here because removing the handle invalidates the message.
    const CURLcode result = ending != nullptr ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

}  // namespace

HttpsClient::HttpsClient(std::string caBundle, std::chrono::milliseconds timeLimit)
    : caBundle_(std::move(caBundle)), timeLimit_(timeLimit) {}

HttpsClient::~HttpsClient() {
    const auto deadline = std::chrono::steady_clock::now() + kGraceAtExit;
    // The deadline is shared, so all errands together get 750 ms, not each of them. After the
    // stop, a further `send` by an errand fails at once, and destroying `errands_` waits for the
    // threads to end.
    for (const auto& errand : errands_) errand.wait_until(deadline);
    stop_.request_stop();
}

void HttpsClient::start(std::function<void(const Send&)> errand) {
    // Drops finished errands so that the list doesn't grow. Their futures are ready, so destroying
    // them doesn't block.
    std::erase_if(errands_, [](const auto& each) { return each.wait_for(0s) == std::future_status::ready; });
    errands_.push_back(std::async(std::launch::async, std::move(errand),
                                  Send([this](const HttpRequest& request) { return send(request); })));
}

HttpAnswer HttpsClient::send(const HttpRequest& request) const {
    // An empty "Expect" keeps curl from asking leave before it sends a long body.
    const auto headers = owned(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    for (const std::string& header : request.headers) curl_slist_append(headers.get(), header.c_str());

    HttpAnswer answer;
    const auto transfer = owned(curl_easy_init(), curl_easy_cleanup);
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundle_.empty()) set(CURLOPT_CAINFO, caBundle_.c_str());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit_.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise breaking off would wait for a name look-up that hangs.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    set(CURLOPT_HTTPHEADER, headers.get());
    // curl does not copy this body; it stays valid because `perform` returns before `request` can
    // go away. The option alone would imply POST, but the custom method set above wins.
    if (!request.body.empty()) set(CURLOPT_POSTFIELDS, request.body.c_str());
    Sink sink{.body = answer.body, .mostBytes = request.mostAnswerBytes};
    set(CURLOPT_WRITEFUNCTION, appendTo);
    set(CURLOPT_WRITEDATA, &sink);

    const CURLcode result = perform(transfer.get(), stop_.get_token());
    // A body cut off at its limit is still an answer, with its status and headers. Any other error
    // returns a fresh answer, without the part of the body that had arrived.
    if (result != CURLE_OK && !(result == CURLE_WRITE_ERROR && sink.full)) {
        return {.failure = curl_easy_strerror(result)};
    }
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    constexpr int kLastRequest = -1;
    curl_header* etag = nullptr;
    if (curl_easy_header(transfer.get(), "ETag", 0, CURLH_HEADER, kLastRequest, &etag) == CURLHE_OK) {
        answer.etag = etag->value;
    }
    return answer;
}

std::string httpsOrigin(std::string_view address) {
    while (address.ends_with('/')) address.remove_suffix(1);
    if (address.find("://") != std::string_view::npos) return std::string(address);
    return "https://" + std::string(address);
}

std::string urlEncoded(std::string_view text) {
    // curl takes a length of 0 to mean "measure it with strlen", which a string_view without a
    // terminator can't bear.
    if (text.empty()) return {};
    return owned(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free).get();
}

}  // namespace quillon
