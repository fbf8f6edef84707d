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

namespace HudKeyFrames {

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
constexpr const char* c_ImagePaths[EvaluateChain::c_Images] = {"Image0", "Image1", "Image2", "Image3",
                                                               "Image4", "Image5", "Image6"};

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
    if (!m_Bound)
        Bind();
    ActiveView(chainBeatView.Resolve(*this), val ? chainBeatViewPos : c_OutPos);
}

void ChainBeat::UpdateHitCount(int number)
{
    if (number <= 0) {
        SetActive(false);
        m_Evaluate = 0;
        return;
    }
    // A chain that reaches a better evaluation gets the banner, once a rise.
    const int evaluate = EvaluateOf(number % 100);
    if (evaluate > m_Evaluate)
        if (Engine::Transform* parent = GetTransform().Parent())
            m_Banners += EvaluateChain::Create(*parent) ? 1 : 0;
    m_Evaluate = evaluate;
    SetActive(true);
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
    if (time > c_PulseEnd)
        Zoom(1.0f);
}

bool ChainBeat::Showing() const
{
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
    return found ? found->LocalScale().x : 0.0f;
}

// ---- EvaluateChain

EvaluateChain::KeyFrame EvaluateChain::At(int image, int k)
{
    const float i = static_cast<float>(image);
    if (k < image)
        return {-5.0f, 0.0f, 1.0f};
    if (k == image)
        return {i - 5.0f, 0.3f, 2.0f};
    if (k == image + 1)
        return {i - 4.0f, 0.7f, 1.5f};
    if (k <= 27 + image)
        return {i - 3.0f, 1.0f, 1.0f};
    if (k == 28 + image)
        return {i - 3.0f, 1.0f, 2.0f};
    return {i - 3.0f, 0.0f, 2.0f};
}

const char* EvaluateChain::ImagePath(int index) { return c_ImagePaths[index]; }

EvaluateChain* EvaluateChain::Create(Engine::Transform& parent)
{
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_Template);
    Engine::GameObject* copy = original ? Engine::Instantiate(*original, &parent) : nullptr;
    EvaluateChain* banner = copy ? copy->GetComponent<EvaluateChain>() : nullptr;
    if (!banner) {
        LogicSystem::LogicErrorLog("EvaluateChain: no banner from \"{0}\"", std::string(c_Template));
        if (copy)
            Engine::Destroy(copy);
    }
    return banner;
}

void EvaluateChain::OnInit()
{
    time = 0.0f;
    du = 0;
    if (Engine::Transform* first = GetTransform().Find(c_ImagePaths[0]))
        if (const auto* sprite = first->GetGameObject().GetComponent<Ui::UISprite>())
            du = sprite->Width();
}

void EvaluateChain::SetPosAlphaScale(int imagenum, const Engine::Vector3& position, float alpha, float wantscale)
{
    if (imagenum < 0 || imagenum >= c_Images)
        return;
    Engine::Transform* image = GetTransform().Find(c_ImagePaths[imagenum]);
    if (!image)
        return;
    image->SetLocalPosition(position);
    float& stored = nowscale[static_cast<std::size_t>(imagenum)];
    const float old = stored;
    stored = wantscale;
    auto* sprite = image->GetGameObject().GetComponent<Ui::UISprite>();
    if (!sprite)
        return;
    sprite->SetAlpha(alpha);
    if (old == wantscale || !(old > 0.0f))
        return;
    const float ratio = wantscale / old;
    sprite->SetDimensions(HudKeyFrames::Scaled(sprite->Width(), ratio), HudKeyFrames::Scaled(sprite->Height(), ratio));
}

void EvaluateChain::OnFrame()
{
    if (m_Gone)
        return;
    time += Engine::Time::UnscaledDeltaTime();
    const int k = HudKeyFrames::Index(time);
    if (k <= c_LastKeyFrame) {
        const float unit = static_cast<float>(du);
        for (int i = 0; i < c_Images; ++i) {
            const KeyFrame frame = At(i, k);
            SetPosAlphaScale(i, Engine::Vector3(frame.X * unit, 0.0f, 0.0f), frame.Alpha, frame.Scale);
        }
    }
    if (time > c_Life) {
        m_Gone = true;
        Engine::Destroy(&GetGameObject());
    }
}

// ---- AttrackEffect

Ui::UILabel* AttrackEffect::Label()
{
    if (!m_Label.Get())
        m_Label = GetGameObject().GetComponent<Ui::UILabel>();
    return m_Label.Get();
}

void AttrackEffect::OnInit()
{
    // The position is taken on the first frame, where the one who placed
    // the label has put it by then.
    oldfontscale = GetTransform().LocalScale();
}

void AttrackEffect::OnFrame()
{
    Engine::Transform& node = GetTransform();
    if (signforinitpos) {
        signforinitpos = false;
        oldpos = node.LocalPosition();
    }
    time += Engine::Time::UnscaledDeltaTime();
    const float t = time;
    Ui::UILabel* label = Label();
    auto height = [&](float y) { node.SetLocalPosition(Engine::Vector3(oldpos.x, y, oldpos.z)); };
    if (t <= c_Rise) {
        node.SetLocalScale(Engine::Vector3(oldfontscale.x + 3.0f * t, oldfontscale.y + 3.0f * t, oldfontscale.z));
        height(oldpos.y + (t - c_Rise) * 200.0f);
    } else if (t <= c_Settle) {
        height(oldpos.y + (t - c_Settle) * -5.0f);
    } else {
        if (label)
            label->SetAlpha(1.0f - (t - c_Settle) / 0.2f);
        height(oldpos.y + (t - c_Settle) * 200.0f);
    }
    if (t > c_End) {
        if (label)
            label->SetAlpha(1.0f);
        node.SetLocalScale(oldfontscale);
        time = 0.0f;
        signforinitpos = true;
        ++m_Returns;
        ResourceSystem::RecycleObject(&GetGameObject());
    }
}
