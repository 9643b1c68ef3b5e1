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
