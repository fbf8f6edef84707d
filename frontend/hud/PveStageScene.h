#pragma once
// The kinds of the current stage that the PvE result panels test: trial,
// platform defence, MOBA and gold stages.  Main thread only; a test puts its
// own answers in place.

class IPveStageScene {
public:
    virtual ~IPveStageScene() = default;
    virtual bool IsAttemptScene() const = 0;
    virtual bool IsPlatformDefense() const = 0;
    virtual bool IsMobaScene() const = 0;
    virtual bool IsGoldScene() const = 0;
};

class PveStageScene {
public:
    static const IPveStageScene& Get();
    // Null puts the default back.
    static void SetForTests(const IPveStageScene* scene);
};
