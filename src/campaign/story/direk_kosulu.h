/// Post guard condition: keeps a chain post switched off, its glow tinted cold, until every one of
/// its guards is dead, and warns a player who comes to it meanwhile.
#pragma once

#include "platform/scene/component.h"

class Camera;
class HealthSystem;
class Light;
class ZincirDiregi;

class DirekKosulu : public Component {
public:
    Ref<ZincirDiregi> direk;  ///< When empty, the post on this object.
    std::vector<Ref<HealthSystem>> muhafizlar;
    std::string kilitMesaji = "ÖNCE MUHAFIZLARI TEMİZLE";
    std::string acilisMesaji = "MÜHÜR ZAYIFLADI";  ///< Empty shows nothing.
    Color kilitRengi{0.25f, 0.28f, 0.35f, 1};
    float uyariMesafesi = 6;

    bool Acildi() const { return acildi; }

private:
    void onStart() override;
    void onUpdate() override;

    bool HepsiOldu() const;
    bool DirekeBakiyor(float uzaklik);
    void Ac();

    bool acildi = false;
    float sonUyari = -99;
    Ref<Object> oyuncu;
    Ref<Camera> kam;
    Ref<Light> akkor;
    Color akkorRengi;
};
