/*
 * Compiles and links a named shader pair on first Use and records its uniform locations. Build
 * fetches the sources by name, compiles both stages, links them, then looks the uniforms up.
 * Failures are only logged and do not stop the build. Use, and the destructor of a built program,
 * call GL and need the context current.
 */
#include "platform/render/GlProgram.h"

#include "platform/core/Log.h"
#include "platform/render/shaders/Shaders.h"

#include <epoxy/gl.h>

#include <string>
#include <string_view>

namespace hf {
namespace {

// Logs a stage's or a program's build log when its status says it failed.
template <class GetStatus, class GetLog>
void ReportFailure(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, const char* verb, std::string_view name) {
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok) return;
    // A log longer than 2047 characters is cut to fit, with its closing zero.
    char log[2048] = {};
    getLog(object, static_cast<GLsizei>(sizeof log), nullptr, log);
    Log::Error("shader \"{}\" does not {}: {}", name, verb, log);
}

GLuint CompileStage(GLenum stage, std::string_view body, std::string_view name) {
    const std::string source = shaders::Source(body, shaders::Dialect::Glsl330);
    // `text` points into `source`, which must live until glShaderSource has copied it.
    const char* text = source.c_str();
    const GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    ReportFailure(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "compile", name);
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    // A program that was never used has id 0 and makes no GL call here.
    if (id_) glDeleteProgram(id_);
}

void GlProgram::Use() {
    // A program that failed to compile or link still has a non-zero id, so it is not built and
    // logged again at each Use.
    if (!id_) Build();
    glUseProgram(id_);
}

void GlProgram::Build() {
    const auto& source = shaders::Get(name_);
    const GLuint vs = CompileStage(GL_VERTEX_SHADER, source.vertex, name_), fs = CompileStage(GL_FRAGMENT_SHADER, source.fragment, name_);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    ReportFailure(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "link", name_);
    // Detached, the stages are freed now rather than with the program: the linked program has all
    // it needs, and an attached stage keeps its own compiled copy alive.
    glDetachShader(id_, vs);
    glDetachShader(id_, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);

    // Linking fixes the locations, so the lookups must follow glLinkProgram; after a failed link
    // they all read -1.
    auto at = [this](const char* uniform) { return glGetUniformLocation(id_, uniform); };
    UniformLocations& u = uniforms_;
    u.model = at("u_model"), u.viewProj = at("u_viewProj"), u.normalMatrix = at("u_normalMatrix"), u.uvTransform = at("u_uvTransform");
    u.mainTex = at("u_mainTex"), u.color = at("u_color"), u.cutoff = at("u_cutoff");
    u.eye = at("u_eye"), u.lightDir = at("u_lightDir"), u.lightColor = at("u_lightColor");
    u.skyAmbient = at("u_skyAmbient"), u.groundAmbient = at("u_groundAmbient"), u.fogColor = at("u_fogColor"), u.fog = at("u_fog");
    u.smoothness = at("u_smoothness"), u.emission = at("u_emission");
    u.lightViewProj = at("u_lightViewProj"), u.shadowMap = at("u_shadowMap"), u.shadowTexel = at("u_shadowTexel");
    u.pointPos = at("u_pointPos"), u.pointColor = at("u_pointColor"), u.pointCount = at("u_pointCount");
    // The sky's colours are called u_top and u_horizon in the shader, unlike their fields here.
    u.inverseViewProj = at("u_inverseViewProj"), u.skyTop = at("u_top"), u.skyHorizon = at("u_horizon");
    u.screen = at("u_screen");
}

}  // namespace hf
