#pragma once
// What the root object calls of the main city, guide and login front-end.
// Main thread.

class IMainCity {
public:
    virtual ~IMainCity() = default;
    // NotificationLogic.Init: local notifications (empty in this client).
    virtual void InitNotificationLogic() = 0;

    static IMainCity& Null();
};

class NullMainCity : public IMainCity {
public:
    void InitNotificationLogic() override { }
};

inline IMainCity& IMainCity::Null()
{
    static NullMainCity s_Null;
    return s_Null;
}
