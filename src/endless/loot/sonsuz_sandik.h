/// Loot chest: the free prize that strong enemies drop. It opens for a player who walks up to it,
/// and offers one crate, or two for an ad.
#pragma once

#include "platform/scene/component.h"

class Button;
class Light;

class SonsuzSandik : public Component {
public:
    /// A chest beyond this many unopened ones pushes out the oldest.
    static constexpr int ACILMAMIS_TAVAN = 6;

    static void Olustur(Vec3 poz);
    /// Whether a chest is between its opening and its closing.
    static bool MesgulMu() { return static_cast<bool>(mesgul); }
    /// The crates' tier at the run's present time.
    static int ElitKademe();

private:
    void onUpdate() override;
    void onDestroy() override;

    void GovdeKur();
    void Ac();
    Sequence KapakAc();
    void EkranAc();
    void ReklamTiklandi();
    void ButonlarAcik(bool acik);
    void RuletBaslat(int adet);
    void KapatVeDevam();
    /// Lets go of the screen and the pause, if this chest has them.
    void Birak();

    static inline Ref<SonsuzSandik> mesgul;
    static inline std::vector<Ref<SonsuzSandik>> _acilmamis;  ///< The oldest first.

    bool acildi = false;
    bool ruletBasladi = false;
    int kademe = 0;
    Ref<Object> kapak;  ///< The lid's hinge.
    Ref<Light> sandikIsik;
    Ref<Object> ekranKok;
    Ref<Button> reklamButon;
    Ref<Button> tekButon;
};
