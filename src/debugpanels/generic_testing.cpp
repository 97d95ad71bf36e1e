/*
 * Prepares the panel at its start and builds further buttons on request from a template.
 */
#include "debugpanels/generic_testing.h"

namespace Pelko {

void GenericTesting::OnStart() {
    Application::SetDeveloperConsoleEnabled(false);
    settings = PelkoSettings::Load();
    UpdateLog("Log iniciado");
}

Ref<Button> GenericTesting::CreateButton(std::string name, Action clickFunction) {
    Object& copy = buttonPrefab->Instantiate(buttonLayoutContainer);
    if (const Ref<Text> label = copy.GetInChildren<Text>())
        label->text = std::move(name);
    // The label is optional, but the template must contain a button.
    const Ref<Button> button = copy.GetInChildren<Button>();
    button->clicked.Add(std::move(clickFunction));
    // Switched on last, once label and handler are in place.
    copy.SetActive(true);
    return button;
}

} // namespace Pelko
