/// Quarantine ward: a room of zombies behind a shut door. Its zombies do not exist for the player
/// until the alarm opens it: then the door rises, the light inside brightens and the zombies file
/// out to a row of places before the door, where they stand until the alarm lets them loose.
#pragma once

#include "platform/scene/component.h"

class Light;

class KilitliOda : public Component {
public:
    Ref<Object> kapi;
    Vec3 kapiAcikOfset{0, 3, 0};  ///< From the shut door to the open one, in its parent's space.
    std::vector<Ref<Object>> zombiler;
    Ref<Light> icIsik;
    Ref<Object> cikisNoktasi;  ///< Outside the door: the way out of the ward.

    /// Opens the ward once, and lets its zombies walk out.
    void Ac();
    /// Lets its zombies loose, bringing those still at the door outside it.
    void Coz();
    /// For a scene started again past the alarm: the ward stands open and lit, its zombies
    /// long fought and gone.
    void AcikBasla();

    bool Acildi() const { return acildi; }
    bool Cozuldu() const { return cozuldu; }
    const std::vector<Ref<Object>>& Bekleyenler() const { return bekleyenler; }

    /// The level way out of the ward, towards its exit point; the ward's own forward without one.
    Vec3 CikisYonu() const;
    /// Where the `k`-th zombie out (from 0) walks to, from the ward's place and forward.
    static Vec3 BeklemeYeri(Vec3 P, Vec3 F, int k);
    /// Where the release sets the `i`-th zombie (from 1) that still stands in the doorway.
    static Vec3 SalmaYeri(Vec3 P, Vec3 D, int i);

private:
    void onCreate() override;
    void onStart() override;

    Sequence AcSekans();
    Sequence KapiyiKaldir();
    Sequence Varislar(std::vector<Vec3> yerler);
    Sequence CozIzle();
    void Durdur(Object& zombi) const;
    std::string Durum(Object& zombi) const;
    std::string Izleme(Object& zombi, float kontrol, std::optional<Vec3> ilk) const;

    bool acildi = false;
    bool cozuldu = false;
    Vec3 kapiKapaliPoz{0};
    std::vector<Ref<Object>> bekleyenler;
};
