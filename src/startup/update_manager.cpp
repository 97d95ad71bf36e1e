/*
 * Asks the store for an update and, if there is one, either starts the store's own flow or shows
 * the app's dialog. Initialize waits for the whole check, and so for the player's answer to the
 * dialog, but answers true whatever came of it. The dialog's buttons end in Answer, which
 * completes the task that LaunchCustomUpdatePopup handed out.
 */
#include "startup/update_manager.h"

#include "engine/ui/button.h"
#include "services/link_opener.h"
#include "services/store_update.h"
#include "ui/ui_block.h"

namespace Pelko {

using services::StoreUpdate;

Task<bool> UpdateManager::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    Log::Info("PELKO :: UpdateManager Start {}", Time::SinceStartup());
    co_await CheckUpdateAndroid();
    Log::Info("PELKO :: UpdateManager End {}", Time::SinceStartup());
    co_return true;
}

Task<> UpdateManager::CheckUpdateAndroid() {
    const StoreUpdate::Info info = co_await StoreUpdate::Get().RequestInfo();
    if (info.error != StoreUpdate::Error::NoError) {
        Log::Info("Error checking for app update: {}", ToString(info.error));
    } else if (info.availability != StoreUpdate::Availability::UpdateAvailable) {
        Log::Info("PELKO: No update available");
    } else if (UseCustomUpdatePopup()) {
        Log::Info("PELKO: LaunchCustomUpdatePopup");
        co_await LaunchCustomUpdatePopup();
    } else {
        const StoreUpdate::Options options{.immediate = true, .allowAssetPackDeletion = false};
        const StoreUpdate::Error error = co_await StoreUpdate::Get().StartUpdate(info, options);
        if (error == StoreUpdate::Error::NoError)
            Log::Info("PELKO: Update started successfully.");
        else
            Log::Error("PELKO: Error starting update: {}", ToString(error));
    }
}

Task<bool> UpdateManager::LaunchCustomUpdatePopup() {
    // A fresh source for each showing, since one that is already completed would not wait for a
    // new answer.
    _tcs = {};
    if (!UpdateDialog()) {
        // With no dialog to press, the task is completed at once, or the awaiting check would
        // never go on.
        _tcs.Complete(false);
        return _tcs.GetTask();
    }
    Object& dialog = UpdateDialog()->Instantiate(Owner());
    _popup = dialog.GetInChildren<Popup>();
    if (UIBlock::Instance())
        UIBlock::Instance()->blockUiPopup(dialog);
    // Only a button whose object carries closeTag closes the dialog; every other button in it
    // leads to the store.
    for (const Ref<Button>& button : dialog.GetAllInChildren<Button>())
        button->clicked.Add(
            Bind(this, button->Owner().tag == closeTag ? &UpdateManager::closeEvent : &UpdateManager::gotoStore));
    return _tcs.GetTask();
}

/// False for any press but the first.
bool UpdateManager::Answer(bool goesToStore) {
    if (_popup)
        _popup->Hide(false);
    return _tcs.Complete(goesToStore);
}

void UpdateManager::closeEvent() {
    Answer(false);
}

void UpdateManager::gotoStore() {
    const bool isIos = Application::Device().platform == Platform::IOS;
    // Completing succeeds only once, so a second press, or one after closing, opens no link. The
    // Amazon test counts only off iOS.
    if (Answer(true))
        services::LinkOpener::Get().Open(isIos             ? UpdateIOSURL()
                                         : IsAmazonStore() ? UpdateAmazonURL()
                                                           : UpdateGooglePlayURL());
}

} // namespace Pelko
