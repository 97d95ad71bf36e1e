#include "engagement/cross_promo_manager.h"

namespace Pelko {

Task<bool> CrossPromoManager::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    if (!settings->LoadCrossPromoModule)
        co_return false;
    // The popup service brings its own promotions, so there is nothing to load before the module is ready.
    _initTask = {};
    _initTask.Complete(true);
    co_return co_await _initTask.GetTask();
}

} // namespace Pelko
