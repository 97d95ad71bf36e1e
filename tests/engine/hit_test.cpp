/*
 * Asks the user interface which element lies under a pixel, and then drives whole presses and
 * releases to see what a button makes of them. The first test builds the same stack of two
 * canvases for each row, applies one change and compares the name of the element hit. The others
 * record the button's signals in the order they arrive. Objects are destroyed at the end of a
 * round where the next one builds them again, so that no leftover element can take the pointer.
 */
#include "engine/probe.h"
#include "engine/ui/elements.h"

// Which element takes the pointer, through the canvases and what covers them.

namespace {

// Plain pointers into one tree; they are good until the root is destroyed at the end of the row.
struct Stack {
    Object* root;
    Object* back;
    Object* front;
    Object* shield;
};

/// A back canvas with a panel and a button on it, and a front canvas with a shield over the button.
Stack BuildStack() {
    Stack screen{};
    screen.root = &Object::Create("Root");
    screen.back = &screen.root->AddChild("Back");
    MakeCanvas(*screen.back, 0);
    Object& panel = CatchPointer(Cover(*screen.back, "BackPanel"));
    MakeButton(Element(panel, "BackButton", {.position = {0, 0}, .size = {100, 100}}));
    screen.front = &screen.root->AddChild("Front");
    MakeCanvas(*screen.front, 1);
    screen.shield = &CatchPointer(Element(*screen.front, "Shield", {.position = {0, 0}, .size = {100, 100}}));
    return screen;
}

// The name makes a failure readable, and an empty Ref, which tests false, becomes "nothing".
std::string HitAt(Vec2 pixel) {
    const engine::Ref<Object> hit = UserInterface::HitTest(pixel);
    return hit ? hit->name : "nothing";
}

} // namespace

using HitTesting = EngineTest;

// The shield and the button are both 100 by 100 around the centre, so they reach 50 to each side.
// A pixel 60 away misses both and meets the panel. Scaled by 0.2 the shield reaches just 10, so a
// pixel 20 to the side passes it and still meets the button; moved by 200, its near edge is 150
// from the centre.
TEST_F(HitTesting, FindsTheTopmostElementThatCatchesThePointer) {
    const Vec2 centre = Screen::Extent() / 2.0f;
    const struct {
        std::string_view change;
        std::function<void(Stack&)> apply;
        Vec2 pixel;
        std::string_view hit;
    } cases[] = {
        {"none", [](Stack&) {}, centre, "Shield"},
        {"off the shield", [](Stack&) {}, centre + Vec2(0, 60), "BackPanel"},
        {"off the screen", [](Stack&) {}, Vec2(-10, -10), "nothing"},
        {"the back canvas sorts above", [](Stack& s) { s.back->Get<Canvas>()->sortingOrder = 2; }, centre,
         "BackButton"},
        {"the shield lets the pointer through", [](Stack& s) { s.shield->Add<CanvasGroup>().blocksPointer = false; },
         centre, "BackButton"},
        {"a group above the shield lets it through",
         [](Stack& s) { s.front->Add<CanvasGroup>().blocksPointer = false; }, centre, "BackButton"},
        {"the shield is hidden", [](Stack& s) { s.shield->SetActive(false); }, centre, "BackButton"},
        {"the shield's graphic is disabled", [](Stack& s) { s.shield->Get<Graphic>()->SetEnabled(false); }, centre,
         "BackButton"},
        {"the shield catches nothing", [](Stack& s) { s.shield->Get<Graphic>()->catchesPointer = false; }, centre,
         "BackButton"},
        {"a later sibling lies on top", [](Stack& s) { CatchPointer(Cover(*s.front, "Cover")); }, centre, "Cover"},
        {"an earlier sibling lies below", [](Stack& s) { CatchPointer(Cover(*s.front, "Cover")).SetSiblingIndex(0); },
         centre, "Shield"},
        {"a nested canvas is only an element of its root",
         [](Stack& s) {
             // Child(0) is BackPanel, so the new element covers the button as its later sibling.
             // Its sorting order of 100 would beat the front canvas's 1 if it counted across
             // roots; the shield still wins because the back canvas as a whole sorts at 0.
             Object& nested = Cover(s.back->Child(0), "Nested");
             MakeCanvas(nested, 100);
             CatchPointer(nested);
         },
         centre, "Shield"},
        {"the shield is moved off the centre",
         [](Stack& s) { s.shield->SetLocalPosition(s.shield->LocalPosition() + Vec2(200, 0)); }, centre, "BackButton"},
        {"the shield is scaled down", [](Stack& s) { s.shield->scale = Vec2(0.2f); }, centre + Vec2(20, 0),
         "BackButton"},
    };
    for (const auto& row : cases) {
        Stack screen = BuildStack();
        row.apply(screen);
        EXPECT_EQ(HitAt(row.pixel), row.hit) << "with this change: " << row.change;
        // Destroyed at once and not at the end of the frame, as the next row builds its own stack
        // and tests it without a frame in between.
        screen.root->DestroyNow();
    }
}

TEST_F(HitTesting, AButtonIsClickedByAPressAndAReleaseOnIt) {
    Object& canvas = Object::Create("Canvas");
    MakeCanvas(canvas, 0);
    std::vector<std::string> heard;
    Object& element = Element(canvas, "Button", {.position = {0, 0}, .size = {200, 100}});
    Button& button = MakeButton(element, [&] { heard.push_back("clicked"); });
    button.pressed.Add([&] { heard.push_back("pressed"); });
    button.released.Add([&] { heard.push_back("released"); });
    // The icon is a child that catches the pointer itself. Its centre lies 80 to the right, within
    // the button's half width of 100, and a press there must still reach the button above it in
    // the tree.
    CatchPointer(Element(element, "Icon", {.position = {80, 0}, .size = {60, 60}}));
    const Vec2 on = Driver::CentreOf(element), icon = Driver::CentreOf(*element.FindChild("Icon"));
    // 300 away is well past the button's half height of 50, so this point is on no element.
    const Vec2 off = on + Vec2(0, 300);

    // The release is heard wherever it happens once the press was on the button, and comes before
    // the click. A press that began elsewhere gives the button nothing, even when it is let go
    // over it.
    const struct {
        Vec2 press, release;
        std::vector<std::string> heard;
        bool onUi;
    } cases[] = {
        {on, on, {"pressed", "released", "clicked"}, true},
        {icon, on, {"pressed", "released", "clicked"}, true},
        {on, off, {"pressed", "released"}, true},
        {off, on, {}, false},
    };
    for (const auto& row : cases) {
        heard.clear();
        Drive().Press(row.press);
        EXPECT_EQ(UserInterface::PressBeganOnUi(), row.onUi);
        Drive().MoveTo(row.release);
        Drive().Release();
        EXPECT_EQ(heard, row.heard) << "pressed at " << row.press.x << ", " << row.press.y;
    }
}

TEST_F(HitTesting, AButtonThatIsHiddenOrDestroyedWhileHeldIsNotClicked) {
    for (const bool destroy : {false, true}) {
        Object& canvas = Object::Create("Canvas");
        MakeCanvas(canvas, 0);
        std::vector<std::string> heard;
        Object& element = Element(canvas, "Button", {.position = {0, 0}, .size = {200, 100}});
        Button& button = MakeButton(element, [&] { heard.push_back("clicked"); });
        button.released.Add([&] { heard.push_back("released"); });
        Drive().Press(Driver::CentreOf(element));
        destroy ? element.DestroyNow() : element.SetActive(false);
        Drive().Release();
        // Hiding still ends the press with a release but without a click, while a destroyed button
        // says nothing more. The list is read after both steps, so it does not tell which of them
        // sent the release.
        EXPECT_EQ(heard, destroy ? std::vector<std::string>{} : std::vector<std::string>{"released"});
        // Its callbacks refer to this round's list, so the canvas goes before the list does.
        canvas.DestroyNow();
    }
}

TEST_F(HitTesting, ButtonsWorkWhileTimeStandsStill) {
    Object& canvas = Object::Create("Canvas");
    MakeCanvas(canvas, 0);
    bool clicked = false;
    Object& element = Element(canvas, "Retry", {.position = {0, 0}, .size = {200, 100}});
    MakeButton(element, [&] { clicked = true; });
    // With the scale at 0 the game's clock stands still, as in a pause, and the tap has to get
    // through regardless.
    Time::SetScale(0);
    Tap("Retry");
    EXPECT_TRUE(clicked);
}
