#include "frontend/hud/StageClear.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/CurveField.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIPlaySound.h"
#include "Platform/Ui/UITools.h"

namespace {

constexpr std::int64_t c_GradeUnit = 10'000'000;
constexpr float c_FullShield = 100'000'000.0f;

std::int64_t ParseScore(const std::string& text)
{
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return 0;
    return value;
}

}

// ---- StageBurst

void StageBurst::Load() { m_Template = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_Template); }

bool StageBurst::Play(const Engine::Vector3& uiPoint, int layer, float depth, float duration)
{
    if (!m_Template)
        return false;
    const Engine::Vector3 screen = Ui::UITools::WorldToScreen(uiPoint, layer);
    Engine::Vector3 world(screen.x, screen.y, depth);
    if (Engine::Camera* camera = Engine::Camera::Main())
        world = camera->ScreenToWorldPoint(world);
    Engine::GameObject* burst = Engine::Instantiate(*m_Template, world, Engine::Quaternion::Identity());
    if (!burst)
        return false;
    Engine::Destroy(burst, duration);
    ++m_Count;
    return true;
}

// ---- EndShieldScore

std::span<const WidgetPath> EndShieldScore::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&EndShieldScore::m_Label>("Label", WidgetNeed::Optional),
        Widget<&EndShieldScore::m_LabelCopy>("LabelCopy", WidgetNeed::Optional),
        Widget<&EndShieldScore::m_Shield>("WShield", WidgetNeed::Optional),
        Widget<&EndShieldScore::m_Sprite0>("Sprite0", WidgetNeed::Optional),
        Widget<&EndShieldScore::m_Sprite1>("Sprite1", WidgetNeed::Optional),
        Widget<&EndShieldScore::m_Sprite2>("Sprite2", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void EndShieldScore::ReadWindowFields(Engine::FieldReader& fields)
{
    Engine::ReadCurveField(fields, "ac", ac);
    fields.Read("duration", duration);
    fields.Read("tweenscalespritecell", tweenscalespritecell);
}

std::string EndShieldScore::Grade(std::int64_t n)
{
    if (n < c_GradeUnit || n >= 11 * c_GradeUnit)
        return {};
    switch (n / c_GradeUnit) {
    case 1:
    case 2:
        return "D";
    case 3:
    case 4:
        return "C";
    case 5:
    case 6:
        return "B";
    case 7:
    case 8:
        return "A";
    default:
        return "S";
    }
}

std::int64_t EndShieldScore::ScoreAt(float clock) const
{
    const float whole = 7.0f * tweenscalespritecell;
    if (!(clock < whole))
        return num;
    if (!(clock > 0.0f) || !(whole > 0.0f))
        return 0;
    return static_cast<std::int64_t>(static_cast<float>(num) * (clock / whole));
}

void EndShieldScore::OnInit()
{
    m_Burst.Load();
    const Ui::UILabel* label = m_Label.Resolve(*this);
    num = label ? ParseScore(label->Text()) : 0;
    time = -1.0f;
    nowgrade.clear();
    if (Ui::UISprite* sprite = m_Sprite0.Resolve(*this)) {
        width = sprite->Width();
        sprite->SetSpriteName(std::string());
    }
}

void EndShieldScore::OnFrame()
{
    time += Engine::Time::UnscaledDeltaTime();
    if (time < 0.00001f)
        return;
    if (time < 7.0f * tweenscalespritecell) {
        SetNum(ScoreAt(time));
        return;
    }
    if (!m_IsRebackShow) {
        m_IsRebackShow = true;
        Engine::Transform* parent = GetTransform().Parent();
        auto reback = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>("UI/ReturnBack");
        if (parent && reback)
            Ui::UITools::AddChild(parent->GetGameObject(), *reback);
    }
    SetNum(num);
    ChangeGrade(Grade(num));
}

void EndShieldScore::SetNum(std::int64_t n)
{
    if (Ui::UILabel* label = m_Label.Resolve(*this)) {
        label->SetText("得分：" + std::to_string(n));
        label->SetAlpha(1.0f);
    }
    if (Ui::UIProgressBar* bar = m_Shield.Resolve(*this))
        bar->SetValue(static_cast<float>(n) / c_FullShield);
}

void EndShieldScore::ChangeGrade(const std::string& g)
{
    if (Ui::UILabel* copy = m_LabelCopy.Resolve(*this))
        copy->SetAlpha(1.0f);
    if (g == nowgrade)
        return;
    m_Burst.Play(GetTransform().Position(), GetGameObject().Layer(), 1.0f, duration);
    struct Letter {
        Ui::UISprite* Sprite;
        const std::string& Name;
        float X;
    };
    static const std::string s_None;
    const float w = static_cast<float>(width);
    for (const Letter& letter : {Letter{m_Sprite0.Resolve(*this), g, 0.0f}, Letter{m_Sprite1.Resolve(*this), s_None, w},
                                 Letter{m_Sprite2.Resolve(*this), s_None, -w}}) {
        if (!letter.Sprite)
            continue;
        letter.Sprite->SetSpriteName(letter.Name);
        letter.Sprite->GetTransform().SetLocalPosition(Engine::Vector3(letter.X, 0.0f, 0.0f));
        Ui::TweenScale* pop = Ui::TweenScale::Begin(letter.Sprite->GetGameObject(), tweenscalespritecell,
                                                    Engine::Vector3(1.0f, 1.0f, 1.0f));
        if (pop && ac.Length() > 0)
            pop->SetCurve(ac);
    }
    ++m_Pops;
    nowgrade = g;
}

// ---- StageClear

void StageClear::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetClearType", &StageClear::SetClearType);
    methods.Add("OnStageAnimFinished", &StageClear::OnStageAnimFinished);
    methods.Add("OnClearAnimFinished", &StageClear::OnClearAnimFinished);
}

std::span<const WidgetPath> StageClear::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&StageClear::m_Stage>("stage", WidgetNeed::Optional),
        Widget<&StageClear::m_Clear>("clear", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void StageClear::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("duration", duration);
    fields.Read("timeDelta", timeDelta);
}

void StageClear::SetClearType(const std::string& type)
{
    m_ClearType = type;
    std::transform(m_ClearType.begin(), m_ClearType.end(), m_ClearType.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

void StageClear::Burst(Ui::UISprite& word, float scale)
{
    m_Burst.Play(word.GetTransform().Position() * scale, word.GetGameObject().Layer(), 5.0f, duration);
}

void StageClear::OnInit()
{
    m_Burst.Load();
    Ui::UISprite* stage = m_Stage.Resolve(*this);
    if (!stage)
        return;
    Burst(*stage, 0.3f);
    Burst(*stage, 1.3f);
    if (Ui::UISprite* clear = m_Clear.Resolve(*this)) {
        Burst(*clear, 0.3f);
        Burst(*clear, 1.3f);
    }
}

void StageClear::OnStageAnimFinished()
{
    if (Ui::UISprite* stage = m_Stage.Resolve(*this)) {
        Burst(*stage, 1.0f);
        stage->SetSpriteName(m_ClearType);
    }
    m_IsStageFinished = true;
}

void StageClear::OnClearAnimFinished()
{
    if (Ui::UISprite* clear = m_Clear.Resolve(*this)) {
        Burst(*clear, 1.0f);
        clear->SetSpriteName("clear");
    }
    m_IsClearFinished = true;
}

void StageClear::Leave(Ui::UISprite& word)
{
    Ui::TweenPosition::Begin(word.GetGameObject(), 0.2f, Engine::Vector3(0.0f, 0.0f, 0.0f));
    Ui::TweenAlpha::Begin(word.GetGameObject(), 0.2f, 0.0f);
}

void StageClear::OnFrame()
{
    if (!m_IsStageFinished || !m_IsClearFinished)
        return;
    timeDelta -= Engine::Time::UnscaledDeltaTime();
    if (timeDelta > 0.0f)
        return;
    m_IsStageFinished = false;
    m_IsClearFinished = false;
    timeDelta = 0.5f;
    Ui::UISprite* stage = m_Stage.Resolve(*this);
    if (!stage)
        return;
    Leave(*stage);
    if (Ui::UISprite* clear = m_Clear.Resolve(*this))
        Leave(*clear);
}

// ---- StageClearEffect

void StageClearEffect::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("DestroyDefenseEffect", &StageClearEffect::DestroyDefenseEffect);
    methods.Add("PlayAudio2", &StageClearEffect::PlayAudio2);
}

void StageClearEffect::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("minClearEffect", m_MinPath);
    fields.Read("maxClearEffect", m_MaxPath);
    for (auto [name, clip] :
         {std::pair{"audio0", &audio0}, std::pair{"audio1", &audio1}, std::pair{"audio2", &audio2}}) {
        std::string path;
        if (fields.Read(name, path) && !path.empty())
            *clip = fields.LoadAsset<Engine::AudioClip>(path);
    }
}

void StageClearEffect::SetShown(std::string_view path, bool shown)
{
    if (Engine::Transform* child = GetTransform().Find(path))
        child->GetGameObject().SetActive(shown);
}

void StageClearEffect::Play(const std::shared_ptr<Engine::AudioClip>& clip, const char* name)
{
    if (!clip)
        return;
    Ui::UIPlaySound::PlaySound(clip, 1.0f, 1.0f);
    m_Played.emplace_back(name);
}

void StageClearEffect::PlayAudio2() { Play(audio2, "audio2"); }

void StageClearEffect::OpenEffectType(int type)
{
    if (type != 0 && type != 1)
        return;
    const bool big = type == 1;
    SetShown("StageClear", big);
    SetShown("little_clear", !big);
    SetShown(m_MinPath, !big);
    SetShown(m_MaxPath, big);
    if (big) {
        Play(audio1, "audio1");
        InvokeLater("PlayAudio2", 1.0f);
    } else {
        Play(audio0, "audio0");
    }
}

void StageClearEffect::DestroyDefenseEffect()
{
    SetShown("StageClear", false);
    SetShown("little_clear", false);
    SetShown(m_MinPath, false);
    SetShown(m_MaxPath, false);
    Engine::Destroy(&GetGameObject());
}
