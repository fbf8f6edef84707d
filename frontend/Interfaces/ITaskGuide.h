#pragma once
// What the main city asks of the stages' task guide (UITaskGuide): take the
// player to the target of a mission, for example a tapped character that a
// mission names.  True when the guide took over (the caller then starts no
// walk of its own).  Until the stages' windows are wired the null
// implementation answers false.  Main thread.

class MissionConfig;

class ITaskGuide {
public:
    virtual ~ITaskGuide() = default;
    virtual bool GotoTargetUI(const MissionConfig& mission) = 0;

    static ITaskGuide& Null();
};

class NullTaskGuide : public ITaskGuide {
public:
    bool GotoTargetUI(const MissionConfig& mission) override
    {
        (void)mission;
        return false;
    }
};

inline ITaskGuide& ITaskGuide::Null()
{
    static NullTaskGuide s_Null;
    return s_Null;
}
