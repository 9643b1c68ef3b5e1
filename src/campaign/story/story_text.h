/// What the story's cards have in common.
#pragma once

#include "platform/core/text.h"
#include "platform/scene/tween.h"
#include "platform/ui/graphic.h"
#include "shell/dil.h"

/// Translates an authored text, in which a backslash and an n stand for a line break.
inline std::string storyText(std::string_view authored)
{
    return Dil::T(text::replace(authored, "\\n", "\n"));
}

/// Fades a graphic's opacity in real time.
inline Sequence Solum(Ref<Graphic> hedef, float bas, float son, float sure)
{
    return realTween(sure, [=](float t) { hedef->color.a = lerp(bas, son, t); });
}

/// The same fade in a scene that a tap may skip: once `atlandi()` holds, the graphic takes its
/// last opacity at once. A graphic that goes away ends it quietly.
template <class Condition>
Sequence Solum(Ref<Graphic> hedef, float bas, float son, float sure, Condition atlandi)
{
    for (float t = 0; hedef;) {
        if (t >= sure || atlandi()) {
            hedef->color.a = son;
            co_return;
        }
        t += clocks::realDelta();
        hedef->color.a = bas + (son - bas) * clamp01(t / sure);
        co_await nextFrame();
    }
}
