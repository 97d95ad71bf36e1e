#pragma once

#include "core/settings/pelko_settings.h"
#include "debugpanels/test_panel.h"

namespace Pelko {

/// The cloud-save panel. This build has no cloud save, so all it does is keep touches inside its containers once
/// the input block is there.
class CloudSaveTesting final : public TestPanel {
public:
    CloudSaveTesting() : TestPanel({.stampsTime = true, .enginePrefix = "Pelko CloudSaveTesting : "}) {}

    Ref<PelkoSettings> settings;

private:
    void OnStart() override;
    Task<> BlockContainers();
};

} // namespace Pelko
