#pragma once
// The steps that make a copy of the hero's model into a picture on a bag
// window (the equipment page and the fashion page): its stand clip, the
// scene-only children dropped and the rest on the UI layer, and its place
// at the avatar point.  Main thread only.

namespace Engine {
class GameObject;
}

namespace AvatarModel {

// The copy's animation plays the stand clip (none for a null name or a clip
// the model lacks); the shared template is left as every other user loads it.
void SetStand(Engine::GameObject& copy, const char* stand);

// Drops the copy's "Quad", "Camera" and "shadowSimple" children and puts the
// other children, then the copy, on the layer (a layer below 0 changes none).
void StripToLayer(Engine::GameObject& copy, int layer);

// At its parent's origin, unrotated, at the scale on every axis.
void Place(Engine::GameObject& copy, float scale);

}
