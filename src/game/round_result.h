#pragma once

#include "core/pelko.h"
#include "engine/ui/text.h"

namespace Pelko {

/// Shows the round's score and the best so far on an end panel, as the panel opens.
class RoundResult final : public Component {
public:
    Ref<Text> scoreText, bestText;
    /// Shown only when the round has just set the best.
    Ref<Object> newBest;

private:
    void OnEnable() override;
};

} // namespace Pelko
