/// Inventory: the items held in this run, and the engine of their effects. Its state is static, so
/// it can be asked from anywhere; the component on the player gives it a clock and the hub's
/// events.
#pragma once

#include "endless/core/sonsuz_esya_veri.h"
#include "platform/scene/component.h"

class HealthSystem;

class SonsuzEnvanter : public Component {
public:
    using Tanim = SonsuzEsyaVeri::Tanim;

    static inline Ref<SonsuzEnvanter> Instance;

    /// 0 for an item that is not held.
    static int Seviye(std::string_view id);
    static bool VarMi(std::string_view id) { return Seviye(id) > 0; }
    static int FarkliSayisi();
    /// The held ids, in the order they were first taken.
    static const std::vector<std::string>& Sirali();
    static bool MaksMi(const Tanim* t);
    /// Whether a chest may offer the item.
    static bool Uygun(const Tanim* t);
    static void SeviyeVer(const Tanim* t);
    static void Sifirla();

    /// Strong enemies are the elites and bosses.
    static void GucluKaydet(Ref<HealthSystem> hs);
    static bool GucluMu(Ref<HealthSystem> hs);
    /// The damage multiplier of strikes that items deal.
    static float EsyaCarpani();
    static void AcgozlulukGuncelle(int gumus);
    /// A chance after the devil's lamp: the chance that one of its level + 1 rolls succeeds.
    static float Zar(float p);
    /// One roll of that chance.
    static bool Tutar(float p);
    static void ZamanBitir();
    /// Whether the time bend is slowing time now, as it means to until its end.
    static bool ZamanBukuluyor();

    /// The hit pipeline's hooks. The first returns the damage to deal.
    static int VurusOncesi(std::string_view kaynakId, Ref<HealthSystem> hs, int hasar);
    static void VurusSonrasi(std::string_view kaynakId, Ref<HealthSystem> hs, int hamHasar,
                             bool kritik);

    /// Asked at a lethal hit: true cancels the death.
    static bool OlumuAtlat();
    static void Kacinildi();
    static void KasaAcildi();
    /// Rolls for a free chest, and for a second gem.
    static bool BedavaAcilirMi();
    static bool EkElmas();
    static float ElitAralikCarpani();

    /// By level: the knuckles' reach, and the seconds of the ice, the time bend and the shell's
    /// wait.
    static float MustaYaricap(int s) { return static_cast<float>(s + 5); }
    static float BuzSure(int s) { return 0.5f * static_cast<float>(s) + 1.2f; }
    static float ZamanSure(int s) { return 1.5f * static_cast<float>(s) + 2; }
    static float KabukSure(int s) { return std::max(2.5f, 6 - 0.7f * static_cast<float>(s)); }

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    /// The poison, the cloak's end, the time bend's end and the boots, four times a second.
    static void YeniEsyaTik();
    void RefillArmor();

    void Oldurme(Vec3 poz, bool kafaVurusuyla);
    void Kafa(Vec3 poz, Ref<HealthSystem> hedef);
    void Atis(int sayac);
    void DoldurmaBitti();
    void HasarAlindi(int hasar, float canOrani);
    void HasarsizPencere();

    float kontrolSayac = 0;
    float zirhTikSayac = 0;
};
