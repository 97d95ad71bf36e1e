/*
 * Blocks touches either inside one dialog, with a prefab placed as its first child, or everywhere,
 * with a spinner, a background, disabled colliders and an optional prefab. BlockUi records the
 * colliders and the layer it created, and UnblockUi works from these records to undo the block.
 * Initialize has to store the settings before BlockUi, which reads them directly.
 */
#include "ui/ui_block.h"

#include "core/settings/pelko_settings.h"

#include <utility>

namespace Pelko {

Task<bool> UIBlock::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    co_return true;
}

void UIBlock::blockUiPopup(const Ref<Object>& popup) {
    if (!popup || !_settings || !_settings->customBlockTouchPrefab)
        return Log::Error("Pelko: No se ha asignado un prefab de bloqueo de clicks");
    _settings->customBlockTouchPrefab->Instantiate(popup).SetSiblingIndex(0);
}

void UIBlock::BlockUi(const Message&, bool timescaleTozero) {
    Log::Info("Pelko: {}", Blocked);
    ShowSpinner(true);
    if (timescaleTozero)
        Time::SetScale(0);
    if (_settings->blockUiDisableColliders) {
        // Added to those of an earlier block, which are off by now and would not be found again.
        _enabledColliders.insert(_enabledColliders.end(), OverlapShape::Live().begin(), OverlapShape::Live().end());
        ToggleColliders(false);
    }
    // A repeated block keeps the layer it has. Overwriting the reference would leave the first
    // layer with nothing to destroy it.
    if (_settings->customBlockTouchPrefab && !_customBlock)
        _customBlock = _settings->customBlockTouchPrefab->Instantiate();
    StartRoutine(UpdateSpinner());
}

void UIBlock::UnblockUi(const Message&) {
    Log::Info("Pelko: {}", Unblocked);
    ShowSpinner(false);
    ToggleColliders(true);
    // Emptied after the colliders are back on, so a later unblock does not enable ones that were
    // switched off for another reason.
    _enabledColliders.clear();
    Time::SetScale(1);
    if (_customBlock)
        std::exchange(_customBlock, nullptr)->Destroy();
}

void UIBlock::ShowSpinner(bool shown) {
    spinnerImage->Owner().SetActive(shown);
    bgImage->Owner().SetActive(shown);
}

void UIBlock::ToggleColliders(bool enable) {
    for (const Ref<OverlapShape>& collider : _enabledColliders)
        if (collider)
            collider->SetEnabled(enable);
}

Task<> UIBlock::UpdateSpinner() {
    co_await EndOfFrame();
    spinnerImage->Owner().rotation += rotationSpeed / -100;
}

} // namespace Pelko
