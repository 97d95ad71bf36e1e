/*
 * Builds the two rating dialogs, the daily wheel's dialog and two buttons for the menu's tray.
 * RegisterPrompts files the dialog builders under names, to be run when a template is used. Each
 * of them lays out a card, adds the component that runs the dialog to the root, and gives it
 * references to the parts it drives. Rating choices carry tags instead of callbacks, while the
 * wheel's and the tray's buttons are bound to methods. The wheel's dialog loads the sector
 * template by name, so that one must be registered before the dialog is built.
 */
#include "content/content.h"
#include "content/widgets.h"
#include "engagement/cross_promo_manager.h"
#include "engagement/daily_wheel.h"
#include "engagement/daily_wheel_manager.h"
#include "engagement/daily_wheel_parts.h"
#include "engagement/notifications_manager.h"
#include "engine/physics/overlap_shape.h"
#include "engine/system/random.h"
#include "engine/ui/layout.h"
#include "rating/bonus_rate_manager.h"
#include "rating/rate_manager.h"
#include "rating/rating_views.h"
#include "rating/store_review.h"

#include <array>
#include <cmath>

namespace content {
namespace {

constexpr Vec2 rateCardSize{440, 500};
// The strip at the top of the card that the screens leave free: of a card 500 high, a screen gets
// 444.
constexpr float screenTop = 56;

/// One screen of a rating dialog: a picture, a line of text, and room below for its buttons.
Object& PromptScreen(Object& card, std::string name, std::string_view picture, std::string text) {
    Object& screen = Cover(card, std::move(name));
    screen.GetRect()->SetOffsets({0, 0}, {0, -screenTop});
    // Places give centres. The picture fills 16 to 156 below the screen's top and the text 162 to
    // 246; on a screen 444 high the upper button of `Choices` starts at 272, so longer texts have
    // 26 units to spare.
    Picture(Element(screen, "Picture", {{0, -86}, {140, 140}, Anchor::top}), picture);
    Caption(Element(screen, "Body", {{0, -204}, {360, 84}, Anchor::top}), std::move(text), 24);
    return screen;
}

// Returns the same button, so it can wrap the call that makes it. These buttons get no callback
// here; the tag alone says what a tap means.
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

// The four screens cover the same area of one card, so they are alternatives and not a stack. The
// popup gets a reference to each, and the buttons' tags tell its choices apart.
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
    // The direct question is the one screen switched off here; the other three stay as
    // `PromptScreen` made them.
    view._RateScreen->SetActive(false);

    // It belongs to the card and not to a screen, so it is there whichever screen shows.
    Tagged(CloseButton(card, "CloseButton"), RatePrompt::closeTag);
}

/// Five stars in a row; each knows its value by its place.
void StarRow(Object& screen) {
    // Five stars of 68 and four gaps of 6 come to 364, which fits the row's 380.
    Object& row = Element(screen, "Stars", {{0, 120}, {380, 72}, Anchor::bottom});
    auto& layout = row.Add<StackLayout>();
    layout.direction = StackLayout::Direction::LeftToRight;
    layout.spacing = 6;
    for (int value = 1; value <= 5; ++value) {
        Object& element = Element(row, fmt::format("Star{}", value), {{}, {68, 68}});
        auto& star = element.Add<BonusRateStar>();
        // Both pictures fill the same square and the full one is made later, so switching it on
        // covers the empty one.
        star.EmptyStar = Picture(Cover(element, "Empty"), "ui/star_empty").Owner();
        star.FullStar = Picture(Cover(element, "Full"), "ui/star_full").Owner();
        star.FullStar->SetActive(false);
        star.StarButton = TouchButton(element);
    }
}

// Six alternative screens on one card, none of them switched off here. Declining carries
// `dislikeTag` on the two screens that say the gift is on its way, and `closeTag` on the two for a
// gift already received, so the refusals can be handled differently.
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

// The wheel, in canvas units: its sectors' disc, and the ring of pegs on its rim that knock the pointer.
constexpr float wheelSize = 360, rimSize = 410, pegRing = 190.5f * rimSize / 410, pegRadius = 8;
// 24 pegs stand 15 degrees apart, which is about 50 units along their ring.
constexpr int pegCount = 24;
// The glow, the disc, the pointer and the reveal all take their height from this, so they move
// together.
constexpr float wheelY = 36;

/// Coloured scraps that burst out of the middle each time it is shown, and tumble down off the screen.
class Confetti final : public Component {
public:
    void Add(Object& piece) { _scraps.push_back({piece}); }

private:
    // Gravity is in units per second squared; `halfHeight` is how far below the middle a scrap
    // falls before it is switched off.
    static constexpr float gravity = 520, halfHeight = 480;

    struct Scrap {
        Ref<Object> piece;
        // Units per second here, and degrees per second for the spin.
        Vec2 velocity{0};
        float spin = 0;
    };

    // Runs when the burst is switched on, so hiding and showing it throws every scrap afresh,
    // including those switched off at the bottom.
    void OnEnable() override {
        for (Scrap& scrap : _scraps)
            Throw(scrap);
    }

    // Scraps already switched off go on being moved, which does not show; the next `Throw` gives
    // them a new place and speed.
    void OnUpdate() override {
        const float dt = Time::Delta();
        for (Scrap& scrap : _scraps) {
            Object& piece = *scrap.piece;
            scrap.velocity.y -= gravity * dt;
            piece.GetRect()->anchoredPosition += scrap.velocity * dt;
            // In degrees. The width set below is the cosine of twice this: full at 0, edge-on at
            // 45 and mirrored at 90, so a half turn makes one whole flip.
            piece.rotation += scrap.spin * dt;
            // Turning over as it falls.
            piece.scale.x = std::cos(glm::radians(piece.rotation * 2));
            if (piece.GetRect()->anchoredPosition.y < -halfHeight)
                piece.SetActive(false);
        }
    }

    /// Out of the middle and upward, to fall until it leaves the screen.
    static void Throw(Scrap& scrap) {
        scrap.piece->SetActive(true);
        scrap.piece->GetRect()->anchoredPosition = Vec2(Random::Range(-60.0f, 60.0f), Random::Range(-20.0f, 60.0f));
        // The upward speed is above zero at both ends of its range. The slowest scrap, 260 from a
        // height of -20, peaks at 45 and passes -480 after about 1.9 seconds; the fastest, 620
        // from 60, peaks near 430 and takes about 3.1.
        scrap.velocity = Vec2(Random::Range(-260.0f, 260.0f), Random::Range(260.0f, 620.0f));
        // The rotation itself is not reset, so a later throw starts from the angle where the last
        // tumble ended.
        scrap.spin = Random::Range(-360.0f, 360.0f);
    }

    std::vector<Scrap> _scraps;
};

void BuildConfetti(Object& parent) {
    constexpr std::array colours{Palette::coral, Palette::teal,        Palette::gold,
                                 Palette::plum,  Color::Hex(0x5585BE), Color::Hex(0xF290C4)};
    Object& burst = Cover(parent, "Celebration");
    auto& confetti = burst.Add<Confetti>();
    // The index wraps around the six colours, so 36 scraps make six of each.
    for (int piece = 0; piece < 36; ++piece) {
        Object& scrap = Element(burst, fmt::format("Scrap{}", piece), {{}, {16, 10}});
        Picture(scrap, "wheel/confetti", colours[piece % colours.size()]);
        confetti.Add(scrap);
    }
    // Left off, so that switching it on is what runs `OnEnable` and starts the burst.
    burst.SetActive(false);
}

/// One sector: a slice of a section picture, with the reward on its axis, pointing outward.
void BuildRewardSector(Object& root) {
    // Stretched over its parent, so that turning the root about its middle swings the prize and
    // the amount along with the slice. The prize reaches 122 + 33 = 155 from the middle, inside
    // the disc's radius of 180.
    root.Add<RectTransform>().Stretch();
    auto& item = root.Add<DailyRewardItem>();
    // The mask is clear and adds no colour; it is there for the background, which takes it as its
    // mask below.
    item.mask = Solid(Cover(root, "Mask"), Color::Clear());
    item.background = Picture(Cover(root, "Background"), "wheel/section_1");
    item.background->mask = item.mask;
    item.priceImage = Picture(Element(root, "Prize", {{0, 122}, {66, 66}}), "wheel/coin");
    item.priceImage->preserveAspect = true;
    item.text = Label(Element(root, "Amount", {{0, 76}, {64, 30}}), "", 22, Palette::white);
    item.text->bold = true;
}

// The rim and the pegs become children of the object passed in, the rewards container, so they
// turn whenever it does.
void BuildRim(Object& wheel) {
    Picture(Element(wheel, "Rim", {{}, {rimSize, rimSize}}), "wheel/rim");
    for (int peg = 0; peg < pegCount; ++peg) {
        // Starting at half a step puts the pegs at 7.5, 22.5 and so on up to 352.5. None stands at
        // the very top while the wheel is unturned, so the pointer begins between two of them.
        const float angle = 7.5f + 360.0f / pegCount * static_cast<float>(peg);
        Object& element = Element(wheel, fmt::format("Peg{}", peg), {Rotated({0, pegRing}, angle), {16, 16}});
        Picture(element, "wheel/peg");
        // The radius of 8 is half the picture's 16, so the shape matches the peg that is seen.
        element.Add<OverlapShape>().radius = pegRadius;
    }
}

/// Knocked aside by the pegs; it tilts about the pin at its top.
void BuildPointer(Object& card) {
    constexpr float pinFromTop = 22, pointerHeight = 72;
    Object& pointer = Element(card, "Pointer", {{0, wheelY + pegRing + 26}, {48, pointerHeight}});
    // The pivot counts from the bottom, hence the subtraction: 1 - 22 / 72 is about 0.69, with 50
    // units of the pointer hanging below the pin.
    pointer.GetRect()->pivot = {0.5f, 1 - pinFromTop / pointerHeight};
    Picture(pointer, "wheel/pointer");
    pointer.Add<OverlapShape>().radius = 24;
    pointer.Add<DailySpinMarker>();
}

void BuildReveal(Object& card, DailyWheel& wheel) {
    Object& panel = Element(card, "Reveal", {{0, wheelY}, {260, 250}});
    // The rays shine from behind the prize's card, which hides the wheel under it.
    Picture(Element(panel, "Rays", {{}, {420, 420}}), "ui/rays", Palette::gold.WithAlpha(0.9f));
    Picture(Cover(panel, "Card"), "ui/panel");
    Heading(Element(panel, "Title", {{0, -34}, {220, 36}, Anchor::top}), "You won!", 28, Palette::coral);
    wheel.rewardImage = Picture(Element(panel, "Prize", {{0, 4}, {110, 110}}), "wheel/coin");
    wheel.rewardImage->preserveAspect = true;
    wheel.rewardText = Heading(Element(panel, "Amount", {{0, 40}, {220, 48}, Anchor::bottom}), "", 40);
    // Zero scale keeps the panel out of sight while it stays an active object.
    panel.scale = Vec2(0);
}

// The parts are made from back to front: glow, disc, pointer, buttons, reveal, confetti. The
// reveal therefore covers the wheel, and the scraps fall in front of both.
void BuildDailyDialog(Object& root) {
    Object& card = Dialog(root, "Daily spin", {480, 680});
    auto& wheel = root.Add<DailyWheel>();
    wheel.animationCurve = Ease::Out;
    // Looked up while the dialog is being built, under the name given in `RegisterPrompts`.
    wheel.rewardPrefab = Template::Load("DailyRewardItem");

    wheel.spinBackground = Element(card, "Glow", {{0, wheelY}, {520, 520}});
    Picture(*wheel.spinBackground, "ui/rays", Palette::gold.WithAlpha(0.55f));

    Object& disc = Element(card, "Wheel", {{0, wheelY}, {wheelSize, wheelSize}});
    wheel.RewardsContainer = Cover(disc, "Rewards");
    BuildRim(*wheel.RewardsContainer);
    // The hub is a sibling of the rewards container and not inside it, so it does not turn with
    // the prizes.
    wheel.center = Picture(Element(disc, "Hub", {{}, {84, 84}}), "wheel/hub").Owner();
    BuildPointer(card);

    Object& spin = PrimaryButton(card, "SpinButton", "Spin!", {{0, 62}, {260, 80}, Anchor::bottom},
                                 Bind(wheel, &DailyWheel::Spin));
    // The countdown below has the same centre as this button, 62 above the card's foot, so the two
    // would overlap if both showed.
    wheel.spinButton = spin.Get<Button>();
    // The countdown is written afresh each frame.
    wheel.disabledText = Counter(Element(card, "NextSpin", {{0, 62}, {400, 48}, Anchor::bottom}), 26);
    CloseButton(card, "CloseButton", Bind(wheel, &DailyWheel::ClosePopup));

    BuildReveal(card, wheel);
    BuildConfetti(card);
    // Found by the name that `BuildConfetti` gives it, so that call has to come first and the
    // names must match.
    wheel.ParticleContainer = card.FindChild("Celebration");
}

} // namespace

Object& DailyTrayButton(Object& tray) {
    // The slot is what the tray's row places; the glow and the two lines of text reach outside it.
    // A caption 98 wide sticks out 13 on each side, which at the row's spacing of 30 leaves 4
    // between it and an equal neighbour.
    Object& slot = Element(tray, "DailyButton", {{}, {72, 72}});
    auto& daily = slot.Add<DailyButton>();
    daily.spinBackground = Picture(Element(slot, "Glow", {{}, {132, 132}}), "ui/rays", Palette::gold).Owner();
    IconButton(slot, "Wheel", "wheel", {{}, {72, 72}}, Bind(daily, &DailyButton::LaunchDaily));
    Heading(Element(slot, "Caption", {{0, -16}, {98, 24}, Anchor::bottom}), "Daily spin", 17);
    daily.remainingText = Counter(Element(slot, "Remaining", {{0, -38}, {98, 22}, Anchor::bottom}), 16, Palette::plum);
    return slot;
}

Object& SupportTrayButton(Object& tray) {
    Object& button = TrayButton(tray, "SupportButton", "mail", "Support");
    // The component sits on the button's own object, and the click is bound to it there.
    auto& support = button.Add<DedavavurSupportButton>();
    button.Get<Button>()->clicked.Add(Bind(support, &DedavavurSupportButton::SendMailToSupport));
    return button;
}

// The names are the keys for later lookups: `BuildDailyDialog` asks for "DailyRewardItem", so a
// new name here has to be repeated there.
void RegisterPrompts() {
    RegisterModule<RateManager>("RateManager");
    RegisterModule<BonusRateManager>("BonusRateManager");
    RegisterModule<DailyWheelManager>("DailyWheelManager");
    RegisterModule<NotificationsManager>("NotificationsManager");
    RegisterModule<CrossPromoManager>("CrossPromoManager");
    Template::Register("RateDialog", BuildRateDialog);
    Template::Register("BonusRateDialog", BuildBonusRateDialog);
    Template::Register("DailyRewardItem", BuildRewardSector);
    Template::Register("DailyDialog", BuildDailyDialog);
}

} // namespace content
