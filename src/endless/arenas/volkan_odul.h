/// The volcano's rewards: three ringed places that trade danger for a prize when walked into.
#pragma once

#include "platform/scene/component.h"

class Dekor;
class Material;
class SonsuzSpawner;

class VolkanOdul : public Component {
public:
    enum class Tur {
        Ocak,    ///< The forge: more damage for a while, and a swarm.
        Sunak,   ///< The altar: a guardian who drops two chests.
        Hazine,  ///< The treasure pit: a chest for holding out inside it.
    };

    void Ekle(Tur tur, Vec3 merkez, Shared<Material> mat);
    /// Puts the zones on the ground, with their rings and props. None is added afterwards.
    void Kur(const Dekor& props);

private:
    struct Bolge {
        Tur tur;
        Vec3 merkez;
        Shared<Material> mat;
        Ref<Object> halka{};
        float sogutma = 0;    ///< Seconds until it can fire again.
        bool aktif = false;   ///< The pit is being held, or the guardian is alive.
        float kalma = 0;      ///< Seconds spent in the pit, over all visits.
        bool icinde = false;  ///< Where the player was in the last frame.
        Ref<Object> muhafiz{};
    };

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void Guncelle(Bolge& bolge, Vec3 oyuncu);
    void Tetikle(Bolge& bolge);
    void OcagiYak(Bolge& ocak);
    void MuhafiziUyandir(Bolge& sunak);
    static void MuhafizDustu(Bolge& sunak);
    void CukuruBaslat(Bolge& cukur);
    static void CukuruIzle(Bolge& cukur, bool icinde);
    void SuruCagir(int adet);

    std::vector<Bolge> bolgeler;
    Ref<SonsuzSpawner> spawner;
    float ocakBitis = infinity;  ///< The game time at which the forge's bonus ends.
};
