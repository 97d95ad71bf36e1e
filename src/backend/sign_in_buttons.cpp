/*
 * Takes a button without a sign-in out of use on creation.
 */
#include "backend/sign_in_buttons.h"

namespace Pelko {

void UnavailableSignInButton::OnCreate() {
    Owner().SetActive(false);
    Owner().Destroy();
}

} // namespace Pelko
