#pragma once

#include "core/messaging/message_manager.h"
#include "engine/physics/overlap_shape.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace Pelko {

/// Keeps touches from what lies behind a dialog, or from the whole screen.
class UIBlock final : public RestrictedBehaviour, public Singleton<UIBlock> {
public:
    static constexpr std::string_view Blocked = MessageID::Blocked;
    static constexpr std::string_view Unblocked = MessageID::Unblocked;

    Ref<Image> spinnerImage;
    Ref<Image> bgImage;
    float rotationSpeed = 250;

    /// Puts a touch-catching layer into the dialog, behind its other children.
    void blockUiPopup(const Ref<Object>& popup);

    void BlockUi(const Message& message = {}, bool timescaleTozero = true);
    /// Always sets the time scale to 1.
    void UnblockUi(const Message& message = {});

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnCreate() override { ClaimInstance(); }
    void OnDisable() override { StopRoutines(); }

    void ShowSpinner(bool shown);
    void ToggleColliders(bool enable);
    Task<> UpdateSpinner();

    Ref<PelkoSettings> _settings;
    Ref<Object> _customBlock;
    std::vector<Ref<OverlapShape>> _enabledColliders;
};

} // namespace Pelko
