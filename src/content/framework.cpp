/*
 * Builds the templates of the app's general services and overlays: the managers' object, the
 * toast, the input block, the touch layer and the update dialog. RegisterFramework stores the
 * builders under names, and each builder fills the root object that it is handed. They share no
 * state; what they leave behind is components that refer to one another inside one object tree.
 */
#include "content/content.h"
#include "content/widgets.h"
#include "core/threading/dispatcher.h"
#include "core/util/small_components.h"
#include "engine/system/screen.h"
#include "performance/auto_quality_fps.h"
#include "performance/fps_logger.h"
#include "performance/performance_monitor_manager.h"
#include "startup/pelko_manager.h"
#include "startup/update_manager.h"
#include "ui/localization.h"
#include "ui/pelko_toast.h"
#include "ui/ui_block.h"

namespace content {
namespace {

void BuildManagers(Object& root) {
    root.Add<PelkoManager>();
    root.Add<KeepAcrossScenes>();
    root.Add<Dispatcher>();
    root.Add<PerformanceMonitorManager>();
    root.Add<AutoQualityFPS>();
    root.Add<FPSLogger>();
    root.Add<PreventDeviceFromSleep>();
}

void BuildToast(Object& root) {
    auto& toast = root.Add<PelkoToast>();
    toast.canvas = root.Add<Canvas>();

    // The toast's canvas counts in pixels, so its sizes follow the screen here.
    const float unit = CanvasScaler().PixelsPerUnit();
    Object& box = Element(root, "Message", {{}, {}, {0.5f, 0.18f}});
    Picture(box, "ui/rounded", Palette::plum.WithAlpha(0.95f));
    toast.messageTransform = box.GetRect();
    // Serves twice, as the text's inset within the box and as what the size fitter adds around the
    // text, so both must use the same value.
    const Vec2 padding = Vec2(22, 12) * unit;
    toast.textContainer = Label(Cover(box, "Text", padding), "", 20 * unit, Palette::cream);
    toast.textContainer->bold = true;
    toast.messageContentSize = box.Add<SizeFitter>();
    toast.messageContentSize->content = toast.textContainer;
    toast.messageContentSize->padding = padding;

    auto& group = box.Add<CanvasGroup>();
    // Takes 0 for hidden and 1 for shown. At 0 the box is transparent and 24 units below its
    // place; at 0.5 it has half its alpha and is 12 units below. The references are to parts of
    // this same toast, so they last as long as the animator that calls them.
    const auto appear = [&box, &group, unit](float shown) {
        group.alpha = shown;
        box.GetRect()->anchoredPosition.y = (shown - 1) * 24 * unit;
    };
    toast.animator = box.Add<Animator>();
    // Hide runs the curve of Show backwards, over one second instead of a quarter, and then passes
    // to Hidden by itself.
    toast.animator->states = {{"Hidden", 0, [=](float) { appear(0); }},
                              {"Show", 0.25f, [=](float t) { appear(Ease::Out(t)); }},
                              {"Hide", 1, [=](float t) { appear(1 - Ease::Out(t)); }, "Hidden"}};
    // One flag, "show", drives all three transitions. The last lets a toast that is already fading
    // come back without passing through Hidden.
    toast.animator->transitions = {
        {"Hidden", "Show", "show", true}, {"Show", "Hide", "show", false}, {"Hide", "Show", "show", true}};
}

void BuildInputBlock(Object& root) {
    MakeCanvas(root, SortOrder::block);
    auto& block = root.Add<UIBlock>();
    block.bgImage = Scrim(root).Get<Image>();
    block.spinnerImage = Picture(Element(root, "Spinner", {{}, {72, 72}}), "ui/spinner");
    // Comes after the scrim and spinner are added, so that it reaches both. The root itself stays
    // active, and with it the UIBlock that holds their images.
    for (const Ref<Object>& part : root.Children())
        part->SetActive(false);
}

// Its own canvas counts only when it stands at the scene's root; in a dialog it is an element like any other.
void BuildTouchLayer(Object& root) {
    auto& rect = root.Add<RectTransform>();
    rect.Stretch();
    // Keeps a dialog's layout from giving the layer a slot among the other elements, which would
    // undo the stretch above.
    rect.ignoreLayout = true;
    MakeCanvas(root, SortOrder::block);
    CatchPointer(root);
}

void BuildUpdateDialog(Object& root) {
    Object& card = Dialog(root, "New version", {420, 490});
    Picture(Element(card, "Picture", {{0, 116}, {150, 150}}), "pictures/update");
    Caption(Element(card, "Body", {{0, -4}, {350, 70}}), "A fresh update is waiting for you in the store.", 22);
    PrimaryButton(card, "UpdateButton", "Update", {{0, -96}, {280, 72}});
    // Neither button is given a callback here; this one is marked by the tag that UpdateManager
    // defines, so the tag must stay on the button.
    PlainButton(card, "LaterButton", "Not now", {{0, -172}, {280, 60}}).tag = UpdateManager::closeTag;
}

} // namespace

void RegisterFramework() {
    Template::Register("Managers", BuildManagers);
    RegisterModule<MessageManager>("MessageManager");
    RegisterModule<LocalizationManager>("Localization");
    RegisterModule<UpdateManager>("UpdateManager");
    Template::Register("Toast", BuildToast);
    Template::Register("UIBlock", BuildInputBlock);
    Template::Register("TouchLayer", BuildTouchLayer);
    Template::Register("UpdateDialog", BuildUpdateDialog);
}

} // namespace content
