#pragma once
// The client's local notifications: a component of the persistent root
// object "GfxGameRoot", which it keeps across scene loads.  When the
// application is paused (sent to the background) and when it quits, it
// hands one request per row of
// "Client/NotificationConfig.txt", in the table's order, to the device's
// local-notification service (Native::LocalNotifications); resuming clears
// what was scheduled, so no notification fires while the game is in use.
// Each pass replaces the previous one: a pause followed by a quit leaves
// one set.  A row that fails is logged and skipped.  Main thread.

#include <cstdint>
#include <string>

#include "Common/DataTable/Activity/TableDateTime.h"
#include "Platform/Engine/Core/Component.h"

class NotificationLogic final : public Engine::Component {
public:
    // The component of the root object, added when it has none; null when
    // there is no root object.
    static NotificationLogic* Instance();

    void Init() { }
    void NotifyAllMessage();
    void NotifyMessage(std::int32_t id, const std::string& title, const std::string& content, const TableDateTime& date,
                       const std::string& interval);

    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
