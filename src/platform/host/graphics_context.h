/// The process's one OpenGL ES 3.0 context. It is never destroyed, so assets may free their GPU
/// objects at any time, even from a static's destructor.
#pragma once

namespace graphics_context {

/// Makes the context current; call it before any drawing. Without a window it is made on first
/// use, over an offscreen surface of the screen's size. Throws when the machine can give none.
void ensure();

/// Whether a context has been made.
bool exists();

}  // namespace graphics_context
