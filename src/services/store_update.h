/*
 * Declares the store's in-app update as two awaited steps: RequestInfo tells whether there is an
 * update, and its Info is then handed to StartUpdate. Both report failure as an Error value.
 */
#pragma once

#include "engine/async/task.h"
#include "services/service.h"

#include <string_view>

namespace services {

/// The store's in-app update.
class StoreUpdate : public Service<StoreUpdate> {
public:
    enum class Error { NoError, NoErrorPartiallyAllowed, ErrorUnknown, ErrorStoreNotFound, ErrorUserCanceled };
    enum class Availability { Unknown, UpdateNotAvailable, UpdateAvailable };

    struct Info {
        Error error = Error::NoError;
        Availability availability = Availability::Unknown;
    };

    struct Options {
        bool immediate = true;
        bool allowAssetPackDeletion = false;
    };

    virtual Task<Info> RequestInfo() = 0;
    virtual Task<Error> StartUpdate(Info info, Options options) = 0;
};

constexpr std::string_view ToString(StoreUpdate::Error error) {
    // Indexed by the enum's number, so the order must match Error and a new value needs a name
    // here.
    constexpr std::string_view names[] = {"NoError", "NoErrorPartiallyAllowed", "ErrorUnknown", "ErrorStoreNotFound",
                                          "ErrorUserCanceled"};
    return names[static_cast<int>(error)];
}

} // namespace services
