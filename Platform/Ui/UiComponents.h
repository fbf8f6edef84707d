#pragma once
// Registers the toolkit's and the UI layer's component types under their
// names, so that templates can carry them: "UILabel", "UISlider", "Text",
// "UICamera", "UIRoot", "UIPanel", "UISprite", "UITexture", "UIButton",
// "UIEventListener", "UIToggle", "UIInput", "UIProgressBar", "UIScrollBar".
// Each class's header lists its template fields.  Call once at start-up,
// before loading a template that names them; calling again does nothing.

namespace Ui {

void RegisterComponents();

}
