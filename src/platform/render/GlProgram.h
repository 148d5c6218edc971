#pragma once
// One of the renderer's shader programs on the GPU, with the location of every uniform it may be
// given looked up once, when it is linked. A uniform the program does not use reads as -1, which GL
// ignores, so a pass sets what it has without asking which program it holds.
//
// A program is built on first use: one a frame never draws with costs nothing, where each built one
// holds a software GPU's compiled code and the compiler's copy of it (over a MiB a program on
// llvmpipe). Only the thread that owns the GL context may use one.
namespace hf {

struct UniformLocations {
    int model = -1, viewProj = -1, normalMatrix = -1, uvTransform = -1;
    int mainTex = -1, color = -1, cutoff = -1;
    int eye = -1, lightDir = -1, lightColor = -1, skyAmbient = -1, groundAmbient = -1, fogColor = -1, fog = -1;
    int smoothness = -1, emission = -1;
    int lightViewProj = -1, shadowMap = -1, shadowTexel = -1;
    int pointPos = -1, pointColor = -1, pointCount = -1;
    int inverseViewProj = -1, skyTop = -1, skyHorizon = -1;  // the sky
    int screen = -1;                                         // the overlay
};

class GlProgram {
public:
    // `name` is one of shaders::All().
    explicit GlProgram(const char* name) : name_(name) {}
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Makes it the current program, building it the first time.
    void Use();
    const UniformLocations& uniforms() const { return uniforms_; }

    // The frame whose shared uniforms (camera, lights) the program holds, so that a pass gives
    // them once a frame however often it switches programs.
    unsigned frame = 0;

private:
    void Build();
    const char* name_;
    unsigned id_ = 0;
    UniformLocations uniforms_;
};

}  // namespace hf
