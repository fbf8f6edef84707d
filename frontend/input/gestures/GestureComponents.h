#pragma once
// Registers the gesture recognizers of this folder by the names scenes and
// templates give them: "SectionedStrokeRecognizer" (EasyRegognizer, the one
// the touch manager switches off during a long press) and
// "DrawnShapeRecognizer" (CustomRegognizer), and the feedback widgets
// "DirectionUI", "TouchCircle" and "ExInputEffect".

void RegisterGestureComponents();
