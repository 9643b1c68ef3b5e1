/// The burning eye's life: its model floats, breathes and watches the player, trembles or glows as
/// an attack is announced, bursts out of its shell into a new body for the second phase, and dies
/// in its own way, in slow motion before a second camera, swelling, collapsing and exploding in a
/// white flash. Killed aloft, it falls to the ground as it swells. There is one eye in a scene.
#pragma once

#include "platform/render/properties.h"
#include "platform/scene/component.h"
#include "player/boss_roles.h"

class Camera;
class Image;
class Material;
class Mesh;
class Renderer;

class GozBossAnim : public Component, public IDeathSequence, public IFlinchControl {
public:
    /// Runs after the brain and the agent, so that its pose is the last word.
    static constexpr int executionOrder = 10;

    static inline Ref<GozBossAnim> I;

    Ref<Object> model;           ///< The first child when unset.
    Vec3 bakisOfset{-90, 0, 0};  ///< Degrees that turn the model's gaze onto its look rotation.
    Shared<Mesh> faz2Mesh;
    Shared<Material> faz2Materyal;
    float faz2Buyume = 1.12f;
    float hoverMiktari = 0.13f;  ///< Metres.

    /// An attack's tell: "charge" and "zipla" make it tremble, "lazer" makes it glow.
    static void Sinyal(std::string_view tur, float deger);
    /// Bursts into the second phase's body, unless that is under way.
    void Faz2Gorunum();

    bool DarbeTepkisiUygun() const override { return !olumSekansiBasladi && !faz2Geciyor; }
    Ref<Object> FlinchModel() const override { return model; }
    /// Every call asks for the boss victory; the first also starts the death.
    void OlumSekansi() override;

    float Parlaklik() const { return parlaklik; }

private:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;

    void Bak();
    void Isit(Color renk);
    void IsiklariTopla();
    Sequence Faz2Co();
    void KabukPatlat(Vec3 merkez, Shared<Material> eski);
    Sequence OlumCo();
    void DigerleriniKapat();
    /// How far it has to fall to the ground before it bursts: nothing unless it is aloft.
    float DususYuksekligi() const;
    Ref<Camera> OlumKamerasi(float dusus);
    Ref<Image> Flas();

    Ref<Object> oyuncu;
    Vec3 tabanOlcek{1};
    float tabanY = 0;
    float bobFaz = 0;
    float titreme = 0;
    float parlaklik = 0;
    std::vector<Ref<Renderer>> rens;
    Properties mpb;
    bool olumSekansiBasladi = false;
    bool faz2Geciyor = false;
};
