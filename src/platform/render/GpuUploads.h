#pragma once
// Copies of the CPU's pictures and meshes on the GPU, uploaded on first use and again when their
// version changes. Every renderer (every GL context) has a generation of its own: a mesh or picture
// uploaded by an earlier one is uploaded again rather than drawn with handles that no longer exist.
#include <vector>

namespace hf {

struct Mesh;
struct Texture;

// Starts a new generation, for a renderer that has just made its context current.
void BeginGpuGeneration();

// Handles made here are added to these lists, which the renderer frees with its context.
struct GpuHandles {
    std::vector<unsigned> textures, buffers, vertexArrays;
};

// The GPU copy of `t`, or `fallback` for a missing or empty picture. A mipmapped picture with a side
// above `limit` (0: none) is uploaded from its first level within it. A picture that can be painted
// again gives up its pixels once the GPU holds them.
unsigned TextureHandle(const Texture* t, unsigned fallback, GpuHandles& owned, int limit = 0);

// Deletes the GL objects of the meshes and pictures that went since the last call (see
// GpuRelease.h), and forgets them, so that neither the GPU nor `owned` grows with every scene left.
void DeleteReleased(GpuHandles& owned);

// Uploads a mesh if needed and binds its vertex array; false for an empty mesh.
bool BindMesh(const Mesh& m, std::vector<float>& scratch, GpuHandles& owned);

// The vertex layout every mesh shares (position 3, normal 3, uv 2, colour 4 floats), and a mesh's
// vertices in it.
void MeshVertexLayout();
void FillVertices(const Mesh& m, std::vector<float>& out);

}  // namespace hf
