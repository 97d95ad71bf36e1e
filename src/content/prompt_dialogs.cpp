#include "content/content.h"
#include "content/widgets.h"
#include "engine/ui/layout.h"
#include "rating/bonus_rate_manager.h"
#include "rating/rate_manager.h"
#include "rating/rating_views.h"

namespace content {
namespace {

constexpr Vec2 rateCardSize{440, 500};
constexpr float screenTop = 56;

/// One screen of a rating dialog: a picture, a line of text, and room below for its buttons.
Object& PromptScreen(Object& card, std::string name, std::string_view picture, std::string text) {
    Object& screen = Cover(card, std::move(name));
    screen.GetRect()->SetOffsets({0, 0}, {0, -screenTop});
    Picture(Element(screen, "Picture", {{0, -86}, {140, 140}, Anchor::top}), picture);
    Caption(Element(screen, "Body", {{0, -204}, {360, 84}, Anchor::top}), std::move(text), 24);
    return screen;
}

Object& Tagged(Object& button, std::string_view tag) {
    button.tag = tag;
    return button;
}

/// A prominent choice above a quiet one, at the foot of a screen.
void Choices(Object& screen, const std::string& yes, std::string_view yesTag, const std::string& no,
             std::string_view noTag) {
    Tagged(PrimaryButton(screen, "Yes", yes, {{0, 134}, {300, 76}, Anchor::bottom}), yesTag);
    Tagged(PlainButton(screen, "No", no, {{0, 56}, {300, 60}, Anchor::bottom}), noTag);
}

/// Thumbs down and thumbs up, side by side.
void LikeOrNot(Object& screen) {
    Tagged(IconButton(screen, "Dislike", "thumb_down", {{-80, 110}, {104, 104}, Anchor::bottom}), RatePrompt::koTag);
    Tagged(IconButton(screen, "Like", "thumb_up", {{80, 110}, {104, 104}, Anchor::bottom}), RatePrompt::okTag);
}

void BuildRateDialog(Object& root) {
    Object& card = Dialog(root, "Double Drop", rateCardSize);
    auto& view = root.Add<RatePopup>();

    view._okKoRateScreen = PromptScreen(card, "LikeScreen", "pictures/heart", "Are you having fun with Double Drop?");
    LikeOrNot(*view._okKoRateScreen);

    view._rateOpenerScreen =
        PromptScreen(card, "RateScreen", "pictures/stars", "Glad you like it! Would you rate it on the store?");
    Choices(*view._rateOpenerScreen, "Rate now", RatePrompt::rateTag, "Maybe later", RatePrompt::closeTag);

    view._sendFeedbackScreen =
        PromptScreen(card, "FeedbackScreen", "pictures/letter", "Sorry to hear that. Tell us what to make better?");
    Choices(*view._sendFeedbackScreen, "Send feedback", RatePrompt::feedbackTag, "No, thanks", RatePrompt::closeTag);

    view._RateScreen = PromptScreen(card, "DirectRateScreen", "pictures/stars", "Would you rate Double Drop?");
    Choices(*view._RateScreen, "Rate now", RatePrompt::rateTag, "Not now", RatePrompt::closeTag);
    view._RateScreen->SetActive(false);

    Tagged(CloseButton(card, "CloseButton"), RatePrompt::closeTag);
}

/// Five stars in a row; each knows its value by its place.
void StarRow(Object& screen) {
    Object& row = Element(screen, "Stars", {{0, 120}, {380, 72}, Anchor::bottom});
    auto& layout = row.Add<StackLayout>();
    layout.direction = StackLayout::Direction::LeftToRight;
    layout.spacing = 6;
    for (int value = 1; value <= 5; ++value) {
        Object& element = Element(row, fmt::format("Star{}", value), {{}, {68, 68}});
        auto& star = element.Add<BonusRateStar>();
        star.EmptyStar = Picture(Cover(element, "Empty"), "ui/star_empty").Owner();
        star.FullStar = Picture(Cover(element, "Full"), "ui/star_full").Owner();
        star.FullStar->SetActive(false);
        star.StarButton = MakeButton(element);
    }
}

void BuildBonusRateDialog(Object& root) {
    Object& card = Dialog(root, "Free gift", rateCardSize);
    auto& view = root.Add<BonusRatePopup>();

    view._starRateScreen = PromptScreen(card, "StarsScreen", "pictures/gift", "Rate Double Drop and get a free gift!");
    StarRow(*view._starRateScreen);

    view._okKoRateScreen = PromptScreen(card, "LikeScreen", "pictures/gift", "Do you enjoy Double Drop? Tell us!");
    LikeOrNot(*view._okKoRateScreen);

    view._rateOpenerScreen = PromptScreen(card, "RateScreen", "pictures/stars",
                                          "Your gift is on its way! Would you rate us on the store too?");
    Choices(*view._rateOpenerScreen, "Rate now", RatePrompt::rateTag, "Not now", RatePrompt::dislikeTag);

    view._sendFeedbackScreen = PromptScreen(card, "FeedbackScreen", "pictures/letter",
                                            "Your gift is on its way! Tell us how we can do better?");
    Choices(*view._sendFeedbackScreen, "Send feedback", RatePrompt::feedbackTag, "No, thanks", RatePrompt::dislikeTag);

    view._alreadyReceivedBonusScreen = PromptScreen(card, "ThanksScreen", "pictures/heart",
                                                    "You already have your gift. Would you rate us on the store?");
    Choices(*view._alreadyReceivedBonusScreen, "Rate now", RatePrompt::rateTag, "Not now", RatePrompt::closeTag);

    view._rateOpenerPostBonusScreen =
        PromptScreen(card, "PostGiftRateScreen", "pictures/stars", "Enjoy your gift! Would you rate us too?");
    Choices(*view._rateOpenerPostBonusScreen, "Rate now", RatePrompt::rateTag, "Not now", RatePrompt::closeTag);

    Tagged(CloseButton(card, "CloseButton"), RatePrompt::closeTag);
}

} // namespace

void RegisterPrompts() {
    RegisterModule<RateManager>("RateManager");
    RegisterModule<BonusRateManager>("BonusRateManager");
    Template::Register("RateDialog", BuildRateDialog);
    Template::Register("BonusRateDialog", BuildBonusRateDialog);
}

} // namespace content
