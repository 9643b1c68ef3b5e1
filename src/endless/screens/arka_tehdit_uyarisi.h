/// Rear-threat warning: arrows round the crosshair that point at groups of enemies behind the
/// player.
#pragma once

#include "platform/scene/component.h"

#include <span>

class Canvas;
class HealthSystem;
class Image;
class SonsuzSpawner;

class ArkaTehditUyarisi : public Component {
public:
    struct Tehdit {
        float aci = 0;  ///< Degrees from the view, positive to the right.
        float mesafe = 0;
        int adet = 1;
    };

    /// Start-up hook.
    static void OtomatikKur();
    /// Sorts threats nearest first, and merges each into a nearer one at about the same angle.
    static void Kumele(std::vector<Tehdit>& threats);
    /// How far from `centre` an arrow at `angle` stands: `radius`, or nearer where it would lie
    /// over one of `areas` there, down to a little over half of it. Its square reaches `half`
    /// from its middle. All in pixels.
    static float Yaricap(std::span<const Rect> areas, Vec2 centre, float angle, float radius,
                         float half);
    /// How many of `enemies` a frame of `dt` seconds looks at, so that a round takes about the
    /// scan's interval: none while the game stands still.
    static std::size_t TaramaPayi(std::size_t enemies, float dt);

    /// The groups that the arrows point at, by the last whole round.
    const std::vector<Tehdit>& Tehditler() const { return tehditler; }

private:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void Tara(Vec3 facing, float dt);
    void TurBaslat();
    void NoteCritical(int enemyId);
    void Olc();
    void Ciz();

    Ref<Canvas> canvas;
    Ref<HealthSystem> oyuncuCan;
    Ref<SonsuzSpawner> spawner;
    std::vector<Ref<Image>> okGorseller;
    std::vector<Tehdit> tehditler;
    std::vector<Rect> engeller;  ///< The HUD's texts and controls on the screen, by the last scan.
    std::vector<int> kritikteOlanlar;  ///< Ids of the enemies that the last scan found very near.
    std::vector<int> yeniKritikTampon;
    std::vector<Tehdit> bulunanlar;  ///< Found so far in this round,
    std::size_t siradaki = 0;        ///< which has looked at the spawner's entries before this.
    bool olculecek = false;          ///< Whether the HUD's place is to be measured again.
    float sonTitresim = -infinity;
};
