/*
 * Owns GL objects, compiles programs, sizes the pictures that passes draw into, and issues draw
 * calls that count themselves. Destroying a `Name` calls no GL: it queues the id, and
 * `deleteAbandoned` later deletes the whole queue, which needs a current context. Linking a
 * program sets a flag that `releaseCompiler` reads and resets. The queue, the flag and the tally
 * are shared by all callers and no lock guards them here, so they belong to the thread that draws.
 */
#include "platform/render/detail/gl.h"

#include "platform/core/embedded.h"
#include "platform/core/heap.h"

#include <fmt/core.h>

#include <stdexcept>

namespace gpu {
namespace {

// Each id keeps its own delete function, since buffers, textures and programs wait in the same
// list.
struct Abandoned {
    std::vector<std::pair<GLuint, Name::Delete>> names;
};

struct CompilerUse {
    bool used = false;
};

std::string messageOf(GLuint object, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*))
{
    // Starts as zeros, so a log that GL leaves unwritten reads as empty. A longer one is cut to
    // 2047 characters and the closing zero.
    std::array<GLchar, 2048> message{};
    read(object, message.size(), nullptr, message.data());
    return message.data();
}

// GL deletes shaders one at a time; this gives the call the shape of `Name::Delete`. The count can
// be ignored because `deleteAbandoned` passes 1.
void deleteShader(GLsizei, const GLuint* id)
{
    glDeleteShader(*id);
}

void compile(GLuint shader, std::string_view defines, std::string_view body)
{
    // The version must be the very first thing in the source, so the defines can only follow it.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n{}\n{}\n{}",
                    defines, embedded::file("color.glsl"), body);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw std::runtime_error(messageOf(shader, glGetShaderInfoLog));
}

bool isFramebufferComplete()
{
    // Asks about the framebuffer that is bound, so `drawInto` binds the target's before
    // allocating.
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

Name::~Name()
{
    immortal<Abandoned>().names.emplace_back(id_, destroy_);
}

void deleteAbandoned()
{
    auto& names = immortal<Abandoned>().names;
    for (const auto& [id, destroy] : names)
        destroy(1, &id);
    names.clear();
}

void setAttribute(int location, int components, std::size_t stride, std::size_t offset, GLenum type,
                  bool normalized)
{
    glEnableVertexAttribArray(location);
    // With a buffer bound, GL reads the pointer as a byte offset into it. The setting is kept in
    // the bound vertex array.
    glVertexAttribPointer(location, components, type, normalized ? GL_TRUE : GL_FALSE,
                          GLsizei(stride), reinterpret_cast<const void*>(offset));
}

Program::Program(std::string_view defines, std::string_view vertex, std::string_view fragment)
    : name_(glCreateProgram(), [](GLsizei, const GLuint* id) { glDeleteProgram(*id); })
{
    // These live only for the constructor. If compiling throws, they and `name_` are still
    // destroyed, which queues their ids for deletion.
    const Name vertexShader(glCreateShader(GL_VERTEX_SHADER), deleteShader);
    const Name fragmentShader(glCreateShader(GL_FRAGMENT_SHADER), deleteShader);
    compile(vertexShader, defines, vertex);
    compile(fragmentShader, defines, fragment);
    glAttachShader(name_, vertexShader);
    glAttachShader(name_, fragmentShader);
    glLinkProgram(name_);
    // A shader attached to a program lives as long as the program, and with it all that the
    // compiler made of its source; the linked program needs none of that.
    glDetachShader(name_, vertexShader);
    glDetachShader(name_, fragmentShader);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error(messageOf(name_, glGetProgramInfoLog));
    // A program that does not use the block has no index for it, and is left alone.
    if (const GLuint block = glGetUniformBlockIndex(name_, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name_, block, viewBlockBinding);
    immortal<CompilerUse>().used = true;
}

void releaseCompiler()
{
    // Reads and clears the flag in one step, so a second call in a row returns here.
    if (!std::exchange(immortal<CompilerUse>().used, false))
        return;
    glReleaseShaderCompiler();
    // Compiling, and the software renderer's own compiling of the variants drawn with since,
    // made and dropped much; the heap would keep those pages for later.
    heap::handBack();
}

GLint Program::location(std::string_view uniform) const
{
    for (const auto& [known, location] : locations_) {
        if (known == uniform)
            return location;
    }
    // GL wants a terminated string, which a view need not be, hence the copy. A uniform that the
    // program lacks is remembered as -1, which GL ignores when it is set, so it too is looked up
    // only once.
    return locations_
        .emplace_back(uniform, glGetUniformLocation(name_, std::string(uniform).c_str()))
        .second;
}

void Program::set(std::string_view uniform, int value) const
{
    glUniform1i(location(uniform), value);
}

void Program::set(std::string_view uniform, float value) const
{
    glUniform1f(location(uniform), value);
}

void Program::set(std::string_view uniform, Vec2 value) const
{
    glUniform2fv(location(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, Vec3 value) const
{
    glUniform3fv(location(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, Vec4 value) const
{
    glUniform4fv(location(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, const glm::mat3& value) const
{
    // Not transposed: glm stores matrices column by column, as GL reads them.
    glUniformMatrix3fv(location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::set(std::string_view uniform, const Mat4& value) const
{
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &value[0].x);
}

const Program& LazyProgram::get()
{
    // If compiling throws, this stays empty and the next call tries again.
    if (!program_)
        program_.emplace(defines_, vertex_, fragment_);
    return *program_;
}

void Target::drawInto(Int2 size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
    // The new size is stored before `allocate` reads it. It starts as 0 by 0, so the first real
    // size allocates, and drawing at the same size again does not.
    if (std::exchange(size_, size) != size)
        allocate();
}

void Target::bindTexture(int unit) const
{
    gpu::bindTexture(unit, texture_);
}

void Target::allocate()
{
    const auto attach = [this](GLenum attachment, GLint storage, GLenum format, GLenum type) {
        // Null pixels reserve storage without filling it, so what it holds is undefined until
        // something is drawn or cleared.
        glTexImage2D(GL_TEXTURE_2D, 0, storage, size_.x, size_.y, 0, format, type, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture_, 0);
    };
    bindTexture(0);
    setPlainSampling(GL_LINEAR);
    if (kind_ == Kind::Shadow) {
        // Sampling then gives the result of comparing depths rather than the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        return attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT,
                      GL_UNSIGNED_SHORT);
    }
    if (kind_ == Kind::LightAndDepth) {
        // Attached before the colour, so that the completeness check below covers both together.
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    if (kind_ != Kind::Display)
        attach(GL_COLOR_ATTACHMENT0, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT);
    // ES 3.0 does not promise that floats can be drawn to. Without them, light is capped at white.
    if (kind_ == Kind::Display || !isFramebufferComplete())
        attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
}

void bindTexture(int unit, GLuint texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void setPlainSampling(GLint filter)
{
    // GL's default minifying filter wants mipmaps, and a texture without them would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void drawIndexed(int firstIndex, int indexCount, int instanceCount, GLenum indexType)
{
    // The offset is in bytes: index 30 starts at byte 60 with short indices and at 120 with long
    // ones.
    const std::size_t indexSize =
        indexType == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, indexType,
                            reinterpret_cast<const void*>(firstIndex * indexSize), instanceCount);
    ++tally().drawCalls;
    // 36 indices and 10 instances count as 12 * 10 = 120 triangles.
    tally().triangles += indexCount / 3 * instanceCount;
}

void drawScreenTriangle()
{
    // Unbinds the last mesh's layout, so that none of its attributes feed this draw.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++tally().drawCalls;
    ++tally().triangles;
}

render::Counts& tally()
{
    // Handed out by reference, so that a caller can reset it.
    return immortal<render::Counts>();
}

Vec3 toLinear(Color color)
{
    // The cubic below fits only 0 to 1, so brighter colours are scaled down first and back up
    // after. With a brightest channel of 2, that channel becomes 1, stays 1 through the cubic, and
    // ends as 2; a channel of 1 becomes 0.5, then about 0.215, and ends as 0.43. Negative channels
    // become 0.
    const float intensity = std::max(color.brightest(), 1.0f);
    const Vec3 c = glm::max(color.rgb(), 0.0f) / intensity;
    return c * (c * (c * 0.305306f + 0.682171f) + 0.012523f) * intensity;
}

}  // namespace gpu
