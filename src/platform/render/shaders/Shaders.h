#pragma once
// The renderer's shaders. Each body is written in the common part of GLSL 330 core and GLSL ES 300,
// so that only the first line differs between the desktop and a phone: Source() puts it and the
// shared precision lines in front.
#include <string>
#include <string_view>
#include <vector>

namespace hf::shaders {

struct Program {
    std::string_view name;
    std::string_view vertex;  // bodies, without the #version line
    std::string_view fragment;
};

enum class Dialect { Glsl330, Essl300 };

// Every program the renderer uses.
const std::vector<Program>& All();
const Program& Get(std::string_view name);
// The full source of one stage for a dialect.
std::string Source(std::string_view body, Dialect dialect);

}  // namespace hf::shaders
