#pragma once
// The ex-skill cut-in: a strip with the hero's picture ("SpriteHero", with
// "SpriteBack" and "SpriteLight" beside it) that slides in from the left
// edge over 0.1 s each time an ex skill starts ("ge_ex_skill" with the
// picture name and true), stays, slides out over the last 0.1 s and hides
// itself 1.2 s after it started, back at x = -1688.  A new start while it
// shows restarts it with the new picture.  It hides itself on its first
// frame (unless a start came first) and keeps listening while hidden;
// "ge_ui_unsubscribe" detaches it for good.  Unscaled frame time.  Main
// thread.

#include <span>
#include <string>

#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class EXVisible final : public WindowBase {
public:
    static constexpr float c_Offset = -1688.0f;

    EXVisible()
        : WindowBase(WindowFamily::Hud)
    { }
    EXVisible(const EXVisible& other)
        : WindowBase(other)
        , m_Back(other.m_Back)
        , m_Hero(other.m_Hero)
        , m_Light(other.m_Light)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void Ex(const std::string& hero, bool isstart);
    // Each strip that exists at the screen's top-left corner (through the
    // toolkit camera of the cut-in's layer).
    void SetPosition();
    // The slide-in at `come` seconds: x = -1688 × (1 − come / cometime).
    void Come(float come);
    // The slide-out at `go` seconds: x = -1688 × go / gotime.
    void Go(float go);
    float Time() const { return time; }

    Ui::WidgetRef<Ui::UISprite> m_Back;
    Ui::WidgetRef<Ui::UISprite> m_Hero;
    Ui::WidgetRef<Ui::UISprite> m_Light;

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    // At x = -1688, the strips at the screen's corner: on the first frame, or
    // at an earlier start.
    void Start();

    bool m_Started = false;
    bool m_Showing = false;
    float time = 0.0f;
    float cometime = 0.1f;
    float gotime = 0.1f;
    float staytime = 1.2f;
};
