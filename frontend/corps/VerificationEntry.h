#pragma once
// The typed confirmation "Verification" as the older friend window reaches
// it: the add-friend question on a loaded window object.  Main thread.

#include "frontend/Interfaces/IVerificationDialog.h"

class VerificationEntry : public IVerificationDialog {
public:
    static VerificationEntry& Instance();
    bool InitAddFriend(Engine::GameObject& verificationWindow) override;
};
