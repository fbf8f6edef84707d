#pragma once
// What start-up calls of the client's story commands and GM commands.

class IClientStoryCommands {
public:
    virtual ~IClientStoryCommands() = default;
    // ClientStorySystem.Init, then ClientGmStorySystem.Init: registers the
    // client's story commands and values, then the GM commands.
    virtual void Init() = 0;

    static IClientStoryCommands& Null();
};

class NullClientStoryCommands : public IClientStoryCommands {
public:
    void Init() override { }
};

inline IClientStoryCommands& IClientStoryCommands::Null()
{
    static NullClientStoryCommands s_Null;
    return s_Null;
}
