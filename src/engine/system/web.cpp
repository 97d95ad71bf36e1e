/*
 * Runs a web request without a thread of its own. Send builds a Transfer, which sets up curl and
 * collects the body, calls Advance once a frame until nothing is running, and lets Finish sort the
 * outcome into success, connection error or protocol error.
 */
#include "engine/system/web.h"

#include "engine/async/waits.h"
#include "engine/base/handle.h"
#include "engine/system/url.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace engine {
namespace {

std::string Encode(const WebRequest::Form& form) {
    std::string body;
    // The fields {a, "1 2"} and {b, "x"} become "a=1+2&b=x".
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Url::Escape(name), Url::Escape(value));
    return body;
}

class Transfer {
public:
    explicit Transfer(const WebRequest& request) {
        // If this throws, the destructor does not run, but the handles, being members, are still
        // released.
        if (!_easy || !_multi)
            throw IoError("Cannot start a web request.");
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.form ? "http,https" : "http,https,file");
        // Narrower than the list above, so that a redirect cannot lead to a local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        // By default curl turns a POST into a GET after a 301 or 302; this keeps the method and
        // the form.
        curl_easy_setopt(easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
        // Curl keeps this address, so the Transfer must stay in place while it runs.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_response.body);
        // The copying option is needed because the encoded text is a temporary that is gone after
        // the call.
        if (request.form)
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(*request.form).c_str());
        curl_multi_add_handle(_multi.get(), easy);
    }

    // Curl wants the easy handle detached before either handle is cleaned up; this also holds for
    // a transfer dropped halfway.
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    /// Does what can be done without blocking, and tells whether there is more to do.
    bool Advance() {
        int running = 0;
        // An error of curl_multi_perform ends the polling too. Finish then finds no message and
        // reports a connection error.
        return curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0;
    }

    WebResponse Finish() {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued);
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &_response.status);
        // The transfer's own failure goes first, as a status may have arrived before the
        // connection broke. A file has status 0 and counts as a success.
        if (code != CURLE_OK) {
            _response.result = WebResponse::Result::ConnectionError;
            _response.error = curl_easy_strerror(code);
        } else if (_response.status >= 300) {
            _response.result = WebResponse::Result::ProtocolError;
            _response.error = fmt::format("HTTP {}", _response.status);
        }
        // Moves the response out, so this can be called only once.
        return std::move(_response);
    }

private:
    // Returning any other count than was offered would make curl abort the transfer.
    static std::size_t Append(char* data, std::size_t size, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, size * count);
        return size * count;
    }

    WebResponse _response;
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    Handle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
};

} // namespace

Task<WebResponse> Web::Send(WebRequest request) {
    Transfer transfer(request);
    while (transfer.Advance())
        co_await NextFrame();
    co_return transfer.Finish();
}

} // namespace engine
