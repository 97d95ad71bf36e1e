/*
 * Registers two templates of one component each, named after their module classes.
 */
#include "backend/account_modules.h"
#include "content/content.h"

namespace content {

void RegisterAccounts() {
    RegisterModule<UserLoginManager>("UserLoginManager");
    RegisterModule<CloudPlayerPrefsManager>("CloudPlayerPrefsManager");
}

} // namespace content
