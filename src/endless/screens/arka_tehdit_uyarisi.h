/// Rear-threat warning: arrows round the crosshair that point at groups of enemies behind the
/// player.
#pragma once

#include "platform/scene/component.h"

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

private:
    void onStart() override;
    void onUpdate() override;
    void Tara(Vec3 facing);
    void NoteCritical(int enemyId);
    void Ciz();

    Ref<Canvas> canvas;
    Ref<HealthSystem> oyuncuCan;
    Ref<SonsuzSpawner> spawner;
    std::vector<Ref<Image>> okGorseller;
    std::vector<Tehdit> tehditler;
    std::vector<int> kritikteOlanlar;  ///< Ids of the enemies that the last scan found very near.
    std::vector<int> yeniKritikTampon;
    float taramaSayac = 0;
    float sonTitresim = -infinity;
};
