#pragma once

#include "core/pelko.h"

namespace Pelko {

// The parts of the cloud-save dialogs, which carry nothing yet.

class CloudSaveLocalizationText final : public Component {};
class CloudSavePopup final : public Component {};
class CopyPLayerIdToClipBoard final : public Component {};

} // namespace Pelko
