#pragma once

#include "core/pelko.h"

namespace Pelko {

/// What every account's sign-in button is wired to. No account can be linked in this build.
class SignInButton : public Component {
public:
    Ref<Object> unlinkButton;
    Ref<Object> linked;
    Ref<Object> signInButton;
};

/// A button of an account that has no sign-in in this build: it removes its object before it is ever drawn.
class UnavailableSignInButton : public SignInButton {
    void OnCreate() override;
};

class SignInWithAppleButton final : public UnavailableSignInButton {};
class SignInWithFacebookButton final : public UnavailableSignInButton {};
class SignInWithGoogleButton final : public UnavailableSignInButton {};

class SignInWithUnityButton final : public SignInButton {};

} // namespace Pelko
