/*
 * Plain data for one input event: where and when it began, where it is now, and the enums that
 * classify it. Nothing here checks the fields against one another. A default-constructed value is
 * a touch of type Move with an empty name and zeros elsewhere.
 */
#pragma once
// One finger, gesture or joystick event as the touch layer hands it over.

#include <cstdint>
#include <string>

// No field of GestureArgs has this type, so the kind of event must travel beside the arguments.
enum class GestureEvent : std::int32_t {
    OnLine = 0,
    OnEasyGesture = 1,
    OnFingerDown = 100,
    OnFingerMove = 101,
    OnFingerUp = 102,
    OnTwoFingerDown = 103,
    OnTwoFingerMove = 104,
    OnTwoFingerUp = 105,
    OnSingleTap = 201,
    OnDoubleTap = 202,
    OnLongPress = 203,
    OnSkillStart = 1000,
};

enum class TouchType : std::int32_t { Move = 0, Regognizer = 1, Attack = 2 };
enum class InputType : std::int32_t { Touch = 0, Joystick = 1 };

class GestureArgs {
public:
    float startPositionX = 0.0f;
    float startPositionY = 0.0f;
    float positionX = 0.0f;
    float positionY = 0.0f;
    float startTime = 0.0f;
    float elapsedTime = 0.0f;
    float startGamePosX = 0.0f;
    float startGamePosY = 0.0f;
    float startGamePosZ = 0.0f;
    float gamePosX = 0.0f;
    float gamePosY = 0.0f;
    float gamePosZ = 0.0f;
    float airWelGamePosX = 0.0f;
    float airWelGamePosY = 0.0f;
    float airWelGamePosZ = 0.0f;
    std::string name;
    float towards = 0.0f;
    TouchType moveType = TouchType::Move;
    int selectedObjID = 0;
    int sectionNum = 0;
    float attackRange = 0.0f;
    InputType inputType = InputType::Touch;
};
