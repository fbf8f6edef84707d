#pragma once
// The localization components a window template may carry: a text label or
// an image on the same object, translated when the component is enabled and
// again on every change of the language (I18NManager).  A component
// listens for changes only while enabled.  Each step is contained: an
// error is logged and the component goes on.
//
//   LocalizationText   the label shows the translation of its current text
//                      (the source text is not kept: after a change of
//                      language a label is looked up by the text it shows)
//   LocalizationImage  the image shows the icon of its id ("id" field)

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Text.h"

class LocalizationBase : public Engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Translates the object's element now (on an active object).
    virtual void SetLocalization() { }

protected:
    virtual void OnAwake() { }

private:
    void Localize(const char* site);
    void LanguageChanged() { Localize("OnCurLanguageChanged"); }
    bool m_Listening = false;
};

class LocalizationText : public LocalizationBase {
public:
    void SetLocalization() override;
    Ui::Text* Label() const { return thisTxt.Get(); }

protected:
    void OnAwake() override;

private:
    Engine::ObjectRef<Ui::Text> thisTxt;
};

class LocalizationImage : public LocalizationBase {
public:
    int id = 0;

    void SetLocalization() override;
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnAwake() override;

private:
    Engine::ObjectRef<Ui::Image> img;
};
