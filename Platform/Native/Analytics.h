#pragma once
// Stand-in for the analytics SDK: it records its start (application id and
// store channel) and the account it is told about; it sends nothing.

#include <string>

namespace Native {

class Analytics {
public:
    static void Start(const std::string& appId, const std::string& channel);
    static bool IsStarted();
    static const std::string& AppId();
    static const std::string& Channel();
    // The account the game registers once a login has succeeded.
    struct Account {
        std::string AccountId;
        std::string AccountType;
        std::string GameServer;
    };
    static void SetAccount(Account account);
    static Account CurrentAccount();
    static void Reset();
};

}
