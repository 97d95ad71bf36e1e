#pragma once

#include "engine/base/callback.h"
#include "services/service.h"

#include <string>

namespace services {

/// The popup that promotes the maker's other games. It decides by its own conditions whether to show.
class CrossPromo : public Service<CrossPromo> {
public:
    /// Whether the player tapped the promotion, and the name of the picture that it showed.
    using Closed = Callback<void(bool imageClicked, const std::string& imageName)>;

    /// Answers whether the popup shows; `closed` follows once it has gone.
    virtual bool ShowPopup(Closed closed = nullptr) = 0;
};

} // namespace services
