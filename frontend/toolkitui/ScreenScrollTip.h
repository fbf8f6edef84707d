#pragma once
// The marquee of the toolkit front-end: a clipped panel with one label that
// scrolls from the right edge of the screen to beyond the panel's left
// edge.  Notices ("ge_notice") ask to be shown a number of times; those
// that arrive while one runs are queued with their counts, and what is
// still due is joined into the next run.  Server notices keep their markup
// (the operator writes it); a nickname spliced into a tip goes through
// SpliceNickname, which escapes it.  Main thread.
//
// Template fields: "ScrollViewOffsetRight" (pixels, 44), "DelayTime"
// (seconds, 5), "TweenLabel" (the path of the label, which carries a label
// widget and a position tween).

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/windows/WindowBase.h"

class ScreenScrollTip : public WindowBase {
public:
    // The further runs still due for a text.
    class TipCount {
    public:
        explicit TipCount(int c)
            : count(c)
        { }
        int count;
    };

    ScreenScrollTip()
        : WindowBase(WindowFamily::Toolkit)
    { }
    // A copy keeps the template's fields and label; its queue is its own.
    ScreenScrollTip(const ScreenScrollTip& other)
        : WindowBase(other)
        , ScrollViewOffsetRight(other.ScrollViewOffsetRight)
        , DelayTime(other.DelayTime)
        , TweenLabel(other.TweenLabel)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // A tip's format with "{0}" replaced by the nickname, escaped so that
    // markup in a name prints as typed.
    static std::string SpliceNickname(std::string_view format, std::string_view nickname);

    void GetScreenScrollTip(const std::string& text, int count);
    // The end of a run (bound to the end of the label's position tween).
    void OnceEnd();
    float GetOffsetWidth();

    const Engine::Vector3& TweenPosFrom() const { return m_TweenPosFrom; }
    int StrCount() const { return strcount; }
    // The texts due and their counts, in arrival order.
    const std::vector<std::pair<std::string, TipCount>>& Due() const { return tipStrDic; }

    int ScrollViewOffsetRight = 44;
    float DelayTime = 5.0f;
    Ui::WidgetRef<Engine::Transform> TweenLabel;

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void PlaceLabel();
    void RestartRun();
    void CheckAndDeleteStr();

    Engine::Vector3 m_TweenPosFrom;
    // The bar lives on the window root for the whole run: its notices are
    // not dropped with the windows the manager unloads at a scene change.
    ScopedReceipts m_NoticeReceipts;
    std::shared_ptr<const int> m_NoticeLifetime = std::make_shared<const int>(0);
    int strcount = 0;
    std::vector<std::pair<std::string, TipCount>> tipStrDic;
};
