#pragma once
// The engine's own component types (cameras, renderers, colliders, animation,
// audio) under the names templates and scenes give them.  The registry below
// them knows only the transform; whatever reads a file that may name them,
// or makes objects for the host, registers them first.  Registering again
// does nothing.

namespace Engine {

void RegisterEngineComponents();

}
