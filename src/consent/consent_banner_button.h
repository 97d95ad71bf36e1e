#pragma once

#include "core/messaging/event_channel.h"

namespace Pelko {

/// Lets the user reopen the consent options. It shows only where consent is required, as decided when it is created.
class ConsentBannerButton final : public Component {
public:
    /// The channel that the consent module hears.
    Ref<GenericEventChannelSO> showConsentBannerEvent;

    /// For the button's click.
    void ShowConsentBanner();

private:
    void OnCreate() override;
};

} // namespace Pelko
