#pragma once

#include "services/service.h"

#include <string>

namespace services {

class LinkOpener : public Service<LinkOpener> {
public:
    /// Opens a store page, a web page or a mail. An empty link opens nothing.
    virtual void Open(const std::string& link) = 0;
};

} // namespace services
