/// Elite health bar: floats above an elite or a boss, facing the camera. Carrying one is what
/// marks an enemy as either.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;
class Material;
class WorldText;

class ElitCanBari : public Component {
public:
    float yukseklik = 3.2f;  ///< Its least height above the owner.
    float genislik = 2.4f;
    float gorunurMenzil = 75;

private:
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override { destroy(kok); }

    void Kur();
    float Oran() const;
    float TepeHesapla() const;
    void HayaletiIzlet(float oran);
    void Yerlestir(float olcek, float oran) const;
    void Yaz(float oran);

    Ref<HealthSystem> hs;
    Ref<Object> kok;  ///< Stands apart from the owner, whose scale and turning it must not share.
    Ref<Object> arka;
    Ref<Object> hayalet;  ///< The pale stretch that shows what was just lost.
    Ref<Object> on;
    Ref<Object> centik;
    Ref<WorldText> yazi;
    Shared<Material> matOn;

    float tepe = 0;       ///< Its height above the owner,
    float tepeSayac = 0;  ///< and the time until that is measured again.
    int sonYuzde = -1;
    float sonOran = 1;
    float hayaletOran = 1;
    float gecikmeSayac = 0;  ///< How much longer the pale stretch holds still.
};
