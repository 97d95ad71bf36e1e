#pragma once

#include "engine/base/value.h"
#include "services/service.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

namespace services {

/// What would have left the phone, one JSON line a call. Any thread may write. Never give it a key or a secret.
class Journal {
public:
    /// Starts the file anew. When it cannot be written, that is logged and the calls are dropped.
    explicit Journal(const std::filesystem::path& file);

    void Write(std::string_view service, std::string_view call, Dictionary args);

private:
    std::mutex _mutex;
    std::ofstream _stream;
};

} // namespace services
