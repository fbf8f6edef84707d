#pragma once
// What the root object calls of the main city, guide and login front-end.
// Main thread.

class IMainCity {
public:
    virtual ~IMainCity() = default;
    // NotificationLogic.Init: local notifications (empty in this client).
    virtual void InitNotificationLogic() = 0;
    // "ge_show_login": opens the toolkit login screen when the toolkit
    // front-end was chosen at start; false, and the hall's login opens.
    virtual bool ShowToolkitLogin() = 0;

    static IMainCity& Null();
};

class NullMainCity : public IMainCity {
public:
    void InitNotificationLogic() override { }
    bool ShowToolkitLogin() override { return false; }
};

inline IMainCity& IMainCity::Null()
{
    static NullMainCity s_Null;
    return s_Null;
}
