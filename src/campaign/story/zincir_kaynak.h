/// The chain resource: the ring model and material that chains are drawn with, the hook model and
/// the chain's four sounds, kept on one resource object and loaded once.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

class ZincirKaynak : public Component {
public:
    static constexpr std::string_view Yol = "Zincir/ZincirKaynak";

    Shared<Mesh> halka;  ///< One ring.
    Shared<Material> halkaMat;
    Ref<Object> kancaPrefab;        ///< The hook.
    Shared<AudioClip> firlatSes;    ///< Thrown.
    Shared<AudioClip> saplanmaSes;  ///< The hook sticks, or a pulled enemy is set down.
    Shared<AudioClip> cekmeSes;     ///< Pulled.
    Shared<AudioClip> sangirSes;    ///< The clank of a miss.

    /// The holder, loaded on the first call only; empty, with one warning, when there is none.
    static Ref<ZincirKaynak> Yukle();
    /// A new hook of the caller's own: inactive, casting no shadow and with no collider. Empty
    /// without the resource or its hook.
    static Ref<Object> KancaUret(std::string ad);
};
