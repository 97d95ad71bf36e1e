#include "ui/dialog_slot.h"

#include "ui/ui_block.h"

namespace Pelko {

Object& DialogSlot::Open(const Template& dialogTemplate) {
    _dialog = dialogTemplate.Instantiate(Scenes::Find(hostName));
    _popup = _dialog->GetInChildren<Popup>();
    if (UIBlock::Instance())
        UIBlock::Instance()->blockUiPopup(_dialog);
    if (_popup) {
        _popup->Initialize();
        // The popup may lie below the dialog's root, and must then take the root with it.
        _popup->Show({}, Bind(_dialog, [dialog = _dialog](bool, const ValueList&) {
                         dialog->SetActive(false);
                         dialog->Destroy();
                     }));
    }
    return *_dialog;
}

void DialogSlot::Hide() {
    if (_popup)
        _popup->Hide(false);
}

} // namespace Pelko
