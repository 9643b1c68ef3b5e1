/// Elites: strengthened, named enemies that come ever more often, and drop a chest.
#pragma once

#include "platform/scene/component.h"

class SonsuzSpawner;

class SonsuzElit : public Component {
public:
    float ilkDakika = 5;
    float aralikDakika = 5;  ///< The interval, before it shrinks with the clock.
    float hpCarpani = 16;
    float hasarCarpani = 1.6f;
    float boyCarpani = 1.7f;
    float hizCarpani = 0.85f;

    /// The most elites alive at once, and the least minutes between two.
    static int EsZamanliTavan(float dk);
    static float AralikTabani(float dk);
    /// Translated. The index wraps.
    static std::string ElitAdi(int i);
    /// Shows a message on the HUD, if there is one.
    static void Duyur(std::string_view metin);
    /// Summons one now.
    void ElitCagir();

private:
    void onStart() override;
    void onUpdate() override;
    void ElitOldu(Ref<Object> elit, std::string_view isim);

    Ref<SonsuzSpawner> spawner;
    float sonrakiDakika = 0;
    std::vector<Ref<Object>> aktifElitler;
};
