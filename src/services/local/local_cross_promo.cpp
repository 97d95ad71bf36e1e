/*
 * Draws a promotional card if the device is set to show one, and reports how the player closed it.
 * ShowPopup returns true once the card is up; the callback comes later, with the choice made.
 */
#include "services/local/local_cross_promo.h"

#include "services/local/sheet.h"

namespace services {

bool LocalCrossPromo::ShowPopup(Closed closed) {
    const bool shows = Device().crossPromo.shows;
    Record("ShowPopup", {{"shown", shows}});
    // The callback isn't called on this path, so a caller must go by the false result.
    if (!shows)
        return false;
    const auto close = [this, closed](bool imageClicked) {
        Record("Closed", {{"imageClicked", imageClicked}, {"imageName", imageName}});
        closed(imageClicked, std::string(imageName));
    };
    ShowSheet({.name = "CrossPromoPopup",
               .icon = "icons/games",
               .title = "Block Party",
               .body = "Stack, match and clear in our other game.",
               .choices = {{"CrossPromoImage", "Get it free", [=] { close(true); }},
                           {"CrossPromoClose", "No thanks", [=] { close(false); }}},
               .extraHeight = 170,
               .extra = [](Object& row) {
                   Picture(Element(row, "Picture", {{}, {280, 170}}), "pictures/promo");
               }});
    return true;
}

} // namespace services
