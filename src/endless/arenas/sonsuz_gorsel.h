/// Endless look: each map's exposure, grade and sky, and the rim light and blob shadows that make
/// enemies stand out in it.
#pragma once

#include "platform/render/renderer.h"

#include <map>

class SonsuzSpawner;

class SonsuzGorsel : public Component {
public:
    struct HaritaAyar {
        float poz = 0;   ///< Exposure offset, in stops.
        float pano = 0;  ///< The weight and tint of the sky's panorama.
        Color panoTon;
        Color ust;  ///< What the zenith is pulled towards from the fog's colour, and how far.
        float ustAgirlik = 0;
        Color rim;
    };

    /// Switch the rim light and the blob shadows off, until the scene ends.
    static inline bool RimKapali = false;
    static inline bool LekeKapali = false;

    /// Start-up hook: gives every endless scene one.
    static void OtomatikKur();
    static HaritaAyar Ayar(std::string_view id);

private:
    /// Each prepared enemy's blob radius by its id, in one flat table: the blobs are laid out for
    /// the whole horde in every frame, and a node-based map's entries each lie apart in memory.
    class Yaricaplar {
    public:
        /// The entry for `id`, and whether it has just been made.
        std::pair<float&, bool> Bul(int id);

    private:
        struct Kayit {
            int id = 0;  ///< 0 while the slot is empty: no entity has that id.
            float yaricap = 0;
        };
        void Buyut();

        std::vector<Kayit> kayitlar;
        std::size_t dolu = 0;
    };

    static void SahneYuklendi(const std::string& sahne);

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    Sequence Kur();
    void GokKur();
    void DusmanShaderiBul();
    void RimRengiYaz();
    void LekeleriCiz();
    /// Prepares an enemy's materials, and gives the radius of its blob.
    float Isle(Object& dusman);
    Shared<Material> Hazirla(const Shared<Material>& kaynak);

    HaritaAyar ayar;
    Ref<SonsuzSpawner> sp;
    Shared<Material> gok;
    Shared<Material> eskiGok;
    Shared<Material> leke;
    Shared<Mesh> lekeMesh;
    Shared<Shader> dusmanLit;
    Yaricaplar yaricap;
    std::map<Shared<Material>, Shared<Material>> normalKlon;
    bool sonRimKapali = false;
    bool hazir = false;
};
