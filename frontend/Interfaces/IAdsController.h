#pragma once
// What the root object calls of the shops' ads controller (AdsController).
// Main thread.

class IAdsController {
public:
    virtual ~IAdsController() = default;
    // Keeps the ads service's object across scene loads and creates the ads
    // controller (AdsController.Instance); throws when the ads service's
    // object is missing.
    virtual void Create() = 0;

    static IAdsController& Null();
};

class NullAdsController : public IAdsController {
public:
    void Create() override { }
};

inline IAdsController& IAdsController::Null()
{
    static NullAdsController s_Null;
    return s_Null;
}
