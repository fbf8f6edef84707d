/*
 * Shows a hit count by moving ready-made images between a home position and a far-away one. Bind
 * finds the images and records the homes, UpdateHitCount picks what stands at home and restarts
 * the clock, and OnFrame turns that clock into the zoom pulse. Position is the only record of what
 * shows: the scaling and the Shown queries compare against the same homes. The key-frame helpers
 * at the top serve other HUD effects too.
 */
#include "frontend/hud/ChainBeat.h"

#include <cmath>
#include <string>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/EvaluateChain.h"

namespace HudKeyFrames {

// At 0.05 s the quotient is about 1.67, which gives key frame 2.
int Index(float time) { return static_cast<int>(std::nearbyint(time / c_Step)); }

int Scaled(int size, float ratio) { return static_cast<int>(std::nearbyint(static_cast<float>(size) * ratio)); }

}

namespace {

constexpr const char* c_Evaluate[ChainBeat::c_EvaluateImages] = {"View/Evaluate/0", "View/Evaluate/1",
                                                                 "View/Evaluate/2"};
constexpr const char* c_Ones[ChainBeat::c_Number] = {"View/One/0", "View/One/1", "View/One/2", "View/One/3",
                                                     "View/One/4", "View/One/5", "View/One/6", "View/One/7",
                                                     "View/One/8", "View/One/9"};
constexpr const char* c_Tens[ChainBeat::c_Number] = {"View/Two/0", "View/Two/1", "View/Two/2", "View/Two/3",
                                                     "View/Two/4", "View/Two/5", "View/Two/6", "View/Two/7",
                                                     "View/Two/8", "View/Two/9"};

}

// ---- ChainBeat

const Engine::Vector3 ChainBeat::c_OutPos(-1000.0f, -1000.0f, -1000.0f);

std::span<const WidgetPath> ChainBeat::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&ChainBeat::chainBeatView>("View", WidgetNeed::Required, "chainBeatView"),
        Widget<&ChainBeat::chain>("View/Chain", WidgetNeed::Optional, "chain"),
    };
    return s_Widgets;
}

const char* ChainBeat::EvaluatePath(int index) { return c_Evaluate[index]; }
const char* ChainBeat::OnesPath(int digit) { return c_Ones[digit]; }
const char* ChainBeat::TensPath(int digit) { return c_Tens[digit]; }

// Homes have to be read while the images still stand where the template put them; after a move to
// c_OutPos that place would be taken for home. Image 0 speaks for its whole group, so all images
// of a group show at the same spot.
void ChainBeat::Bind()
{
    m_Bound = true;
    Engine::Transform& self = GetTransform();
    for (int i = 0; i < c_EvaluateImages; ++i)
        evaluateImages[i] = self.Find(c_Evaluate[i]);
    for (int d = 0; d < c_Number; ++d) {
        oneNumbers[d] = self.Find(c_Ones[d]);
        twoNumbers[d] = self.Find(c_Tens[d]);
    }
    if (Engine::Transform* view = chainBeatView.Resolve(*this))
        chainBeatViewPos = view->LocalPosition();
    if (Engine::Transform* first = evaluateImages[0].Get())
        evaluateImagesPos = first->LocalPosition();
    if (Engine::Transform* first = oneNumbers[0].Get())
        oneNumbersPos = first->LocalPosition();
    if (Engine::Transform* first = twoNumbers[0].Get())
        twoNumbersPos = first->LocalPosition();
}

void ChainBeat::OnInit()
{
    Bind();
    time = 0.0f;
    SetActive(false);
}

void ChainBeat::ActiveView(Engine::Transform* node, const Engine::Vector3& position)
{
    if (node)
        node->SetLocalPosition(position);
}

void ChainBeat::SetActive(bool val)
{
    // Unbound, chainBeatViewPos holds no position read from the view, so showing it would put it
    // in the wrong place.
    if (!m_Bound)
        Bind();
    ActiveView(chainBeatView.Resolve(*this), val ? chainBeatViewPos : c_OutPos);
}

void ChainBeat::UpdateHitCount(int number)
{
    if (number <= 0) {
        SetActive(false);
        // Forgets the evaluation reached, so the next chain can earn its banners again.
        m_Evaluate = 0;
        return;
    }
    // A chain that reaches a better evaluation gets the banner, once a rise.
    const int evaluate = EvaluateOf(number % 100);
    // Only a rise counts: 33 to 34 makes one banner, 35 makes none, and a jump from 10 to 70 makes
    // one, not two. At 100 the wrapped count is 0 and the evaluation falls back, so 134 makes one
    // again.
    if (evaluate > m_Evaluate)
        if (Engine::Transform* parent = GetTransform().Parent())
            m_Banners += EvaluateChain::Create(*parent) ? 1 : 0;
    // Stored even if no banner could be made, so the next hit does not try again for the same
    // evaluation.
    m_Evaluate = evaluate;
    SetActive(true);
    // Restarts the pulse even in the middle of one. OnFrame adds its delta before it looks up the
    // key frame, so a first frame of 0.016 s already lands on key frame 1.
    SetInitTime();
    number %= 100;
    ShowEvaluateImage(number);
    ShowHitCount(number);
}

int ChainBeat::EvaluateOf(int beatnum) { return beatnum < 34 ? 0 : (beatnum < 67 ? 1 : 2); }

void ChainBeat::ShowEvaluateImage(int beatnum)
{
    const int chosen = EvaluateOf(beatnum);
    for (int i = 0; i < c_EvaluateImages; ++i)
        ActiveView(evaluateImages[i].Get(), i == chosen ? evaluateImagesPos : c_OutPos);
}

// Places one image per group, with a leading zero: 7 shows as "07", and 107 arrives here as 7.
void ChainBeat::ShowHitCount(int number)
{
    const int ones = number % 10;
    const int tens = (number / 10) % 10;
    for (int d = 0; d < c_Number; ++d) {
        ActiveView(oneNumbers[d].Get(), d == ones ? oneNumbersPos : c_OutPos);
        ActiveView(twoNumbers[d].Get(), d == tens ? twoNumbersPos : c_OutPos);
    }
}

namespace {

// A scale that is already there is not set again, so that a settled counter
// marks nothing as changed.
void ScaleTo(Engine::Transform& node, const Engine::Vector3& scale)
{
    if (!(node.LocalScale() == scale))
        node.SetLocalScale(scale);
}

}

void ChainBeat::Zoom(float wantscale)
{
    if (Engine::Transform* node = chain.Resolve(*this))
        ScaleTo(*node, Engine::Vector3(wantscale, wantscale, wantscale));
    ScaleHitCount(wantscale, wantscale, wantscale);
}

void ChainBeat::ScaleHitCount(float x, float y, float z)
{
    const Engine::Vector3 scale(x, y, z);
    for (int d = 0; d < c_Number; ++d) {
        Engine::Transform* one = oneNumbers[static_cast<std::size_t>(d)].Get();
        // Hidden digits keep whatever scale they had. One that comes home with an old scale is
        // corrected by the next OnFrame, since every shown hit restarts the pulse.
        if (one && one->LocalPosition() == oneNumbersPos)
            ScaleTo(*one, scale);
        Engine::Transform* two = twoNumbers[static_cast<std::size_t>(d)].Get();
        if (two && two->LocalPosition() == twoNumbersPos)
            ScaleTo(*two, scale);
    }
}

void ChainBeat::OnFrame()
{
    time += Engine::Time::UnscaledDeltaTime();
    const int k = HudKeyFrames::Index(time);
    if (k >= 0 && k < static_cast<int>(c_Zoom.size()))
        Zoom(c_Zoom[static_cast<std::size_t>(k)]);
    // Catches a long frame that jumps past the table: 0.2 s is key frame 7, which has no entry,
    // and the counter would stay enlarged. It runs on every later frame as well, where ScaleTo
    // finds nothing to change.
    if (time > c_PulseEnd)
        Zoom(1.0f);
}

bool ChainBeat::Showing() const
{
    // The cast lets a const query call Resolve on the member reference.
    auto& view = const_cast<Ui::WidgetRef<Engine::Transform>&>(chainBeatView);
    const Engine::Transform* node = view.Resolve(*this);
    return node && node->LocalPosition() == chainBeatViewPos;
}

int ChainBeat::ShownOf(const std::array<Engine::ObjectRef<Engine::Transform>, c_Number>& group, int count,
                       const Engine::Vector3& home)
{
    int shown = -1;
    for (int i = 0; i < count; ++i) {
        const Engine::Transform* node = group[static_cast<std::size_t>(i)].Get();
        if (node && node->LocalPosition() == home)
            shown = shown < 0 ? i : -2;
    }
    return shown;
}

// Has its own loop because ShownOf takes arrays of ten and this group has three.
int ChainBeat::ShownEvaluate() const
{
    int shown = -1;
    for (int i = 0; i < c_EvaluateImages; ++i) {
        const Engine::Transform* node = evaluateImages[static_cast<std::size_t>(i)].Get();
        if (node && node->LocalPosition() == evaluateImagesPos)
            shown = shown < 0 ? i : -2;
    }
    return shown;
}

int ChainBeat::ShownOnes() const { return ShownOf(oneNumbers, c_Number, oneNumbersPos); }
int ChainBeat::ShownTens() const { return ShownOf(twoNumbers, c_Number, twoNumbersPos); }

float ChainBeat::ChainScale() const
{
    auto& node = const_cast<Ui::WidgetRef<Engine::Transform>&>(chain);
    const Engine::Transform* found = node.Resolve(*this);
    // Zoom sets all axes alike, so x stands for the scale; 0 means that there is no "View/Chain"
    // node.
    return found ? found->LocalScale().x : 0.0f;
}

// ---- EvaluateChain

// ---- AttrackEffect
