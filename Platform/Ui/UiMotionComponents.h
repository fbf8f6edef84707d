#pragma once
// Registers the toolkit's motion and layout types under their names
// ("TweenPosition", "TweenRotation", "TweenScale", "TweenTransform",
// "TweenAlpha", "TweenColor", "TweenWidth", "TweenHeight",
// "UIPanelScaleTween", "SpringPosition", "SpringPanel", "UIScrollView",
// "UIDragScrollView", "UICenterOnChild", "UIDragDropItem",
// "UIDragDropContainer", "UIDragDropRoot", "UIGrid", "UITable", "UIPlaySound", "UIClipPlayer").  Called by
// Ui::RegisterComponents; calling again does nothing.

namespace Ui {

void RegisterMotionComponents();

}
