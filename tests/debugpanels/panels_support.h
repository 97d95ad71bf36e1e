#pragma once

#include "engine/ui/text.h"
#include "support/app_test.h"

/// The app on the test panels, which the menu opens in debug builds.
class PanelsTest : public AppTest {
protected:
    PanelsTest() { debug = true; }

    void OpenPanels() {
        LaunchToGame();
        Tap("HudHomeButton");
        Drive().UntilScene("Menu");
        Tap("PanelsButton");
        Drive().UntilScene("Panels");
    }

    /// Opens the tab, and answers the text of its log.
    std::string& Page(std::string_view tab) {
        Tap(fmt::format("{}Tab", tab));
        return LogText();
    }

    static std::string& LogText() { return Driver::Find("LogText")->Get<engine::Text>()->text; }

    /// The lines of the open page's log, without the time that most panels stamp them with.
    static std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        for (const std::string& line : Split(LogText(), "\n"))
            if (!line.empty())
                lines.push_back(line.size() > 11 && line[2] == ':' && line[5] == ':' ? line.substr(11) : line);
        return lines;
    }
};
