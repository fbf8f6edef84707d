/*
 * Puts a randomly chosen dictionary text into a label when NoticeChange is called by name through
 * the method table; the label is found through a reference read from the authored fields.
 */
#include "frontend/LoadingNotice.h"

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Helper.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"

void LoadingNotice::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("NoticeChange", &LoadingNotice::NoticeChange);
}

void LoadingNotice::ReadFields(Engine::FieldReader& fields)
{
    noticeTf.Read(fields, "noticeTf");
    fields.Read("noticeTime", noticeTime);
    fields.Read("maxNotice", maxNotice);
    fields.Read("noticeChange", noticeChange);
}

void LoadingNotice::NoticeChange()
{
    Ui::UILabel* label = noticeTf.Resolve(*this);
    if (!label) {
        Engine::Console::LogError("LoadingNotice '" + Name() + "': no notice label (noticeTf)");
        return;
    }
    // The upper bound is exclusive, so the added 1 makes 659 reachable: the call is Next(650,
    // 660).
    int id = Helper::Random::Next(c_FirstNoticeId, c_LastNoticeId + 1);
    label->SetText(StrDictionaryProvider::Instance().GetDictString(id));
}
