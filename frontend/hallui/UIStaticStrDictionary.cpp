/*
 * Fills the label on the same object once at start, from the id that ReadFields took from the
 * template.
 */
#include "frontend/hallui/UIStaticStrDictionary.h"

#include <exception>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UILabel.h"

void UIStaticStrDictionary::ReadFields(Engine::FieldReader& fields) { fields.Read("strId", strId); }

void UIStaticStrDictionary::OnStart()
{
    // If the lookup throws, SetText is not reached: the label keeps the text it had and the error
    // goes to the log.
    try {
        Ui::UILabel* label = GetGameObject().GetComponent<Ui::UILabel>();
        if (!label)
            return;
        label->SetText(strId == -1 ? std::string() : StrDictionaryProvider::Instance().GetDictString(strId));
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}
