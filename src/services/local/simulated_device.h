#pragma once

#include "engine/assets/json.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "services/store_update.h"

namespace services {

/// A file of `devices/`: what the phone is, and how the services answer on it.
struct SimulatedDevice {
    struct Update {
        bool available = false;
        StoreUpdate::Error checkError = StoreUpdate::Error::NoError;
        StoreUpdate::Error startError = StoreUpdate::Error::NoError;

        void Read(Fields& fields);
    };

    struct Consent {
        bool required = false;
        /// The code with which the update of the consent information, or a form, fails; 0 is none.
        int updateError = 0;
        int formError = 0;

        void Read(Fields& fields);
    };

    struct Analytics {
        bool dependenciesAvailable = true;

        void Read(Fields& fields);
    };

    struct Review {
        enum class Failure { None, Request, Launch, NoStore };
        Failure fails = Failure::None;

        void Read(Fields& fields);
    };

    struct Notifications {
        enum class Permission { Allowed, Denied, Ask };
        Permission permission = Permission::Allowed;

        void Read(Fields& fields);
    };

    struct CrossPromo {
        bool shows = false;

        void Read(Fields& fields);
    };

    struct Ads {
        bool startFails = false;
        bool fill = true;
        bool displayFails = false;
        /// US dollars an impression.
        double revenue = 0.01;

        void Read(Fields& fields);
    };

    DeviceFacts facts;
    ScreenFacts screen;
    int versionCode = 1;
    Update update;
    Consent consent;
    Analytics analytics;
    Review review;
    Notifications notifications;
    CrossPromo crossPromo;
    Ads ads;

    void Read(Fields& fields);
};

} // namespace services
