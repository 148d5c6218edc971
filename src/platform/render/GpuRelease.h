#pragma once
// The GL objects of meshes and pictures that are gone. A mesh or a picture can go on any thread
// and at any moment (the last copy of a scene's object destroyed, a worker's last reference
// dropped), but its GL objects may be deleted only where the context is current: the one it went
// with queues its names here, and the renderer deletes them on its next frame. Without this, every
// scene that is left keeps its GPU copies until the window closes.
#include <vector>

namespace hf::gpu_release {

enum class Kind { Texture, Buffer, VertexArray };

// `context` is the renderer generation that made the name; names of a renderer that is gone were
// deleted with it and are dropped.
void Queue(Kind kind, unsigned name, unsigned context);

struct Names {
    std::vector<unsigned> textures, buffers, vertexArrays;
    bool empty() const { return textures.empty() && buffers.empty() && vertexArrays.empty(); }
};
// Every queued name of `context`, once; the queue is left empty.
Names Take(unsigned context);

}  // namespace hf::gpu_release
