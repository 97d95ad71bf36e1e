#pragma once

#include "core/restricted_behaviour.h"
#include "core/settings/pelko_settings.h"
#include "ui/popup.h"

#include <string>
#include <string_view>

namespace Pelko {

/// Asks the store once, during the boot, for a newer version, and runs the store's update or the app's own dialog.
class UpdateManager final : public RestrictedBehaviour {
public:
    /// The dialog's button that goes on without updating; every other leads to the store.
    static constexpr std::string_view closeTag = "CLOSEUPDATE";

    const Ref<Template>& UpdateDialog() const { return _settings->updateDialog; }
    const std::string& UpdateGooglePlayURL() const { return _settings->updateGooglePlayURL; }
    const std::string& UpdateIOSURL() const { return _settings->updateIOSURL; }
    const std::string& UpdateAmazonURL() const { return _settings->updateAmazonURL; }
    bool IsAmazonStore() const { return _settings->isAmazonStore; }
    bool UseCustomUpdatePopup() const { return _settings->useCustomUpdatePopup; }

    Task<> CheckUpdateAndroid();
    /// Ends at the player's first press, with whether it was for the store.
    Task<bool> LaunchCustomUpdatePopup();
    void closeEvent();
    void gotoStore();

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    bool Answer(bool goesToStore);

    Ref<PelkoSettings> _settings;
    Ref<Popup> _popup;
    CompletionSource<bool> _tcs;
};

} // namespace Pelko
