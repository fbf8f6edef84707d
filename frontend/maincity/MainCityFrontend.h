#pragma once
// What the root object and the hall's routing call of the main-city and
// login front-end (IMainCity).  Wired by the composition root when the
// toolkit front-end is chosen at start; the hall's login opens otherwise.
// Main thread.

#include "frontend/Interfaces/IMainCity.h"

class MainCityFrontend final : public IMainCity {
public:
    static MainCityFrontend& Instance();

    // Local notifications are not kept by this client yet.
    void InitNotificationLogic() override { }
    // Loads the login scene's windows and shows "LoginPrefab".
    bool ShowToolkitLogin() override;
};
