#pragma once
// The three layers of the hall windows, each a container under the hall's
// root canvas: a window reports its layer through UIBase::UILayer.

enum class UISortingLayer : int { MapUI = -1, Default = 0, AlwaysFirst = 1 };
