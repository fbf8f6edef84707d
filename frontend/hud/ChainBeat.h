#pragma once
// The combo counter of "FightUI" and the two small effects that go with a
// chain of hits, all stepped on the toolkit's unscaled frame time (they keep
// their pace when the game is slowed or paused) by key-frame tables that are
// data, none of them by tweens:
//
//   ChainBeat       the hit count as two digit images (tens "View/Two/<d>",
//                   ones "View/One/<d>") with a zoom pulse of "View/Chain"
//                   and the showing digits on every hit, and one of three
//                   evaluation images ("View/Evaluate/<i>") by the count.
//                   Images show by standing at their group's home position
//                   and hide at the far-away (-1000, -1000, -1000); no
//                   image is created or activated.  The window root hands
//                   it every hit count; 0 or less hides it, and the count
//                   wraps at 100.  A chain that reaches a better evaluation
//                   image (at 34 and 67) shows the banner below, once;
//   EvaluateChain   the evaluation banner ("UI/Battle/EvaluateChain"): seven
//                   images "Image0" to "Image6" fly in one after another,
//                   hold, swell and vanish, and the banner destroys itself on
//                   the first frame after 1.1 s;
//   AttrackEffect   a pulse of a label: it grows and rises, settles, fades
//                   out rising, and gives its object back to the pool after
//                   0.86 s; a reused object starts from its new position.
//
// A key frame is the time over 0.03 s rounded to the nearest whole number,
// halves to even; a long frame applies only the key frame it reaches.
// Missing nodes are skipped.  Main thread.

#include <array>
#include <cstdint>
#include <span>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace HudKeyFrames {
inline constexpr float c_Step = 0.03f;
// The key frame a timer has reached.
int Index(float time);
// A width or height times a ratio, to the nearest whole pixel, halves to even.
int Scaled(int size, float ratio);
}

class ChainBeat final : public WindowBase {
public:
    static constexpr int c_EvaluateImages = 3;
    static constexpr int c_Number = 10;
    static constexpr float c_PulseEnd = 0.12f;
    // The zoom of key frames 0 to 4 after a hit; later key frames change nothing.
    static constexpr std::array<float, 5> c_Zoom = {1.4f, 1.8f, 1.4f, 1.2f, 1.0f};
    static const Engine::Vector3 c_OutPos;

    ChainBeat()
        : WindowBase(WindowFamily::Hud)
    { }
    ChainBeat(const ChainBeat& other)
        : WindowBase(other)
        , chainBeatView(other.chainBeatView)
        , chain(other.chain)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;
    // The paths of the images, from the counter's object.
    static const char* EvaluatePath(int index);
    static const char* OnesPath(int digit);
    static const char* TensPath(int digit);

    void UpdateHitCount(int number);
    void SetActive(bool val);
    void SetInitTime() { time = 0.0f; }
    void Zoom(float wantscale);
    void ScaleHitCount(float x, float y, float z);
    void ShowEvaluateImage(int beatnum);
    void ShowHitCount(int number);

    // What shows (tests, the benchmark): the view at home, the showing image
    // of each group (-1 for none), the pulse's scale and clock.
    bool Showing() const;
    int ShownEvaluate() const;
    int ShownOnes() const;
    int ShownTens() const;
    float ChainScale() const;
    float Time() const { return time; }
    // Evaluation banners made (one each time a chain reaches a better
    // evaluation image).
    int Banners() const { return m_Banners; }
    // The evaluation image of a count below 100: 0 below 34, 1 to 66, then 2.
    static int EvaluateOf(int beatnum);

    Ui::WidgetRef<Engine::Transform> chainBeatView;
    Ui::WidgetRef<Engine::Transform> chain;

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    static void ActiveView(Engine::Transform* node, const Engine::Vector3& position);
    static int ShownOf(const std::array<Engine::ObjectRef<Engine::Transform>, c_Number>& group, int count,
                       const Engine::Vector3& home);
    void Bind();

    std::array<Engine::ObjectRef<Engine::Transform>, c_EvaluateImages> evaluateImages;
    std::array<Engine::ObjectRef<Engine::Transform>, c_Number> oneNumbers;
    std::array<Engine::ObjectRef<Engine::Transform>, c_Number> twoNumbers;
    Engine::Vector3 chainBeatViewPos;
    Engine::Vector3 evaluateImagesPos;
    Engine::Vector3 oneNumbersPos;
    Engine::Vector3 twoNumbersPos;
    float time = 0.0f;
    int m_Evaluate = 0;
    int m_Banners = 0;
    bool m_Bound = false;
};
