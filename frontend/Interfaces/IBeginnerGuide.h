#pragma once
// What the toolkit's guide widgets ask of the beginner guide's manager
// (UIBeginnerGuideManager of the main city): whether the guide has started,
// and that a window closed on a step it had not finished.  Until the
// manager is wired the null implementation answers that no guide has
// started and hears nothing.  Main thread.

class IBeginnerGuide {
public:
    virtual ~IBeginnerGuide() = default;
    virtual bool IsBeginnerGuiderStarted() const = 0;
    // Hides "GuideDialog" when the step is the guide's current one and not
    // yet finished.
    virtual void UnFinishNewbieGuide(int guideId) = 0;

    static IBeginnerGuide& Null();
};

class NullBeginnerGuide : public IBeginnerGuide {
public:
    bool IsBeginnerGuiderStarted() const override { return false; }
    void UnFinishNewbieGuide(int guideId) override { (void)guideId; }
};

inline IBeginnerGuide& IBeginnerGuide::Null()
{
    static NullBeginnerGuide s_Null;
    return s_Null;
}
