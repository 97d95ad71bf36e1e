#pragma once

#include "core/settings/pelko_settings.h"
#include "debugpanels/test_panel.h"
#include "engine/ui/button.h"

#include <string>

namespace Pelko {

/// A panel to which code can add buttons of its own while the game runs.
class GenericTesting final : public TestPanel, public FoundPanel<GenericTesting> {
public:
    GenericTesting() : TestPanel({.stampsTime = true, .enginePrefix = "Pelko AdvertisementTest : "}) {}

    Ref<Object> buttonLayoutContainer;
    Ref<PelkoSettings> settings;
    Ref<Template> buttonPrefab;

    /// A copy of `buttonPrefab` in the layout, labelled with the name, that calls the function when clicked.
    Ref<Button> CreateButton(std::string name, Action clickFunction);

private:
    void OnStart() override;
};

} // namespace Pelko
