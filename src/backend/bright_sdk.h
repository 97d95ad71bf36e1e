#pragma once

#include "core/settings/module_settings.h"

namespace Pelko {

// The places of an opt-in SDK that this build leaves out; its settings are `BrightSdkSettings`. Nothing reads them yet.

class BrightSdkManager final : public Component {};

class BrightSdkPopup final : public Component {
public:
    Ref<Object> popupOffer;
    Ref<Object> responseOk;
};

class DedavavurBrightSDKPremio final : public Component {};

using BrightSdkCallback = Callback<void(bool opened)>;

} // namespace Pelko
