/*
 * Appends lines to one growing text, which only `ClearLog` empties here, and flips the two
 * containers on and off independently.
 */
#include "debugpanels/test_panel.h"

#include "engine/system/date_time.h"

namespace Pelko {

void TestPanel::ClearLog() {
    LogText->text.clear();
}

void TestPanel::ToggleButtonsVisibility() {
    ButtonContainer->SetActive(!ButtonContainer->IsActiveSelf());
}

void TestPanel::ToggleLogVisibility() {
    LogContainer->SetActive(!LogContainer->IsActiveSelf());
}

void TestPanel::UpdateLog(std::string_view newLogText) {
    // The line break comes first, so the log begins with an empty line after it is cleared.
    LogText->text += _style.stampsTime ? fmt::format("\n{} - {}", FormatDate(Time::LocalNow(), "%H:%M:%S"), newLogText)
                                       : fmt::format("\n{}", newLogText);
    if (!_style.enginePrefix.empty())
        Log::Info("{}{}", _style.enginePrefix, newLogText);
}

} // namespace Pelko
