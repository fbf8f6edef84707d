#pragma once
// What the older friend window asks of the corps windows' typed
// confirmation "Verification": the caller shows the window by name and,
// when its object is loaded, turns it into the add-friend question (a typed
// nickname, sent as a friend request on confirm).  True when the object
// carried the dialog.  Until the corps windows are wired the null
// implementation does nothing and answers false.  Main thread.

namespace Engine {
class GameObject;
}

class IVerificationDialog {
public:
    virtual ~IVerificationDialog() = default;
    virtual bool InitAddFriend(Engine::GameObject& verificationWindow) = 0;

    static IVerificationDialog& Null();
};

class NullVerificationDialog : public IVerificationDialog {
public:
    bool InitAddFriend(Engine::GameObject&) override { return false; }
};

inline IVerificationDialog& IVerificationDialog::Null()
{
    static NullVerificationDialog s_Null;
    return s_Null;
}
