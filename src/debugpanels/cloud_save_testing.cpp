/*
 * Loads the settings and greets in the log, then leaves a routine to register both containers with
 * the input block.
 */
#include "debugpanels/cloud_save_testing.h"

#include "ui/ui_block.h"

namespace Pelko {

void CloudSaveTesting::OnStart() {
    settings = PelkoSettings::Load();
    UpdateLog("Log iniciado");
    StartRoutine(BlockContainers());
}

Task<> CloudSaveTesting::BlockContainers() {
    Log::Info("BLOQUEAMOS PRE");
    // The wait has no time limit: until a block exists, the containers stay unregistered.
    const Until blockExists([] { return static_cast<bool>(UIBlock::Instance()); });
    co_await blockExists;
    for (const Ref<Object>& container : {ButtonContainer, LogContainer})
        if (UIBlock::Instance())
            UIBlock::Instance()->blockUiPopup(container);
    Log::Info("BLOQUEAMOS POST");
}

} // namespace Pelko
