#pragma once
// A tip line on a loading screen: NoticeChange shows one of the dictionary
// texts 650 to 659, picked at random.  Nothing calls it per frame; the
// screen calls it by name ("NoticeChange") when it wants a new tip.  Main
// thread only.

#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"

class LoadingNotice : public Engine::Component {
public:
    static constexpr int c_FirstNoticeId = 650;
    static constexpr int c_LastNoticeId = 659;

    // "NoticeChange".
    static void DeclareMethods(Engine::MethodTable& methods);

    // Fields: "noticeTf" (path of the label from this object), "noticeTime",
    // "maxNotice", "noticeChange" (kept for the screens that author them).
    void ReadFields(Engine::FieldReader& fields) override;

    void NoticeChange();

    Ui::WidgetRef<Ui::UILabel>& NoticeTf() { return noticeTf; }

private:
    float noticeTime = 0.0f;
    Ui::WidgetRef<Ui::UILabel> noticeTf;
    std::int32_t maxNotice = 10;
    float noticeChange = 0.3f;
};
