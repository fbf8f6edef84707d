#pragma once
// A progress bar that moves towards a target fraction by a fixed 0.01 a
// frame (whatever the frame time), reporting each step (OnProgress, with the
// new fraction), each reaching of the maximum (OnProgressMax) and the
// finish (OnProgressFinish).  With maxFirst it first runs up to 1, wraps to
// 0 and then goes on to the target.  Idle until SetValue.  Main thread.
//
// Template field: "progress" (the bar, a child path; "." or absent: the bar
// on the component's own object).

#include <functional>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/WidgetRef.h"

class TweenProgressBar : public Engine::Component {
public:
    using OnProgress = std::function<void(float)>;
    using OnProgressMax = std::function<void()>;
    using OnProgressFinish = std::function<void()>;

    TweenProgressBar() { progress.SetPath("."); }

    void SetValue(float value, bool maxFirst);
    // The bar's fraction; 0 without a bar.
    float GetValue();
    bool IsRunning() const { return run; }
    // One frame's step (the engine calls it every frame).
    void Step();

    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UIProgressBar> progress;
    float perChange = 0.01f;
    OnProgress onProgressFun;
    OnProgressMax onProgressMax;
    OnProgressFinish onProgressFinish;

private:
    float m_value = 0.0f;
    bool goMax = false;
    bool run = false;
};
