#pragma once

#include "engine/async/task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebRequest {
    using Form = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    /// With a form the request is a URL-encoded POST of these fields in this order; without, a GET.
    std::optional<Form> form;
};

struct WebResponse {
    enum class Result { Success, ConnectionError, ProtocolError };

    Result result = Result::Success;
    long status = 0;
    std::string body;
    std::string error;
};

namespace Web {

/// Sends the request and polls it once a frame, with no time-out. Stopping the task abandons the transfer.
Task<WebResponse> Send(WebRequest request);

} // namespace Web
} // namespace engine
