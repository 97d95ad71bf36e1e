#pragma once

#include "core/pelko.h"
#include "engine/ui/text.h"

#include <string_view>

namespace Pelko {

/// What every debug panel has: a container of buttons, a log beside it, and the switches for both.
class TestPanel : public Component {
public:
    Ref<Object> ButtonContainer;
    Ref<Object> LogContainer;
    Ref<Text> LogText;

    void ClearLog();
    void ToggleButtonsVisibility();
    void ToggleLogVisibility();

    /// Adds a line to the panel's log, and also to the engine's log for a panel that has a prefix for it.
    void UpdateLog(std::string_view newLogText);

protected:
    struct LogStyle {
        /// Each line begins with the local time, "HH:mm:ss - ".
        bool stampsTime = true;
        /// Empty: the panel's lines stay on the panel.
        std::string_view enginePrefix;
    };

    explicit TestPanel(LogStyle style) : _style(style) {}

private:
    LogStyle _style;
};

/// The panel of its kind that was found first, kept for later.
template <class Panel> class FoundPanel {
public:
    static const Ref<Panel>& Instance() {
        if (!_instance)
            _instance = Scenes::FindFirst<Panel>();
        return _instance;
    }

private:
    static inline Ref<Panel> _instance;
};

} // namespace Pelko
