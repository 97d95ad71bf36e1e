#pragma once

#include "services/cross_promo.h"
#include "services/local/stand_in.h"

namespace services {

/// Shows a card for another of the maker's games, only on a device that says it does.
class LocalCrossPromo final : public CrossPromo, public StandIn {
public:
    static constexpr std::string_view imageName = "promo_block_party";

    explicit LocalCrossPromo(std::shared_ptr<Surroundings> surroundings) : StandIn(surroundings, "crossPromo") {}

    bool ShowPopup(Closed closed) override;
};

} // namespace services
