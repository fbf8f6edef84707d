/*
 * Keeps labels and images translated through one shared path: OnEnable and the language event both
 * go through Localize, which calls the subclass's SetLocalization and logs what it throws.
 * OnCreate must come first, because OnAwake finds the element the subclass translates.
 */
#include "frontend/hallui/Localization.h"

#include <exception>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/I18NManager.h"

namespace {

// Adding and removing both build their delegate here, so that the one removed is bound exactly
// like the one added.
MyAction<> ChangeHandler(LocalizationBase* component, void (LocalizationBase::*method)())
{
    return MyAction<>::Bind(component, method, "SetLocalization");
}

}

void LocalizationBase::OnCreate()
{
    m_Listening = false;
    try {
        // If this throws, the element reference stays empty and SetLocalization returns early.
        OnAwake();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", TypeName() + ".OnAwake: " + ExceptionMessage(e),
                                   ExceptionStackTrace(e));
    }
}

void LocalizationBase::OnEnable()
{
    if (!m_Listening) {
        I18NManager::Instance().OnCurLanguageChanged += ChangeHandler(this, &LocalizationBase::LanguageChanged);
        m_Listening = true;
    }
    Localize("OnEnable");
}

void LocalizationBase::OnDisable()
{
    // Balances OnEnable: one removal for one addition.
    if (!m_Listening)
        return;
    I18NManager::Instance().OnCurLanguageChanged -= ChangeHandler(this, &LocalizationBase::LanguageChanged);
    m_Listening = false;
}

void LocalizationBase::Localize(const char* site)
{
    try {
        SetLocalization();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", TypeName() + "." + site + ": " + ExceptionMessage(e),
                                   ExceptionStackTrace(e));
    }
}

void LocalizationText::OnAwake() { thisTxt = GetGameObject().GetComponent<Ui::Text>(); }

void LocalizationText::SetLocalization()
{
    Ui::Text* label = thisTxt.Get();
    if (!label || !GetGameObject().ActiveSelf())
        return;
    // A copy of its own, so the lookup text stays intact while the label is rewritten.
    const std::string current = label->GetText();
    Extensions::SetLocalizationText(*label, current);
}

void LocalizationImage::OnAwake() { img = GetGameObject().GetComponent<Ui::Image>(); }

void LocalizationImage::ReadFields(Engine::FieldReader& fields) { fields.Read("id", id); }

void LocalizationImage::SetLocalization()
{
    Ui::Image* image = img.Get();
    if (!image || !GetGameObject().ActiveSelf())
        return;
    // The id does not change with the language, so each change looks up the same key.
    Extensions::SetLocalizationImg(*image, id);
}
