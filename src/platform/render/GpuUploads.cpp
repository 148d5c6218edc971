/*
 * Uploads meshes and textures to GL when they are first needed or their version has changed, and
 * deletes the released ones. Each mesh and texture stores its handles with the generation and
 * version they were uploaded under: a different generation means new GL objects, a different
 * version only new contents. BeginGpuGeneration must therefore run before a new context's first
 * upload. New handles are also listed in the caller's GpuHandles, from which DeleteReleased
 * strikes the ones it deletes.
 */
#include "platform/render/GpuUploads.h"

#include "platform/render/GpuRelease.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>

namespace hf {
namespace {
unsigned generation = 0;
constexpr int kVertexFloats = 12;  // position 3, normal 3, uv 2, colour 4
}  // namespace

void BeginGpuGeneration() { ++generation; }

void DeleteReleased(GpuHandles& owned) {
    const gpu_release::Names gone = gpu_release::Take(generation);
    if (gone.empty()) return;
    // GL may hand a deleted name out again, so one left in `owned` could later delete a newer
    // object.
    auto forget = [](std::vector<unsigned>& names, const std::vector<unsigned>& deleted) {
        std::erase_if(names, [&](unsigned n) { return std::find(deleted.begin(), deleted.end(), n) != deleted.end(); });
    };
    if (!gone.textures.empty()) glDeleteTextures(static_cast<GLsizei>(gone.textures.size()), gone.textures.data());
    if (!gone.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(gone.buffers.size()), gone.buffers.data());
    if (!gone.vertexArrays.empty()) glDeleteVertexArrays(static_cast<GLsizei>(gone.vertexArrays.size()), gone.vertexArrays.data());
    forget(owned.textures, gone.textures);
    forget(owned.buffers, gone.buffers);
    forget(owned.vertexArrays, gone.vertexArrays);
}

void FillVertices(const Mesh& m, std::vector<float>& v) {
    // resize keeps the vector's capacity, so a scratch buffer reused for many meshes soon stops
    // allocating.
    v.resize(m.positions.size() * kVertexFloats);
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        float* o = v.data() + i * kVertexFloats;
        // Attribute lists shorter than the positions are filled up: normal straight up, uv zero,
        // colour white.
        const Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0);
        const Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2(0);
        const Vec4 c = i < m.colors.size() ? m.colors[i] : Vec4(1);
        const float values[kVertexFloats] = {
            m.positions[i].x, m.positions[i].y, m.positions[i].z, n.x, n.y, n.z, uv.x, uv.y, c.x, c.y, c.z, c.w};
        std::copy(values, values + kVertexFloats, o);
    }
}

void MeshVertexLayout() {
    const GLsizei stride = kVertexFloats * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    // Offsets run 0, 12, 24 and 32 bytes in a stride of 48; they must match the order FillVertices
    // writes.
    std::size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += sizes[a] * sizeof(float);
    }
}

unsigned TextureHandle(const Texture* t, unsigned fallback, GpuHandles& owned, int limit) {
    if (!t || t->width <= 0 || t->height <= 0) return fallback;
    // A handle from an earlier generation is dropped without a delete: in this context the same
    // number may name another object.
    if (t->gpuContext != generation) t->gpuHandle = 0, t->gpuContext = generation;
    if (t->gpuHandle && t->gpuVersion == t->version) return t->gpuHandle;
    // Pixels only for an upload: a picture whose pixels were freed once the GPU held them must not
    // be painted afresh (and then kept) on the next frame that shows it.
    t->EnsurePixels();
    // glTexImage2D reads width * height * 4 bytes whatever the vector holds, so a short buffer
    // takes the fallback.
    if (t->rgba.size() < static_cast<std::size_t>(t->width) * t->height * 4) return fallback;
    if (!t->gpuHandle) {
        GLuint h = 0;
        glGenTextures(1, &h);
        t->gpuHandle = h;
        owned.textures.push_back(h);
    }
    glBindTexture(GL_TEXTURE_2D, t->gpuHandle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t->filterLinear ? GL_LINEAR : GL_NEAREST);
    if (t->mipmaps) {
        if (t->mipsVersion != t->version) t->MakeMipLevels();
        // Level k of the painted picture is mipLevels[k - 1]; the upload starts at `first`.
        std::size_t first = 0;
        int w = t->width, h = t->height;
        // With limit 512, 2048x1024 steps to 1024x512, then 512x256: `first` is 2 and mipLevels[1]
        // becomes GL level 0. If the levels run out first, the last one is used though it exceeds
        // the limit.
        while (limit > 0 && (w > limit || h > limit) && first < t->mipLevels.size())
            ++first, w = std::max(1, w / 2), h = std::max(1, h / 2);
        // The bound is inclusive because the full-size picture is not in mipLevels: n entries make
        // n + 1 levels.
        for (std::size_t k = first; k <= t->mipLevels.size(); ++k) {
            const unsigned char* pixels = k == 0 ? t->rgba.data() : t->mipLevels[k - 1].data();
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(k - first), GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            w = std::max(1, w / 2), h = std::max(1, h / 2);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t->filterLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t->rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t->filterLinear ? GL_LINEAR : GL_NEAREST);
    }
    // With the version recorded, the next call returns before EnsurePixels and does not miss the
    // released pixels.
    t->gpuVersion = t->version;
    t->ReleasePixels();
    return t->gpuHandle;
}

bool BindMesh(const Mesh& m, std::vector<float>& scratch, GpuHandles& owned) {
    if (m.positions.empty() || m.indices.empty()) return false;
    if (m.gpuContext != generation) m.gpuVao = m.gpuVbo = m.gpuIbo = 0, m.gpuContext = generation;
    if (!m.gpuVao || m.gpuVersion != m.version) {
        if (!m.gpuVao) {
            glGenVertexArrays(1, &m.gpuVao);
            glGenBuffers(1, &m.gpuVbo);
            glGenBuffers(1, &m.gpuIbo);
            owned.buffers.push_back(m.gpuVbo);
            owned.buffers.push_back(m.gpuIbo);
            owned.vertexArrays.push_back(m.gpuVao);
        }
        // The vertex array records the index buffer binding, so it is bound first.
        // glVertexAttribPointer captures the current GL_ARRAY_BUFFER, so the vertex buffer is
        // bound before MeshVertexLayout.
        glBindVertexArray(m.gpuVao);
        FillVertices(m, scratch);
        glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)), scratch.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(),
                     GL_STATIC_DRAW);
        MeshVertexLayout();
        m.gpuVersion = m.version;
        m.gpuIndexCount = m.indices.size();
    }
    // An up-to-date mesh skips the upload and is bound only here.
    glBindVertexArray(m.gpuVao);
    return true;
}

}  // namespace hf
