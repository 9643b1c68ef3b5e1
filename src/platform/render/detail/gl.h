/// Owners of GL objects, and the few calls that every pass makes.
#pragma once

#include "platform/render/render.h"

#include <GLES3/gl3.h>

namespace gpu {

/// Where every program finds the block of `view.glsl`.
inline constexpr GLuint viewBlockBinding = 0;

/// Owns one GL object. It is deleted by the next `deleteAbandoned`, never by the destructor, which
/// may run when the process is ending and the driver has gone.
class Name {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    Name(GLuint id, Delete destroy) : id_(id), destroy_(destroy) {}
    Name(Generate generate, Delete destroy) : destroy_(destroy) { generate(1, &id_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name();

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
    Delete destroy_;
};

void deleteAbandoned();
/// Lets the driver drop what it keeps for compiling once programs have been compiled, and hands the
/// memory that compiling dropped back to the system. The software renderer keeps several megabytes
/// of built-in functions, which the next compilation makes again: a program is compiled the first
/// time it is drawn with, a few at a time in a level's first frames and rarely after, so this is
/// done only after a frame that compiled, once its cameras are drawn; it does nothing when
/// nothing was compiled since the last time.
void releaseCompiler();

class Buffer {
public:
    /// Leaves it bound.
    template <class Element>
    void fill(GLenum target, std::span<const Element> elements, GLenum usage = GL_STREAM_DRAW)
    {
        glBindBuffer(target, name_);
        glBufferData(target, GLsizeiptr(elements.size_bytes()), elements.data(), usage);
    }

    GLuint name() const { return name_; }

private:
    Name name_{glGenBuffers, glDeleteBuffers};
};

/// Points an attribute at a field of the elements in the bound buffer.
void setAttribute(int location, int components, std::size_t stride, std::size_t offset,
                  GLenum type = GL_FLOAT, bool normalized = false);

/// Uniforms are set on the program in use; one that it lacks is ignored.
class Program {
public:
    /// Both sources follow `defines` and `color.glsl`. Throws with the compiler's message.
    Program(std::string_view defines, std::string_view vertex, std::string_view fragment);

    void use() const { glUseProgram(name_); }
    /// The name must last as long as the program.
    GLint location(std::string_view uniform) const;

    void set(std::string_view uniform, int value) const;
    void set(std::string_view uniform, float value) const;
    void set(std::string_view uniform, Vec2 value) const;
    void set(std::string_view uniform, Vec3 value) const;
    void set(std::string_view uniform, Vec4 value) const;
    void set(std::string_view uniform, const glm::mat3& value) const;
    void set(std::string_view uniform, const Mat4& value) const;

private:
    Name name_;
    mutable std::vector<std::pair<std::string_view, GLint>> locations_;
};

/// A program compiled when it is first wanted. The software renderer holds about a megabyte for
/// each program, and a pass may never use some of its own: bloom, or the grading that a camera
/// lacks.
class LazyProgram {
public:
    LazyProgram(std::string defines, std::string_view vertex, std::string_view fragment)
        : defines_(std::move(defines)), vertex_(vertex), fragment_(fragment)
    {
    }

    const Program& get();

private:
    std::string defines_;
    std::string vertex_;
    std::string fragment_;
    std::optional<Program> program_;
};

/// A picture to draw into and then read from.
class Target {
public:
    enum class Kind { Display, Light, LightAndDepth, Shadow };

    explicit Target(Kind kind) : kind_(kind) {}

    /// Makes it the framebuffer and the viewport. A new size loses what it held.
    void drawInto(Int2 size);
    void bindTexture(int unit) const;
    Int2 size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_; }

private:
    void allocate();

    Kind kind_;
    Int2 size_{0};
    Name framebuffer_{glGenFramebuffers, glDeleteFramebuffers};
    Name texture_{glGenTextures, glDeleteTextures};
    Name depth_{glGenRenderbuffers, glDeleteRenderbuffers};
};

/// Also makes the unit the active one.
void bindTexture(int unit, GLuint texture);
/// For the bound texture: no mipmaps, and clamped.
void setPlainSampling(GLint filter);

/// The indices are of `indexType`, GL_UNSIGNED_INT or GL_UNSIGNED_SHORT.
void drawIndexed(int firstIndex, int indexCount, int instanceCount = 1,
                 GLenum indexType = GL_UNSIGNED_INT);
/// For a program on `screen_vertex.glsl`.
void drawScreenTriangle();
/// What the two have drawn since it was last reset.
render::Counts& tally();

/// As `brightToLinear` in `color.glsl`.
Vec3 toLinear(Color color);

}  // namespace gpu
