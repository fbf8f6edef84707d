#pragma once
// Registers the toolkit's and the UI layer's component types under their
// names, so that templates can carry them: "UILabel", "UISlider", "Text",
// "UICamera", "UIRoot", "UIPanel", "UISprite", "UITexture", "UIButton",
// "UIEventListener", "UIToggle", "UIInput", "UIProgressBar", "UIScrollBar",
// the motion types, and the UI layer's and the joystick's by their class
// names.  Each class's header lists its template fields.  Call once at
// start-up, before loading a template that names them; calling again does
// nothing.

namespace Ui {

void RegisterComponents();

}
