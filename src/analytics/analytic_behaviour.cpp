/*
 * Sends the screen's name over the message bus, without calling the analytics hub directly.
 */
#include "analytics/analytic_behaviour.h"

#include "analytics/analytics_manager.h"

namespace Pelko {

void AnalyticBehaviour::OnStart() {
    MessageManager::Post(AnalyticsManager::TrackScreenMessageID, this, Dictionary{{"screenName", screenName}});
}

} // namespace Pelko
