#include "platform/render/Renderer.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Culling.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuUploads.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PngWriter.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Window.h"

#include <epoxy/gl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace hf {
namespace {

Renderer* current = nullptr;

std::vector<OverlaySource*>& Overlays() {
    static std::vector<OverlaySource*> o;
    return o;
}

void SetMatrix(GLint location, const Mat4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m)); }

void SetLinearClampedFilter() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

struct Renderer::Gpu {
    DeviceProfile profile;
    // The lit surfaces' program for each kind of shadow: none, hard, soft.
    GlProgram lit[3] = {GlProgram("lit"), GlProgram("lit-hard-shadows"), GlProgram("lit-soft-shadows")};
    GlProgram flat{"flat"}, unlit{"unlit"}, depth{"depth"}, sky{"sky"}, overlay{"overlay"}, stretch{"stretch"};
    bool IsLit(const GlProgram* p) const { return p >= &lit[0] && p <= &lit[2]; }
    unsigned frameNumber = 0;
    GLuint white = 0;
    GLuint emptyVao = 0;
    GLuint dynamicVao = 0, dynamicVbo = 0, dynamicIbo = 0;
    GLuint overlayVao = 0, overlayVbo = 0, overlayIbo = 0;
    // The scene: colour and depth at the scene's resolution. Multisampled, its colour is resolved into
    // `sceneTexture`; without samples it is drawn straight into that texture.
    GLuint frameFbo = 0, frameColor = 0, frameDepth = 0;
    GLuint resolveFbo = 0, sceneTexture = 0;
    int sceneWidth = 0, sceneHeight = 0, frameSamples = -1;
    int frameWidth = 0, frameHeight = 0;
    bool scaled = false;
    GLuint shadowFbo = 0, shadowTexture = 0;
    int shadowSize = 0;
    std::vector<float> scratch;
    Mesh dynamic;
    std::vector<OverlayList> overlayLists;  // the last frame's, one for each source, kept for reading back
    GpuHandles owned;                       // freed with the renderer
};

struct Renderer::FrameView {
    Mat4 viewProj{1};
    Vec3 eye{0};
    Vec3 forward{0}, right{0}, up{0};
    const Environment* env = nullptr;
    struct Item {
        MeshRenderer* renderer;
        float distance;
    };
    std::vector<Item> opaque, cutout, blended;
    Light* sun = nullptr;
    std::vector<Light*> points;  // nearest first, at most four
    int shadows = 0;             // the kind the lit surfaces receive: 0 none, 1 hard, 2 soft
    Mat4 lightViewProj{1};
    float shadowTexel = 0;  // the side of one shadow map texel, in the map's coordinates
    unsigned frame = 0;
    GlProgram* program = nullptr;  // the surface program in use
};

Renderer* Renderer::Current() { return current; }
float Renderer::sceneScale() const {
    const Gpu& g = *gpu_;
    return g.frameWidth > 0 ? static_cast<float>(g.sceneWidth) / static_cast<float>(g.frameWidth) : g.profile.sceneScale;
}
const DeviceProfile& Renderer::profile() const { return gpu_->profile; }

void Renderer::AddOverlay(OverlaySource* source) {
    if (std::find(Overlays().begin(), Overlays().end(), source) == Overlays().end()) Overlays().push_back(source);
}
void Renderer::RemoveOverlay(OverlaySource* source) { std::erase(Overlays(), source); }

Renderer::Renderer(Window& window) : gpu_(std::make_unique<Gpu>()), window_(window) {
    current = this;
    BeginGpuGeneration();
    Gpu& g = *gpu_;
    GLint maxSamples = 4;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const char* gpuName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    g.profile = DeviceProfile::For(gpuName ? gpuName : "", maxSamples);
#ifdef __GLIBC__
    // A software GPU's shader compiler takes and frees blocks of hundreds of KiB for every program
    // it builds. glibc raises its mmap threshold to the biggest block freed so far, after which
    // such blocks stay in the heap, scattered among live ones, and count towards the peak: a fixed
    // threshold hands them back as soon as they are freed (about 1 MiB of the scene's peak). It
    // sits above the rasteriser's 64 KiB blocks, which come and go every frame.
    if (g.profile.pinMmapThreshold) mallopt(M_MMAP_THRESHOLD, 128 * 1024);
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
    MeshVertexLayout();

    glGenVertexArrays(1, &g.overlayVao);
    glGenBuffers(1, &g.overlayVbo);
    glGenBuffers(1, &g.overlayIbo);
    glBindVertexArray(g.overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.overlayVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.overlayIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<const void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);

    window.SetPainter([this] { DrawFrame(); });
}

Renderer::~Renderer() {
    window_.SetPainter(nullptr);
    Gpu& g = *gpu_;
    auto count = [](const std::vector<GLuint>& v) { return static_cast<GLsizei>(v.size()); };
    if (!g.owned.textures.empty()) glDeleteTextures(count(g.owned.textures), g.owned.textures.data());
    if (!g.owned.buffers.empty()) glDeleteBuffers(count(g.owned.buffers), g.owned.buffers.data());
    if (!g.owned.vertexArrays.empty()) glDeleteVertexArrays(count(g.owned.vertexArrays), g.owned.vertexArrays.data());
    glDeleteFramebuffers(1, &g.frameFbo);
    glDeleteFramebuffers(1, &g.resolveFbo);
    glDeleteFramebuffers(1, &g.shadowFbo);
    glDeleteRenderbuffers(1, &g.frameColor);
    glDeleteRenderbuffers(1, &g.frameDepth);
    glDeleteTextures(1, &g.sceneTexture);
    glDeleteTextures(1, &g.shadowTexture);
    glDeleteTextures(1, &g.white);
    if (current == this) current = nullptr;
}

// One frame, pass by pass. The scene may be drawn smaller than the window (see DeviceProfile) and is
// stretched up before the overlay, which is always drawn at the window's own size.
void Renderer::DrawFrame() {
    Gpu& g = *gpu_;
    DeleteReleased(g.owned);
    stats_ = {};
    const int width = std::max(1, window_.drawableWidth()), height = std::max(1, window_.drawableHeight());
    const int quality = Application::qualityLevel();
    ResizeTargets(width, height, g.profile.Samples(quality));
    AdvanceEffects(quality);

    FrameView view;
    view.env = &Environment::Current();
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
    glViewport(0, 0, g.sceneWidth, g.sceneHeight);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(view.env->skyHorizon.x, view.env->skyHorizon.y, view.env->skyHorizon.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (Camera* camera = Camera::main()) {
        const Mat4 proj = camera->ProjectionMatrix(static_cast<float>(g.sceneWidth) / static_cast<float>(g.sceneHeight));
        view.viewProj = proj * camera->ViewMatrix();
        view.eye = camera->transform().position();
        view.forward = camera->transform().forward();
        view.right = camera->transform().right(), view.up = camera->transform().up();
        CollectVisible(view);
        GatherLights(view);
        ShadowPass(view, quality);
        OpaquePass(view);
        CutoutPass(view);
        SkyPass(view);
        BlendedPass(view);
        ParticleAndTrailPass(view);
        glFrontFace(GL_CCW);
    }
    BuildOverlays();
    Present();
}

void Renderer::ResizeTargets(int width, int height, int samples) {
    Gpu& g = *gpu_;
    const float scale = g.profile.SceneScaleAt(width, height);
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    if (width == g.frameWidth && height == g.frameHeight && sceneWidth == g.sceneWidth && sceneHeight == g.sceneHeight &&
        samples == g.frameSamples)
        return;
    if (!g.frameFbo) {
        glGenFramebuffers(1, &g.frameFbo);
        glGenRenderbuffers(1, &g.frameColor);
        glGenRenderbuffers(1, &g.frameDepth);
        glGenFramebuffers(1, &g.resolveFbo);
        glGenTextures(1, &g.sceneTexture);
    }
    // A sized RGBA8 picture, whatever the samples: left unsized with BGRA bytes, llvmpipe keeps it
    // in the window's byte order, and its fast path for stretching it to the window then swaps red
    // and blue in some 64-pixel tiles and not in others.
    glBindTexture(GL_TEXTURE_2D, g.sceneTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sceneWidth, sceneHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetLinearClampedFilter();
    glBindRenderbuffer(GL_RENDERBUFFER, g.frameDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, sceneWidth, sceneHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
    if (samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, g.frameColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, sceneWidth, sceneHeight);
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
    g.frameWidth = width, g.frameHeight = height, g.sceneWidth = sceneWidth, g.sceneHeight = sceneHeight, g.frameSamples = samples;
}

void Renderer::AdvanceEffects(int quality) {
    // Effects move on the scaled clock, so a paused game freezes them.
    const float dt = Time::deltaTime();
    const float rateScale = quality <= 0 ? 0.5f : 1.0f;
    for (ParticleSystem* p : Registry<ParticleSystem>::All()) p->Simulate(dt, rateScale);
    for (TrailRenderer* t : Registry<TrailRenderer>::All()) t->Sample(Time::timePrecise());
}

void Renderer::CollectVisible(FrameView& view) {
    Gpu& g = *gpu_;
    const Frustum frustum = Frustum::Of(view.viewProj);
    for (MeshRenderer* r : Registry<MeshRenderer>::All()) {
        if (!r->enabled() || !r->mesh || !r->sharedMaterial) continue;
        const BoundingSphere b = WorldBounds(*r);
        if (!frustum.SphereVisible(b.centre, b.radius)) {
            ++stats_.culled;
            continue;
        }
        const Material& m = *r->sharedMaterial;
        const float d = glm::distance(b.centre, view.eye);
        // Solid things sort by their far edge, so that the big ones that hold the rest (walls,
        // stands) come last and most of their hidden pixels fail the depth test.
        if (m.blended())
            view.blended.push_back({r, d});
        else
            (m.cutout() ? view.cutout : view.opaque).push_back({r, d + b.radius});
    }
    // Solid surfaces front to back (fewer shaded pixels), blended ones back to front.
    auto nearFirst = [](const FrameView::Item& a, const FrameView::Item& b) { return a.distance < b.distance; };
    std::sort(view.opaque.begin(), view.opaque.end(), nearFirst);
    std::sort(view.cutout.begin(), view.cutout.end(), nearFirst);
    std::sort(view.blended.begin(), view.blended.end(), [](const FrameView::Item& a, const FrameView::Item& b) {
        const int oa = a.renderer->sharedMaterial->renderOrder, ob = b.renderer->sharedMaterial->renderOrder;
        return oa != ob ? oa < ob : a.distance > b.distance;
    });
    // Every picture the frame shows is on the GPU before anything is drawn or built: a painted
    // picture's pixels are freed as soon as it is uploaded, so they are never held while a
    // software GPU builds its code for the frame's programs, which is when memory peaks.
    for (const auto* items : {&view.opaque, &view.cutout, &view.blended})
        for (const FrameView::Item& i : *items)
            TextureHandle(i.renderer->sharedMaterial->mainTexture().get(), g.white, g.owned, g.profile.sceneTextureLimit);
}

void Renderer::GatherLights(FrameView& view) {
    // The first directional light is the sun; point lights nearest first.
    for (Light* l : Registry<Light>::All()) {
        if (!l->enabled()) continue;
        if (l->type == LightType::Directional) {
            if (!view.sun) view.sun = l;
        } else {
            view.points.push_back(l);
        }
    }
    const Vec3 eye = view.eye;
    std::sort(view.points.begin(), view.points.end(), [&](Light* a, Light* b) {
        return glm::distance(a->transform().position(), eye) < glm::distance(b->transform().position(), eye);
    });
    if (view.points.size() > 4) view.points.resize(4);
}

// The sun's depth over the stretch of the view nearest the eye.
void Renderer::ShadowPass(FrameView& view, int quality) {
    Gpu& g = *gpu_;
    view.shadows = view.sun && view.sun->shadows ? g.profile.Shadows(quality) : 0;
    const int shadowSize = g.profile.ShadowMapSize(quality);
    view.shadowTexel = 1.0f / static_cast<float>(shadowSize);
    if (view.shadows) {
        if (!g.shadowFbo || g.shadowSize != shadowSize) {
            if (!g.shadowFbo) glGenFramebuffers(1, &g.shadowFbo), glGenTextures(1, &g.shadowTexture);
            glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
            SetLinearClampedFilter();
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, g.shadowTexture, 0);
            glDrawBuffers(0, nullptr);
            glReadBuffer(GL_NONE);
            g.shadowSize = shadowSize;
        }
        const float reach = 9.0f;  // metres around the focus that take shadows
        const Vec3 focus = view.eye + view.forward * (reach * 0.9f);
        const Quat sunRot = view.sun->transform().rotation();
        Mat4 lightView = MirroredView(focus - (sunRot * Forward()) * 40.0f, sunRot);
        // Snap the focus to whole texels, so that shadows do not shimmer as the camera moves.
        const float texel = 2 * reach / static_cast<float>(shadowSize);
        Vec4 origin = lightView * Vec4(0, 0, 0, 1);
        const Vec2 snap = glm::floor(Vec2(origin) / texel) * texel - Vec2(origin);
        lightView = glm::translate(Mat4(1), Vec3(snap, 0)) * lightView;
        view.lightViewProj = glm::ortho(-reach, reach, -reach, reach, 1.0f, 90.0f) * lightView;

        glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
        glViewport(0, 0, shadowSize, shadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        g.depth.Use();
        SetMatrix(g.depth.uniforms().viewProj, view.lightViewProj);
        const Frustum lightFrustum = Frustum::Of(view.lightViewProj);
        for (MeshRenderer* r : Registry<MeshRenderer>::All()) {
            // A cutout surface (a chain-link fence, a net) is mostly holes, which the depth-only
            // pass would fill in: it would throw a solid slab of shadow. Its wires are finer than
            // a shadow texel anyway, so it throws none.
            if (!r->enabled() || !r->castShadows || !r->mesh || !r->sharedMaterial || r->sharedMaterial->blended() ||
                r->sharedMaterial->cutout())
                continue;
            const BoundingSphere b = WorldBounds(*r);
            if (!lightFrustum.SphereVisible(b.centre, b.radius)) continue;
            if (!BindMesh(*r->mesh, g.scratch, g.owned)) continue;
            SetMatrix(g.depth.uniforms().model, r->transform().localToWorld());
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r->mesh->gpuIndexCount), GL_UNSIGNED_INT, nullptr);
            ++stats_.shadowCasters;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
        glViewport(0, 0, g.sceneWidth, g.sceneHeight);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, view.shadows ? g.shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);
}

// Gives a surface program the frame's camera and lights the first time it is used in the frame.
void Renderer::UseSurfaceProgram(GlProgram& p, FrameView& view) {
    Gpu& g = *gpu_;
    p.Use();
    view.program = &p;
    if (p.frame == view.frame) return;
    p.frame = view.frame;
    const UniformLocations& u = p.uniforms();
    const Environment& env = *view.env;
    SetMatrix(u.viewProj, view.viewProj);
    glUniform1i(u.mainTex, 0);
    if (&p == &g.unlit) return;
    const Vec3 sunDir = view.sun ? view.sun->transform().forward() : Vec3(0, -1, 0);
    const Vec3 sunColor = view.sun ? view.sun->color * view.sun->intensity : Vec3(0);
    glUniform3fv(u.eye, 1, glm::value_ptr(view.eye));
    glUniform3fv(u.lightDir, 1, glm::value_ptr(sunDir));
    glUniform3fv(u.lightColor, 1, glm::value_ptr(sunColor));
    glUniform3fv(u.skyAmbient, 1, glm::value_ptr(env.skyAmbient));
    glUniform3fv(u.groundAmbient, 1, glm::value_ptr(env.groundAmbient));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(env.fogColor));
    glUniform2f(u.fog, env.fogStart, env.fogEnd);
    if (!g.IsLit(&p)) return;
    std::array<Vec4, 4> pointPos{};
    std::array<Vec3, 4> pointColor{};
    for (std::size_t i = 0; i < view.points.size(); ++i) {
        const Light& l = *view.points[i];
        const float range = std::max(0.01f, l.range);
        pointPos[i] = Vec4(l.transform().position(), 1 / (range * range));
        pointColor[i] = l.color * l.intensity;
    }
    SetMatrix(u.lightViewProj, view.lightViewProj);
    glUniform4fv(u.pointPos, 4, glm::value_ptr(pointPos[0]));
    glUniform3fv(u.pointColor, 4, glm::value_ptr(pointColor[0]));
    glUniform1i(u.pointCount, static_cast<GLint>(view.points.size()));
    glUniform1i(u.shadowMap, 1);
    glUniform1f(u.shadowTexel, view.shadowTexel);
}

void Renderer::UseMaterial(const Material& m, FrameView& view, int shadows) {
    Gpu& g = *gpu_;
    const bool lit = m.shading == Shading::Lit || m.shading == Shading::LitCutout;
    const bool flat = m.shading == Shading::Flat || m.shading == Shading::FlatCutout;
    const bool cutout = m.cutout();
    GlProgram& p = lit ? g.lit[shadows] : flat ? g.flat : g.unlit;
    if (view.program != &p) UseSurfaceProgram(p, view);
    const UniformLocations& u = p.uniforms();
    Vec4 colour = m.color();
    if (m.shading == Shading::Additive || m.shading == Shading::Particle) colour = m.GetColor("_TintColor") * 2.0f;
    glUniform4fv(u.color, 1, glm::value_ptr(colour));
    glUniform4f(u.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y);
    glUniform1f(u.cutoff, cutout ? 0.5f : m.shading == Shading::Transparent ? 0.004f : 0.0f);
    if (lit) glUniform1f(u.smoothness, m.smoothness);
    if (lit || flat) glUniform1f(u.emission, m.emission);
    glBindTexture(GL_TEXTURE_2D, TextureHandle(m.mainTexture().get(), g.white, g.owned, g.profile.sceneTextureLimit));
    if (m.doubleSided || cutout || m.blended())
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    switch (m.shading) {
        case Shading::Additive: glEnable(GL_BLEND), glBlendFunc(GL_SRC_ALPHA, GL_ONE), glDepthMask(GL_FALSE); break;
        case Shading::Particle:
        case Shading::Transparent:
            glEnable(GL_BLEND), glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA),
                glDepthMask(GL_FALSE);
            break;
        default: glDisable(GL_BLEND), glDepthMask(GL_TRUE);
    }
}

void Renderer::DrawSurface(MeshRenderer& r, FrameView& view) {
    Gpu& g = *gpu_;
    UseMaterial(*r.sharedMaterial, view, r.receiveShadows ? view.shadows : 0);
    const UniformLocations& u = view.program->uniforms();
    const Mat4& model = r.transform().localToWorld();
    SetMatrix(u.model, model);
    if (g.IsLit(view.program) || view.program == &g.flat)
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::transpose(glm::inverse(glm::mat3(model)))));
    if (!BindMesh(*r.mesh, g.scratch, g.owned)) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.mesh->gpuIndexCount), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
}

void Renderer::OpaquePass(FrameView& view) {
    Gpu& g = *gpu_;
    view.frame = ++g.frameNumber;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the mirrored view turns counter-clockwise fronts clockwise
    for (std::size_t i = 0; i < view.opaque.size(); ++i) {
        DrawSurface(*view.opaque[i].renderer, view);
        if (g.profile.flushOpaqueInParts && i + 1 == view.opaque.size() / 2) glFlush();
    }
}

// Nets and fences after the solid surfaces: their pixels are dropped in the shader, which keeps a
// rasteriser from rejecting what lies behind them early, so they come where most of it is covered.
void Renderer::CutoutPass(FrameView& view) {
    for (const FrameView::Item& i : view.cutout) DrawSurface(*i.renderer, view);
    if (gpu_->profile.flushOpaqueInParts) glFlush();
}

// The sky after the solid surfaces, only where nothing was drawn (it sits at the far plane).
void Renderer::SkyPass(FrameView& view) {
    Gpu& g = *gpu_;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    g.sky.Use();
    const UniformLocations& u = g.sky.uniforms();
    SetMatrix(u.inverseViewProj, glm::inverse(view.viewProj));
    glUniform3fv(u.skyTop, 1, glm::value_ptr(view.env->skyTop));
    glUniform3fv(u.skyHorizon, 1, glm::value_ptr(view.env->skyHorizon));
    glBindVertexArray(g.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    view.program = nullptr;
}

void Renderer::BlendedPass(FrameView& view) {
    for (const FrameView::Item& i : view.blended) DrawSurface(*i.renderer, view);
}

// Geometry made on the CPU in world space each frame, unlit and unshadowed.
void Renderer::DrawDynamic(const Material& m, FrameView& view) {
    Gpu& g = *gpu_;
    if (g.dynamic.indices.empty()) return;
    UseMaterial(m, view, 0);
    const UniformLocations& u = view.program->uniforms();
    SetMatrix(u.model, Mat4(1));
    if (g.IsLit(view.program)) glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
    FillVertices(g.dynamic, g.scratch);
    glBindVertexArray(g.dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.dynamicVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.scratch.size() * sizeof(float)), g.scratch.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.dynamic.indices.size() * sizeof(std::uint32_t)),
                 g.dynamic.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.dynamic.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
}

void Renderer::ParticleAndTrailPass(FrameView& view) {
    Gpu& g = *gpu_;
    auto clearDynamic = [&] {
        g.dynamic.positions.clear(), g.dynamic.normals.clear(), g.dynamic.uvs.clear(), g.dynamic.colors.clear(), g.dynamic.indices.clear();
    };
    for (TrailRenderer* t : Registry<TrailRenderer>::All()) {
        if (!t->enabled() || !t->sharedMaterial) continue;
        clearDynamic();
        t->BuildGeometry(view.eye, Time::timePrecise(), g.dynamic);
        DrawDynamic(*t->sharedMaterial, view);
    }
    for (ParticleSystem* p : Registry<ParticleSystem>::All()) {
        if (!p->material || p->particleCount() == 0) continue;
        clearDynamic();
        p->BuildGeometry(view.right, view.up, g.dynamic);
        stats_.particles += static_cast<int>(p->particleCount());
        DrawDynamic(*p->material, view);
    }
}

void Renderer::BuildOverlays() {
    Gpu& g = *gpu_;
    // The lists are all made first: a source may remove itself while building.
    const std::vector<OverlaySource*> sources = Overlays();
    g.overlayLists.resize(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        g.overlayLists[i].Clear();
        sources[i]->BuildOverlay(g.overlayLists[i], g.frameWidth, g.frameHeight);
    }
}

void Renderer::Present() {
    Gpu& g = *gpu_;
    if (g.scaled) {
        // The smaller scene loses its samples (if it has any) at its own size; the overlay is drawn
        // on the window after the stretch, at the window's size.
        if (g.frameSamples > 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, g.frameFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.resolveFbo);
            glBlitFramebuffer(0, 0, g.sceneWidth, g.sceneHeight, 0, 0, g.sceneWidth, g.sceneHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
        UiPass();
    }
    ComposeOnWindow();
}

void Renderer::ComposeOnWindow() {
    Gpu& g = *gpu_;
    if (g.scaled) {
        StretchPass();
    } else {
        // Resolves the samples (if any) straight into the window's back buffer.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.frameFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, g.frameWidth, g.frameHeight, 0, 0, g.frameWidth, g.frameHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::StretchPass() {
    Gpu& g = *gpu_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, g.frameWidth, g.frameHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    g.stretch.Use();
    glUniform1i(g.stretch.uniforms().mainTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.sceneTexture);
    glBindVertexArray(g.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    UiPass();
}

void Renderer::UiPass() {
    Gpu& g = *gpu_;
    const int width = g.frameWidth, height = g.frameHeight;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    g.overlay.Use();
    glUniform2f(g.overlay.uniforms().screen, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(g.overlay.uniforms().mainTex, 0);
    glBindVertexArray(g.overlayVao);
    for (const OverlayList& list : g.overlayLists) {
        if (list.indices.empty()) continue;
        glBindBuffer(GL_ARRAY_BUFFER, g.overlayVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(OverlayVertex)), list.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                     GL_STREAM_DRAW);
        for (const OverlayBatch& b : list.batches) {
            if (b.indexCount == 0 || b.firstIndex + b.indexCount > list.indices.size()) continue;
            if (b.clip) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<GLint>(b.clipRect.x), static_cast<GLint>(b.clipRect.y),
                          static_cast<GLsizei>(std::max(0.0f, b.clipRect.z)), static_cast<GLsizei>(std::max(0.0f, b.clipRect.w)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, TextureHandle(b.texture.get(), g.white, g.owned));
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
    if (!g.frameFbo) {
        width = height = 0;
        return {};
    }
    // The last frame is composed on the window's back buffer again, by the very steps that
    // presented it, and read from there: the picture is the one the player saw, driver and all.
    const int drawCalls = stats_.drawCalls;
    ComposeOnWindow();
    stats_.drawCalls = drawCalls;  // reading back is not part of the frame
    return window_.ReadPixels(width, height);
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
