#pragma once

#include "core/restricted_behaviour.h"
#include "core/settings/pelko_settings.h"

namespace Pelko {

/// The place of cross-promotion in the module list. The popup itself is a service of its own.
class CrossPromoManager final : public RestrictedBehaviour {
private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;

    Ref<PelkoSettings> _settings;
    CompletionSource<bool> _initTask;
};

/// A component that presents a promotion, and knows when its content has loaded.
class CrossPromoBase : public Component {
public:
    bool isFullyLoaded = false;
};

/// What a presenter of one promotion offers.
class IPromoManager {
public:
    virtual ~IPromoManager() = default;
    virtual void ShowPromo() = 0;
    virtual void ClosePromo() = 0;
    virtual void GotoPromo() = 0;
    virtual void Init(Ref<Object> _crossPromoGameObject, Ref<CrossPromoItem> _crossPromoItem) = 0;
};

} // namespace Pelko
