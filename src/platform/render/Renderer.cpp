#include "platform/render/Renderer.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/GpuRelease.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngWriter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Window.h"
#include "platform/render/shaders/Shaders.h"

#include <epoxy/gl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace hf {
namespace {

Renderer* current = nullptr;
// Each renderer (each GL context) has its own number; a mesh or texture uploaded by an earlier one
// is uploaded again rather than drawn with handles that no longer exist.
unsigned generation = 0;

std::vector<OverlaySource*>& Overlays() {
    static std::vector<OverlaySource*> o;
    return o;
}

GLuint Compile(GLenum stage, std::string_view body, std::string_view name) {
    const std::string src = shaders::Source(body, shaders::Dialect::Glsl330);
    const char* text = src.c_str();
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("shader \"{}\" does not compile: {}", name, log);
    }
    return s;
}

// A linked program with its uniform locations looked up once. It is built on first use: a program
// a frame never draws with costs nothing, where each built one holds a software GPU's compiled
// code and the compiler's copy of it (over a MiB a program on llvmpipe).
struct Program {
    const char* name = "";
    GLuint id = 0;
    unsigned frame = 0;  // the frame whose shared uniforms it holds
    std::unordered_map<std::string, GLint> locations;
    explicit Program(const char* programName) : name(programName) {}
    GLint operator[](const char* uniform) {
        auto it = locations.find(uniform);
        if (it != locations.end()) return it->second;
        return locations[uniform] = glGetUniformLocation(id, uniform);
    }
    // Makes it the current program, building it if it has not been yet.
    void Use() {
        if (!id) Load();
        glUseProgram(id);
    }

private:
    void Load() {
        const auto& p = shaders::Get(name);
        const GLuint vs = Compile(GL_VERTEX_SHADER, p.vertex, name), fs = Compile(GL_FRAGMENT_SHADER, p.fragment, name);
        id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glLinkProgram(id);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048];
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            Log::Error("shader \"{}\" does not link: {}", name, log);
        }
        // Detached, the stages are freed now rather than with the program: the linked program has
        // all it needs, and an attached stage keeps its own compiled copy alive.
        glDetachShader(id, vs);
        glDetachShader(id, fs);
        glDeleteShader(vs);
        glDeleteShader(fs);
    }
};

constexpr int kVertexFloats = 12;  // position 3, normal 3, uv 2, colour 4

void FillVertices(const Mesh& m, std::vector<float>& v) {
    v.resize(m.positions.size() * kVertexFloats);
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        float* o = v.data() + i * kVertexFloats;
        const Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0);
        const Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2(0);
        const Vec4 c = i < m.colors.size() ? m.colors[i] : Vec4(1);
        const float values[kVertexFloats] = {m.positions[i].x, m.positions[i].y, m.positions[i].z, n.x, n.y, n.z, uv.x, uv.y, c.x, c.y, c.z, c.w};
        std::copy(values, values + kVertexFloats, o);
    }
}

void VertexLayout() {
    const GLsizei stride = kVertexFloats * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    std::size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += sizes[a] * sizeof(float);
    }
}

struct Plane {
    Vec3 n;
    float d;
};
using Frustum = std::array<Plane, 6>;

Frustum FrustumOf(const Mat4& vp) {
    Frustum f;
    const glm::mat4 m = glm::transpose(vp);
    const Vec4 rows[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (int i = 0; i < 6; ++i) {
        const float len = glm::length(Vec3(rows[i]));
        f[i] = {Vec3(rows[i]) / len, rows[i].w / len};
    }
    return f;
}

bool SphereVisible(const Frustum& f, Vec3 centre, float radius) {
    for (const Plane& p : f)
        if (glm::dot(p.n, centre) + p.d < -radius) return false;
    return true;
}

}  // namespace

struct Renderer::Gpu {
    // The lit surfaces' program for each kind of shadow: none, hard, soft.
    Program lit[3] = {Program("lit"), Program("lit-hard-shadows"), Program("lit-soft-shadows")};
    Program flat{"flat"}, unlit{"unlit"}, depth{"depth"}, sky{"sky"}, overlay{"overlay"}, stretch{"stretch"};
    unsigned frameNumber = 0;
    bool IsLit(const Program* p) const { return p >= &lit[0] && p <= &lit[2]; }
    GLuint white = 0;
    GLuint emptyVao = 0;
    GLuint dynamicVao = 0, dynamicVbo = 0, dynamicIbo = 0;
    GLuint overlayVao = 0, overlayVbo = 0, overlayIbo = 0;
    // The scene: colour and depth at the scene's resolution. Multisampled, its colour is resolved into
    // `sceneTexture`; without samples it is drawn straight into that texture.
    GLuint frameFbo = 0, frameColor = 0, frameDepth = 0;
    GLuint resolveFbo = 0, sceneTexture = 0;
    int sceneWidth = 0, sceneHeight = 0, frameSamples = -1;
    // A window-sized picture made only when a scaled frame is read back: the scene is stretched and
    // the overlay drawn again there, exactly as they went to the window.
    GLuint presentFbo = 0, presentColor = 0;
    int presentWidth = 0, presentHeight = 0;
    int frameWidth = 0, frameHeight = 0;
    bool scaled = false;
    float sceneScale = 1;  // chosen for the GPU once, when the renderer starts
    GLuint shadowFbo = 0, shadowTexture = 0;
    int shadowSize = 0;
    std::vector<float> scratch;
    Mesh dynamic;
    std::vector<OverlayList> overlayLists;  // the last frame's, one for each source, kept for reading back
    std::vector<GLuint> textureHandles, meshHandles, vaoHandles;  // freed with the renderer
    int maxSamples = 4;
    std::string gpuName;
    bool software = false;
    int sceneTextureLimit = 0;
};

Renderer* Renderer::Current() { return current; }

namespace {
float sceneScaleOverride = 0;
}  // namespace

bool Renderer::IsSoftwareGpu(std::string_view gpuName) {
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "SWR", "Software Rasterizer"})
        if (gpuName.find(software) != std::string_view::npos) return true;
    return false;
}

float Renderer::SceneScaleFor(std::string_view gpuName) {
    if (sceneScaleOverride > 0) return sceneScaleOverride;
    return IsSoftwareGpu(gpuName) ? 0.5f : 1.0f;
}

int Renderer::ShadowsFor(int quality, std::string_view gpuName) {
    if (quality <= 0) return 0;
    // Four filtered reads a pixel cost a software rasteriser a fifth of its frame; one filtered read
    // of its coarser map already gives the half-size scene a soft edge.
    return quality >= 2 && !IsSoftwareGpu(gpuName) ? 2 : 1;
}

int Renderer::SceneTextureLimitFor(std::string_view gpuName) { return IsSoftwareGpu(gpuName) ? 512 : 0; }

int Renderer::SamplesFor(int quality, std::string_view gpuName) {
    // A software rasteriser shades and stores every sample: 4x costs it more than the rest of the
    // frame together. Its half-size scene is softened by the filtered stretch to the window instead.
    if (quality <= 0 || IsSoftwareGpu(gpuName)) return 0;
    return quality == 1 ? 2 : 4;
}

void Renderer::SetSceneScale(float scale) { sceneScaleOverride = std::clamp(scale, 0.0f, 1.0f); }
float Renderer::sceneScale() const { return gpu_->sceneScale; }

void Renderer::AddOverlay(OverlaySource* source) {
    if (std::find(Overlays().begin(), Overlays().end(), source) == Overlays().end()) Overlays().push_back(source);
}
void Renderer::RemoveOverlay(OverlaySource* source) { std::erase(Overlays(), source); }

Renderer::Renderer(Window& window) : gpu_(std::make_unique<Gpu>()), window_(window) {
    current = this;
    ++generation;
    Gpu& g = *gpu_;
    glGetIntegerv(GL_MAX_SAMPLES, &g.maxSamples);
    const char* gpuName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    g.gpuName = gpuName ? gpuName : "";
    g.software = IsSoftwareGpu(g.gpuName);
    g.sceneScale = SceneScaleFor(g.gpuName);
    g.sceneTextureLimit = g.sceneScale < 1 ? SceneTextureLimitFor(g.gpuName) : 0;  // only for a scene drawn smaller
#ifdef __GLIBC__
    // A software GPU's shader compiler takes and frees blocks of hundreds of KiB for every program
    // it builds. glibc raises its mmap threshold to the biggest block freed so far, after which
    // such blocks stay in the heap, scattered among live ones, and count towards the peak: a fixed
    // threshold hands them back as soon as they are freed (about 1 MiB of the scene's peak). It
    // sits above the rasteriser's 64 KiB blocks, which come and go every frame.
    if (g.software) mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif

    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &g.white);
    glBindTexture(GL_TEXTURE_2D, g.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &g.emptyVao);
    glGenVertexArrays(1, &g.dynamicVao);
    glGenBuffers(1, &g.dynamicVbo);
    glGenBuffers(1, &g.dynamicIbo);
    glBindVertexArray(g.dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.dynamicVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.dynamicIbo);
    VertexLayout();

    glGenVertexArrays(1, &g.overlayVao);
    glGenBuffers(1, &g.overlayVbo);
    glGenBuffers(1, &g.overlayIbo);
    glBindVertexArray(g.overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.overlayVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.overlayIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<const void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<const void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(OverlayVertex), reinterpret_cast<const void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);

    window.SetPainter([this] { DrawFrame(); });
}

Renderer::~Renderer() {
    window_.SetPainter(nullptr);
    Gpu& g = *gpu_;
    if (!g.textureHandles.empty()) glDeleteTextures(static_cast<GLsizei>(g.textureHandles.size()), g.textureHandles.data());
    if (!g.meshHandles.empty()) glDeleteBuffers(static_cast<GLsizei>(g.meshHandles.size()), g.meshHandles.data());
    if (!g.vaoHandles.empty()) glDeleteVertexArrays(static_cast<GLsizei>(g.vaoHandles.size()), g.vaoHandles.data());
    for (const Program* p : {&g.lit[0], &g.lit[1], &g.lit[2], &g.flat, &g.unlit, &g.depth, &g.sky, &g.overlay, &g.stretch})
        if (p->id) glDeleteProgram(p->id);
    glDeleteFramebuffers(1, &g.frameFbo);
    glDeleteFramebuffers(1, &g.resolveFbo);
    glDeleteFramebuffers(1, &g.presentFbo);
    glDeleteRenderbuffers(1, &g.presentColor);
    glDeleteFramebuffers(1, &g.shadowFbo);
    glDeleteRenderbuffers(1, &g.frameColor);
    glDeleteRenderbuffers(1, &g.frameDepth);
    glDeleteTextures(1, &g.sceneTexture);
    glDeleteTextures(1, &g.shadowTexture);
    glDeleteTextures(1, &g.white);
    if (current == this) current = nullptr;
}

namespace {

// The GPU copy of a texture, uploaded on first use and again when its version changes. A mipmapped
// texture with a side above `limit` (0: none) is uploaded from its first level within it.
GLuint TextureHandle(const Texture* t, GLuint white, std::vector<GLuint>& owned, int limit = 0) {
    if (!t || t->width <= 0 || t->height <= 0) return white;
    if (t->gpuContext != generation) t->gpuHandle = 0, t->gpuContext = generation;
    if (t->gpuHandle && t->gpuVersion == t->version) return t->gpuHandle;
    // Pixels only for an upload: a picture whose pixels were freed once the GPU held them must not
    // be painted afresh (and then kept) on the next frame that shows it.
    t->EnsurePixels();
    if (t->rgba.size() < static_cast<std::size_t>(t->width) * t->height * 4) return white;
    if (!t->gpuHandle) {
        GLuint h = 0;
        glGenTextures(1, &h);
        t->gpuHandle = h;
        owned.push_back(h);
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
        while (limit > 0 && (w > limit || h > limit) && first < t->mipLevels.size())
            ++first, w = std::max(1, w / 2), h = std::max(1, h / 2);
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
    t->gpuVersion = t->version;
    t->ReleasePixels();
    return t->gpuHandle;
}

// Uploads a mesh on first use (and when its version changes); returns false for an empty one.
bool BindMesh(const Mesh& m, std::vector<float>& scratch, std::vector<GLuint>& owned, std::vector<GLuint>& vaos) {
    if (m.positions.empty() || m.indices.empty()) return false;
    if (m.gpuContext != generation) m.gpuVao = m.gpuVbo = m.gpuIbo = 0, m.gpuContext = generation;
    if (!m.gpuVao || m.gpuVersion != m.version) {
        if (!m.gpuVao) {
            glGenVertexArrays(1, &m.gpuVao);
            glGenBuffers(1, &m.gpuVbo);
            glGenBuffers(1, &m.gpuIbo);
            owned.push_back(m.gpuVbo);
            owned.push_back(m.gpuIbo);
            vaos.push_back(m.gpuVao);
        }
        glBindVertexArray(m.gpuVao);
        FillVertices(m, scratch);
        glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)), scratch.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(), GL_STATIC_DRAW);
        VertexLayout();
        m.gpuVersion = m.version;
        m.gpuIndexCount = m.indices.size();
    }
    glBindVertexArray(m.gpuVao);
    return true;
}

struct MeshBounds {
    Vec3 centre;
    float radius;
};

MeshBounds BoundsOf(const Mesh& m) {
    if (m.boundsVersion != m.version) {
        Vec3 mn, mx;
        m.Bounds(mn, mx);
        m.boundsCentre = (mn + mx) * 0.5f;
        m.boundsRadius = glm::length(mx - mn) * 0.5f;
        m.boundsVersion = m.version;
    }
    return {m.boundsCentre, m.boundsRadius};
}

float MaxScale(Vec3 s) { return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}); }

void SetMatrix(GLint location, const Mat4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m)); }

}  // namespace

namespace {
// Deletes the GL objects of the meshes and pictures that went since the last frame, and forgets
// them, so that neither the GPU nor the renderer's own lists grow with every scene left.
void FreeReleased(std::vector<GLuint>& textures, std::vector<GLuint>& buffers, std::vector<GLuint>& vertexArrays) {
    const gpu_release::Names gone = gpu_release::Take(generation);
    if (gone.empty()) return;
    auto forget = [](std::vector<GLuint>& owned, const std::vector<unsigned>& names) {
        std::erase_if(owned, [&](GLuint n) { return std::find(names.begin(), names.end(), n) != names.end(); });
    };
    if (!gone.textures.empty()) glDeleteTextures(static_cast<GLsizei>(gone.textures.size()), gone.textures.data());
    if (!gone.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(gone.buffers.size()), gone.buffers.data());
    if (!gone.vertexArrays.empty()) glDeleteVertexArrays(static_cast<GLsizei>(gone.vertexArrays.size()), gone.vertexArrays.data());
    forget(textures, gone.textures);
    forget(buffers, gone.buffers);
    forget(vertexArrays, gone.vertexArrays);
}
}  // namespace

void Renderer::DrawFrame() {
    Gpu& g = *gpu_;
    FreeReleased(g.textureHandles, g.meshHandles, g.vaoHandles);
    stats_ = {};
    const int width = std::max(1, window_.drawableWidth()), height = std::max(1, window_.drawableHeight());
    const int quality = Application::qualityLevel();
    const int wantSamples = std::min(g.maxSamples, SamplesFor(quality, g.gpuName));

    // The scene may be drawn smaller than the window (a software GPU pays for every pixel) and
    // scaled up before the overlay, which is always drawn at the window's own size.
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(width * g.sceneScale)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(height * g.sceneScale)));

    // The frame buffers follow the window's size and the quality level.
    if (width != g.frameWidth || height != g.frameHeight || sceneWidth != g.sceneWidth || sceneHeight != g.sceneHeight ||
        wantSamples != g.frameSamples) {
        if (!g.frameFbo) {
            glGenFramebuffers(1, &g.frameFbo);
            glGenRenderbuffers(1, &g.frameColor);
            glGenRenderbuffers(1, &g.frameDepth);
            glGenFramebuffers(1, &g.resolveFbo);
            glGenTextures(1, &g.sceneTexture);
        }
        // Drawn into directly, it is unsized RGBA given as BGRA bytes: the driver keeps it in the
        // window's own byte order, which its fast path for stretching a picture to the window needs.
        // A multisampled colour is resolved into it, and a resolve needs the same format both sides.
        glBindTexture(GL_TEXTURE_2D, g.sceneTexture);
        if (wantSamples > 0) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sceneWidth, sceneHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        else glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sceneWidth, sceneHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, g.frameDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, wantSamples, GL_DEPTH_COMPONENT24, sceneWidth, sceneHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
        if (wantSamples > 0) {
            glBindRenderbuffer(GL_RENDERBUFFER, g.frameColor);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, wantSamples, GL_RGBA8, sceneWidth, sceneHeight);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, g.frameColor);
            glBindFramebuffer(GL_FRAMEBUFFER, g.resolveFbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.sceneTexture, 0);
            glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
        } else {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.sceneTexture, 0);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.frameDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("the frame buffer is incomplete");
        g.scaled = sceneWidth != width || sceneHeight != height;
        g.frameWidth = width, g.frameHeight = height, g.sceneWidth = sceneWidth, g.sceneHeight = sceneHeight, g.frameSamples = wantSamples;
    }

    // Effects move on the scaled clock, so a paused game freezes them.
    const float dt = Time::deltaTime();
    const float rateScale = quality <= 0 ? 0.5f : 1.0f;
    for (ParticleSystem* p : Registry<ParticleSystem>::All()) p->Simulate(dt, rateScale);
    for (TrailRenderer* t : Registry<TrailRenderer>::All()) t->Sample(Time::timePrecise());

    Camera* camera = Camera::main();
    const Environment& env = Environment::Current();
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
    glViewport(0, 0, sceneWidth, sceneHeight);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(env.skyHorizon.x, env.skyHorizon.y, env.skyHorizon.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (camera) {
        const Mat4 view = camera->ViewMatrix();
        const Mat4 proj = camera->ProjectionMatrix(static_cast<float>(sceneWidth) / static_cast<float>(sceneHeight));
        const Mat4 viewProj = proj * view;
        const Vec3 eye = camera->transform().position();
        const Frustum frustum = FrustumOf(viewProj);

        struct Item {
            MeshRenderer* renderer;
            float distance;
        };
        std::vector<Item> opaque, blended;
        for (MeshRenderer* r : Registry<MeshRenderer>::All()) {
            if (!r->enabled() || !r->mesh || !r->sharedMaterial) continue;
            const Mat4& model = r->transform().localToWorld();
            const MeshBounds b = BoundsOf(*r->mesh);
            const Vec3 centre = Vec3(model * Vec4(b.centre, 1));
            const float scale = MaxScale(r->transform().lossyScale());
            if (!SphereVisible(frustum, centre, b.radius * scale)) {
                ++stats_.culled;
                continue;
            }
            // Opaque things sort by their far edge, so that the big ones that hold the rest (walls,
            // stands) come last and most of their hidden pixels fail the depth test.
            const float d = glm::distance(centre, eye);
            (r->sharedMaterial->blended() ? blended : opaque).push_back({r, r->sharedMaterial->blended() ? d : d + b.radius * scale});
        }
        // Opaque front to back (fewer shaded pixels), blended back to front.
        std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
        std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
            const int oa = a.renderer->sharedMaterial->renderOrder, ob = b.renderer->sharedMaterial->renderOrder;
            return oa != ob ? oa < ob : a.distance > b.distance;
        });

        // Every picture the frame shows is on the GPU before anything is drawn or built: a painted
        // picture's pixels are freed as soon as it is uploaded, so they are never held while a
        // software GPU builds its code for the frame's programs, which is when memory peaks.
        for (const std::vector<Item>* items : {&opaque, &blended})
            for (const Item& i : *items) TextureHandle(i.renderer->sharedMaterial->mainTexture().get(), g.white, g.textureHandles, g.sceneTextureLimit);


        // Lights: the first directional one is the sun; point lights nearest first.
        Light* sun = nullptr;
        std::vector<Light*> points;
        for (Light* l : Registry<Light>::All()) {
            if (!l->enabled()) continue;
            if (l->type == LightType::Directional) {
                if (!sun) sun = l;
            } else {
                points.push_back(l);
            }
        }
        std::sort(points.begin(), points.end(), [&](Light* a, Light* b) {
            return glm::distance(a->transform().position(), eye) < glm::distance(b->transform().position(), eye);
        });
        if (points.size() > 4) points.resize(4);

        // The shadow map covers the stretch of the view nearest the eye, seen from the sun.
        const int shadowMode = sun && sun->shadows ? ShadowsFor(quality, g.gpuName) : 0;
        Mat4 lightViewProj(1);
        // A scene drawn at half size needs only a quarter of the texels for the same sharpness on
        // screen; on a software rasteriser a map of 1024 texels square also costs a quarter of the
        // frame in its drawing and reading, where one of 512 costs next to nothing.
        const int shadowSize = g.sceneScale >= 1 ? (quality >= 2 ? 2048 : 1024) : 512;
        if (shadowMode) {
            if (!g.shadowFbo || g.shadowSize != shadowSize) {
                if (!g.shadowFbo) glGenFramebuffers(1, &g.shadowFbo), glGenTextures(1, &g.shadowTexture);
                glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
                glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
                glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, g.shadowTexture, 0);
                glDrawBuffers(0, nullptr);
                glReadBuffer(GL_NONE);
                g.shadowSize = shadowSize;
            }
            const float reach = 9.0f;  // metres around the focus that take shadows
            const Vec3 focus = eye + camera->transform().forward() * (reach * 0.9f);
            const Quat sunRot = sun->transform().rotation();
            Mat4 lightView = MirroredView(focus - (sunRot * Forward()) * 40.0f, sunRot);
            // Snap the focus to whole texels, so that shadows do not shimmer as the camera moves.
            const float texel = 2 * reach / static_cast<float>(shadowSize);
            Vec4 origin = lightView * Vec4(0, 0, 0, 1);
            const Vec2 snap = glm::floor(Vec2(origin) / texel) * texel - Vec2(origin);
            lightView = glm::translate(Mat4(1), Vec3(snap, 0)) * lightView;
            lightViewProj = glm::ortho(-reach, reach, -reach, reach, 1.0f, 90.0f) * lightView;

            glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
            glViewport(0, 0, shadowSize, shadowSize);
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            glDisable(GL_BLEND);
            glDisable(GL_CULL_FACE);
            g.depth.Use();
            SetMatrix(g.depth["u_viewProj"], lightViewProj);
            const Frustum lightFrustum = FrustumOf(lightViewProj);
            for (MeshRenderer* r : Registry<MeshRenderer>::All()) {
                // A cutout surface (a chain-link fence, a net) is mostly holes, which the depth-only
                // pass would fill in: it would throw a solid slab of shadow. Its wires are finer than
                // a shadow texel anyway, so it throws none.
                if (!r->enabled() || !r->castShadows || !r->mesh || !r->sharedMaterial || r->sharedMaterial->blended() || r->sharedMaterial->cutout())
                    continue;
                const Mat4& model = r->transform().localToWorld();
                const MeshBounds b = BoundsOf(*r->mesh);
                const float scale = MaxScale(r->transform().lossyScale());
                if (!SphereVisible(lightFrustum, Vec3(model * Vec4(b.centre, 1)), b.radius * scale)) continue;
                if (!BindMesh(*r->mesh, g.scratch, g.meshHandles, g.vaoHandles)) continue;
                SetMatrix(g.depth["u_model"], model);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r->mesh->gpuIndexCount), GL_UNSIGNED_INT, nullptr);
                ++stats_.shadowCasters;
            }
            glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
            glViewport(0, 0, sceneWidth, sceneHeight);
        }

        // Lit surfaces share the frame's lights.
        const Vec3 sunDir = sun ? sun->transform().forward() : Vec3(0, -1, 0);
        const Vec3 sunColor = sun ? sun->color * sun->intensity : Vec3(0);
        std::array<Vec4, 4> pointPos{};
        std::array<Vec3, 4> pointColor{};
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float range = std::max(0.01f, points[i]->range);
            pointPos[i] = Vec4(points[i]->transform().position(), 1 / (range * range));
            pointColor[i] = points[i]->color * points[i]->intensity;
        }
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowMode ? g.shadowTexture : 0);
        glActiveTexture(GL_TEXTURE0);
        // Makes a surface program current, giving it the frame's camera and lights the first time
        // it is used in the frame (and building it the first time ever).
        const unsigned frame = ++g.frameNumber;
        auto useSurfaceProgram = [&](Program& p) {
            p.Use();
            if (p.frame == frame) return;
            p.frame = frame;
            SetMatrix(p["u_viewProj"], viewProj);
            glUniform1i(p["u_mainTex"], 0);
            if (&p == &g.unlit) return;
            glUniform3fv(p["u_eye"], 1, glm::value_ptr(eye));
            glUniform3fv(p["u_lightDir"], 1, glm::value_ptr(sunDir));
            glUniform3fv(p["u_lightColor"], 1, glm::value_ptr(sunColor));
            glUniform3fv(p["u_skyAmbient"], 1, glm::value_ptr(env.skyAmbient));
            glUniform3fv(p["u_groundAmbient"], 1, glm::value_ptr(env.groundAmbient));
            glUniform3fv(p["u_fogColor"], 1, glm::value_ptr(env.fogColor));
            glUniform2f(p["u_fog"], env.fogStart, env.fogEnd);
            if (!g.IsLit(&p)) return;
            SetMatrix(p["u_lightViewProj"], lightViewProj);
            glUniform4fv(p["u_pointPos"], 4, glm::value_ptr(pointPos[0]));
            glUniform3fv(p["u_pointColor"], 4, glm::value_ptr(pointColor[0]));
            glUniform1i(p["u_pointCount"], static_cast<GLint>(points.size()));
            glUniform1i(p["u_shadowMap"], 1);
            glUniform1f(p["u_shadowTexel"], 1.0f / static_cast<float>(shadowSize));
        };

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);  // the mirrored view turns counter-clockwise fronts clockwise

        // `shadows` picks the lit program: 0 none, 1 hard, 2 soft.
        auto useMaterial = [&](const Material& m, Program*& program, int shadows) {
            const bool lit = m.shading == Shading::Lit || m.shading == Shading::LitCutout;
            const bool flat = m.shading == Shading::Flat || m.shading == Shading::FlatCutout;
            const bool cutout = m.cutout();
            Program& p = lit ? g.lit[shadows] : flat ? g.flat : g.unlit;
            if (program != &p) useSurfaceProgram(p), program = &p;
            Vec4 colour = m.color();
            if (m.shading == Shading::Additive || m.shading == Shading::Particle) colour = m.GetColor("_TintColor") * 2.0f;
            glUniform4fv(p["u_color"], 1, glm::value_ptr(colour));
            glUniform4f(p["u_uvTransform"], m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y);
            glUniform1f(p["u_cutoff"], cutout ? 0.5f : m.shading == Shading::Transparent ? 0.004f : 0.0f);
            if (lit) glUniform1f(p["u_smoothness"], m.smoothness);
            if (lit || flat) glUniform1f(p["u_emission"], m.emission);
            glBindTexture(GL_TEXTURE_2D, TextureHandle(m.mainTexture().get(), g.white, g.textureHandles, g.sceneTextureLimit));
            if (m.doubleSided || cutout || m.blended()) glDisable(GL_CULL_FACE);
            else glEnable(GL_CULL_FACE);
            switch (m.shading) {
                case Shading::Additive:
                    glEnable(GL_BLEND), glBlendFunc(GL_SRC_ALPHA, GL_ONE), glDepthMask(GL_FALSE);
                    break;
                case Shading::Particle:
                case Shading::Transparent:
                    glEnable(GL_BLEND), glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA), glDepthMask(GL_FALSE);
                    break;
                default:
                    glDisable(GL_BLEND), glDepthMask(GL_TRUE);
            }
        };
        auto draw = [&](MeshRenderer& r, Program*& program) {
            const Material& m = *r.sharedMaterial;
            useMaterial(m, program, r.receiveShadows ? shadowMode : 0);
            const Mat4& model = r.transform().localToWorld();
            SetMatrix((*program)["u_model"], model);
            if (g.IsLit(program) || program == &g.flat)
                glUniformMatrix3fv((*program)["u_normalMatrix"], 1, GL_FALSE, glm::value_ptr(glm::transpose(glm::inverse(glm::mat3(model)))));
            if (!BindMesh(*r.mesh, g.scratch, g.meshHandles, g.vaoHandles)) return;
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.mesh->gpuIndexCount), GL_UNSIGNED_INT, nullptr);
            ++stats_.drawCalls;
        };
        Program* program = nullptr;
        // A software GPU rasterises what it was given only when it is flushed, while this thread
        // waits; handed over in parts, the opaque surfaces are filled on its threads while this
        // one still prepares the rest of the frame.
        const bool handOverInParts = g.software;
        for (std::size_t i = 0; i < opaque.size(); ++i) {
            draw(*opaque[i].renderer, program);
            if (handOverInParts && i + 1 == opaque.size() / 2) glFlush();
        }
        if (handOverInParts) glFlush();
        // The sky after the opaque surfaces, only where nothing was drawn (it sits at the far plane).
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        g.sky.Use();
        SetMatrix(g.sky["u_inverseViewProj"], glm::inverse(viewProj));
        glUniform3fv(g.sky["u_top"], 1, glm::value_ptr(env.skyTop));
        glUniform3fv(g.sky["u_horizon"], 1, glm::value_ptr(env.skyHorizon));
        glBindVertexArray(g.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats_.drawCalls;
        glDepthMask(GL_TRUE);
        program = nullptr;

        for (const Item& i : blended) draw(*i.renderer, program);

        // Particles and trails: geometry made on the CPU in world space each frame.
        const Vec3 right = camera->transform().right(), up = camera->transform().up();
        auto drawDynamic = [&](const Material& m) {
            if (g.dynamic.indices.empty()) return;
            useMaterial(m, program, 0);
            SetMatrix((*program)["u_model"], Mat4(1));
            if (g.IsLit(program)) glUniformMatrix3fv((*program)["u_normalMatrix"], 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
            FillVertices(g.dynamic, g.scratch);
            glBindVertexArray(g.dynamicVao);
            glBindBuffer(GL_ARRAY_BUFFER, g.dynamicVbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.scratch.size() * sizeof(float)), g.scratch.data(), GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.dynamic.indices.size() * sizeof(std::uint32_t)), g.dynamic.indices.data(), GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.dynamic.indices.size()), GL_UNSIGNED_INT, nullptr);
            ++stats_.drawCalls;
        };
        auto clearDynamic = [&] {
            g.dynamic.positions.clear(), g.dynamic.normals.clear(), g.dynamic.uvs.clear(), g.dynamic.colors.clear(), g.dynamic.indices.clear();
        };
        for (TrailRenderer* t : Registry<TrailRenderer>::All()) {
            if (!t->enabled() || !t->sharedMaterial) continue;
            clearDynamic();
            t->BuildGeometry(eye, Time::timePrecise(), g.dynamic);
            drawDynamic(*t->sharedMaterial);
        }
        for (ParticleSystem* p : Registry<ParticleSystem>::All()) {
            if (!p->material || p->particleCount() == 0) continue;
            clearDynamic();
            p->BuildGeometry(right, up, g.dynamic);
            stats_.particles += static_cast<int>(p->particleCount());
            drawDynamic(*p->material);
        }
        glFrontFace(GL_CCW);
    }

    // The overlay lists are all made first: a source may remove itself while building.
    const std::vector<OverlaySource*> sources = Overlays();
    g.overlayLists.resize(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        g.overlayLists[i].Clear();
        sources[i]->BuildOverlay(g.overlayLists[i], width, height);
    }

    if (g.scaled) {
        // The smaller scene loses its samples (if it has any) at its own size, then is stretched
        // straight over the window's back buffer, and the overlay goes on top at the window's size.
        if (g.frameSamples > 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, g.frameFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.resolveFbo);
            glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, sceneWidth, sceneHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        ComposeScaled(0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
        DrawOverlays();
        // Resolve the samples straight into the window's back buffer.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.frameFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::ComposeScaled(unsigned target) {
    Gpu& g = *gpu_;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, g.frameWidth, g.frameHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    g.stretch.Use();
    glUniform1i(g.stretch["u_mainTex"], 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.sceneTexture);
    glBindVertexArray(g.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    DrawOverlays();
}

// The overlay: pixels, origin bottom-left, in the order the sources were added.
void Renderer::DrawOverlays() {
    Gpu& g = *gpu_;
    const int width = g.frameWidth, height = g.frameHeight;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    g.overlay.Use();
    glUniform2f(g.overlay["u_screen"], static_cast<float>(width), static_cast<float>(height));
    glUniform1i(g.overlay["u_mainTex"], 0);
    glBindVertexArray(g.overlayVao);
    for (const OverlayList& list : g.overlayLists) {
        if (list.indices.empty()) continue;
        glBindBuffer(GL_ARRAY_BUFFER, g.overlayVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(OverlayVertex)), list.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(), GL_STREAM_DRAW);
        for (const OverlayBatch& b : list.batches) {
            if (b.indexCount == 0 || b.firstIndex + b.indexCount > list.indices.size()) continue;
            if (b.clip) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<GLint>(b.clipRect.x), static_cast<GLint>(b.clipRect.y), static_cast<GLsizei>(std::max(0.0f, b.clipRect.z)),
                          static_cast<GLsizei>(std::max(0.0f, b.clipRect.w)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, TextureHandle(b.texture.get(), g.white, g.textureHandles));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(b.firstIndex) * sizeof(std::uint32_t)));
            ++stats_.drawCalls;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

std::vector<unsigned char> Renderer::ReadFrame(int& width, int& height) {
    Gpu& g = *gpu_;
    width = g.frameWidth, height = g.frameHeight;
    if (!g.frameFbo || width <= 0 || height <= 0) {
        width = height = 0;
        return {};
    }
    if (g.scaled) {
        if (!g.presentFbo || g.presentWidth != width || g.presentHeight != height) {
            if (!g.presentFbo) glGenFramebuffers(1, &g.presentFbo), glGenRenderbuffers(1, &g.presentColor);
            glBindRenderbuffer(GL_RENDERBUFFER, g.presentColor);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, g.presentFbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, g.presentColor);
            g.presentWidth = width, g.presentHeight = height;
        }
        const int drawCalls = stats_.drawCalls;
        ComposeScaled(g.presentFbo);
        stats_.drawCalls = drawCalls;  // reading back is not part of the frame
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.presentFbo);
    } else if (g.frameSamples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.frameFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.resolveFbo);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.resolveFbo);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.frameFbo);
    }
    std::vector<unsigned char> rows(static_cast<std::size_t>(width) * height * 4), flipped(rows.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<std::size_t>(height - 1 - y) * stride, stride, flipped.data() + static_cast<std::size_t>(y) * stride);
    // The picture is opaque whatever the blending left in the alpha channel.
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return flipped;
}

bool Renderer::WritePng(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    const auto pixels = ReadFrame(w, h);
    if (pixels.empty()) {
        error = "no frame has been drawn";
        return false;
    }
    if (!WritePngFile(path, w, h, pixels)) {
        error = "cannot write \"" + path + "\"";
        return false;
    }
    return true;
}

}  // namespace hf
